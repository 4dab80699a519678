#pragma once
// The small item slot most screens draw items in: an icon, an optional coloured background and one
// line of text, tappable. Slot_Item adds the highlight effect and the check mark of reward slots.
// A slot keeps what it last drew; hiding it clears nothing.
#include "engine/event/Callback.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/items/ISlotDisplayData.h"

namespace game {

class JUI_SlotDisplay : public eng::Component {
  ENG_COMPONENT(JUI_SlotDisplay)

 public:
  // Set by the owning screen; called with the slot when it is tapped.
  eng::Callback<JUI_SlotDisplay*> onClick;
  eng::Ref<eng::Image> Icon;
  // Optional: without it the background colour is left alone.
  eng::Ref<eng::Image> colorBG;
  eng::Ref<eng::TextBase> textInfo;

  // No item hides the slot; an item shows it with its icon, colour and text.
  void UpdateUI(const ISlotDisplayData* item);
  void OnSlotClick();

  void Awake() override;
  void VisitRefs(eng::RefVisitor& v) override {
    v(Icon);
    v(colorBG);
    v(textInfo);
  }
};

class Slot_Item : public JUI_SlotDisplay {
  ENG_COMPONENT(Slot_Item)

 public:
  eng::Ref<eng::ParticleSystem> effectSelected;
  eng::Ref<eng::SceneObject> effectChecked;
  // Part of the layout only.
  eng::Ref<eng::SceneObject> effectShadow;

  // Restarts the highlight in the background's colour, or hides it.
  void SetEffectSelected(bool on);
  void SetEffectChecked(bool on);

  void VisitRefs(eng::RefVisitor& v) override {
    JUI_SlotDisplay::VisitRefs(v);
    v(effectSelected);
    v(effectChecked);
    v(effectShadow);
  }
};

}  // namespace game

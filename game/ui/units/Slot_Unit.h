#pragma once
// The cell that shows one unit kind: its picture, its grade letter in the grade's gradient, up to three
// stars for its level, the amount owned, a grey-out while none is owned and a short level-up effect.
// The unit list, the combination panel, the unit info panel and the squad's position slots embed it.
// The unit belongs to the unit manager; the slot only points at it.
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class UnitItem;

class Slot_Unit : public JUI_SlotDisplay {
  ENG_COMPONENT(Slot_Unit)

 public:
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr float kGrey = 0.35f;

  eng::Ref<eng::TextBase> textAmount;
  // The first n are shown for level n.
  std::vector<eng::Ref<eng::SceneObject>> stars;
  // Shown while none of the unit is owned.
  eng::Ref<eng::SceneObject> imageNotActive;
  eng::Ref<eng::SceneObject> effectLevelUp;
  UnitItem* unit = nullptr;

  // Keeps the unit and redraws: none hides the slot and empties the name; a unit shows the slot with
  // its picture, colour, grade letter in the grade's gradient and its stars. The amount is left alone.
  void SetSlot(UnitItem* value);
  void SetStars(int n);
  // The amount ("0", else "{0:#,###}"), then the active look by the amount. Needs a unit.
  void UpdateAmount();
  bool IsActive() const;
  // Active: overlay hidden, amount and name white; else overlay shown, both grey.
  void SetSlotActive(bool active);
  // Shows the effect and hides it one second of game time later, on the framework's task object (so
  // hiding the slot does not stop it); nothing hides it while that object is inactive.
  void ActiveEffectLevelUp();
  UnitItem* Unit() const { return unit; }

  void VisitRefs(eng::RefVisitor& v) override {
    JUI_SlotDisplay::VisitRefs(v);
    v(textAmount);
    for (auto& star : stars) v(star);
    v(imageNotActive);
    v(effectLevelUp);
  }
};

}  // namespace game

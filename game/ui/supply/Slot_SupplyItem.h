#pragma once
// The cell of one supply item: its picture, grade letter in the grade's gradient, a star per level
// above 1, the pieces against what the next step needs (the combine count, or the level-up cost), a
// cover while the item is not owned, the equipped mark and a short level-up effect. The item belongs
// to the supply item manager; the slot only points at it and redraws when asked.
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/JUI_SlotDisplay.h"

namespace game {

class SupplyItem;

class Slot_SupplyItem : public JUI_SlotDisplay {
  ENG_COMPONENT(Slot_SupplyItem)

 public:
  static constexpr float kEffectSeconds = 1.0f;
  static constexpr const char* kAmountFormat = "{0} / {1}";

  std::vector<eng::Ref<eng::SceneObject>> stars;
  eng::Ref<eng::Slider> sliderAmount;
  eng::Ref<eng::TextBase> textAmount;
  eng::Ref<eng::SceneObject> objectNotActive;
  eng::Ref<eng::SceneObject> objectEquiped;
  eng::Ref<eng::SceneObject> UI_Effect_Upgrade;
  // Pieces are shown against the combine count; otherwise against the level-up cost.
  bool ModeCombine = true;

  // Nothing is redrawn.
  void SetItem(SupplyItem* value) { item_ = value; }
  SupplyItem* Item() const { return item_; }
  using JUI_SlotDisplay::UpdateUI;
  void UpdateUI();
  // The first n stars shown, the rest hidden.
  void ShowStars(int n);
  // Shows the effect and hides it one second of game time later on the framework's task object;
  // nothing hides it while that object is inactive, until the slot is hidden.
  void ActiveEffect();

  void OnDisable() override;
  void VisitRefs(eng::RefVisitor& v) override {
    JUI_SlotDisplay::VisitRefs(v);
    for (auto& star : stars) v(star);
    v(sliderAmount);
    v(textAmount);
    v(objectNotActive);
    v(objectEquiped);
    v(UI_Effect_Upgrade);
  }

 private:
  SupplyItem* item_ = nullptr;
};

}  // namespace game

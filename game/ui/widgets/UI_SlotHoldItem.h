#pragma once
// The slot that shows the icon of the first new weapon waiting in the player's weapon box bag (drawn
// but not yet worn or sold); the box opening pops it. It follows the bag's waiting list and refreshes
// when shown, once the game has finished its boot.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "game/ui/animations/UI_Animation_ScaleGrow.h"

namespace game {

class EquipBoxManager;

class UI_SlotHoldItem : public eng::Component {
  ENG_COMPONENT(UI_SlotHoldItem)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::iconHoldBG, &Self::iconItemHold, &Self::ani_Scalgrow);
  }

  // How often a slot shown during the boot looks again whether the boot has finished.
  static constexpr float kBootCheckSeconds = 0.1f;

  // Shown only while a weapon waits.
  eng::Ref<eng::Image> iconHoldBG;
  eng::Ref<eng::Image> iconItemHold;
  eng::Ref<UI_Animation_ScaleGrow> ani_Scalgrow;

  // The first waiting weapon's icon, or the background hidden when none waits; nothing while the slot
  // is not shown.
  void UpdateUI();
  // Shows the slot and pops it.
  void PlayAnimation_ScaleGrow();

  void Awake() override;
  void OnEnable() override;

 private:
  // The bag of the game manager's player; null while there is none.
  static EquipBoxManager* Bag();
  // Follows the bag's waiting list, once.
  void Follow();
  eng::Task<> WaitForBoot();
};

}  // namespace game

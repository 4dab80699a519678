/*
 * Counts weapon box purchases through the equipment box manager and leads the player to the shop's
 * one-box button. Begin subscribes to weapon box changes and shows the guide if the goal is still
 * open; End drops the subscription. The events only trigger a redraw, since progress is read from
 * the manager each time.
 */
#include "game/tutorial/quests/Quest_BuyEquipBoxes.h"

#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/shop/UI_Shop.h"

namespace game {

using namespace claims_quests;

void Quest_BuyEquipBoxes::Begin() {
  listening_ += GameEvents::Get().onItemChanged.Subscribe(
      ItemCodes::WeaponBox, eng::Callback<ItemChange>::Bind<&Quest_BuyEquipBoxes::OnBoxItemChanged>(this),
      false);
  if (!IsDone()) ShowGuide();
}

void Quest_BuyEquipBoxes::End() { listening_.Clear(); }

int32_t Quest_BuyEquipBoxes::GetProgress() const {
  const EquipBoxManager* boxes = Boxes();
  return boxes ? boxes->GetBoxesBought() : 0;
}

void Quest_BuyEquipBoxes::OnBoxItemChanged(ItemChange change) {
  // Progress counts purchases, so changes with another result are not redrawn.
  if (change.result == ItemChangeResult::INSERT) UpdateUI();
}

GuideQuestStep::Guide Quest_BuyEquipBoxes::RunGuide() {
  UI_Manager* screens = Screens();
  Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Shop.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(kStepDelay);
  // Screens are looked up again after each wait, because they may have changed while the guide was
  // suspended.
  screens = Screens();
  auto* shop = screens ? dynamic_cast<UI_Shop*>(screens->UI_Shop.Get()) : nullptr;
  JTap_Controller* tap = shop ? shop->tap.Get() : nullptr;
  if (!tap || tap->SelectedIndex() != shopTab) {
    co_await PointAt(tap ? tap->GetTap(shopTab) : nullptr);
    co_await Delay(kStepDelay);
  }
  screens = Screens();
  shop = screens ? dynamic_cast<UI_Shop*>(screens->UI_Shop.Get()) : nullptr;
  co_await PointAt(shop ? shop->btn_BuyWeaponBox_1.Get() : nullptr);
  screens = Screens();
  if (UI_Town* town = screens ? screens->UI_Town_Controller.Get() : nullptr) town->CloseSubTown();
}

}  // namespace game

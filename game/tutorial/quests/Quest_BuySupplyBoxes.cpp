/*
 * Tracks the draws of one supply box type and pays for the missing ones up front. Begin tops up
 * the diamonds, then listens for supply item changes, which redraw the panel until End. The guide
 * walks from the shop button to the box type's tab and picks the buy button from the draws missing
 * at that moment.
 */
#include "game/tutorial/quests/Quest_BuySupplyBoxes.h"

#include <limits>

#include "engine/text/Format.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/managers/GameManager.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/UI_Shop.h"

namespace game {

using namespace claims_quests;

namespace {

constexpr float kKindTabDelay = 0.7f;

SupplyItemManager* Supplies() {
  GameManager* game = GameManager::Find();
  return game ? game->SupplyItemManager.get() : nullptr;
}

UI_Shop* Shop() {
  UI_Manager* screens = Screens();
  return screens ? dynamic_cast<UI_Shop*>(screens->UI_Shop.Get()) : nullptr;
}

Panel_SupplyBox* SupplyPage() {
  UI_Shop* shop = Shop();
  return shop ? shop->Panel_SupplyBox.Get() : nullptr;
}

}  // namespace

void Quest_BuySupplyBoxes::Begin() {
  TopUpDiamonds();
  if (SupplyItemManager* supplies = Supplies())
    listening_ += supplies->onChanged.Subscribe(eng::Bind<&Quest_BuySupplyBoxes::OnItemsChanged>(this));
}

void Quest_BuySupplyBoxes::End() { listening_.Clear(); }

int32_t Quest_BuySupplyBoxes::GetProgress() const {
  const int64_t draws = SupplyBoxProgress::GetProgress(supplyKind).TotalDraws();
  // The total is 64-bit, so it is capped at the int32_t maximum before narrowing; a plain cast
  // could turn a huge total negative.
  return static_cast<int32_t>(std::min<int64_t>(draws, std::numeric_limits<int32_t>::max()));
}

std::string Quest_BuySupplyBoxes::GetDescription() const {
  return eng::Format(kDescription, SupplyKindName(supplyKind));
}

void Quest_BuySupplyBoxes::TopUpDiamonds() {
  const int64_t missing = static_cast<int64_t>(targetCount) - GetProgress();
  if (missing < 1) return;
  InventoryManager& inventory = InventoryManager::Instance();
  // Only the shortfall is given. With a target of 30 and 10 draws made, 20 are missing and cost
  // 1000 diamonds; a player holding 400 gets 600, and one holding 1000 or more gets nothing.
  const double need = static_cast<double>(missing * kDiamondsPerDraw) - inventory.GetEntry(ItemCodes::Dia)->GetAmount();
  if (need > 0) inventory.Insert(ItemAmount(ItemCodes::Dia, need, false));
}

GuideQuestStep::Guide Quest_BuySupplyBoxes::RunGuide() {
  UI_Manager* screens = Screens();
  Btn_Menu_Town* menu = screens ? screens->Btn_Menu_Shop.Get() : nullptr;
  co_await PointAt(menu ? menu->buttonOpen.Get() : nullptr);
  co_await Delay(kStepDelay);

  UI_Shop* shop = Shop();
  JTap_Controller* tap = shop ? shop->tap.Get() : nullptr;
  if (!tap || tap->SelectedIndex() != shopTab) co_await PointAt(tap ? tap->GetTap(shopTab) : nullptr);

  Panel_SupplyBox* page = SupplyPage();
  JTap_Controller* tabs = page ? page->tap_Controller.Get() : nullptr;
  // Tab indexes start at 0 and supply kinds at 1, so kind 2 is on tab 1. If that tab is already
  // open, no press is asked for.
  if (tabs && tabs->SelectedIndex() + 1 == supplyKind) {
    co_await Delay(kStepDelay);
  } else {
    co_await PointAt(tabs ? tabs->GetTap(supplyKind - 1) : nullptr);
    co_await Delay(kKindTabDelay);
  }

  // Counted again here because draws may have been made during the waits. 30 missing selects the
  // 30-draw button, 31 to 150 the 300-draw one, and 151 ends the guide.
  const int64_t missing = static_cast<int64_t>(targetCount) - GetProgress();
  if (missing > kLargeBuyLimit) co_return;
  page = SupplyPage();
  eng::Button* button = nullptr;
  if (page) button = missing <= kSmallBuyLimit ? page->btnBuy_30.Get() : page->btnBuy_300.Get();
  PointAtLast(button);
}

}  // namespace game

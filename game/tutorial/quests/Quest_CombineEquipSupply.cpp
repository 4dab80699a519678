/*
 * Runs a quest in two phases split by one tutorial counter, which NeedsSupplyBox reads for the
 * progress, the box button's visibility and the guide's choice of branch alike. Begin hooks the
 * supply manager and the page's tabs, and gives the box button the action that sets the counter.
 * From then on GetProgress counts equipped items and the guide leaves its buying loop. The screen
 * lookups in the unnamed namespace give null when a link is missing, and the guide repeats them
 * after its waits instead of holding old pointers.
 */
#include "game/tutorial/quests/Quest_CombineEquipSupply.h"

#include "engine/text/Format.h"
#include "engine/ui/ScrollView.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/tutorial/quests/ShopQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/supply/UI_SupplyItem.h"

namespace game {

using namespace claims_quests;

namespace {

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

JTap_Controller* SupplyPageTabs() {
  Panel_SupplyBox* page = SupplyPage();
  return page ? page->tap_Controller.Get() : nullptr;
}

UI_SupplyItem* SupplyScreen() {
  UI_Manager* screens = Screens();
  return screens ? dynamic_cast<UI_SupplyItem*>(screens->UI_SupplyItem.Get()) : nullptr;
}

eng::ScrollView* SupplyListScroll() {
  UI_SupplyItem* screen = SupplyScreen();
  Inventory_SupplyItem* list = screen ? screen->Inventory_SupplyItem.Get() : nullptr;
  return list ? ParentScroll(&list->gameObject()) : nullptr;
}

}  // namespace

// Without a tutorial manager this is false, so the quest then behaves as if the box had been
// bought.
bool Quest_CombineEquipSupply::NeedsSupplyBox() const {
  TutorialManager* tutorial = Tutorial();
  return tutorial && tutorial->GetCounter(kBoughtValue) == 0;
}

int32_t Quest_CombineEquipSupply::GetProgress() const {
  // Items equipped before the purchase don't count yet: with two equipped and the counter at 0 the
  // result is 0, and it becomes 2 once the counter is set.
  if (NeedsSupplyBox()) return 0;
  SupplyItemManager* supplies = Supplies();
  SupplyItemGroup* group = supplies ? supplies->GetItemSet(kSupplyKind) : nullptr;
  return group ? static_cast<int32_t>(group->EquippedItems().size()) : 0;
}

std::string Quest_CombineEquipSupply::GetDescription() const {
  return eng::Format(kDescription, SupplyKindName(kSupplyKind));
}

void Quest_CombineEquipSupply::UpdateTutorialBuyButton() {
  Panel_SupplyBox* page = SupplyPage();
  Btn_Tuto_SupplyBox* button = page ? page->buttonTutorial.Get() : nullptr;
  if (!button) return;
  JTap_Controller* tabs = page->tap_Controller.Get();
  // A page without a tab controller counts as not showing the necessaries, which hides the button.
  const bool shown = tabs && tabs->SelectedIndex() == kKindTab && NeedsSupplyBox();
  NumberFormat::SetActiveIfChanged(&button->gameObject(), shown);
}

void Quest_CombineEquipSupply::Begin() {
  if (SupplyItemManager* supplies = Supplies()) {
    // The same event feeds two handlers: this one redraws the quest, the next one decides again
    // whether the box button shows.
    listening_ += supplies->onChanged.Subscribe(eng::Bind<&Quest_CombineEquipSupply::OnItemsChanged>(this));
    listening_ +=
        supplies->onChanged.Subscribe(eng::Bind<&Quest_CombineEquipSupply::UpdateTutorialBuyButton>(this));
  }
  if (JTap_Controller* tabs = SupplyPageTabs())
    listening_ +=
        tabs->onIndexChange.Subscribe(eng::Bind<&Quest_CombineEquipSupply::UpdateTutorialBuyButton>(this));
  // Sets the button's first state; the subscriptions above only cover later changes.
  UpdateTutorialBuyButton();
  Panel_SupplyBox* page = SupplyPage();
  if (Btn_Tuto_SupplyBox* button = page ? page->buttonTutorial.Get() : nullptr) {
    button->Type = kSupplyKind;
    // The action captures nothing, so it can stay on the button after End without referring to
    // this quest object.
    button->actionBuy = [] {
      if (TutorialManager* tutorial = Tutorial()) tutorial->SetCounter(kBoughtValue, 1);
    };
  }
  if (!IsDone()) ShowGuide();
}

void Quest_CombineEquipSupply::End() { listening_.Clear(); }

GuideQuestStep::Guide Quest_CombineEquipSupply::RunGuide() {
  // A pass that ends with the counter still 0 starts again from the shop button. Once it is set,
  // the loop breaks at the top with forced mode already on for the steps below.
  for (;;) {
    SetForced(true);
    if (!NeedsSupplyBox()) break;
    co_await PointAt(shop_quest::ShopMenuButton());
    co_await Delay(kStepDelay);

    UI_Shop* shop = Shop();
    JTap_Controller* tap = shop ? shop->tap.Get() : nullptr;
    // A page that is already open is skipped, so the player isn't asked to press a tab that is
    // already selected.
    if (!tap || tap->SelectedIndex() != shopTab) co_await PointAt(tap ? tap->GetTap(shopTab) : nullptr);

    JTap_Controller* tabs = SupplyPageTabs();
    if (!tabs || tabs->SelectedIndex() != kKindTab) co_await PointAt(tabs ? tabs->GetTap(kKindTab) : nullptr);
    co_await Delay(kStepDelay);

    Panel_SupplyBox* page = SupplyPage();
    co_await PointAt(page ? page->buttonTutorial.Get() : nullptr);
    co_await Delay(kBoxResultWait);

    UI_Manager* screens = Screens();
    auto* boxes = screens ? dynamic_cast<BoxManager*>(screens->BoxManager.Get()) : nullptr;
    co_await PointAt(boxes ? boxes->btnClose.Get() : nullptr);
  }

  co_await PointAt(shop_quest::SupplyMenuButton());
  co_await Delay(kStepDelay);

  UI_SupplyItem* screen = SupplyScreen();
  JTap_Controller* tabs = screen ? screen->tap_Controller.Get() : nullptr;
  if (!tabs || tabs->SelectedIndex() != kKindTab) co_await PointAt(tabs ? tabs->GetTap(kKindTab) : nullptr);

  // The list stays still at its bottom while the player presses the buttons.
  if (eng::ScrollView* scroll = SupplyListScroll()) {
    scroll->SetVerticalNormalizedPosition(0);
    scroll->SetVertical(false);
  }
  co_await Delay(kStepDelay);

  screen = SupplyScreen();
  co_await PointAt(screen ? screen->btnCombineAll.Get() : nullptr);
  co_await Delay(kStepDelay);

  screen = SupplyScreen();
  co_await PointAt(screen ? screen->btnAutoEquip.Get() : nullptr);
  SetForced(false);
  // Gives back the scrolling that was switched off above. The list is looked up again because the
  // screens may have changed during the waits.
  if (eng::ScrollView* scroll = SupplyListScroll()) scroll->SetVertical(true);
}

}  // namespace game

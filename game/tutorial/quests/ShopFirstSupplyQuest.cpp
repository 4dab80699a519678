/*
 * Leads the player from a free supply box to an equipped item of one kind. The tutorial counter
 * under key links the parts: taking the box sets it to 1, and progress, the free button's
 * visibility and the guide's loop read it through NeedsSupplyBox. Begin subscribes to supply and
 * tab changes, prepares the button and starts the guide. End drops the subscriptions and takes the
 * button back.
 */
#include "game/tutorial/quests/ShopFirstSupplyQuest.h"

#include "engine/text/Format.h"
#include "engine/ui/ScrollView.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/shop/ShopLinks.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/ShopQuestGuide.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/supply/UI_SupplyItem.h"

namespace game {

using namespace shop_quest;

namespace {
JTap_Controller* SupplyPageTabs() {
  Panel_SupplyBox* page = SupplyBoxPage();
  return page ? page->tap_Controller.Get() : nullptr;
}
Btn_Tuto_SupplyBox* FreeBoxButton() {
  Panel_SupplyBox* page = SupplyBoxPage();
  return page ? page->buttonTutorial.Get() : nullptr;
}
}  // namespace

ShopFirstSupplyQuest::ShopFirstSupplyQuest(std::string title, ItemAmount reward, int32_t kind, int32_t key,
                                           bool zeroUntilBoxTaken)
    : GuideQuestStep(std::move(title), 1, reward),
      kind(kind),
      key(key),
      zeroUntilBoxTaken(zeroUntilBoxTaken) {}

std::string ShopFirstSupplyQuest::GetDescription() const {
  return eng::Format(kDescriptionFormat, SupplyItemKind::GetKind(kind).kindName.ToString());
}

int32_t ShopFirstSupplyQuest::GetProgress() const {
  // With the flag set, items equipped earlier do not count yet: two equipped items read 0 while
  // the counter is 0, and 2 once the box is taken.
  if (zeroUntilBoxTaken && NeedsSupplyBox()) return 0;
  SupplyItemManager* supplies = ShopLinks::Supplies();
  SupplyItemGroup* group = supplies ? supplies->GetItemSet(kind) : nullptr;
  return group ? static_cast<int32_t>(group->EquippedItems().size()) : 0;
}

bool ShopFirstSupplyQuest::NeedsSupplyBox() const {
  const TutorialManager* tutorial = TutorialLinks::Tutorial();
  // A missing tutorial manager counts as a box not taken.
  return !tutorial || tutorial->GetCounter(key) == 0;
}

void ShopFirstSupplyQuest::UpdateTutorialBuyButton() {
  Btn_Tuto_SupplyBox* button = FreeBoxButton();
  if (!button) return;
  const JTap_Controller* tabs = SupplyPageTabs();
  // For kind 2 the button shows only while tab 1 is selected and the counter reads 0.
  const bool show = tabs && tabs->SelectedIndex() == SupplyTab() && NeedsSupplyBox();
  NumberFormat::SetActiveIfChanged(&button->gameObject(), show);
}

void ShopFirstSupplyQuest::Begin() {
  if (SupplyItemManager* supplies = ShopLinks::Supplies()) {
    // The same event feeds two handlers: one redraws the quest, the other rechecks the free
    // button.
    listening_ += supplies->onChanged.Subscribe(eng::Bind<&ShopFirstSupplyQuest::RefreshPanel>(this));
    listening_ +=
        supplies->onChanged.Subscribe(eng::Bind<&ShopFirstSupplyQuest::UpdateTutorialBuyButton>(this));
  }
  if (JTap_Controller* tabs = SupplyPageTabs())
    listening_ +=
        tabs->onIndexChange.Subscribe(eng::Bind<&ShopFirstSupplyQuest::UpdateTutorialBuyButton>(this));
  // The subscriptions report only later changes, so the present state is applied here once.
  UpdateTutorialBuyButton();
  if (Btn_Tuto_SupplyBox* button = FreeBoxButton()) {
    // The page has a single free box button, so it is set to this quest's kind and action here.
    // Step keeps the action from running after the quest is gone.
    button->Type = kind;
    button->actionBuy = Step(this, [this] { OnFreeBoxTaken(); });
  }
  if (!IsDone()) ShowGuide();
}

void ShopFirstSupplyQuest::End() {
  // Dropped before the button is hidden, so no supply or tab event can show it again.
  listening_.Clear();
  // The quest's free box goes with it (a quest claimed without taking it would leave it shown).
  if (Btn_Tuto_SupplyBox* button = FreeBoxButton()) {
    NumberFormat::SetActiveIfChanged(&button->gameObject(), false);
    button->actionBuy = nullptr;
  }
}

void ShopFirstSupplyQuest::OnFreeBoxTaken() {
  // Sets 1 rather than adding, so a repeat changes nothing. The guide notices at its next
  // NeedsSupplyBox check.
  if (TutorialManager* tutorial = TutorialLinks::Tutorial()) tutorial->SetCounter(key, 1);
}

GuideQuestStep::Guide ShopFirstSupplyQuest::RunGuide() {
  // With the counter at 0 a pass walks through the shop and the box, then the check runs again; at
  // 1 it goes on to the supply screen. If the box was still not taken, the walk starts over.
  for (;;) {
    // Set before the check, so the supply screen part runs forced even when the box was taken
    // earlier.
    SetForced(true);
    if (!NeedsSupplyBox()) break;
    co_await PointAt(ShopMenuButton());
    co_await Delay(kOpenDelay);

    UI_Shop* shop = Shop();
    JTap_Controller* shop_tabs = shop ? shop->tap.Get() : nullptr;
    // A tab that is already open needs no press. Missing tabs pass null to PointAt, which ends the
    // guide.
    if (!shop_tabs || shop_tabs->SelectedIndex() != shopTab)
      co_await PointAt(shop_tabs ? shop_tabs->GetTap(shopTab) : nullptr);

    JTap_Controller* tabs = SupplyPageTabs();
    if (!tabs || tabs->SelectedIndex() != SupplyTab()) co_await PointAt(tabs ? tabs->GetTap(SupplyTab()) : nullptr);
    co_await Delay(kTabDelay);

    co_await PointAt(FreeBoxButton());
    co_await Delay(kBoxDelay);
    // Looked up only after the delay, when the box screen has had time to open.
    BoxManager* box = BoxScreen();
    co_await PointAt(box ? box->btnClose.Get() : nullptr);
  }

  co_await PointAt(SupplyMenuButton());
  co_await Delay(kOpenDelay);
  UI_SupplyItem* screen = SupplyScreen();
  JTap_Controller* tabs = screen ? screen->tap_Controller.Get() : nullptr;
  if (!tabs || tabs->SelectedIndex() != SupplyTab()) co_await PointAt(tabs ? tabs->GetTap(SupplyTab()) : nullptr);

  // The lowest grades sit at the bottom: held there while the buttons below are pointed at.
  if (eng::ScrollView* scroll = SupplyListScroll()) {
    scroll->SetVerticalNormalizedPosition(0);
    // Dragging stays off until the last line of this method turns it on again, so the two calls
    // must be kept as a pair.
    scroll->SetVertical(false);
  }
  co_await Delay(kOpenDelay);
  // Fetched again after each wait, since the screen may have gone while the guide was suspended.
  screen = SupplyScreen();
  co_await PointAt(screen ? screen->btnLevelUpAll.Get() : nullptr);
  co_await Delay(kOpenDelay);
  screen = SupplyScreen();
  co_await PointAt(screen ? screen->btnAutoEquip.Get() : nullptr);
  SetForced(false);
  // Runs only once the auto-equip press has resumed the guide.
  if (eng::ScrollView* scroll = SupplyListScroll()) scroll->SetVertical(true);
}

}  // namespace game

/*
 * Presents a supply plane's reward and pays it at most once. OpenBonus either hands the reward to
 * the automatic store or records it as an open offer and shows the panel. Both buttons end in
 * TakeReward, the advertised one by way of the advertisement's result. The flag offered_ ties
 * these together: it is set on opening and cleared by a take or by hiding, and every paying path
 * checks it first. A take raises the reward event, while hiding without a take schedules the next
 * plane directly.
 */
#include "game/ui/modes/UI_BonusBox.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRef.h"
#include "game/managers/GameManager.h"
#include "game/mine/BonusController.h"
#include "game/network/IGameServer.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/widgets/JTap_Controller.h"

namespace game {

namespace {

bool IsFreeAds() {
  const JAds* ads = JAds::Find();
  return ads && ads->isFreeAds;
}

// Amount 0 serves here because the ItemAmount is built only to look up the item. A code without an
// item gives an empty name.
std::string ItemName(int32_t code) {
  const auto ref = ItemAmount(code, 0, false).GetItemRef();
  return ref ? ref->GetName() : std::string();
}

eng::SpritePtr ItemIcon(int32_t code) {
  const auto ref = ItemAmount(code, 0, false).GetItemRef();
  return ref ? ref->GetIcon() : eng::SpritePtr();
}

// The cast drops the fraction, so 2.9 reads "2".
std::string WholeText(double value) { return eng::Format("{0}", static_cast<int64_t>(value)); }

// The shop's tab strip: on the shop screen when there is one, else on the town's shop panel.
JTap_Controller* ShopTabs(UI_Manager& manager) {
  if (manager.UI_Shop)
    if (auto* tabs = manager.UI_Shop->gameObject().GetComponentInChildren<JTap_Controller>(true)) return tabs;
  // The fallback looks for a panel object named "Panel_shop". The true passed to the search is the
  // same in both places, and the first panel with that name decides the result, even when it has
  // no tab strip.
  if (manager.UI_Town_Controller)
    for (const auto& panel : manager.UI_Town_Controller->panelMenus)
      if (panel && panel->name() == std::string("Panel_") + UI_BonusBox::kShopPanel)
        return panel->GetComponentInChildren<JTap_Controller>(true);
  return nullptr;
}

void ScheduleNextPlane() {
  const GameManager* game = GameManager::Find();
  if (IBonusController* bonus = game ? game->GetBonusController() : nullptr) bonus->ScheduleNext();
}

}  // namespace

void UI_BonusBox::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_BonusBox::OnClickReward>(this));
  if (btnReward_Ads) btnReward_Ads->onClick.AddListener(eng::Bind<&UI_BonusBox::OnClickRewardAds>(this));
  if (btnShop) btnShop->onClick.AddListener(eng::Bind<&UI_BonusBox::OnClickShop>(this));
}

void UI_BonusBox::OpenBonus(int32_t code, int32_t offered) {
  if (BonusController::IsAutoBonus()) {
    // Tripled here because no button is pressed on this path: an offer of 50 is stored as 150
    // while advertisements are removed, else as 50.
    const int32_t n = IsFreeAds() ? offered * 3 : offered;
    if (UI_Rewards_AutoBonus) {
      UI_Rewards_AutoBonus->AddItem(code, n);
    } else {
      eng::Log::Error("UI_BonusBox: no automatic bonus store");
      BonusController::onGetBonuse().Invoke();  // the cycle goes on
    }
    return;
  }
  itemCode = code;
  amount = offered;
  offered_ = true;
  // The last offer's advertisement may have left the buttons disabled, as a take does not enable
  // them again.
  SetButtonsUsable(true);
  UpdateUI();
  gameObject().SetActive(true);
  if (UI_Manager* manager = UI_Manager::Find())
    if (manager->UI_WeaponBox_Detail)
      NumberFormat::SetActiveIfChanged(&manager->UI_WeaponBox_Detail->gameObject(), false);
}

void UI_BonusBox::UpdateUI() {
  const eng::SpritePtr icon = ItemIcon(itemCode);
  if (image_Reward_Ads) image_Reward_Ads->SetSprite(icon);
  // Widened to double before the multiplication, so a large amount cannot overflow int32_t. An
  // offer of 50 shows "x150".
  if (text_Reward_Ads) text_Reward_Ads->SetText("x" + WholeText(static_cast<double>(amount) * 3));
  if (IsFreeAds()) {
    if (btnReward) NumberFormat::SetActiveIfChanged(&btnReward->gameObject(), false);
  } else {
    if (btnReward) NumberFormat::SetActiveIfChanged(&btnReward->gameObject(), true);
    if (image_Reward) image_Reward->SetSprite(icon);
    if (text_Reward) text_Reward->SetText("x" + WholeText(amount));
  }
  // The info text names the plain amount, even when only the tripled button is shown.
  if (text_Info) text_Info->SetText(eng::Format(kInfoFormat, ItemName(itemCode), WholeText(amount)));
}

void UI_BonusBox::OnClickReward() { TakeReward(1); }

void UI_BonusBox::OnClickRewardAds() {
  if (!offered_) return;
  // One answer pays: neither button takes while the advertisement runs.
  SetButtonsUsable(false);
  JAds* ads = JAds::Find();
  if (!ads) {
    eng::Log::Error("UI_BonusBox: no advertising service");
    // Handled as a failed advertisement, which gives the buttons back and keeps the offer open.
    OnRewardAdsResult(false);
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_BonusBox::OnRewardAdsResult>(this));
}

void UI_BonusBox::OnRewardAdsResult(bool watched) {
  if (!offered_) return;  // hidden meanwhile: the offer is gone
  if (!watched) {
    SetButtonsUsable(true);
    return;
  }
  // Read before TakeReward, whose event handlers might change itemCode; the report must name the
  // item just paid.
  const std::string name = ItemName(itemCode);
  TakeReward(3);
  if (!IsFreeAds())
    if (IGameServer* server = GameServerSlot::Get())
      server->SendGEvent(ServerEventCodes::guideQuestEvent, kAdsReport + name, "");
}

void UI_BonusBox::TakeReward(int32_t multiplier) {
  // The second test also covers a panel that is hidden because a parent is inactive.
  if (!offered_ || !gameObject().activeInHierarchy()) return;
  // Cleared before anything else happens. A repeated call then pays nothing, and the OnDisable
  // caused by hiding the panel below sees no open offer, so it does not schedule a second wait.
  offered_ = false;
  // The multiplication is done in double: 3 times an offer of 50 inserts 150.
  GiveReward(ItemAmount(itemCode, static_cast<double>(multiplier) * amount, false));
  BonusController::onGetBonuse().Invoke();
  gameObject().SetActive(false);
}

void UI_BonusBox::GiveReward(const ItemAmount& itemAmount) {
  InventoryManager::Instance().Insert(itemAmount);
  JCore_UI::ShowNotice(eng::Format(kTakenFormat, ItemName(itemAmount.itemCode), WholeText(itemAmount.amount)),
                       eng::LogLevel::Info);
}

void UI_BonusBox::OnClickShop() {
  // The shop tab sells the automatic bonus, so an owner gets the notice instead of the shop.
  if (BonusController::IsAutoBonus()) {
    JCore_UI::ShowNotice(kOwnedNotice, eng::LogLevel::Info);
    return;
  }
  UI_Manager* manager = UI_Manager::Find();
  if (!manager || !manager->UI_Town_Controller) {
    eng::Log::Error("UI_BonusBox: no town screen");
    return;
  }
  manager->UI_Town_Controller->OpenPanel(kShopPanel, kShopAlpha);
  // The tab is picked after the panel is opened; without a tab strip the shop simply stays on the
  // tab it has.
  if (JTap_Controller* tabs = ShopTabs(*manager)) tabs->SetSelectedIndex(0);
}

void UI_BonusBox::OnDisable() {
  // After a take offered_ is already false, so only an unanswered offer passes. Destruction is
  // left out so that tearing the panel down does not start a new wait.
  if (!offered_ || gameObject().IsDestroying()) return;
  // Hidden without a take: the reward is lost, the planes go on.
  offered_ = false;
  ScheduleNextPlane();
}

void UI_BonusBox::SetButtonsUsable(bool usable) {
  if (btnReward) btnReward->SetInteractable(usable);
  if (btnReward_Ads) btnReward_Ads->SetInteractable(usable);
}

}  // namespace game

/*
 * Turns minutes away into an offer of items and pays it at most once. The time manager's event
 * leads through OnTimeAway to ShowAwayRewards, which prepares a plain and a tripled list side by
 * side and opens the panel. Either button ends in GetReward, which pays one list, empties both and
 * closes. An empty plain list therefore means that nothing is on offer, and both the advertisement
 * click and the payout check for that.
 */
#include "game/ui/modes/UI_Rewards_AutoHunt.h"

#include <algorithm>

#include "engine/text/Convert.h"
#include "game/combat/PlayerController.h"
#include "game/core/JAds.h"
#include "game/core/JTimeManager.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"

namespace game {

namespace {
constexpr int32_t kMinutesPerShare = 10;
constexpr int32_t kFloorMetres = 10000;

int32_t CurrentFloor() {
  const MoveAmountController* depth = PlayerLinks::Depth();
  return depth ? depth->GetFloor() : 1;
}
}  // namespace

void UI_Rewards_AutoHunt::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_Rewards_AutoHunt::OnClickReward>(this));
  if (btnReward_Ads)
    btnReward_Ads->onClick.AddListener(eng::Bind<&UI_Rewards_AutoHunt::OnClickRewardAds>(this));
}

void UI_Rewards_AutoHunt::Init() {
  if (JTimeManager* time = JTimeManager::Find())
    time->TimeAfterSave.AddListener(
        eng::Callback<eng::TimeSpan>::Bind<&UI_Rewards_AutoHunt::OnTimeAway>(this));
}

void UI_Rewards_AutoHunt::OnTimeAway(eng::TimeSpan span) {
  ShowAwayRewards(eng::ToInt32(span.TotalMinutes()));
}

void UI_Rewards_AutoHunt::ShowAwayRewards(int32_t minutes) {
  // Capped first, then cut to whole shares: 47 minutes give 4 shares, while 500 are capped at the
  // default 360 and give 36. Below 10 minutes the method returns without touching an offer already
  // on screen.
  const int32_t m = std::min(maxMinutes, minutes);
  if (m <= 9) return;
  const int32_t floor = HighestClearedFloor();
  const int32_t units = m / kMinutesPerShare;
  rewardItems = GetRewardItems(floor, units, false);
  // With no cleared floor all three amounts are 0, so the list is empty and a panel still open is
  // hidden.
  if (rewardItems.empty()) {
    rewardItemsAds.clear();
    gameObject().SetActive(false);
    return;
  }
  rewardItemsAds = GetRewardItems(floor, units, true);
  SetButtonsUsable(true);
  const JAds* ads = JAds::Find();
  // With free advertisements the other button pays triple at once, so the plain one is hidden.
  if (btnReward) NumberFormat::SetActiveIfChanged(&btnReward->gameObject(), !(ads && ads->isFreeAds));
  UpdateUI(rewardItems);
  // The slider takes the capped minutes, not the whole shares: 47 of 360 gives about 0.13.
  if (slider) slider->SetValue(static_cast<float>(m) / static_cast<float>(maxMinutes));
  if (text_slider)
    text_slider->SetText(NumberFormat::FormatMinutes(m) + " / " + NumberFormat::FormatMinutes(maxMinutes));
  world().Tasks().Stop(hide_);  // a close still under way no longer hides the new offer
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
  gameObject().SetActive(true);
}

std::vector<ItemAmount> UI_Rewards_AutoHunt::GetRewardItems(int32_t floor, int32_t units, bool tripled) {
  std::vector<ItemAmount> lines;
  if (units <= 0) return lines;
  const double k = tripled ? 3 : 1;
  const int32_t boxes = BoxesPerTenMinutes(floor);
  if (boxes > 0) lines.emplace_back(ItemCodes::WeaponBox, k * units * boxes, false);
  const double soul = SoulStonesPerTenMinutes(floor);
  if (soul > 0) lines.emplace_back(ItemCodes::Soul, k * soul * units, false);
  const double gem = GemStonesPerTenMinutes(floor);
  if (gem > 0) lines.emplace_back(ItemCodes::Gem, k * gem * units, false);
  return lines;
}

// Multiplies in 64 bits before dividing, and drops the fraction per share: floor 10 gives 400 / 3
// = 133 boxes, so 4 shares pay 532 and the tripled offer 1596.
int32_t UI_Rewards_AutoHunt::BoxesPerTenMinutes(int32_t floor) {
  if (floor == 0) return 0;
  return static_cast<int32_t>(int64_t{floor} * kBoxesPerFloor / 3);
}

// The cleared floor passed in only decides whether anything is paid; the amount follows the
// current floor. GemStonesPerTenMinutes works the same way.
double UI_Rewards_AutoHunt::SoulStonesPerTenMinutes(int32_t floor) {
  if (floor == 0) return 0;
  return Balance::GetRebornSoulReward(kFloorMetres, CurrentFloor()) / 3;
}

double UI_Rewards_AutoHunt::GemStonesPerTenMinutes(int32_t floor) {
  if (floor == 0) return 0;
  return Balance::GetRebornGemReward(kFloorMetres, CurrentFloor()) / 3;
}

void UI_Rewards_AutoHunt::UpdateUI(const std::vector<ItemAmount>& lines) {
  if (text_floor) text_floor->SetText("현재 최고 기록 " + std::to_string(HighestClearedFloor()) + "층");
  for (size_t i = 0; i < slot_Items.size(); ++i)
    if (slot_Items[i]) slot_Items[i]->UpdateUI(i < lines.size() ? &lines[i] : nullptr);
}

void UI_Rewards_AutoHunt::OnClickReward() { GetReward(false); }

void UI_Rewards_AutoHunt::OnClickRewardAds() {
  if (rewardItems.empty()) return;
  JAds* ads = JAds::Find();
  if (ads && ads->isFreeAds) {
    GetReward(true);
    return;
  }
  // One answer pays: no second take while the advertisement runs.
  SetButtonsUsable(false);
  if (!ads) {
    // Without a service the click counts as an unwatched advertisement, which still pays the plain
    // reward.
    OnRewardAdsResult(false);
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_Rewards_AutoHunt::OnRewardAdsResult>(this));
}

void UI_Rewards_AutoHunt::OnRewardAdsResult(bool watched) { GetReward(watched); }

void UI_Rewards_AutoHunt::GetReward(bool tripled) {
  // Taken already (the lines are dropped at the take), or nothing was offered.
  if (rewardItems.empty() || !gameObject().activeSelf()) return;
  InventoryManager::Instance().InsertAll(tripled ? rewardItemsAds : rewardItems);
  // The panel stays active during the 0.8 second close, so emptying the lists is what stops a late
  // press or answer from paying again.
  rewardItems.clear();
  rewardItemsAds.clear();
  Close();
}

void UI_Rewards_AutoHunt::Close() {
  SetButtonsUsable(false);
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  hide_ = NumberFormat::StartDelayedCall(this, eng::Bind<&UI_Rewards_AutoHunt::Hide>(this), kCloseSeconds);
}

int32_t UI_Rewards_AutoHunt::HighestClearedFloor() {
  GameManager* game = GameManager::Find();
  PlayerController* player = game ? game->Player.Get() : nullptr;
  // 0 stands for no cleared floor and also for an absent game manager, player or record, so
  // nothing is offered then.
  return player && player->Record ? player->Record->GetDeepestClearedFloor() : 0;
}

void UI_Rewards_AutoHunt::SetButtonsUsable(bool usable) {
  if (btnReward) btnReward->SetInteractable(usable);
  if (btnReward_Ads) btnReward_Ads->SetInteractable(usable);
}

void UI_Rewards_AutoHunt::Hide() { gameObject().SetActive(false); }

}  // namespace game

/*
 * Gathers settlement rewards per item code and pays them into the inventory in one go. AddItems
 * and LoadData fill amounts and settleCount, UpdateUI draws both, and SaveData writes both to the
 * registry. The two buttons lead to GetReward, the ad button by way of the video's answer unless
 * ads are free, and GetReward empties the store, pays and closes the panel. Count and amounts must
 * be emptied together: the settlement limit tests the count, while the menu button after a load
 * follows the amounts.
 */
#include "game/ui/UI_Rewards_End.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/text/Parse.h"
#include "engine/text/Split.h"
#include "game/core/JAds.h"
#include "game/core/WaitCache.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"
#include "game/network/IGameServer.h"

namespace game {

void UI_Rewards_End::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_Rewards_End::OnClickReward>(this));
  if (btnReward_Ads) btnReward_Ads->onClick.AddListener(eng::Bind<&UI_Rewards_End::OnClickRewardAds>(this));
}

void UI_Rewards_End::OnEnable() {
  // ClosePanel leaves the buttons disabled, so each new show has to turn them on again.
  SetButtonsInteractable(true);
  const JAds* ads = JAds::Find();
  // With free ads the triple payout needs no video, so the plain claim button is taken away.
  if (btnReward && ads && ads->isFreeAds) btnReward->gameObject().SetActive(false);
  UpdateUI();
}

void UI_Rewards_End::AddItems(int32_t floor) {
  if (settleCount > kMaxSettleCount - 1) return;
  const MoveAmountController* depth = PlayerLinks::Depth();
  const int32_t metres = depth ? depth->GetMetres() : 0;
  // Whole-number division: floor 1 gives 300 / 3 = 100 and floor 5 gives 420 / 3 = 140.
  AddAmount(ItemCodes::Dia, (floor * 30 + 270) / 3);
  AddAmount(ItemCodes::Soul, Balance::GetRebornSoulReward(metres, floor));
  AddAmount(ItemCodes::Gem, Balance::GetRebornGemReward(metres, floor));
  ++settleCount;
  ShowMenuButton(true);
  if (gameObject().activeInHierarchy()) UpdateUI();
}

// Adds to the entry that has this code or appends a new one, so a code is held once and keeps its
// slot position.
void UI_Rewards_End::AddAmount(int32_t code, double amount) {
  auto it = std::find_if(amounts.begin(), amounts.end(), [code](const auto& e) { return e.first == code; });
  if (it == amounts.end()) {
    amounts.emplace_back(code, 0.0);
    it = std::prev(amounts.end());
  }
  it->second += amount;
}

void UI_Rewards_End::UpdateUI() {
  if (text_Amount)
    text_Amount->SetText(settleCount > kMaxSettleCount - 1 ? "MAX" : "x" + std::to_string(settleCount));
  // The cast keeps the fraction: 5 of 20 sets the bar to 0.25, where integer division would give
  // 0.
  if (slider_Amount) slider_Amount->SetValue(static_cast<float>(settleCount) / kMaxSettleCount);
  for (size_t i = 0; i < slot_Items.size(); ++i) {
    if (!slot_Items[i]) continue;
    if (i < amounts.size()) {
      const ItemAmount item(amounts[i].first, amounts[i].second, false);
      slot_Items[i]->UpdateUI(&item);
    } else {
      slot_Items[i]->UpdateUI(nullptr);
    }
  }
}

void UI_Rewards_End::OnClickReward() { GetReward(false); }

void UI_Rewards_End::OnClickRewardAds() {
  JAds* ads = JAds::Find();
  if (ads && ads->isFreeAds) {
    GetReward(true);
    return;
  }
  SetButtonsInteractable(false);
  if (!ads) {
    // Without an ad service the click still pays, at the single amount.
    OnRewardAdsResult(false);
    return;
  }
  ads->ShowVideoAd(eng::Callback<bool>::Bind<&UI_Rewards_End::OnRewardAdsResult>(this));
}

void UI_Rewards_End::OnRewardAdsResult(bool watched) {
  // The store was claimed while the video ran: nothing is left to pay or to report.
  if (amounts.empty()) return;
  GetReward(watched);
}

void UI_Rewards_End::GetReward(bool tripled) {
  const JAds* ads = JAds::Find();
  // Reported when a video earned the triple pay; with free ads nothing is sent.
  if (tripled && !(ads && ads->isFreeAds))
    if (IGameServer* server = GameServerSlot::Get())
      server->SendGEvent(ServerEventCodes::guideQuestEvent, kTripledReport, "");
  const double m = tripled ? 3 : 1;
  InventoryManager& wallet = InventoryManager::Instance();
  // The store is emptied before the first Insert, so another answer arriving later finds nothing
  // to pay. The clear gives the moved-from vector a definite empty state.
  const auto stored = std::move(amounts);
  amounts.clear();
  // A stored amount of 120 pays 360 when tripled and 120 otherwise.
  for (const auto& [code, amount] : stored) wallet.Insert(ItemAmount(code, m * amount, false));
  settleCount = 0;
  ShowMenuButton(false);
  ClosePanel();
}

void UI_Rewards_End::ClosePanel() {
  SetButtonsInteractable(false);
  for (auto& animation : animOut)
    if (animation) PlayOutBackwards(*animation);
  if (gameObject().activeInHierarchy()) world().Tasks().Start(this, CloseAfterDelay(), std::string("Close"));
}

void UI_Rewards_End::PlayOutBackwards(eng::TweenAnimation& animation) { animation.PlayBackwards(); }

eng::Task<> UI_Rewards_End::CloseAfterDelay() {
  // The wait gives the reversed tweens time to play before the object is hidden.
  co_await WaitCache::Instance().WaitSeconds(kCloseSeconds);
  gameObject().SetActive(false);
}

void UI_Rewards_End::SetButtonsInteractable(bool on) {
  for (eng::Button* button : {btnReward.Get(), btnReward_Ads.Get()})
    if (button) button->SetInteractable(on);
}

void UI_Rewards_End::ShowMenuButton(bool on) {
  if (Btn_Menu) NumberFormat::SetActiveIfChanged(Btn_Menu.Get(), on);
}

void UI_Rewards_End::SaveData() {
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  registry.SetText(SaveKeys::RewardsEndCount, std::to_string(settleCount));
  std::vector<std::string> entries;
  entries.reserve(amounts.size());
  // Each entry reads code_amount with the amount as a whole number; LoadData splits at the same
  // underscore.
  for (const auto& [code, amount] : amounts)
    entries.push_back(std::to_string(code) + "_" + NumberFormat::FormatWhole(amount));
  registry.SetText(SaveKeys::RewardsEnd, TextUtil::JoinList(entries));
}

void UI_Rewards_End::LoadData() {
  const SaveFileRegistry& registry = SaveManager::Instance().registry;
  // Text that is no number leaves settleCount as it was; 25 becomes 20 and -1 becomes 0.
  if (const std::optional<int32_t> count = eng::ParseInt32(registry.GetText(SaveKeys::RewardsEndCount)))
    settleCount = std::clamp(*count, 0, kMaxSettleCount);
  amounts.clear();
  if (const auto entries = TextUtil::ParseList(registry.GetText(SaveKeys::RewardsEnd))) {
    for (const std::string& entry : *entries) {
      const std::vector<std::string_view> parts = eng::Split(entry, '_');
      const std::optional<int32_t> code = parts.size() == 2 ? eng::ParseInt32(parts[0]) : std::nullopt;
      const std::optional<double> amount = parts.size() == 2 ? eng::ParseDouble(parts[1]) : std::nullopt;
      // The first malformed or non-finite entry ends the loading, as does a repeated code below;
      // entries read before it are kept.
      if (!code || !amount || !std::isfinite(*amount)) break;
      const int32_t c = *code;
      if (std::any_of(amounts.begin(), amounts.end(), [c](const auto& e) { return e.first == c; })) break;
      // A weapon box entry is dropped, but the entries after it are still read.
      if (c != ItemCodes::WeaponBox) amounts.emplace_back(c, *amount);
    }
  }
  // A count without anything stored would leave a full store that nobody can reach or empty.
  if (amounts.empty()) settleCount = 0;
  ShowMenuButton(!amounts.empty());
}

}  // namespace game

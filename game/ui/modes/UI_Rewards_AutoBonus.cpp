/*
 * Collects bonus items by code until the player takes them all with one press. AddItem and
 * LoadData fill the amounts list, GetReward moves it into the inventory and empties it, and
 * SaveData writes it as text. The menu button follows the list, appearing when something is added
 * and going away on payout. Adding and loading redraw the slots only while the panel is visible,
 * since OnEnable redraws them on opening.
 */
#include "game/ui/modes/UI_Rewards_AutoBonus.h"

#include <algorithm>
#include <limits>

#include "engine/text/Parse.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/TextUtil.h"
#include "game/managers/SaveManager.h"
#include "game/mine/BonusController.h"

namespace game {

void UI_Rewards_AutoBonus::Awake() {
  if (btnReward) btnReward->onClick.AddListener(eng::Bind<&UI_Rewards_AutoBonus::OnClickReward>(this));
}

void UI_Rewards_AutoBonus::OnEnable() {
  world().Tasks().Stop(hide_);  // a close still under way no longer hides the reopened panel
  for (const auto& animation : animOut)
    if (animation) animation->PlayForward();
  if (btnReward) btnReward->SetInteractable(true);
  UpdateUI();
}

int32_t UI_Rewards_AutoBonus::GetAmount(int32_t code) const {
  for (const auto& [c, a] : amounts)
    if (c == code) return a;
  return 0;
}

void UI_Rewards_AutoBonus::AddItem(int32_t code, int32_t amount) {
  auto it = amounts.begin();
  while (it != amounts.end() && it->first != code) ++it;
  if (it == amounts.end()) it = amounts.insert(amounts.end(), {code, 0});
  // Summed in 64 bits, since a 32-bit addition could overflow before the clamp: 2147483600 plus
  // 100 is stored as 2147483647.
  const int64_t sum = int64_t{it->second} + amount;
  it->second = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  ShowMenuButton(true);
  if (gameObject().activeInHierarchy()) UpdateUI();
  BonusController::onGetBonuse().Invoke();
}

void UI_Rewards_AutoBonus::UpdateUI() {
  for (size_t i = 0; i < slot_Items.size() && i < itemOrder.size(); ++i) {
    if (!slot_Items[i]) continue;
    const int32_t code = itemOrder[i];
    // An entry kept with amount 0 still counts as held, which GetAmount alone can't tell from a
    // missing code.
    bool held = false;
    for (const auto& [c, a] : amounts) held = held || c == code;
    if (held) {
      // The slot gets a pointer to this local, which is valid only during the call.
      const ItemAmount line(code, GetAmount(code), false);
      slot_Items[i]->UpdateUI(&line);
    } else {
      slot_Items[i]->UpdateUI(nullptr);
    }
  }
}

void UI_Rewards_AutoBonus::OnClickReward() {
  GetReward();
  Close();
}

void UI_Rewards_AutoBonus::GetReward() {
  for (const auto& [code, amount] : amounts)
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  // Emptied once paid, so a further press finds nothing to pay a second time.
  amounts.clear();
  ShowMenuButton(false);
}

void UI_Rewards_AutoBonus::Close() {
  if (btnReward) btnReward->SetInteractable(false);
  for (const auto& animation : animOut)
    if (animation) animation->PlayBackwards();
  hide_ = NumberFormat::StartDelayedCall(this, eng::Bind<&UI_Rewards_AutoBonus::Hide>(this), kCloseSeconds);
}

void UI_Rewards_AutoBonus::Hide() { gameObject().SetActive(false); }

void UI_Rewards_AutoBonus::ShowMenuButton(bool shown) {
  NumberFormat::SetActiveIfChanged(Btn_Menu.Get(), shown);
}

void UI_Rewards_AutoBonus::SaveData() {
  std::vector<std::string> entries;
  for (const auto& [code, amount] : amounts)
    entries.push_back(std::to_string(code) + "_" + std::to_string(amount));
  SaveManager::Instance().registry.SetText(kSaveKey, TextUtil::JoinList(entries));
}

void UI_Rewards_AutoBonus::LoadData() {
  // Loading replaces what was held rather than adding to it, and text that can't be parsed as a
  // list leaves the store empty.
  amounts.clear();
  const auto entries = TextUtil::ParseList(SaveManager::Instance().registry.GetText(kSaveKey));
  if (entries) {
    for (const std::string& entry : *entries) {
      const size_t cut = entry.find('_');
      if (cut == std::string::npos) break;
      const auto code = eng::ParseInt32(std::string_view(entry).substr(0, cut));
      const auto amount = eng::ParseInt32(std::string_view(entry).substr(cut + 1));
      if (!code || !amount) break;
      bool repeated = false;
      for (const auto& [c, a] : amounts) repeated = repeated || c == *code;
      // With "{4_150,4_20,3_1000}" the second entry ends the loop: code 4 keeps 150 and code 3 is
      // not loaded.
      if (repeated) break;
      amounts.emplace_back(*code, *amount);
    }
  }
  ShowMenuButton(!amounts.empty());
  if (gameObject().activeInHierarchy()) UpdateUI();
}

}  // namespace game

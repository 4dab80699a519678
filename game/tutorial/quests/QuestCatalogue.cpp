/*
 * Turns the table of quest rows into the tutorial's steps. Build walks the rows in order, asks
 * FactoryOf for the maker of each kind and hands the finished step, with its name and reward, to
 * the manager. RewardAmount first works out the amount, as a fixed number or a scaled cost sum,
 * and MakeReward then picks how the item is built. Kinds without a maker are skipped, counted and
 * logged after the walk.
 */
#include "game/tutorial/quests/QuestCatalogue.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game {

namespace {

// Indexed by the QuestKind value, so the order must follow the enum. A name missing at the end
// still compiles and leaves an empty entry.
constexpr std::array<std::string_view, kQuestKindCount> kKindNames{
    "Quest_EquipAllGear",
    "Quest_DestroyOres",
    "Quest_SellEquipment",
    "Quest_LevelUpWithCoins",
    "Quest_LevelUpMercenaries",
    "Quest_LevelUpWithSoulStones",
    "Quest_RaiseMercenarySoulLevel",
    "Quest_UpgradeSoulStat",
    "Quest_UpgradeGemStat",
    "Quest_OpenEquipBoxes",
    "Quest_BuyEquipBoxes",
    "Quest_UpgradeEquipBox",
    "Quest_DrawMercenaries",
    "Quest_ReachDepth",
    "Quest_MoveForBox",
    "Quest_MoveToFloor2",
    "Quest_Settle",
    "Quest_TakeSettlementBox",
    "Quest_ClearSpecialMine",
    "Quest_BuySupplyBoxes",
    "Quest_UpgradeSupplyKind",
    "Quest_FirstSupplyKind1",
    "Quest_CombineEquipSupply",
    "Quest_FirstSupplyKind3",
    "Quest_EquipMercenary",
    "Quest_SwapMercenaryPosition",
    "Quest_PromoteMercenaries",
    "Quest_UseSkill",
    "Quest_ClickSupplyShip",
    "Quest_TriggerFever",
    "Quest_StartAutoBox",
    "Quest_ClaimAttendance",
    "Quest_ClaimNewAttendance",
    "Quest_ClaimPassReward",
    "Quest_MercenaryResearch",
};

size_t KindIndex(QuestKind kind) { return static_cast<size_t>(kind); }

// The diamond and weapon box rewards the list shares: made once, copied into each quest.
class SharedRewards {
 public:
  SharedRewards() {
    for (double amount : {500.0, 1500.0, 2000.0, 5000.0, 10000.0})
      rewards_[count_++] = ItemAmount(ItemCodes::Dia, amount, false);
    for (double amount : {10.0, 20.0}) rewards_[count_++] = ItemAmount(ItemCodes::WeaponBox, amount, false);
  }
  // The shared reward of that code and amount, or null.
  const ItemAmount* Find(int32_t code, double amount) const {
    // Amounts are compared exactly, so 1500 matches and 1500.5 does not; a miss makes MakeReward
    // build a new item.
    for (size_t i = 0; i < count_; ++i)
      if (rewards_[i].itemCode == code && rewards_[i].amount == amount) return &rewards_[i];
    return nullptr;
  }

 private:
  // Five diamond and two box amounts fill the seven slots; another amount in the constructor needs
  // a larger array, as operator[] does not check the bound.
  std::array<ItemAmount, 7> rewards_;
  size_t count_ = 0;
};

ItemAmount MakeReward(const QuestReward& reward, const SharedRewards& shared) {
  const double amount = QuestCatalogue::RewardAmount(reward);
  switch (reward.itemCode) {
    case ItemCodes::Coin:
      return TutorialManager::CoinReward(amount);
    case ItemCodes::Soul:
      return TutorialManager::SoulReward(amount);
    case ItemCodes::Timer:
      // Timer and bolt amounts are whole numbers: the cast drops a fraction, so 2.5 becomes 2.
      return TutorialManager::TimerReward(static_cast<int32_t>(amount));
    case ItemCodes::Bolt:
      return TutorialManager::BoltReward(static_cast<int32_t>(amount));
    default:
      break;
  }
  // Returned by value, because the shared list is a local of Build and ends with it.
  if (const ItemAmount* copy = shared.Find(reward.itemCode, amount)) return *copy;
  return ItemAmount(reward.itemCode, amount, false);
}

}  // namespace

std::string_view QuestKindName(QuestKind kind) {
  const size_t i = KindIndex(kind);
  return i < kKindNames.size() ? kKindNames[i] : std::string_view("Quest_?");
}

const QuestRow* QuestCatalogue::FindRow(int32_t id) {
  const std::span<const QuestRow> rows = Rows();
  // With a repeated id the first row wins.
  auto it = std::find_if(rows.begin(), rows.end(), [id](const QuestRow& row) { return row.id == id; });
  return it == rows.end() ? nullptr : &*it;
}

std::string QuestCatalogue::QuestName(int32_t place) { return "가이드 퀘스트 " + std::to_string(place); }

double QuestCatalogue::RewardAmount(const QuestReward& reward) {
  switch (reward.rule) {
    case QuestRewardRule::Fixed:
      return reward.amount;
    case QuestRewardRule::CoinSum:
      // The factor scales the already rounded sum: factor 0.5 on a cost of 1200 gives 600.
      return reward.factor * Balance::GetUnitCoinCostRounded(reward.from, reward.to);
    case QuestRewardRule::SoulSum:
      return reward.factor * Balance::GetUnitSoulCostRounded(reward.from, reward.to);
    case QuestRewardRule::StatSum:
      return reward.factor * Balance::GetStatCostRounded(reward.from, reward.to, reward.levelCap);
  }
  // Reached only by a rule value that matches none of the cases.
  return 0;
}

void QuestCatalogue::Build(TutorialManager& manager) {
  const SharedRewards shared;
  std::array<int32_t, kQuestKindCount> left_out{};
  for (const QuestRow& row : Rows()) {
    const Factory make = FactoryOf(row.kind);
    if (!make) {
      ++left_out[KindIndex(row.kind)];
      continue;
    }
    manager.AddStep(row.id, make(row, QuestName(row.place), MakeReward(row.reward, shared)));
  }
  // Logs one line per kind rather than per row: three rows of a kind without a maker give its name
  // and 3.
  for (size_t i = 0; i < left_out.size(); ++i) {
    if (left_out[i] == 0) continue;
    eng::Log::Warning("가이드 퀘스트 종류가 아직 없어 빠졌습니다 : " + std::string(kKindNames[i]) + " " +
                      std::to_string(left_out[i]));
  }
}

}  // namespace game

// One factory per guide-quest kind: each passes a row's values to its kind's constructor in the
// order that constructor takes them.
#include "game/tutorial/quests/QuestCatalogue.h"
#include "game/tutorial/quests/Quest_BuyEquipBoxes.h"
#include "game/tutorial/quests/Quest_BuySupplyBoxes.h"
#include "game/tutorial/quests/Quest_ClaimAttendance.h"
#include "game/tutorial/quests/Quest_ClaimNewAttendance.h"
#include "game/tutorial/quests/Quest_ClaimPassReward.h"
#include "game/tutorial/quests/Quest_ClearSpecialMine.h"
#include "game/tutorial/quests/Quest_ClickSupplyShip.h"
#include "game/tutorial/quests/Quest_CombineEquipSupply.h"
#include "game/tutorial/quests/Quest_DestroyOres.h"
#include "game/tutorial/quests/Quest_DrawMercenaries.h"
#include "game/tutorial/quests/Quest_EquipAllGear.h"
#include "game/tutorial/quests/Quest_EquipMercenary.h"
#include "game/tutorial/quests/Quest_FirstSupplyKind1.h"
#include "game/tutorial/quests/Quest_FirstSupplyKind3.h"
#include "game/tutorial/quests/Quest_LevelUpMercenaries.h"
#include "game/tutorial/quests/Quest_LevelUpWithCoins.h"
#include "game/tutorial/quests/Quest_LevelUpWithSoulStones.h"
#include "game/tutorial/quests/Quest_MercenaryResearch.h"
#include "game/tutorial/quests/Quest_MoveForBox.h"
#include "game/tutorial/quests/Quest_MoveToFloor2.h"
#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"
#include "game/tutorial/quests/Quest_PromoteMercenaries.h"
#include "game/tutorial/quests/Quest_RaiseMercenarySoulLevel.h"
#include "game/tutorial/quests/Quest_ReachDepth.h"
#include "game/tutorial/quests/Quest_SellEquipment.h"
#include "game/tutorial/quests/Quest_Settle.h"
#include "game/tutorial/quests/Quest_StartAutoBox.h"
#include "game/tutorial/quests/Quest_SwapMercenaryPosition.h"
#include "game/tutorial/quests/Quest_TakeSettlementBox.h"
#include "game/tutorial/quests/Quest_TriggerFever.h"
#include "game/tutorial/quests/Quest_UpgradeEquipBox.h"
#include "game/tutorial/quests/Quest_UpgradeGemStat.h"
#include "game/tutorial/quests/Quest_UpgradeSoulStat.h"
#include "game/tutorial/quests/Quest_UpgradeSupplyKind.h"
#include "game/tutorial/quests/Quest_UseSkill.h"

namespace game {

namespace {

using Made = std::unique_ptr<GuideQuestStep>;

// The constructor shapes of the kinds (after the name; the reward is a copy).
template <class T>
Made NameReward(const QuestRow&, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), reward);
}
template <class T>
Made NameTargetReward(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.target, reward);
}
template <class T>
Made NameTargetRewardForced(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.target, reward, row.forced);
}
template <class T>
Made NameRewardForced(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), reward, row.forced);
}
template <class T>
Made NameIndexReward(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.index, reward);
}
template <class T>
Made NameIndexTargetReward(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.index, row.target, reward);
}
template <class T>
Made NameIndexTargetRewardForced(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.index, row.target, reward, row.forced);
}
template <class T>
Made NameTargetRewardIndexForced(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.target, reward, row.index, row.forced);
}
template <class T>
Made NameTargetRewardIndex(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), row.target, reward, row.index);
}
template <class T>
Made NameRewardIndexForced(const QuestRow& row, std::string name, const ItemAmount& reward) {
  return std::make_unique<T>(std::move(name), reward, row.index, row.forced);
}

constexpr size_t At(QuestKind kind) { return static_cast<size_t>(kind); }

constexpr std::array<QuestCatalogue::Factory, kQuestKindCount> MakeFactories() {
  using K = QuestKind;
  std::array<QuestCatalogue::Factory, kQuestKindCount> f{};
  f[At(K::EquipAllGear)] = &NameReward<Quest_EquipAllGear>;
  f[At(K::DestroyOres)] = &NameTargetReward<Quest_DestroyOres>;
  f[At(K::LevelUpWithCoins)] = &NameTargetRewardForced<Quest_LevelUpWithCoins>;
  f[At(K::LevelUpMercenaries)] = &NameTargetRewardForced<Quest_LevelUpMercenaries>;
  f[At(K::LevelUpWithSoulStones)] = &NameTargetRewardIndexForced<Quest_LevelUpWithSoulStones>;
  f[At(K::RaiseMercenarySoulLevel)] = &NameTargetRewardForced<Quest_RaiseMercenarySoulLevel>;
  f[At(K::UpgradeSoulStat)] = &NameIndexTargetRewardForced<Quest_UpgradeSoulStat>;
  f[At(K::UpgradeGemStat)] = &NameIndexTargetReward<Quest_UpgradeGemStat>;
  f[At(K::UpgradeEquipBox)] = &NameTargetReward<Quest_UpgradeEquipBox>;
  f[At(K::DrawMercenaries)] = &NameTargetReward<Quest_DrawMercenaries>;
  f[At(K::ReachDepth)] = &NameTargetReward<Quest_ReachDepth>;
  f[At(K::ClearSpecialMine)] = &NameTargetReward<Quest_ClearSpecialMine>;
  f[At(K::UpgradeSupplyKind)] = &NameRewardIndexForced<Quest_UpgradeSupplyKind>;
  f[At(K::FirstSupplyKind1)] = &NameReward<Quest_FirstSupplyKind1>;
  f[At(K::FirstSupplyKind3)] = &NameReward<Quest_FirstSupplyKind3>;
  f[At(K::EquipMercenary)] = &NameReward<Quest_EquipMercenary>;
  f[At(K::SwapMercenaryPosition)] = &NameReward<Quest_SwapMercenaryPosition>;
  f[At(K::PromoteMercenaries)] = &NameRewardForced<Quest_PromoteMercenaries>;
  f[At(K::UseSkill)] = &NameIndexReward<Quest_UseSkill>;
  f[At(K::StartAutoBox)] = &NameReward<Quest_StartAutoBox>;
  f[At(K::MercenaryResearch)] = &NameReward<Quest_MercenaryResearch>;
  f[At(K::BuyEquipBoxes)] = &NameTargetReward<Quest_BuyEquipBoxes>;
  f[At(K::BuySupplyBoxes)] = &NameTargetRewardIndex<Quest_BuySupplyBoxes>;
  f[At(K::ClaimAttendance)] = &NameReward<Quest_ClaimAttendance>;
  f[At(K::ClaimNewAttendance)] = &NameReward<Quest_ClaimNewAttendance>;
  f[At(K::ClaimPassReward)] = &NameReward<Quest_ClaimPassReward>;
  f[At(K::ClickSupplyShip)] = &NameReward<Quest_ClickSupplyShip>;
  f[At(K::CombineEquipSupply)] = &NameReward<Quest_CombineEquipSupply>;
  f[At(K::MoveForBox)] = &NameReward<Quest_MoveForBox>;
  f[At(K::MoveToFloor2)] = &NameReward<Quest_MoveToFloor2>;
  f[At(K::OpenEquipBoxes)] = &NameTargetReward<Quest_OpenEquipBoxes>;
  f[At(K::SellEquipment)] = &NameTargetReward<Quest_SellEquipment>;
  f[At(K::Settle)] = &NameTargetReward<Quest_Settle>;
  f[At(K::TakeSettlementBox)] = &NameReward<Quest_TakeSettlementBox>;
  f[At(K::TriggerFever)] = &NameReward<Quest_TriggerFever>;
  return f;
}

constexpr std::array<QuestCatalogue::Factory, kQuestKindCount> kFactories = MakeFactories();

}  // namespace

QuestCatalogue::Factory QuestCatalogue::FactoryOf(QuestKind kind) {
  const size_t i = At(kind);
  return i < kFactories.size() ? kFactories[i] : nullptr;
}

}  // namespace game

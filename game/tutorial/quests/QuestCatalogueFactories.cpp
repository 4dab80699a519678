// One factory per guide-quest kind: each gives a row's values to its kind's constructor.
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

// Every kind is built from the row's values in one shape.
template <class T>
Made Make(const QuestRow& row, std::string name, const ItemAmount& reward) {
  // QuestParams is filled by position, so these values must keep this order: title, target,
  // reward, index, then the forced flag. Each kind's constructor picks what it needs:
  // Quest_BuySupplyBoxes reads index as its supply kind, while Quest_ClaimAttendance ignores the
  // row's target and passes 1 to its base. The pointer converts to one of GuideQuestStep on
  // return, which lets all kinds share the Factory signature.
  return std::make_unique<T>(QuestParams{std::move(name), row.target, reward, row.index, row.forced});
}

// A scoped enum does not convert to an index by itself. The enumerators count up from 0, so
// EquipAllGear gives 0 and MercenaryResearch gives 34, the last of the 35 slots.
constexpr size_t At(QuestKind kind) { return static_cast<size_t>(kind); }

// Slots are written by kind, not by line position, so the assignments may stand in any order and
// still match the enum. The table is built at compile time, where an index past its end is an
// error: a 36th kind assigned here while kQuestKindCount stays 35 would stop the build.
constexpr std::array<QuestCatalogue::Factory, kQuestKindCount> MakeFactories() {
  using K = QuestKind;
  // The braces set each slot to null, so a kind that gets no assignment below is reported by
  // FactoryOf as having no factory instead of yielding an unset pointer.
  std::array<QuestCatalogue::Factory, kQuestKindCount> f{};
  f[At(K::EquipAllGear)] = &Make<Quest_EquipAllGear>;
  f[At(K::DestroyOres)] = &Make<Quest_DestroyOres>;
  // SellEquipment has the value 2, between DestroyOres and this kind; its slot is filled further
  // down.
  f[At(K::LevelUpWithCoins)] = &Make<Quest_LevelUpWithCoins>;
  f[At(K::LevelUpMercenaries)] = &Make<Quest_LevelUpMercenaries>;
  f[At(K::LevelUpWithSoulStones)] = &Make<Quest_LevelUpWithSoulStones>;
  f[At(K::RaiseMercenarySoulLevel)] = &Make<Quest_RaiseMercenarySoulLevel>;
  f[At(K::UpgradeSoulStat)] = &Make<Quest_UpgradeSoulStat>;
  f[At(K::UpgradeGemStat)] = &Make<Quest_UpgradeGemStat>;
  f[At(K::UpgradeEquipBox)] = &Make<Quest_UpgradeEquipBox>;
  f[At(K::DrawMercenaries)] = &Make<Quest_DrawMercenaries>;
  f[At(K::ReachDepth)] = &Make<Quest_ReachDepth>;
  f[At(K::ClearSpecialMine)] = &Make<Quest_ClearSpecialMine>;
  f[At(K::UpgradeSupplyKind)] = &Make<Quest_UpgradeSupplyKind>;
  f[At(K::FirstSupplyKind1)] = &Make<Quest_FirstSupplyKind1>;
  f[At(K::FirstSupplyKind3)] = &Make<Quest_FirstSupplyKind3>;
  f[At(K::EquipMercenary)] = &Make<Quest_EquipMercenary>;
  f[At(K::SwapMercenaryPosition)] = &Make<Quest_SwapMercenaryPosition>;
  f[At(K::PromoteMercenaries)] = &Make<Quest_PromoteMercenaries>;
  f[At(K::UseSkill)] = &Make<Quest_UseSkill>;
  f[At(K::StartAutoBox)] = &Make<Quest_StartAutoBox>;
  f[At(K::MercenaryResearch)] = &Make<Quest_MercenaryResearch>;
  f[At(K::BuyEquipBoxes)] = &Make<Quest_BuyEquipBoxes>;
  f[At(K::BuySupplyBoxes)] = &Make<Quest_BuySupplyBoxes>;
  f[At(K::ClaimAttendance)] = &Make<Quest_ClaimAttendance>;
  f[At(K::ClaimNewAttendance)] = &Make<Quest_ClaimNewAttendance>;
  f[At(K::ClaimPassReward)] = &Make<Quest_ClaimPassReward>;
  f[At(K::ClickSupplyShip)] = &Make<Quest_ClickSupplyShip>;
  f[At(K::CombineEquipSupply)] = &Make<Quest_CombineEquipSupply>;
  f[At(K::MoveForBox)] = &Make<Quest_MoveForBox>;
  f[At(K::MoveToFloor2)] = &Make<Quest_MoveToFloor2>;
  f[At(K::OpenEquipBoxes)] = &Make<Quest_OpenEquipBoxes>;
  f[At(K::SellEquipment)] = &Make<Quest_SellEquipment>;
  f[At(K::Settle)] = &Make<Quest_Settle>;
  f[At(K::TakeSettlementBox)] = &Make<Quest_TakeSettlementBox>;
  f[At(K::TriggerFever)] = &Make<Quest_TriggerFever>;
  return f;
}

// Being a compile-time constant, the table is complete before any code runs and needs no set-up
// call or locking.
constexpr std::array<QuestCatalogue::Factory, kQuestKindCount> kFactories = MakeFactories();

}  // namespace

QuestCatalogue::Factory QuestCatalogue::FactoryOf(QuestKind kind) {
  const size_t i = At(kind);
  // Indexing a std::array does not check the range, so the test is needed for a number cast to
  // QuestKind: 200 gives null, not a read past the 35 slots.
  return i < kFactories.size() ? kFactories[i] : nullptr;
}

}  // namespace game

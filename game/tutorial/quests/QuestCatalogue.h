#pragma once
// The guide quests as data: one fixed list of 223 rows, in play order, that the tutorial manager's
// set-up walks. A row names its place (1-based), its id (the manager's key, saved and asked for by
// other screens), its kind, the kind's values and its reward. Build makes each row's quest through
// the factory of its kind and adds it under its id; a kind without a factory is logged and its rows
// are left out.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/data/items/ItemAmount.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class TutorialManager;

// The 35 kinds of guide quest, one class each (Quest_<name>).
enum class QuestKind : uint8_t {
  EquipAllGear,
  DestroyOres,
  SellEquipment,
  LevelUpWithCoins,
  LevelUpMercenaries,
  LevelUpWithSoulStones,
  RaiseMercenarySoulLevel,
  UpgradeSoulStat,
  UpgradeGemStat,
  OpenEquipBoxes,
  BuyEquipBoxes,
  UpgradeEquipBox,
  DrawMercenaries,
  ReachDepth,
  MoveForBox,
  MoveToFloor2,
  Settle,
  TakeSettlementBox,
  ClearSpecialMine,
  BuySupplyBoxes,
  UpgradeSupplyKind,
  FirstSupplyKind1,
  CombineEquipSupply,
  FirstSupplyKind3,
  EquipMercenary,
  SwapMercenaryPosition,
  PromoteMercenaries,
  UseSkill,
  ClickSupplyShip,
  TriggerFever,
  StartAutoBox,
  ClaimAttendance,
  ClaimNewAttendance,
  ClaimPassReward,
  MercenaryResearch,
};
inline constexpr size_t kQuestKindCount = 35;

// "Quest_EquipAllGear" and so on.
std::string_view QuestKindName(QuestKind kind);

// How a row's reward amount is found.
enum class QuestRewardRule : uint8_t {
  Fixed,    // the amount as written
  CoinSum,  // factor × the rounded coin cost of the character levels from .. to − 1
  SoulSum,  // factor × the rounded soul-stone cost of the soul levels from .. to − 1
  StatSum,  // factor × the rounded soul-stone cost of the stat levels from .. to − 1 at the level cap
};

struct QuestReward {
  QuestRewardRule rule = QuestRewardRule::Fixed;
  int32_t itemCode = 0;
  // Fixed: the amount.
  double amount = 0;
  // The sums: the levels and, for StatSum, the cost curve (1000, 3000 or 10000).
  int32_t from = 0;
  int32_t to = 0;
  int32_t levelCap = 0;
  int32_t factor = 1;
};

struct QuestRow {
  int32_t place;
  int32_t id;
  QuestKind kind;
  // What progress must reach: the kind's target, level, depth, stage or draws; for a kind with a
  // fixed target, that fixed target (the kind sets it itself).
  int32_t target;
  // The kind's index: skill button, stat upgrade, supply kind or gem upgrade; 0 where it has none.
  int32_t index;
  // The kind's stronger (forced) guidance; false where the kind has no such flag.
  bool forced;
  QuestReward reward;
};

class QuestCatalogue {
 public:
  static constexpr int32_t kQuestCount = 223;

  // The list in play order.
  static std::span<const QuestRow> Rows();
  // The row with the id, or null.
  static const QuestRow* FindRow(int32_t id);
  // "가이드 퀘스트 " followed by the place.
  static std::string QuestName(int32_t place);
  // The reward's amount (the sums are computed now).
  static double RewardAmount(const QuestReward& reward);

  // Builds a quest of a row from its name and reward; each kind has one.
  using Factory = std::unique_ptr<GuideQuestStep> (*)(const QuestRow& row, std::string name,
                                                      const ItemAmount& reward);
  // The kind's factory, or null while the kind has none.
  static Factory FactoryOf(QuestKind kind);

  // The catalogue given to the tutorial manager's set-up: every row in order, through its kind's
  // factory, under its id. The diamond and weapon box rewards are made once and copied; the coin,
  // soul-stone, timer and bolt rewards through the manager's reward makers.
  static void Build(TutorialManager& manager);
};

}  // namespace game

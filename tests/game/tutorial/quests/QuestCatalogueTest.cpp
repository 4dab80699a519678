// The guide-quest list as data: its order, ids, kinds, values and reward figures, and how it is built
// into the tutorial manager.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/quests/QuestCatalogue.h"

namespace game {
namespace {

using K = QuestKind;

// The quest ids in play order, place 1 first.
constexpr int32_t kIdsInOrder[] = {
    0,    800,  30,   400,  201,  801,  60,   62,   500,  8,    202,  80,   20,   802, 401, 63,   58,   501,
    81,   203,  402,  803,  57,   50,   31,   53,   204,  804,  32,   502,  10,   64,  61,  21,   805,  1,
    33,   503,  806,  34,   65,   68,   82,   403,  807,  35,   206,  66,   69,   404, 808, 36,   70,   505,
    809,  37,   71,   405,  810,  38,   72,   100,  52,   90,   600,  700,  811,  39,  91,  55,   56,   92,
    67,   170,  207,  406,  812,  83,   40,   506,  813,  13,   180,  171,  22,   814, 41,  407,  507,  181,
    172,  815,  42,   408,  508,  300,  816,  43,   409,  509,  93,   94,   182,  173, 44,  1000, 1100, 817,
    510,  1010, 1101, 818,  84,   9,    45,   301,  410,  1020, 1102, 819,  95,   96,  97,  209,  511,  110,
    183,  174,  820,  111,  302,  821,  601,  210,  98,   99,   23,   822,  112,  701, 411, 1001, 1103, 823,
    113,  1011, 1104, 824,  114,  512,  303,  184,  175,  1021, 1105, 825,  115,  412, 150, 826,  304,  413,
    513,  827,  116,  828,  117,  602,  305,  414,  514,  118,  1200, 1201, 1202, 829, 119, 415,  185,  176,
    830,  120,  306,  831,  1203, 1204, 121,  103,  307,  104,  186,  177,  832,  122, 702, 833,  123,  105,
    1003, 1106, 834,  1016, 1107, 835,  124,  1026, 1108, 836,  125,  308,  106,  187, 178, 837,  126,  309,
    838,  109,  54,   12,   900,  160,  1300,
};

// The expected ids stand in kIdsInOrder, so adding, dropping or moving a quest in the catalogue
// needs the same edit there and in the count of 223. Place, id and position are checked together
// on one walk through the rows.
TEST(QuestCatalogueTest, TheListHoldsEveryPlaceOnceInOrderOverAllKinds) {
  const auto rows = QuestCatalogue::Rows();
  ASSERT_EQ(rows.size(), 223u);
  // This has to stop the test on a mismatch, because the loop below indexes kIdsInOrder by the
  // number of rows and a longer catalogue would read past the array's end.
  ASSERT_EQ(std::size(kIdsInOrder), rows.size());
  std::set<int32_t> ids;
  std::set<K> kinds;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "place " << i + 1);
    // Places count from one and positions from zero: rows[0] is place 1 and rows[222] is place
    // 223. The later tests rely on this when they fetch a row as rows[place - 1].
    EXPECT_EQ(rows[i].place, static_cast<int32_t>(i + 1));
    EXPECT_EQ(rows[i].id, kIdsInOrder[i]);
    // The insert reports false in its second member when the id is already in the set. Ids must be
    // unique because FindRow and the tutorial manager's GetStep both look a quest up by id alone.
    EXPECT_TRUE(ids.insert(rows[i].id).second) << "id " << rows[i].id << " twice";
    kinds.insert(rows[i].kind);
    EXPECT_GT(rows[i].target, 0);
    // This compares addresses, not contents. FindRow has to hand back the very element that Rows()
    // exposes, so a copy with equal fields fails here.
    EXPECT_EQ(QuestCatalogue::FindRow(rows[i].id), &rows[i]);
  }
  // The set holds each kind once however many rows use it, so equal sizes mean that no kind is
  // left without a quest. A new kind counted in kQuestKindCount fails here until a row uses it.
  EXPECT_EQ(kinds.size(), kQuestKindCount);
  EXPECT_EQ(QuestCatalogue::FindRow(14), nullptr) << "counter 14 belongs to no quest";
  // A kind's name is its enumerator with Quest_ in front. The two samples are the kinds of the
  // first and the last place.
  EXPECT_EQ(QuestKindName(K::EquipAllGear), "Quest_EquipAllGear");
  EXPECT_EQ(QuestKindName(K::MercenaryResearch), "Quest_MercenaryResearch");
}

// Kinds whose target is their own: the row carries that target.
TEST(QuestCatalogueTest, KindsWithTheirOwnTargetCarryIt) {
  // Target values other than 1 are 7 for the gear, 100 for the fever, 50 for the move to a box and
  // 2 for the second floor. The next test leaves out the target of these kinds, so this table is
  // where their figures are pinned.
  const struct {
    K kind;
    int32_t target;
  } kCases[] = {{K::EquipAllGear, 7},          {K::EquipMercenary, 1},     {K::PromoteMercenaries, 1},
                {K::UpgradeSupplyKind, 1},     {K::StartAutoBox, 1},       {K::FirstSupplyKind1, 1},
                {K::FirstSupplyKind3, 1},      {K::ClickSupplyShip, 1},    {K::TriggerFever, 100},
                {K::TakeSettlementBox, 1},     {K::UseSkill, 1},           {K::ClaimAttendance, 1},
                {K::ClaimPassReward, 1},       {K::CombineEquipSupply, 1}, {K::MercenaryResearch, 1},
                {K::SwapMercenaryPosition, 1}, {K::MoveForBox, 50},        {K::MoveToFloor2, 2},
                {K::ClaimNewAttendance, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(QuestKindName(c.kind));
    // Counts the rows found for the kind. Without it, a kind that has no row would pass, since the
    // comparison in the loop would not run at all.
    int rows = 0;
    // The search goes on after the first match because a kind can have several rows, such as
    // UseSkill at places 13 and 34, and every one must carry the same target.
    for (const QuestRow& row : QuestCatalogue::Rows()) {
      if (row.kind != c.kind) continue;
      ++rows;
      EXPECT_EQ(row.target, c.target) << "place " << row.place;
    }
    EXPECT_GT(rows, 0);
  }
}

// The opening of the game, the first place of every kind, the places other screens ask for and the
// last places, as the rows must read.
TEST(QuestCatalogueTest, TheTellingPlacesReadAsListed) {
  // The marker cannot be mistaken for a real target, since the first test requires each row's
  // target to be above zero.
  constexpr int32_t kFixed = -1;  // the kind's own target
  const struct {
    int32_t place;
    int32_t id;
    K kind;
    int32_t target;
    int32_t index;
    bool forced;
    int32_t itemCode;
    double amount;
  } kCases[] = {
      {1, 0, K::EquipAllGear, kFixed, 0, false, ItemCodes::WeaponBox, 10},
      {2, 800, K::DestroyOres, 120, 0, false, ItemCodes::Dia, 500},
      {3, 30, K::SellEquipment, 2, 0, false, ItemCodes::Coin, 20000},
      {4, 400, K::LevelUpWithCoins, 5, 0, true, ItemCodes::Dia, 500},
      {5, 201, K::OpenEquipBoxes, 5, 0, false, ItemCodes::WeaponBox, 10},
      {6, 801, K::DestroyOres, 150, 0, false, ItemCodes::Dia, 500},
      {7, 60, K::EquipMercenary, kFixed, 0, false, ItemCodes::Timer, 10},
      {8, 62, K::SwapMercenaryPosition, kFixed, 0, false, ItemCodes::Coin, 60000},
      {9, 500, K::LevelUpMercenaries, 10, 0, true, ItemCodes::Dia, 500},
      {10, 8, K::MoveForBox, kFixed, 0, false, ItemCodes::WeaponBox, 10},
      {11, 202, K::OpenEquipBoxes, 5, 0, false, ItemCodes::Bolt, 120},
      {12, 80, K::UpgradeEquipBox, 1, 0, false, ItemCodes::WeaponBox, 10},
      {13, 20, K::UseSkill, kFixed, 0, false, ItemCodes::Dia, 500},
      {14, 802, K::DestroyOres, 200, 0, false, ItemCodes::Coin, 40000},
      {15, 401, K::LevelUpWithCoins, 10, 0, true, ItemCodes::WeaponBox, 10},
      {16, 63, K::DrawMercenaries, 10, 0, false, ItemCodes::Timer, 10},
      {17, 58, K::PromoteMercenaries, kFixed, 0, true, ItemCodes::Coin, 60000},
      {18, 501, K::LevelUpMercenaries, 20, 0, false, ItemCodes::Bolt, 150},
      {19, 81, K::UpgradeEquipBox, 2, 0, false, ItemCodes::WeaponBox, 10},
      {20, 203, K::OpenEquipBoxes, 5, 0, false, ItemCodes::Coin, 200000},
      {21, 402, K::LevelUpWithCoins, 20, 0, true, ItemCodes::Dia, 500},
      {22, 803, K::DestroyOres, 200, 0, false, ItemCodes::WeaponBox, 10},
      {23, 57, K::ClickSupplyShip, kFixed, 0, false, ItemCodes::Dia, 500},
      {24, 50, K::TriggerFever, kFixed, 0, false, ItemCodes::WeaponBox, 10},
      {25, 31, K::SellEquipment, 6, 0, false, ItemCodes::Dia, 500},
      {26, 53, K::StartAutoBox, kFixed, 0, false, ItemCodes::Dia, 500},
      {27, 204, K::OpenEquipBoxes, 5, 0, false, ItemCodes::WeaponBox, 10},
      {28, 804, K::DestroyOres, 200, 0, false, ItemCodes::Dia, 500},
      {29, 32, K::SellEquipment, 7, 0, false, ItemCodes::Coin, 120000},
      {30, 502, K::LevelUpMercenaries, 30, 0, false, ItemCodes::Dia, 500},
      {31, 10, K::ReachDepth, 300, 0, false, ItemCodes::Dia, 2000},
      {32, 64, K::DrawMercenaries, 20, 0, false, ItemCodes::WeaponBox, 10},
      {33, 61, K::PromoteMercenaries, kFixed, 0, false, ItemCodes::Dia, 500},
      {34, 21, K::UseSkill, kFixed, 1, false, ItemCodes::WeaponBox, 10},
      {35, 805, K::DestroyOres, 300, 0, false, ItemCodes::Coin, 60000},
      {36, 1, K::BuyEquipBoxes, 10, 0, false, ItemCodes::Dia, 500},
      {37, 33, K::SellEquipment, 9, 0, false, ItemCodes::Coin, 140000},
      {38, 503, K::LevelUpMercenaries, 40, 0, false, ItemCodes::Dia, 500},
      {39, 806, K::DestroyOres, 300, 0, false, ItemCodes::WeaponBox, 10},
      {40, 34, K::SellEquipment, 10, 0, false, ItemCodes::Dia, 500},
      {53, 70, K::FirstSupplyKind1, kFixed, 0, false, ItemCodes::Coin, 600000},
      {57, 71, K::CombineEquipSupply, kFixed, 0, false, ItemCodes::Coin, 2000000},
      {61, 72, K::FirstSupplyKind3, kFixed, 0, false, ItemCodes::WeaponBox, 10},
      {63, 52, K::Settle, 1, 0, false, ItemCodes::Soul, 1000},
      {64, 90, K::UpgradeSoulStat, 5, 0, true, ItemCodes::Soul, 6000},
      {65, 600, K::LevelUpWithSoulStones, 10, 0, true, ItemCodes::Soul, 8000},
      {66, 700, K::RaiseMercenarySoulLevel, 20, 0, true, ItemCodes::Dia, 500},
      {70, 55, K::ClaimAttendance, kFixed, 0, false, ItemCodes::WeaponBox, 20},
      {71, 56, K::ClaimPassReward, kFixed, 0, false, ItemCodes::Soul, 1000},
      {82, 13, K::ClaimNewAttendance, kFixed, 0, false, ItemCodes::Dia, 1500},
      {96, 300, K::ClearSpecialMine, 1, 0, false, ItemCodes::Energy, 1},
      {106, 1000, K::BuySupplyBoxes, 30, 1, false, ItemCodes::WeaponBox, 20},
      {107, 1100, K::UpgradeSupplyKind, kFixed, 1, true, ItemCodes::Dia, 500},
      {131, 302, K::ClearSpecialMine, 3, 0, false, ItemCodes::Dia, 500},
      {133, 601, K::LevelUpWithSoulStones, 20, 0, true, ItemCodes::WeaponBox, 20},
      {168, 602, K::LevelUpWithSoulStones, 20, 0, true, ItemCodes::Energy, 1},
      {218, 109, K::ReachDepth, 10000, 0, false, ItemCodes::Dia, 10000},
      {219, 54, K::MoveToFloor2, kFixed, 0, false, ItemCodes::Dia, 500},
      {220, 12, K::TakeSettlementBox, kFixed, 0, false, ItemCodes::WeaponBox, 20},
      {221, 900, K::UpgradeGemStat, 5, 0, false, ItemCodes::WeaponBox, 20},
      {222, 160, K::ReachDepth, 30000, 0, false, ItemCodes::Dia, 10000},
      {223, 1300, K::MercenaryResearch, kFixed, 0, false, ItemCodes::Dia, 500},
  };
  const auto rows = QuestCatalogue::Rows();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place);
    // Place 53 reads rows[52]. The index is not checked here, so a case's place must lie between 1
    // and the number of rows.
    const QuestRow& row = rows[static_cast<size_t>(c.place - 1)];
    EXPECT_EQ(row.id, c.id);
    EXPECT_EQ(row.kind, c.kind) << QuestKindName(row.kind);
    if (c.target != kFixed) {
      EXPECT_EQ(row.target, c.target);
    }
    // The index tells apart rows that share a kind: UseSkill has 0 at place 13 and 1 at place 34.
    EXPECT_EQ(row.index, c.index);
    // Forcing belongs to the row and not to its kind. LevelUpMercenaries is forced at place 9 but
    // not at place 18, and PromoteMercenaries at place 17 but not at place 33.
    EXPECT_EQ(row.forced, c.forced);
    EXPECT_EQ(row.reward.itemCode, c.itemCode);
    // The amount goes through RewardAmount because a coin or soul reward can be a sum over a range
    // of levels, which the row's own figures do not show directly.
    EXPECT_DOUBLE_EQ(QuestCatalogue::RewardAmount(row.reward), c.amount);
  }
}

// Rounding comes before the multiplier. Place 124 sums nothing, is rounded up to 100 and then
// multiplied by 6, giving 600; multiplying first would leave only 100. Place 65 likewise reaches
// 8000 as 2000 times 4.
TEST(QuestCatalogueTest, RewardSumsComeOutAsTheGameGivesThem) {
  const struct {
    int32_t place;
    int32_t itemCode;
    double amount;
  } kCases[] = {
      {3, ItemCodes::Coin, 20000},        // the coin levels 1 .. 4
      {20, ItemCodes::Coin, 200000},      // 10 .. 19
      {43, ItemCodes::Coin, 500000},      // 20 .. 29
      {124, ItemCodes::Coin, 600},        // an empty range rounds up to 100, times 6
      {162, ItemCodes::Coin, 120000000},  // 60 .. 89, times 6
      {64, ItemCodes::Soul, 6000},        // the soul levels 1 .. 9
      {65, ItemCodes::Soul, 8000},        // 1 .. 4, times 4
      {134, ItemCodes::Soul, 20000},      // stat levels 5 .. 14 on the 1000 curve
      {63, ItemCodes::Soul, 1000},        // stat levels 1 .. 4 on the 10000 curve
      {36, ItemCodes::Dia, 500},         {188, ItemCodes::Dia, 5000},
  };
  const auto rows = QuestCatalogue::Rows();
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "place " << c.place);
    const QuestRow& row = rows[static_cast<size_t>(c.place - 1)];
    // The item is checked beside the amount, since a right figure paid in the wrong currency would
    // otherwise pass.
    EXPECT_EQ(row.reward.itemCode, c.itemCode);
    EXPECT_DOUBLE_EQ(QuestCatalogue::RewardAmount(row.reward), c.amount);
  }
}

TEST(QuestCatalogueTest, EveryRewardIsOneOfTheGameItemsAndPositive) {
  const std::set<int32_t> kRewardItems = {ItemCodes::Coin,      ItemCodes::Soul,  ItemCodes::Dia,
                                          ItemCodes::WeaponBox, ItemCodes::Timer, ItemCodes::Bolt,
                                          ItemCodes::Energy};
  // Holds distinct pairs of item code and amount, so the many rows that give 500 diamonds add a
  // single entry. An unlisted amount in any row shows up as an extra pair in the final comparison.
  std::set<std::pair<int32_t, double>> fixed_dia_and_boxes;
  for (const QuestRow& row : QuestCatalogue::Rows()) {
    SCOPED_TRACE(testing::Message() << "place " << row.place);
    EXPECT_TRUE(kRewardItems.count(row.reward.itemCode));
    // A reward summed over an empty range passes too, because rounding lifts it above zero.
    EXPECT_GT(QuestCatalogue::RewardAmount(row.reward), 0);
    // Coins and souls stay out of the set, as their amounts may be computed from level ranges. For
    // diamonds and weapon boxes the row's raw amount is compared.
    if (row.reward.itemCode == ItemCodes::Dia || row.reward.itemCode == ItemCodes::WeaponBox)
      fixed_dia_and_boxes.insert({row.reward.itemCode, row.reward.amount});
    if (row.reward.itemCode == ItemCodes::Energy) {
      EXPECT_EQ(row.reward.amount, 1);
    }
  }
  // The seven shared rewards, and no other diamond or weapon box amount.
  EXPECT_EQ(fixed_dia_and_boxes, (std::set<std::pair<int32_t, double>>{{ItemCodes::Dia, 500},
                                                                       {ItemCodes::Dia, 1500},
                                                                       {ItemCodes::Dia, 2000},
                                                                       {ItemCodes::Dia, 5000},
                                                                       {ItemCodes::Dia, 10000},
                                                                       {ItemCodes::WeaponBox, 10},
                                                                       {ItemCodes::WeaponBox, 20}}));
}

// The number in the name is the place and not the id: place 2 holds id 800 and is still named with
// a 2.
TEST(QuestCatalogueTest, QuestNamesCountThePlaceFromOne) {
  EXPECT_EQ(QuestCatalogue::QuestName(1), "가이드 퀘스트 1");
  EXPECT_EQ(QuestCatalogue::QuestName(2), "가이드 퀘스트 2");
  EXPECT_EQ(QuestCatalogue::QuestName(223), "가이드 퀘스트 223");
}

// Every row whose kind has its class is built in order under its id, with its name, target and
// reward; the rows of a kind still missing are left out with one warning for the kind.
TEST(QuestCatalogueTest, BuildMakesEveryRowOfAKnownKindInOrder) {
  // The world has to exist before Build runs, because the last check counts the warnings in its
  // log.
  eng::TestWorld world;
  // A fresh manager of the test's own starts with no steps, so its step order can be compared
  // whole at the end.
  TutorialManager manager;
  QuestCatalogue::Build(manager);
  std::vector<int32_t> expected_order;
  std::set<K> missing;
  for (const QuestRow& row : QuestCatalogue::Rows()) {
    SCOPED_TRACE(testing::Message() << "place " << row.place);
    // The expectation follows the factories themselves. When a kind gains its class, its rows move
    // over to the checks below without an edit to this test.
    if (!QuestCatalogue::FactoryOf(row.kind)) {
      // A set, because the warning comes once for a kind and not once for each of its rows.
      missing.insert(row.kind);
      EXPECT_EQ(manager.GetStep(row.id), nullptr);
      continue;
    }
    expected_order.push_back(row.id);
    const GuideQuestStep* step = manager.GetStep(row.id);
    // Stops the test here on a null step, since the checks below read through the pointer.
    ASSERT_NE(step, nullptr);
    // The title keeps the catalogue place even when earlier rows were left out, so the numbers may
    // have gaps but do not shift.
    EXPECT_EQ(step->title, QuestCatalogue::QuestName(row.place));
    EXPECT_EQ(step->targetCount, row.target);
    EXPECT_EQ(step->reward.itemCode, row.reward.itemCode);
    // The step carries the finished sum, so place 3 must arrive as 20000 coins.
    EXPECT_DOUBLE_EQ(step->reward.amount, QuestCatalogue::RewardAmount(row.reward));
    EXPECT_FALSE(step->reward.isPaid);
  }
  // Comparing the whole list catches a wrong order, a dropped row and an extra step at once.
  EXPECT_EQ(manager.stepOrder, expected_order);
  // With a factory for every kind the set is empty and the log must hold no such warning.
  EXPECT_EQ(world.log().Count("가이드 퀘스트 종류가 아직 없어 빠졌습니다"), static_cast<int>(missing.size()));
}

}  // namespace
}  // namespace game

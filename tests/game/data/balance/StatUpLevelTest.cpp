/*
 * Checks the cost table for stat levels and the purchases that draw on it. StatUpLevel looks up
 * the price of its current level, takes it from the InventoryManager entry for its item code and
 * raises levelChanged per level gained. The tests therefore fill the wallet first and then compare
 * level, remaining amount and event count.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/balance/StatUpLevel.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"

namespace game {
namespace {

TEST(StatUpCostTableTest, CostsByLevel) {
  // The multiplier changes exactly at 50, 100 and 300000, so both sides of those seams are listed.
  // The large costs carry single-precision rounding: 720000319488 is 10986333 × 65536, and 65536
  // is the gap between floats at that size. Computing them in double would break the exact
  // compare.
  const struct {
    int32_t level;
    float multiplier;
    double cost;
  } kCases[] = {
      {0, 1, 1},
      {1, 1, 5},
      {2, 1, 32},
      {3, 1, 61},
      {49, 1, 3557},
      {50, 1.5f, 4905},
      {99, 1.5f, 17008},
      {100, 2, 22280},
      {299999, 8, 720000319488},
      {300000, 10, 900004511744},
      {1000000, 10, 10000014508032},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(StatUpCostTable::GetCostMultiplier(c.level), c.multiplier);
    EXPECT_EQ(StatUpCostTable::GetLevelCost(c.level), c.cost);
  }
}

// Members are built in declaration order, so world must stay first: the wallet reference is
// fetched while it is alive. Held() reads through the entry pointer, and the tests insert Bolt
// before they call it.
struct StatUpLevelTest : testing::Test {
  eng::TestWorld world;
  InventoryManager& wallet = InventoryManager::Instance();
  double Held() { return wallet.GetEntry(ItemCodes::Bolt)->GetAmount(); }
};

TEST_F(StatUpLevelTest, BuyMaxBuysWhatTheWalletPays) {
  wallet.Insert(ItemAmount(ItemCodes::Bolt, 100, false));
  StatUpLevel stat(ItemCodes::Bolt);
  EXPECT_EQ(stat.GetLevel(), 1);
  EXPECT_EQ(stat.GetCost(1), 5);
  // 100 held over a price of 5 is 20, a ratio that may exceed 1.
  EXPECT_FLOAT_EQ(stat.GetChargeRatio(), 20);
  int changes = 0;
  struct Counter : eng::Lifetime {
    int* count;
    void Count() { ++*count; }
  } counter;
  counter.count = &changes;
  stat.levelChanged.Add(eng::Bind<&Counter::Count>(&counter));
  stat.BuyMax(1);
  EXPECT_EQ(stat.GetLevel(), 4);  // 5 + 32 + 61
  EXPECT_DOUBLE_EQ(Held(), 2);
  // One event per level bought, not one per press.
  EXPECT_EQ(changes, 3);
  EXPECT_FALSE(stat.CanAfford(1));
  EXPECT_FALSE(stat.TryBuyLevel(1));
  EXPECT_DOUBLE_EQ(Held(), 2);
}

TEST_F(StatUpLevelTest, TheChargeOfLessThanOneItemIsZero) {
  wallet.Insert(ItemAmount(ItemCodes::Bolt, 0.5, false));
  StatUpLevel stat(ItemCodes::Bolt);
  // Plain division would give 0.5 / 5 = 0.1; an amount below one whole item counts as nothing.
  EXPECT_FLOAT_EQ(stat.GetChargeRatio(), 0);
  EXPECT_FALSE(stat.CanAfford(1));
}

TEST_F(StatUpLevelTest, TheTopLevelBuysNothing) {
  wallet.Insert(ItemAmount(ItemCodes::Bolt, 1e300, false));
  StatUpLevel stat(ItemCodes::Bolt);
  // SetLevel clamps to MaxLevel, so the buying calls below start from the top level.
  stat.SetLevel(2000000);
  EXPECT_EQ(stat.GetLevel(), StatUpLevel::MaxLevel);
  EXPECT_TRUE(stat.IsMaxLevel());
  stat.BuyMax(1);
  EXPECT_FALSE(stat.TryBuyLevel(1));
  EXPECT_EQ(stat.GetLevel(), StatUpLevel::MaxLevel);
  EXPECT_DOUBLE_EQ(Held(), 1e300);
}

TEST_F(StatUpLevelTest, OnePressBuysAtMost9999Levels) {
  wallet.Insert(ItemAmount(ItemCodes::Bolt, 1e300, false));
  StatUpLevel stat(ItemCodes::Bolt);
  stat.BuyMax(1);
  // With 1e300 held the money cannot run out, so the limit per press is what ends the loop. The
  // second press starts counting afresh and reaches 19999.
  EXPECT_EQ(stat.GetLevel(), 1 + 9999);
  stat.BuyMax(1);
  EXPECT_EQ(stat.GetLevel(), 1 + 2 * 9999);
}

}  // namespace
}  // namespace game

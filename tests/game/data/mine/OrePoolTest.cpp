/*
 * Checks a weighted draw of ores. The pool keeps a bag with one entry per unit of weight and picks
 * an entry from it, so a code's share of the bag is its chance. Codes are turned into ore kinds at
 * the draw, which is where an empty bag or an unknown code shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/testing/TestWorld.h"
#include "game/data/core/OreTable.h"
#include "game/data/mine/OrePool.h"

namespace game {
namespace {

TEST(OrePoolTest, WeightsAddUpAndNonPositiveOnesAddNothing) {
  OrePool pool;
  pool.Add(5, 90);
  pool.Add(6, 9);
  pool.Add(7, 1);
  pool.Add(8, 0);
  pool.Add(9, -3);
  // A code added twice gains entries at the end of the bag: 9 + 2 = 11 for code 6, and 90 + 9 + 1
  // + 2 = 102 in total.
  pool.Add(6, 2);
  EXPECT_EQ(pool.bag.size(), 102u);
  EXPECT_EQ(pool.WeightOf(5), 90);
  EXPECT_EQ(pool.WeightOf(6), 11);
  EXPECT_EQ(pool.WeightOf(8), 0);
  EXPECT_EQ(pool.bag.front(), 5);
  EXPECT_EQ(pool.bag.back(), 6);
}

TEST(OrePoolTest, DrawsFollowTheWeights) {
  eng::TestWorld world;
  OrePool pool;
  pool.Add(OreTable::Iron, 90);
  pool.Add(OreTable::Bronze, 9);
  pool.Add(OreTable::Mithril, 1);
  std::map<int32_t, int> seen;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++seen[pool.PickOre().code];
  // The size must be checked before the lines below, because operator[] on a map inserts a missing
  // key.
  EXPECT_EQ(seen.size(), 3u);
  // With 20000 draws the standard deviation of this share is about 0.002, so a margin of 0.01
  // makes a chance failure very rare.
  EXPECT_NEAR(seen[OreTable::Iron] / double(kDraws), 0.90, 0.01);
  EXPECT_NEAR(seen[OreTable::Bronze] / double(kDraws), 0.09, 0.01);
  EXPECT_NEAR(seen[OreTable::Mithril] / double(kDraws), 0.01, 0.005);
}

TEST(OrePoolTest, AnEmptyBagGivesDirt) {
  eng::TestWorld world;
  const OrePool pool;
  const OreKind& ore = pool.PickOre();
  EXPECT_EQ(ore.code, 0);
  EXPECT_EQ(ore.name, "흙");
}

TEST(OrePoolTest, AnUnknownCodeComesOutAsTheMissingOre) {
  eng::TestWorld world;
  OrePool pool;
  // Add takes the code without complaint; the draw logs it and returns the kind with code -1.
  pool.Add(39, 1);
  EXPECT_EQ(pool.PickOre().code, -1);
  EXPECT_TRUE(world.log().Contains("딕셔너리에 데이터가 없음39"));
}

}  // namespace
}  // namespace game

// An area attack's group walks its units in the order they were gathered, each once, whatever their
// places in memory: the order decides which hit is shown and how the random draws fall.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "game/data/units/RangeGroup.h"

namespace game {
namespace {

TEST(RangeGroupTest, UnitsKeepTheOrderTheyWereGatheredInAndComeOnce) {
  std::array<char, 3> storage{};
  // Stand-ins for units, only compared by address: the highest address first.
  JUnit* high = reinterpret_cast<JUnit*>(&storage[2]);
  JUnit* middle = reinterpret_cast<JUnit*>(&storage[1]);
  JUnit* low = reinterpret_cast<JUnit*>(&storage[0]);
  RangeGroup group({1, 2, 3});
  EXPECT_TRUE(group.Add(high));
  EXPECT_TRUE(group.Add(low));
  EXPECT_FALSE(group.Add(high)) << "each unit once";
  EXPECT_TRUE(group.Add(middle));
  EXPECT_THAT(group.units, testing::ElementsAre(high, low, middle));
}

}  // namespace
}  // namespace game

/*
 * Checks how stored experience turns into equipment levels: each climb subtracts the need of the
 * level being left and raises events, up to a fixed cap. The fixture counts both kinds of event,
 * so the tests can tell one climb from several.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/EquipLevelCounter.h"

namespace game {
namespace {

struct EquipLevelCounterTest : testing::Test {
  // Declared before the counter, so the world exists first and is destroyed last.
  eng::TestWorld world;
  EquipLevelCounter counter;
  int level_ups = 0;
  int level_changes = 0;
  EquipLevelCounterTest() {
    counter.OnLevelUp.Add([this] { ++level_ups; });
    counter.OnLevelChanged.Add([this] { ++level_changes; });
  }
};

TEST_F(EquipLevelCounterTest, NeedsFollowTheBalanceTableUpToLevelThirtyThousand) {
  const struct {
    uint64_t level;
    double need;
  } kCases[] = {{1, 8}, {2, 12}, {29, 120}, {30, 126}, {295, 4315}, {296, 4500}, {30000, 4500}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(counter.RequiredExp(c.level), c.need);
  }
  EXPECT_EQ(counter.MaxLevel(), 30000u);
}

TEST_F(EquipLevelCounterTest, ExperienceTurnsIntoLevelsAtOnceEachAtItsOwnNeed) {
  counter.SetExp(20);  // 8 for level 1, 12 for level 2
  EXPECT_EQ(counter.level(), 3u);
  EXPECT_EQ(counter.exp(), 0);
  EXPECT_EQ(level_ups, 2);
  EXPECT_EQ(level_changes, 2);
  counter.SetExp(15);  // level 3 needs 16
  EXPECT_EQ(counter.level(), 3u);
  EXPECT_EQ(counter.exp(), 15);
  // A direct call: its own experience change starts no second climb that would charge level 1 twice.
  counter.SetLevel(EquipLevelCounter::kMaxLevel);
  // At the cap nothing climbs, so all 17 stay stored, and going back to level 1 leaves them
  // waiting for the call below.
  counter.SetExp(17);
  counter.SetLevel(1);
  level_ups = 0;
  EXPECT_TRUE(counter.TryLevelUp());
  EXPECT_EQ(counter.level(), 2u);
  // 17 - 8 = 9, short of the 12 for level 2. A second charge for level 1 would leave 1.
  EXPECT_EQ(counter.exp(), 9);
  EXPECT_EQ(level_ups, 1);
}

TEST_F(EquipLevelCounterTest, AHugeSavedExperienceClimbsToTheCapWithoutNesting) {
  counter.FromText("1_1e300");
  EXPECT_EQ(counter.level(), EquipLevelCounter::kMaxLevel);
  // The needs are far below the precision of a double at 1e300, so subtracting them leaves the
  // value unchanged.
  EXPECT_EQ(counter.exp(), 1e300);
  EXPECT_EQ(level_ups, 29999);
  counter.SetExp(counter.exp() + 1e300);
  EXPECT_EQ(counter.level(), EquipLevelCounter::kMaxLevel);
  EXPECT_EQ(counter.exp(), 2e300);
}

}  // namespace
}  // namespace game

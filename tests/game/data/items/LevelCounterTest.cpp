/*
 * Checks the shared levelling logic through small subclasses that supply the cost of a level and
 * the cap. Callbacks on the three events append to one list, so the order of notifications is
 * tested along with the numbers. The rest covers the cap, the saved form "level_exp", the progress
 * text and the reset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/items/LevelCounter.h"

using testing::ElementsAre;

namespace game {
namespace {

// 100 experience per level, cap 10.
class FlatCounter : public LevelCounter {
 public:
  using LevelCounter::RequiredExp;
  // Ignores the level, so a climb costs the same at each step and the expected numbers stay
  // simple.
  double RequiredExp(uint64_t) const override { return need; }
  uint64_t MaxLevel() const override { return 10; }
  double need = 100;
};

struct LevelCounterTest : testing::Test {
  eng::TestWorld world;
  FlatCounter counter;
  std::vector<std::string> events;

  // The callbacks read the counter when they fire, so a text shows the value already in place at
  // that moment. The cast to int drops any fraction of the experience.
  LevelCounterTest() {
    counter.OnLevelChanged.Add([this] { events.push_back("level " + std::to_string(counter.level())); });
    counter.OnLevelUp.Add([this] { events.push_back("up"); });
    counter.OnExpChanged.Add([this] { events.push_back("exp " + std::to_string(int(counter.exp()))); });
  }
};

TEST_F(LevelCounterTest, ANewCounterIsLevelOneWithNothing) {
  EXPECT_EQ(counter.level(), 1u);
  EXPECT_EQ(counter.exp(), 0);
  EXPECT_EQ(counter.ToText(), "1_0");
  EXPECT_FALSE(counter.CanLevelUp());
  EXPECT_FALSE(counter.TryLevelUp());
  EXPECT_TRUE(events.empty());
}

TEST_F(LevelCounterTest, OneCallClimbsAsFarAsTheExperiencePays) {
  counter.SetExp(250);
  // SetExp sends an event of its own, which would otherwise lead the list.
  events.clear();
  EXPECT_TRUE(counter.TryLevelUp());
  EXPECT_EQ(counter.level(), 3u);
  EXPECT_EQ(counter.exp(), 50);
  // 250 pays 100 twice, and the 50 left cannot pay a third time. Within a step the experience is
  // charged before the level rises, so a listener to the experience still sees the old level.
  EXPECT_THAT(events, ElementsAre("exp 150", "level 2", "up", "exp 50", "level 3", "up"));
  events.clear();
  EXPECT_FALSE(counter.TryLevelUp());
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(counter.ToText(), "3_50");
}

// The cost is asked for the level being left: 10 at level 1, 20 at level 2, 30 at level 3. Level 4
// would need 40 against the 5 that remain.
TEST_F(LevelCounterTest, EachLevelIsChargedItsOwnNeed) {
  struct Growing : LevelCounter {
    double RequiredExp(uint64_t level) const override { return 10.0 * static_cast<double>(level); }
    uint64_t MaxLevel() const override { return 100; }
  } growing;
  growing.SetExp(65);  // 10 + 20 + 30, 5 left for level 4
  EXPECT_TRUE(growing.TryLevelUp());
  EXPECT_EQ(growing.level(), 4u);
  EXPECT_EQ(growing.exp(), 5);
}

// At the cap nothing is charged, however large the experience, and TryLevelUp reports false.
TEST_F(LevelCounterTest, AtTheCapExperienceOnlyAccumulates) {
  counter.SetLevel(10);
  counter.SetExp(1e12);
  EXPECT_TRUE(counter.IsMaxLevel());
  EXPECT_FALSE(counter.CanLevelUp());
  EXPECT_FALSE(counter.TryLevelUp());
  EXPECT_EQ(counter.level(), 10u);
  EXPECT_EQ(counter.exp(), 1e12);
  // A climb stops at the cap with the rest kept.
  counter.SetLevel(8);
  // Two levels at 100 each lead from 8 to the cap of 10, so 800 of the 1000 stay.
  counter.SetExp(1000);
  EXPECT_TRUE(counter.TryLevelUp());
  EXPECT_EQ(counter.level(), 10u);
  EXPECT_EQ(counter.exp(), 800);
  // SetLevel holds the cap.
  counter.SetLevel(99);
  EXPECT_EQ(counter.level(), 10u);
}

// One bad half discards both: "4_abc" gives level 1, not 4. Values that are not finite are
// refused, including 1e999, which is too large for a double. A level above the cap is no error and
// is lowered to 10.
TEST_F(LevelCounterTest, FromTextReadsLevelAndExperience) {
  const struct {
    const char* text;
    uint64_t level;
    double exp;
    bool logged;
  } kCases[] = {
      {"5_12.5", 5, 12.5, false}, {"20_0", 10, 0, false},  // above the cap
      {"", 1, 0, false},          {"5", 1, 0, true},       {"x_3", 1, 0, true},
      {"-2_3", 1, 0, true},       {"4_abc", 1, 0, true},   {"4_NaN", 1, 0, true},
      {"4_Infinity", 1, 0, true}, {"4_1e999", 1, 0, true}, {"7_1E+15", 7, 1e15, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Starting from 6 and 33 shows that a failed read resets the counter instead of leaving the
    // old values.
    counter.SetLevel(6);
    counter.SetExp(33);
    world.log().Clear();
    counter.FromText(c.text);
    EXPECT_EQ(counter.level(), c.level);
    EXPECT_EQ(counter.exp(), c.exp);
    EXPECT_EQ(world.log().Count("레벨 데이터를 읽을 수 없습니다 : " + std::string(c.text)), c.logged ? 1 : 0);
  }
}

TEST_F(LevelCounterTest, ToTextReadsBackTheSameCounter) {
  counter.SetLevel(7);
  // 0.1 has no exact binary form and the comparison below is exact, so the text must carry enough
  // digits to restore the same double.
  counter.SetExp(0.1);
  FlatCounter again;
  again.FromText(counter.ToText());
  EXPECT_EQ(again.level(), 7u);
  EXPECT_EQ(again.exp(), 0.1);
}

TEST_F(LevelCounterTest, ProgressTextUsesThousandsSeparators) {
  counter.need = 2000;
  counter.SetExp(1500);
  EXPECT_EQ(counter.ProgressText(), "1,500 / 2,000");
  counter.SetExp(0);
  EXPECT_EQ(counter.ProgressText(), "0 / 2,000");
}

// The experience goes first, so a listener to the level change already finds it at 0.
TEST_F(LevelCounterTest, ResetCounterClearsExperienceFirst) {
  counter.SetLevel(4);
  counter.SetExp(70);
  events.clear();
  counter.ResetCounter();
  EXPECT_THAT(events, ElementsAre("exp 0", "level 1"));
}

}  // namespace
}  // namespace game

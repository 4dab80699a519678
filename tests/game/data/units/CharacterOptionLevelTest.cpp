/*
 * Checks how experience turns into option levels, which grade rates a level rolls with and how the
 * saved "exp_level" text is read.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/units/CharacterOptionLevel.h"

namespace game {
namespace {

// Level 0 costs 1000 and level 1 costs 1400, and one call pays for one level at most. 2500 leaves
// 1500 at level 1; adding 0 pays the 1400 and leaves 100.
TEST(CharacterOptionLevelTest, AtMostOneLevelPerAdd) {
  CharacterOptionLevel level;
  EXPECT_EQ(level.ToSaveText(), "0_0");
  level.AddExp(2500);
  EXPECT_EQ(level.GetLevel(), 1);
  EXPECT_EQ(level.GetExp(), 1500);  // not level 2, although 1500 covers 1400
  level.AddExp(0);
  EXPECT_EQ(level.GetLevel(), 2);
  EXPECT_EQ(level.GetExp(), 100);
  EXPECT_EQ(level.ToSaveText(), "100_2");
  level.AddExp(1699);
  EXPECT_EQ(level.GetLevel(), 2);
  EXPECT_EQ(level.GetExp(), 1799);
}

TEST(CharacterOptionLevelTest, TheLastLevelKeepsGatheringAndRollsWithTheRowBeforeIt) {
  EXPECT_EQ(CharacterOptionLevel::MaxLevel(), 24);
  CharacterOptionLevel level;
  // One point short of the 30000 that lead to the last level, so adding 1 reaches it with nothing
  // left over.
  level.level = 23;
  level.exp = 29999;
  EXPECT_EQ(level.GetGradeRates(), (std::array<float, 5>{0, 0, 0, 0, 100}));
  level.AddExp(1);
  EXPECT_EQ(level.GetLevel(), 24);
  EXPECT_EQ(level.GetExp(), 0);
  // Compares addresses: level 24 has no row of its own and must return the very row of level 23.
  EXPECT_EQ(&level.GetGradeRates(), &CharacterOptionLevel::GradeRates[23]);
  level.AddExp(50000);
  EXPECT_EQ(level.GetLevel(), 24);
  EXPECT_EQ(level.GetExp(), 50000);
  level.AddExp(INT32_MAX);  // held at the top of the range
  EXPECT_EQ(level.GetExp(), INT32_MAX);

  CharacterOptionLevel fresh;
  EXPECT_EQ(fresh.GetGradeRates(), (std::array<float, 5>{95, 5, 0, 0, 0}));
}

TEST(CharacterOptionLevelTest, EveryRowSumsToAHundred) {
  for (size_t row = 0; row < CharacterOptionLevel::GradeRates.size(); ++row) {
    SCOPED_TRACE(row);
    float sum = 0;
    for (float rate : CharacterOptionLevel::GradeRates[row]) sum += rate;
    EXPECT_FLOAT_EQ(sum, 100);
  }
}

TEST(CharacterOptionLevelTest, SavedTextsAreReadTotally) {
  eng::TestWorld world;
  const struct {
    const char* text;
    int32_t exp, level;
    bool logged;
  } kCases[] = {
      {"", 0, 0, false},
      {"1500_3", 1500, 3, false},
      {"1_2_3", 1, 2, false},
      {"100_30", 100, 24, false},
      {"-5_3", 0, 3, false},
      {"7_-2", 7, 0, false},
      {"abc", 0, 0, true},
      {"5", 0, 0, true},
      {"1_x", 0, 0, true},
      {"_", 0, 0, true},
      {"99999999999_1", 0, 0, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    world.log().Clear();
    CharacterOptionLevel level;
    // Starts from values that no row expects, so a failed read has to reset both numbers to 0.
    // Readable numbers are held in range instead: level 30 becomes 24 and -5 becomes 0.
    level.exp = 77;
    level.level = 7;
    level.LoadSaveText(c.text);
    EXPECT_EQ(level.GetExp(), c.exp);
    EXPECT_EQ(level.GetLevel(), c.level);
    EXPECT_EQ(world.log().Contains("어빌리티 레벨 데이터를 읽을 수 없습니다"), c.logged);
  }
}

}  // namespace
}  // namespace game

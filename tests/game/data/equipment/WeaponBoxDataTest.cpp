/*
 * Exercises a levelled box with five unlockable options, from its bonuses and timed wait to its
 * save text and grade weights. The fixture links a player's ability set before building the box,
 * so a bonus can be checked both as the box computes it and as it arrives at the player. Unlocks
 * and level-ups change the option values, and the fifth unlock starts a wait. Loading and saving
 * go through one text of level, option flags and wait end, joined by underscores.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/play/PlayerLinks.h"

namespace game {
namespace {

constexpr const char* kNoWait = "0001-01-01-01-00-00";

struct Player : eng::Lifetime {
  PlayerAbilitySet abilities;
  Player() {
    // The box gets no pointer to this player. It reaches the ability set through this link, so
    // BoxBonus reads back what the box wrote.
    PlayerLinks::Set(nullptr, &abilities, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this)));
  }
  double BoxBonus(int32_t code) {
    return abilities.GetAbility(code)->GetSource(WeaponBoxData::WeaponBoxSource);
  }
};

struct WeaponBoxDataTest : testing::Test {
  eng::TestWorld world;
  Player player;
  WeaponBoxData box;
  int changes = 0;

  WeaponBoxDataTest() {
    // Reset before the handler is added, so that changes is 0 when a test body begins.
    box.ResetBox();
    box.onChanged.Add([this] { ++changes; });
  }
  void SetClock(int hour, int minute, int second) {
    TimeUtil::SetTime(eng::DateTime(2024, 3, 5, hour, minute, second));
  }
  void UnlockAll() {
    for (int32_t kind = 0; kind < WeaponBoxData::kOptionCount; ++kind) box.UnlockOption(kind);
  }
  // LevelUp needs no unlocked options, so this climbs directly. The target must not pass
  // GetMaxLevel(): LevelUp does nothing there and the loop would not end.
  void RaiseTo(int32_t level) {
    while (box.GetLevel() < level) box.LevelUp();
  }
  double Boxes() { return InventoryManager::Instance().GetEntry(ItemCodes::WeaponBox)->GetAmount(); }
};

TEST_F(WeaponBoxDataTest, OptionValuesSumTheStepsOfTheLevelsBelowAndOfAnUnlockedOne) {
  RaiseTo(5);
  EXPECT_EQ(box.GetOptionValue(1).value, 750);  // 50 + 100 + 150 + 200 + 250
  EXPECT_EQ(box.GetOptionValue(2).value, 10);
  EXPECT_EQ(box.GetOptionValue(0).value, 5);
  // An unlocked option adds the current level's step early: 300 at level 5 turns 750 into 1050,
  // and 2 turns 10 into 12. Option 3 stays locked and keeps 750.
  box.UnlockOption(1);
  box.UnlockOption(2);
  EXPECT_EQ(box.GetOptionValue(1).value, 1050);
  EXPECT_EQ(box.GetOptionValue(2).value, 12);
  EXPECT_EQ(box.GetOptionValue(3).value, 750);

  // The first level-up locks options 1 and 2 again, so all five are opened afresh at level 29,
  // which makes 30 steps. Growing by 50 each time they would sum to 23250, so the later steps rise
  // faster.
  RaiseTo(29);
  UnlockAll();
  const struct {
    int32_t kind;
    int32_t code;
    double value;
  } kCases[] = {{0, 80, 30}, {1, 81, 3012700}, {2, 13, 60}, {3, 82, 3012700}, {4, 83, 30}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    const StatValue value = box.GetOptionValue(c.kind);
    EXPECT_EQ(value.optionCode, c.code);
    EXPECT_EQ(value.value, c.value);
    EXPECT_EQ(player.BoxBonus(c.code), c.value);  // the five values sit under source 12
  }
  // Kinds outside 0 to 4 read as no value and as locked. A step is 0 past the last level, but 1
  // for an unknown kind.
  EXPECT_EQ(box.GetOptionValue(5), StatValue::None());
  EXPECT_EQ(box.GetOptionValue(-1), StatValue::None());
  EXPECT_FALSE(box.IsOptionUnlocked(5));
  EXPECT_EQ(WeaponBoxData::GetOptionStep(1, 30), 0);
  EXPECT_EQ(WeaponBoxData::GetOptionStep(7, 3), 1);
}

TEST_F(WeaponBoxDataTest, BonusesAreRewrittenAfterEveryChange) {
  box.UnlockOption(3);
  EXPECT_EQ(player.BoxBonus(82), 50);
  EXPECT_EQ(player.BoxBonus(81), 0);
  box.LevelUp();  // the unlock is gone, the level below counts
  EXPECT_EQ(player.BoxBonus(82), 50);
  EXPECT_EQ(player.BoxBonus(81), 50);
  // The reset must write zeros over the 50 held under codes 81 and 82, not just stop writing.
  box.ResetBox();
  for (int32_t code : WeaponBoxData::optionStatCodes) {
    SCOPED_TRACE(code);
    EXPECT_EQ(player.BoxBonus(code), 0);
  }
  // Without a player nothing is written and nothing fails.
  PlayerLinks::Clear();
  box.UnlockOption(0);
  EXPECT_TRUE(box.IsOptionUnlocked(0));
}

TEST_F(WeaponBoxDataTest, TheFifthUnlockStartsTheWaitOfTheLevel) {
  const struct {
    int32_t level;
    const char* wait_end;
  } kCases[] = {
      {0, "2024-03-05-13-22-09"},   // 15 minutes
      {28, "2024-03-13-05-07-09"},  // 11040 minutes
      {29, kNoWait},                // the last level has no wait
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    SetClock(13, 7, 9);
    // Clears the wait of the previous case, since a wait already set is not started again.
    box.ResetBox();
    RaiseTo(c.level);
    // Four unlocks leave the mark in place; the fifth counts from 13:07:09. 11040 minutes are 7
    // days and 16 hours, hence 05:07:09 on the 13th.
    for (int32_t kind = 0; kind < 4; ++kind) box.UnlockOption(kind);
    EXPECT_EQ(box.levelUpTime, WeaponBoxData::NoWaitMark());
    box.UnlockOption(4);
    EXPECT_EQ(TimeUtil::ToSaveText(box.levelUpTime), c.wait_end);
  }
  box.ResetBox();
  UnlockAll();
  EXPECT_EQ(box.ToSaveText(), "0_11111_2024-03-05-13-22-09");
  // A wait that runs is not started again by a later change.
  SetClock(14, 0, 0);
  box.UnlockOption(2);
  EXPECT_EQ(box.ToSaveText(), "0_11111_2024-03-05-13-22-09");
}

TEST_F(WeaponBoxDataTest, LevelUpLocksTheOptionsAndClearsTheWait) {
  SetClock(13, 7, 9);
  RaiseTo(2);
  UnlockAll();
  changes = 0;
  box.LevelUp();
  EXPECT_EQ(box.GetLevel(), 3);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(box.ToSaveText(), std::string("3_00000_") + kNoWait);
  EXPECT_EQ(box.GetOptionValue(1).value, 300);

  RaiseTo(29);
  UnlockAll();
  const std::string at_top = box.ToSaveText();
  changes = 0;
  // At the top, flags and wait survive and no notification is sent.
  box.LevelUp();
  EXPECT_EQ(box.GetLevel(), WeaponBoxData::GetMaxLevel());
  EXPECT_EQ(box.ToSaveText(), at_top);
  EXPECT_EQ(changes, 0);
}

TEST_F(WeaponBoxDataTest, ANewPlayerGetsSevenBoxesOneFrameAfterTheLoad) {
  box.UnlockOption(2);
  box.FromSaveText("");
  EXPECT_EQ(box.ToSaveText(), std::string("0_00000_") + kNoWait);
  EXPECT_EQ(Boxes(), 0);
  world.RunFrames(1);
  EXPECT_EQ(Boxes(), 7);
  world.RunFrames(2);
  EXPECT_EQ(Boxes(), 7);

  box.UnlockOption(2);
  box.FromSaveText("abc");  // damaged: reset, no gift
  EXPECT_EQ(box.ToSaveText(), std::string("0_00000_") + kNoWait);
  EXPECT_EQ(world.log().Count("장비상자 데이터를 읽을 수 없습니다 : abc"), 1);
  world.RunFrames(2);
  EXPECT_EQ(Boxes(), 7);
}

TEST_F(WeaponBoxDataTest, SavedTextsAreReadTotally) {
  // With three parts, each is judged alone: an unreadable level gives 0 yet keeps flags 11000, and
  // a bad time gives the no-wait mark. 45 and -2 are held to 29 and 0, while 2147483648 does not
  // fit int32 and counts as unreadable. With two parts the whole box is reset.
  const struct {
    const char* text;
    int32_t level;
    const char* saved;
    const char* logged;
  } kCases[] = {
      // Missing flag characters leave those options as they were (all locked here); extra ones are ignored.
      {"3_101_2024-03-05-13-22-09", 3, "3_10100_2024-03-05-13-22-09", nullptr},
      {"4_1111111_2024-03-05-13-22-09", 4, "4_11111_2024-03-05-13-22-09", nullptr},
      {"4_1x1_2024-03-05-13-22-09", 4, "4_10100_2024-03-05-13-22-09", nullptr},
      {"x_11000_2024-03-05-13-22-09", 0, "0_11000_2024-03-05-13-22-09", "장비상자 레벨을 읽을 수 없습니다"},
      {"45_00000_2024-03-05-13-22-09", 29, "29_00000_2024-03-05-13-22-09",
       "장비상자 레벨이 범위를 벗어났습니다"},
      {"-2_00000_2024-03-05-13-22-09", 0, "0_00000_2024-03-05-13-22-09",
       "장비상자 레벨이 범위를 벗어났습니다"},
      {"2147483648_00000_x", 0, "0_00000_0001-01-01-01-00-00", "장비상자 레벨을 읽을 수 없습니다"},
      {"6_00000_yesterday", 6, "6_00000_0001-01-01-01-00-00", nullptr},
      {"6__", 6, "6_00000_0001-01-01-01-00-00", nullptr},
      {"6_00000", 0, "0_00000_0001-01-01-01-00-00", "장비상자 데이터를 읽을 수 없습니다"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    box.ResetBox();
    world.log().Clear();
    changes = 0;
    box.FromSaveText(c.text);
    EXPECT_EQ(box.GetLevel(), c.level);
    EXPECT_EQ(box.ToSaveText(), c.saved);
    // A load notifies once, also when the text was rejected.
    EXPECT_EQ(changes, 1);
    if (c.logged) {
      EXPECT_EQ(world.log().Count(c.logged), 1);
    } else {
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
    }
  }
  world.RunFrames(2);
  EXPECT_EQ(Boxes(), 0);  // only the empty text is a new player
}

TEST_F(WeaponBoxDataTest, GradeRowsAsTabled) {
  // Levels 0 to 10 carry an eleventh weight of 0; later rows have ten. Level 28 adds up to 99.6,
  // so a total of 100 cannot be assumed.
  for (int32_t level = 0; level <= WeaponBoxData::GetMaxLevel(); ++level) {
    SCOPED_TRACE(level);
    box.ResetBox();
    RaiseTo(level);
    const std::span<const float> row = box.GetGradeRates();
    EXPECT_EQ(row.size(), level <= 10 ? 11u : 10u);
    if (row.size() == 11) {
      EXPECT_EQ(row[10], 0);
    }
    const float sum = std::accumulate(row.begin(), row.end(), 0.0f);
    EXPECT_NEAR(sum, level == 28 ? 99.6f : 100.0f, 1e-3f);
  }
  // A draw at the very top of row 0 gives grade 0, never the eleventh weight.
  box.ResetBox();
  world->Random().Script({0xFFFFFFFFu});
  EXPECT_EQ(RandomUtil::PickWeightedIndex(box.GetGradeRates()), 0);
}

}  // namespace
}  // namespace game

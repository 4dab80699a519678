/*
 * Exercises weapon enhancement at two levels: one weapon kind's level and points, and the manager
 * that keeps four such states. Points are added, then spent on level-ups whose price rises, and
 * the level sets the bonus percentage. A single state is saved as level and points joined by an
 * underscore; the manager packs these into a braced list of kind numbers and state texts. Damage
 * to one state stays with its kind, while damage to the list resets all four.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/WeaponEnhance.h"
#include "game/data/equipment/WeaponEnhanceManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

constexpr WeaponType kKinds[] = {WeaponType::AssaultRifle, WeaponType::ShotGun, WeaponType::SniperRifle,
                                 WeaponType::RocketLauncher};

struct WeaponEnhanceTest : testing::Test {
  eng::TestWorld world;
  // Members are built in declaration order, so the world exists before the save manager is asked
  // for its registry. Load and Saved exchange their texts with the manager through it.
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  WeaponEnhanceManager manager;

  void Load(const std::string& text) {
    registry.SetText(SaveKeys::WeaponEnhance, text);
    manager.LoadData();
  }
  std::string Saved() {
    manager.SaveData();
    return registry.GetText(SaveKeys::WeaponEnhance);
  }
};

TEST_F(WeaponEnhanceTest, PaidLevelsCostTheirPoints) {
  WeaponEnhance enhance;
  enhance.AddPoints(1700);
  EXPECT_TRUE(enhance.TryLevelUp(true));   // 500
  EXPECT_TRUE(enhance.TryLevelUp(true));   // 1000
  EXPECT_FALSE(enhance.TryLevelUp(true));  // 1500 needed, 200 left
  EXPECT_EQ(enhance.GetLevel(), 2);
  EXPECT_EQ(enhance.GetPoints(), 200u);
  // The base of 100 doubles with each level: 100, 200, 400.
  EXPECT_EQ(enhance.GetBonusPercent(), 400);
  EXPECT_EQ(enhance.ToSaveText(), "2_200");
  // Unpaid levels are free.
  EXPECT_TRUE(enhance.TryLevelUp(false));
  EXPECT_EQ(enhance.GetLevel(), 3);
  EXPECT_EQ(enhance.GetPoints(), 200u);
}

TEST_F(WeaponEnhanceTest, TheLastLevelIsFifty) {
  EXPECT_EQ(WeaponEnhance::GetMaxLevel(), 50);
  WeaponEnhance enhance;
  EXPECT_EQ(enhance.GetBonusPercent(), 100);
  enhance.FromSaveText("50_99999999");
  EXPECT_FALSE(enhance.TryLevelUp(false));
  EXPECT_FALSE(enhance.TryLevelUp(true));
  EXPECT_EQ(enhance.GetLevel(), 50);
  EXPECT_EQ(enhance.GetPoints(), 99999999u);
  // 100 * 2^50 equals 25 * 2^52, which a double holds exactly, so comparing for equality works.
  EXPECT_EQ(enhance.GetBonusPercent(), 100 * std::pow(2.0, 50));
  // Points never wrap.
  enhance.AddPoints(UINT64_MAX);
  EXPECT_EQ(enhance.GetPoints(), UINT64_MAX);
}

TEST_F(WeaponEnhanceTest, TheTestSwitchReadsEveryKindAtTheTop) {
  WeaponEnhance enhance;
  GameConfig::Get().testMaxValues = true;
  EXPECT_EQ(enhance.GetLevel(), 50);
  EXPECT_EQ(enhance.GetBonusPercent(), 100 * std::pow(2.0, 50));
  // The switch changes what is reported, not what is stored: the level is 0 again once it is off.
  GameConfig::Get().testMaxValues = false;
  EXPECT_EQ(enhance.GetLevel(), 0);
}

TEST_F(WeaponEnhanceTest, StateTextsAreReadTotally) {
  // A text that does not parse resets level and points together, even if one half is readable, as
  // in 7_abc. A level outside 0 to 50 is held to the nearest end and its points are kept. The
  // empty text resets without a log line.
  const struct {
    const char* text;
    int32_t level;
    uint64_t points;
    const char* logged;
  } kCases[] = {
      {"7_12", 7, 12, nullptr},
      {"12_0", 12, 0, nullptr},
      {"7_abc", 0, 0, "무기 강화 데이터를 읽을 수 없습니다 : 7_abc"},
      {"7", 0, 0, "무기 강화 데이터를 읽을 수 없습니다 : 7"},
      {"", 0, 0, nullptr},
      {"x_5", 0, 0, "무기 강화 데이터를 읽을 수 없습니다 : x_5"},
      {"3_-1", 0, 0, "무기 강화 데이터를 읽을 수 없습니다 : 3_-1"},
      {"3_18446744073709551615", 3, UINT64_MAX, nullptr},
      {"99_5", 50, 5, "무기 강화 레벨이 범위를 벗어났습니다 : 99_5"},
      {"-4_5", 0, 5, "무기 강화 레벨이 범위를 벗어났습니다 : -4_5"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    WeaponEnhance enhance;
    // Starts from a state other than zero, so that an expected 0 proves a reset and not an
    // untouched default.
    enhance.FromSaveText("9_9");
    world.log().Clear();
    enhance.FromSaveText(c.text);
    EXPECT_EQ(enhance.GetLevel(), c.level);
    EXPECT_EQ(enhance.GetPoints(), c.points);
    if (c.logged) {
      EXPECT_EQ(world.log().Count(c.logged), 1);
    } else {
      EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
    }
    // A level held to its range indexes the tables safely.
    EXPECT_GT(enhance.GetBonusPercent(), 0);
    enhance.TryLevelUp(true);
  }
}

TEST_F(WeaponEnhanceTest, ANewPlayerHasEveryKindAtLevelZero) {
  Load("");
  for (WeaponType kind : kKinds) {
    SCOPED_TRACE(ToNumber(kind));
    ASSERT_NE(manager.Get(kind), nullptr);
    EXPECT_EQ(manager.Get(kind)->GetLevel(), 0);
    EXPECT_EQ(manager.Get(kind)->GetBonusPercent(), 100);
  }
  EXPECT_EQ(manager.Get(WeaponType::Main), nullptr);
  EXPECT_EQ(manager.enhances().size(), 4u);
  // Pairs of kind number and state text, in ascending order of the number.
  EXPECT_EQ(Saved(), "{1,0_0,2,0_0,3,0_0,4,0_0}");
}

TEST_F(WeaponEnhanceTest, KeyFiveHundredSevenRoundTrips) {
  WeaponEnhance& rifle = *manager.Get(WeaponType::AssaultRifle);
  rifle.AddPoints(1700);
  // Stops at the first price the points cannot meet: 1700 - 500 - 1000 leaves 200, short of 1500.
  while (rifle.TryLevelUp(true)) {
  }
  EXPECT_EQ(Saved(), "{1,2_200,2,0_0,3,0_0,4,0_0}");
  manager.Get(WeaponType::RocketLauncher)->AddPoints(9);
  // Called for its side effect: the second manager loads what this writes to the registry.
  Saved();
  WeaponEnhanceManager again;
  again.LoadData();
  EXPECT_EQ(again.Get(WeaponType::AssaultRifle)->ToSaveText(), "2_200");
  EXPECT_EQ(again.Get(WeaponType::RocketLauncher)->ToSaveText(), "0_9");
  // Pairs in any order, and fewer than four: a kind the list does not name keeps its state.
  Load("{3,4_1,1,2_0}");
  EXPECT_EQ(Saved(), "{1,2_0,2,0_0,3,4_1,4,0_9}");
  // A state text that does not read resets only its kind.
  Load("{1,5_5,2,5_x,3,5_5}");
  // Kind 2 is reset by 5_x, its neighbours still take 5_5, and kind 4 is not named and keeps its 9
  // points.
  EXPECT_EQ(Saved(), "{1,5_5,2,0_0,3,5_5,4,0_9}");
}

TEST_F(WeaponEnhanceTest, AnEntryThatDoesNotUnpackResetsEveryKind) {
  const char* kCases[] = {
      "{1,3_1200,2,1_0,3,0_0,4,0_0,0,5_5}",  // a pair for Main
      "{1,3_1200,5,1_0}",                    // a kind with no state
      "{1,3_1200,x,1_0}",
      "{1,3_1200,2}",  // a kind without its text
      "{}",
      "1,3_1200",  // no braces: still a list
  };
  for (const char* text : kCases) {
    SCOPED_TRACE(text);
    // Gives all four kinds a state that differs from both outcomes. The valid pair 1,3_1200 leads
    // the broken lists, so a reset of kind 1 shows that no part of such a list is applied.
    Load("{1,9_9,2,9_9,3,9_9,4,9_9}");
    Load(text);
    const bool readable = std::string(text) == "1,3_1200";
    EXPECT_EQ(Saved(), readable ? "{1,3_1200,2,9_9,3,9_9,4,9_9}" : "{1,0_0,2,0_0,3,0_0,4,0_0}");
  }
}

}  // namespace
}  // namespace game

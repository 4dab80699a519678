/*
 * Checks four game modes that keep a best score or a stage level, compute rewards from it, and
 * store it as text in the form value_time. The fixture pins the clock and reaches the shared save
 * registry and inventory, so tests can plant a saved text, load it into a manager and read back
 * the result, or look at what was paid. Much of the checking concerns damaged texts and extreme
 * numbers, which must end in a usable state. The last test follows a boss win through payment,
 * report, level and save.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/core/JAds.h"
#include "game/core/JSaveFile.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/BossEvents.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"
#include "tests/game/RecordingGameServer.h"

namespace game {
namespace {

constexpr const char* kClock = "2024-01-01-00-00-00";

// world is declared first, so it exists before the two references below fetch their shared
// instances.
struct ModeManagersTest : testing::Test {
  eng::TestWorld world;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  InventoryManager& inventory = InventoryManager::Instance();

  void SetUp() override { TimeUtil::SetTime(eng::DateTime(2024, 1, 1, 0, 0, 0)); }
  // The entry is used without a null check, so pass a code the inventory holds.
  double Amount(int32_t code) { return inventory.GetEntry(code)->GetAmount(); }
};

TEST_F(ModeManagersTest, TheInfiniteMinePaysForThePartAboveItsBest) {
  InfiniteMineManager mine;
  mine.SetBestScore(120);
  const struct { int32_t score, reward; } cases[] = {{150, 30}, {121, 1}, {120, 0}, {90, 0}, {-5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(mine.GetReward(c.score), c.reward);
  }
  mine.SetBestScore(90);
  EXPECT_EQ(mine.GetBestScore(), 120);
  // The field is written directly because the setter ignores a lower best. The gap is then
  // 4,000,000,000, more than an int32_t holds, and the reward must stop at its maximum instead of
  // wrapping to a negative number.
  mine.bestScore = -2000000000;
  EXPECT_EQ(mine.GetReward(2000000000), std::numeric_limits<int32_t>::max());
  mine.bestScore = 120;
  mine.SaveData();
  // rfind with position 0 is a prefix test; the time after "120_" is not compared.
  EXPECT_EQ(registry.GetText(SaveKeys::InfiniteMine).rfind("120_", 0), 0u);
  InfiniteMineManager loaded;
  loaded.LoadData();
  EXPECT_EQ(loaded.GetBestScore(), 120);
}

TEST_F(ModeManagersTest, TheTempleBestReadsAsADouble) {
  GoldenTempleManager temple;
  const struct {
    const char* text;
    double best;
  } cases[] = {
      {"1.5E+15_2024-01-01-00-00-00", 1.5e15}, {"250.5_2024-01-01-00-00-00", 250.5},
      {"NaN_2024-01-01-00-00-00", 0},          {"Infinity_2024-01-01-00-00-00", 0},
      {"-Infinity_2024-01-01-00-00-00", 0},    {"1.5E+15", 0},
      {"abc_2024-01-01-00-00-00", 0},          {"", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A nonzero start makes a load that leaves the field alone visible, since the damaged rows
    // expect 0.
    temple.bestScore = 7;
    registry.SetText(SaveKeys::GoldenTemple, c.text);
    temple.LoadData();
    EXPECT_EQ(temple.GetBestScore(), c.best);
  }
  // A damaged best can still rise.
  registry.SetText(SaveKeys::GoldenTemple, "NaN_2024-01-01-00-00-00");
  temple.LoadData();
  // Had the load kept NaN, 5 > NaN would be false and no later score could replace it.
  temple.SetBestScore(5);
  EXPECT_EQ(temple.GetBestScore(), 5);
  temple.SetBestScore(5);
  temple.SetBestScore(4);
  EXPECT_EQ(temple.GetBestScore(), 5);

  temple.bestScore = 1.5e15;
  temple.SaveData();
  const std::string saved = registry.GetText(SaveKeys::GoldenTemple);
  EXPECT_EQ(saved.substr(0, saved.find('_')), "1.5E+15");
  GoldenTempleManager loaded;
  loaded.LoadData();
  EXPECT_EQ(loaded.GetBestScore(), 1.5e15);
}

// Health follows a pattern of four, 100, 180, 320, 570, that grows tenfold with every further four
// levels: level 8 is 570 * 10 and level 9 is 100 * 100. The reward is the level plus 5.
TEST_F(ModeManagersTest, BlockStages) {
  BlockManager block;
  const struct {
    int32_t level;
    double hp;
    int32_t reward;
  } cases[] = {{1, 100, 6},   {2, 180, 7},   {3, 320, 8},    {4, 570, 9},
               {5, 1000, 10}, {8, 5700, 13}, {9, 10000, 14}, {13, 100000, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    block.level = c.level;
    EXPECT_DOUBLE_EQ(block.GetHp(), c.hp);
    EXPECT_EQ(block.GetReward(), c.reward);
  }
  block.level = 9;
  block.Clear();
  EXPECT_EQ(block.GetLevel(), 10);
  EXPECT_EQ(block.GetDefence(), 0);
  EXPECT_TRUE(world.log().Contains("BM 방어력 필요"));
}

// Both managers read the same form. A level must be a positive number followed by "_" and its
// time; the other rows fall back to level 1, including "7", which has no time.
TEST_F(ModeManagersTest, SavedStagesReadTotally) {
  const struct {
    const char* text;
    int32_t level;
  } cases[] = {{"12_2024-03-05-13-07-09", 12},
               {"7", 1},
               {"", 1},
               {"x_2024-03-05-13-07-09", 1},
               {"0_2024-03-05-13-07-09", 1},
               {"-5_2024-03-05-13-07-09", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BlockManager block;
    BossManager boss;
    registry.SetText(SaveKeys::BlockMode, c.text);
    registry.SetText(SaveKeys::BossMode, c.text);
    block.LoadData();
    boss.LoadData();
    EXPECT_EQ(block.GetLevel(), c.level);
    EXPECT_EQ(boss.GetLevel(), c.level);
    // Level 0 or a negative level reaching the health formula would be caught here.
    EXPECT_GT(block.GetHp(), 0);
  }
  BlockManager block;
  block.level = 12;
  block.EnergyData.lastChargeTime = eng::DateTime(2024, 3, 5, 13, 7, 9);
  block.SaveData();
  // The part after "_" is the energy's last charge time, with month, day and clock fields padded
  // to two digits.
  EXPECT_EQ(registry.GetText(SaveKeys::BlockMode), "12_2024-03-05-13-07-09");
}

TEST_F(ModeManagersTest, AStageWithoutItsClockGivesANewEnergy) {
  BossManager boss;
  registry.SetText(SaveKeys::BossMode, "7");
  boss.LoadData();
  EXPECT_EQ(boss.GetLevel(), 1);
  world.Step();  // a new player's energy fills up after the frame
  EXPECT_EQ(Amount(ItemCodes::Energy), 5);
}

// Depth grows by 300 a level up to level 5, by 500 up to level 10, and by 1000 from there: level
// 20 is 7000 + 9 * 1000 = 16000. The reward is 1000 plus 50 for each level after the first, held
// at 5000 from level 81 on.
TEST_F(ModeManagersTest, BossDepthsAndRewards) {
  BossManager boss;
  const struct {
    int32_t level, depth, reward;
  } cases[] = {{1, 2300, 1000},  {5, 3500, 1200},   {6, 4000, 1250},   {10, 6000, 1450},
               {11, 7000, 1500}, {20, 16000, 1950}, {81, 77000, 5000}, {90, 86000, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    boss.level = c.level;
    EXPECT_EQ(boss.GetDepth(), c.depth);
    EXPECT_EQ(boss.GetReward(), c.reward);
    // The depth is split for the ore table: 16000 becomes floor 2 and 6000 m.
    EXPECT_EQ(boss.GetHp(), Balance::GetOreHealth(c.depth / 10000 + 1, c.depth % 10000));
    EXPECT_EQ(boss.GetShownHp(), 2 * boss.GetHp());
    EXPECT_EQ(boss.GetDefence(), 0);
  }
  // At this level both formulas would pass the int32_t range by far, so the depth is held at the
  // maximum and the reward at its usual limit.
  boss.level = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(boss.GetReward(), 5000);
  EXPECT_EQ(boss.GetDepth(), std::numeric_limits<int32_t>::max());
}

TEST_F(ModeManagersTest, ABossWinPaysMovesOnAndSaves) {
  fakes::RecordingGameServer server;
  BossManager boss;
  registry.Register(&boss);
  GameConfig::Get().saveBlocked = false;
  registry.ApplySaveFile(std::make_shared<JSaveFile>());
  int cleared = 0;
  BossEvents::onBossCleared().Add([&] { ++cleared; });
  // The reports, without the save uploads.
  auto reports = [&] {
    // The fake server also records save uploads, so the events are narrowed to code 600 before
    // they are compared.
    std::vector<fakes::SentEvent> sent;
    for (const auto& e : server.sent)
      if (e.code == "600") sent.push_back(e);
    return sent;
  };
  // Level 5 pays 1200, and winning with true triples it to 3600.
  const std::string notice = "다이아 " + NumberFormat::FormatLong(3600) + "개를 획득하였습니다";

  boss.level = 5;
  boss.Clear(true);
  EXPECT_EQ(reports(), (std::vector<fakes::SentEvent>{{"600", "광고_보스3배", ""}}));
  EXPECT_EQ(Amount(ItemCodes::Dia), 3600);
  EXPECT_EQ(world.log().Count(notice), 1);
  EXPECT_EQ(boss.GetLevel(), 6);
  EXPECT_EQ(boss.GetDepth(), 4000);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(registry.GetText(SaveKeys::BossMode).rfind("6_", 0), 0u);  // saved at once

  // With false the plain reward for level 6 is paid, 1250, and the report count does not move.
  boss.Clear(false);
  EXPECT_EQ(Amount(ItemCodes::Dia), 3600 + 1250);
  EXPECT_EQ(reports().size(), 1u);

  // With free ads the triple is still paid, 3 * 1300 = 3900 for level 7, but no report is sent.
  JAds::Instance()->isFreeAds = true;
  boss.Clear(true);
  EXPECT_EQ(Amount(ItemCodes::Dia), 3600 + 1250 + 3900);
  EXPECT_EQ(reports().size(), 1u);  // nothing to report without an advertisement
  EXPECT_EQ(cleared, 3);
  EXPECT_EQ(boss.GetLevel(), 8);
}

}  // namespace
}  // namespace game

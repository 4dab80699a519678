/*
 * Checks a gauge that climbs and falls through eleven levels, each with its own cap. Filling the
 * gauge raises the level, draining it below empty lowers the level, and listeners are told through
 * calls that mostly wait for the end of the frame. Tests place the gauge with Put, change it
 * through the public methods, and run a frame when they want the delayed calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/mine/FeverLevel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

struct FeverLevelTest : testing::Test {
  eng::TestWorld world;
  FeverLevel fever;
  std::vector<std::string> heard;

  void SetUp() override {
    fever.onLevelChanged.AddListener(
        [this](int32_t level) { heard.push_back("level " + std::to_string(level)); });
    // The gauge is read when the listener runs, not when the call was requested, so the text shows
    // the state at that moment. to_string writes six decimals.
    fever.onGaugeChanged.Add([this] { heard.push_back("gauge " + std::to_string(fever.gauge)); });
  }
  // Writes the fields directly, so no listener is told and a test starts from a known state with
  // heard untouched.
  void Put(int32_t level, double gauge) {
    fever.level = level;
    fever.gauge = gauge;
  }
};

TEST_F(FeverLevelTest, ElevenLevelsWithTheirCaps) {
  const double kCaps[] = {100, 300, 700, 2000, 5000, 15000, 50000, 200000, 500000, 1000000, 3000000};
  ASSERT_EQ(fever.thresholds.size(), 11u);
  for (int32_t level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level);
    fever.level = level;
    EXPECT_EQ(fever.GetCap(), kCaps[level]);
    EXPECT_EQ(fever.IsFever(), level > 0);
  }
  fever.level = 11;  // set from outside the range: the top cap
  EXPECT_EQ(fever.GetCap(), 3000000);
}

// Neither surplus nor shortfall carries over to the next level. 0 + 150 at cap 100 gives level 1
// at 0, not 50; 5 - 10 on level 2 gives level 1 at its full 300, not 295. At the two ends of the
// range the gauge is held at the cap or at 0.
TEST_F(FeverLevelTest, FillingAndEmptyingTheGauge) {
  const struct {
    const char* what;
    int32_t level;
    double gauge;
    double add;  // negative: Subtract
    int32_t wantLevel;
    double wantGauge;
  } kCases[] = {
      {"the surplus past the cap is lost", 0, 0, 150, 1, 0},
      {"reaching the cap exactly levels up", 0, 60, 40, 1, 0},
      {"the top level stays full", 10, 2999000, 5000, 10, 3000000},
      {"below empty: one level down, full", 2, 5, -10, 1, 300},
      {"level 0 stays empty", 0, 5, -10, 0, 0},
      {"plain fill", 3, 100, 50, 3, 150},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    Put(c.level, c.gauge);
    if (c.add >= 0)
      fever.Add(c.add);
    else
      fever.Subtract(-c.add);
    EXPECT_EQ(fever.level, c.wantLevel);
    EXPECT_EQ(fever.gauge, c.wantGauge);
  }
}

TEST_F(FeverLevelTest, NegativeAmountsTurnAround) {
  Put(2, 100);
  fever.Add(-20);
  EXPECT_EQ(fever.gauge, 80);
  fever.Subtract(-20);
  EXPECT_EQ(fever.gauge, 100);
}

// The rate is 35 % of a cap: the level's own up to and including 70 % full, the next level's above
// that. Level 1 at 250 is above 210, so half a second takes 700 * 0.5 * 0.35 = 122.5 and leaves
// 127.5. Level 0 at exactly 70 loses just 35.
TEST_F(FeverLevelTest, DrainTakesThirtyFivePercentOfTheCapPerSecond) {
  const struct {
    int32_t level;
    double gauge;
    float seconds;
    int32_t wantLevel;
    double wantGauge;
  } kCases[] = {
      {0, 80, 1, 0, 0},               // above 70 %: at the next level's rate, 105
      {0, 70, 1, 0, 35},              // not above 70 %
      {10, 3000000, 1, 10, 1950000},  // no next level: 35 % of its own cap
      {10, 2000000, 1, 10, 950000},
      {3, 1000, 0.02f, 3, 1000 - 2000 * static_cast<double>(0.02f) * 0.35},  // one physics step
      {1, 250, 0.5f, 1, 250 - 700 * 0.5f * 0.35},                            // 250 > 210: the next cap, 700
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.level << " / " << c.gauge);
    Put(c.level, c.gauge);
    fever.Drain(c.seconds);
    EXPECT_EQ(fever.level, c.wantLevel);
    EXPECT_DOUBLE_EQ(fever.gauge, c.wantGauge);
  }
}

TEST_F(FeverLevelTest, RatioAndPercent) {
  Put(3, 1000);
  EXPECT_EQ(fever.GetRatio(), 0.5f);
  // The percentage is of the level's cap, not of the current gauge: 10 % of 2000 adds 200.
  fever.AddPercent(10);
  EXPECT_EQ(fever.gauge, 1200);
}

TEST_F(FeverLevelTest, ListenersHearAfterTheFrame) {
  fever.Add(150);  // level 1
  // Level 1 has cap 300, so this fills it exactly and leaves level 2 at 0; the next call brings
  // the gauge to 10.
  fever.Add(300);  // level 2
  fever.Add(10);
  EXPECT_THAT(heard, IsEmpty());
  world.RunFrames(1);
  // One gauge call for the whole frame (in the place of its first request), with the state the frame
  // left; every level change on its own.
  EXPECT_THAT(heard, ElementsAre("level 1", "gauge 10.000000", "level 2"));
  heard.clear();
  // 10 - 20 falls below empty, so level 2 drops to level 1 at its cap of 300.
  fever.Subtract(20);  // level 1 full
  world.RunFrames(1);
  EXPECT_THAT(heard, ElementsAre("level 1", "gauge 300.000000"));
}

TEST_F(FeverLevelTest, ResetTellsTheGaugeAtOnceAndTheLevelAfterTheFrame) {
  Put(4, 1234);
  fever.Reset();
  EXPECT_EQ(fever.level, 0);
  EXPECT_EQ(fever.gauge, 0);
  EXPECT_THAT(heard, ElementsAre("gauge 0.000000"));
  world.RunFrames(1);
  // The frame adds the level call alone; the gauge is not announced a second time.
  EXPECT_THAT(heard, ElementsAre("gauge 0.000000", "level 0"));
}

}  // namespace
}  // namespace game

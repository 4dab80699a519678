/*
 * Checks a stopwatch component that counts seconds by ticks of game time and shows the last
 * measurement as clock text. The tests start it, run the world and read the running count or the
 * stopped result.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JTimer.h"

namespace game {
namespace {

struct JTimerTest : testing::Test {
  eng::TestWorld world;
  JTimer& timer = world.Spawn("Stopwatch").AddComponent<JTimer>();
};

TEST_F(JTimerTest, ClockTextOfTheLastMeasurement) {
  EXPECT_EQ(timer.ToString(), "0:0");  // before any stop
  EXPECT_EQ(timer.GetTime(), 0);
  // Hours are left out when zero and nothing is padded, so 3661 reads 1:1:1. Hours pass 24 without
  // turning into days.
  const struct {
    int32_t seconds;
    const char* text;
  } kCases[] = {{75, "1:15"},    {3600, "1:0:0"}, {59, "0:59"},
                {3599, "59:59"}, {3661, "1:1:1"}, {90061, "25:1:1"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    timer.lastTime = c.seconds;
    EXPECT_EQ(timer.ToString(), c.text);
  }
}

TEST_F(JTimerTest, CountsWholeSecondsOfGameTime) {
  timer.StartTimer();
  EXPECT_TRUE(timer.isRunning);
  world.RunFor(75.5);
  timer.StopTimer();
  EXPECT_FALSE(timer.isRunning);
  EXPECT_EQ(timer.GetTime(), 75);
  EXPECT_EQ(timer.ToString(), "1:15");
  // Stopping moves the count into the last time and clears it for the next measurement.
  EXPECT_EQ(timer.count, 0);
  // The tick pending at the stop counts into the next measurement, then the chain ends.
  world.RunFor(3);
  EXPECT_EQ(timer.count, 1);
  EXPECT_EQ(timer.GetTime(), 75);
}

TEST_F(JTimerTest, NoSecondPassesAtTimeScaleZero) {
  timer.StartTimer();
  world->MutableClock().SetTimeScale(0);
  world.RunFor(10);
  EXPECT_EQ(timer.count, 0);
  world->MutableClock().SetTimeScale(1);
  world.RunFor(2.5);
  EXPECT_EQ(timer.count, 2);
}

TEST_F(JTimerTest, ASecondStartRunsASecondChain) {
  timer.StartTimer();
  timer.StartTimer();
  // Each chain ticks three times in 3.5 seconds and both add to the same count, which makes six.
  world.RunFor(3.5);
  EXPECT_EQ(timer.count, 6);
}

TEST_F(JTimerTest, TheTicksEndWithTheObject) {
  timer.StartTimer();
  world.RunFor(2.5);
  timer.gameObject().SetActive(false);
  world.RunFor(5);
  EXPECT_EQ(timer.count, 2);
}

}  // namespace
}  // namespace game

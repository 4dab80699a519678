/*
 * Exercises a timer that becomes ready at a due time on the game clock. A delay is added to the
 * current game time, and the resulting moment, not the time left, is what gets saved and loaded
 * under the timer's key. Readiness and the remaining text both follow from comparing that moment
 * with the clock.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/AdsTimer.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

struct AdsTimerTest : testing::Test {
  eng::TestWorld world;
  SaveFileRegistry& registry = SaveManager::Instance().registry;

  // A fixed start for each test, so that expected due times can be written out as literals.
  void SetUp() override { TimeUtil::SetTime(eng::DateTime(2025, 3, 14, 9, 0, 0)); }
  // Game time passes: the time manager's count goes on.
  static void Pass(double seconds) { TimeUtil::AddElapsedSeconds(seconds); }
};

TEST_F(AdsTimerTest, ANewTimerIsReady) {
  AdsTimer timer(SaveKeys::AdsTimer, true);
  EXPECT_EQ(timer.saveKey, 101);
  EXPECT_EQ(timer.dueTime, eng::DateTime::MinValue());
  EXPECT_TRUE(timer.IsReady());
  EXPECT_EQ(timer.RemainingText(), "");
  EXPECT_EQ(registry.OwnerCount(), 1u);
  // The flag decides whether the timer joins the registry's owners; this one must not raise the
  // count.
  AdsTimer unregistered(SaveKeys::AdsTimer, false);
  EXPECT_EQ(registry.OwnerCount(), 1u);
}

TEST_F(AdsTimerTest, FiveMinutesOfGameTimeAlsoAcrossASave) {
  AdsTimer timer(SaveKeys::AdsTimer, true);
  timer.SetDelay(0, 5, 0);
  EXPECT_TRUE(world.log().Contains("셋 타임 2025-03-14-09-05-00"));
  EXPECT_FALSE(timer.IsReady());
  Pass(120);
  timer.SaveData();
  EXPECT_EQ(registry.GetText(101), "2025-03-14-09-05-00");

  AdsTimer loaded(SaveKeys::AdsTimer, false);
  loaded.LoadData();
  EXPECT_EQ(loaded.dueTime, timer.dueTime);
  for (AdsTimer* t : {&timer, &loaded}) {
    SCOPED_TRACE(t == &timer ? "set" : "loaded");
    EXPECT_FALSE(t->IsReady());
  }
  // 120 + 179.5 is half a second short of the 300 s delay; the next half second reaches the due
  // time exactly, and that already counts as ready.
  Pass(179.5);
  EXPECT_FALSE(timer.IsReady());
  EXPECT_FALSE(loaded.IsReady());
  Pass(0.5);
  EXPECT_TRUE(timer.IsReady());
  EXPECT_TRUE(loaded.IsReady());
}

TEST_F(AdsTimerTest, RemainingText) {
  AdsTimer timer(SaveKeys::AdsTimer, false);
  // At most two units are shown, starting from the largest that is not zero. Short waits are red:
  // 1 minute 30 is, 2 hours 5 minutes is not.
  const struct {
    eng::TimeSpan delay;
    const char* text;
  } kCases[] = {
      {eng::TimeSpan(0, 1, 30), "<color=#CC4C4C>1분 30초 남음</color>"},
      {eng::TimeSpan(0, 0, 59), "<color=#CC4C4C>59초 남음</color>"},
      {eng::TimeSpan(2, 5, 0), "2시간 5분 남음"},
      {eng::TimeSpan(1, 3, 0, 0), "1일 3시간 남음"},
      {eng::TimeSpan(0, 0, 0), ""},
      {eng::TimeSpan(0, -4, 0), ""},  // due in the past
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    timer.SetDelay(c.delay);
    EXPECT_EQ(timer.RemainingText(), c.text);
  }
}

TEST_F(AdsTimerTest, AMissingOrUnreadableTextIsReady) {
  for (const char* text : {"", "2025-03-14 09:05:00", "soon", "2025-13-01-00-00-00"}) {
    SCOPED_TRACE(text);
    registry.SetText(SaveKeys::AdsTimer, text);
    AdsTimer timer(SaveKeys::AdsTimer, false);
    // Makes the timer wait for an hour first, so that being ready afterwards proves the load
    // replaced the due time.
    timer.SetDelay(1, 0, 0);
    timer.LoadData();
    EXPECT_EQ(timer.dueTime, eng::DateTime(1, 1, 1, 1, 0, 0));
    EXPECT_TRUE(timer.IsReady());
  }
}

}  // namespace
}  // namespace game

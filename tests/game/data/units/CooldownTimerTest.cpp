// Countdowns driven by their owners, and the skill bar's slot records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/data/units/CooldownTimer.h"
#include "game/data/units/SkillSlotData.h"

namespace game {
namespace {

// One counter serves all timers of a test, so a count of 0 at the end covers every timer passed to
// Count.
struct CooldownTimerTest : testing::Test {
  eng::TestWorld world;
  int ready = 0;
  // SetReady raises onReady only once the boot has finished, so the flag must be set before a test
  // counts events.
  CooldownTimerTest() { GameConfig::Get().bootFinished = true; }
  void Count(CooldownTimer& t) {
    t.onReady.Add([this] { ++ready; });
  }
};

TEST_F(CooldownTimerTest, TicksDownAndRaisesOnReadyOnceWhenItRunsOut) {
  CooldownTimer timer(10);
  EXPECT_TRUE(timer.IsReady());
  Count(timer);
  timer.Restart();
  EXPECT_FLOAT_EQ(timer.GetReadyRatio(), 0);
  timer.Tick(4);
  EXPECT_EQ(ready, 0);
  EXPECT_FLOAT_EQ(timer.remaining, 6);
  EXPECT_FLOAT_EQ(timer.GetReadyRatio(), 0.4f);
  // 7 seconds against the 6 left: the remainder stops at 0 and does not go negative.
  timer.Tick(7);
  EXPECT_EQ(timer.remaining, 0);
  EXPECT_EQ(ready, 1);
  timer.Tick(1);
  EXPECT_EQ(ready, 1) << "a ready timer ignores ticks";
  EXPECT_FLOAT_EQ(timer.GetReadyRatio(), 1);
}

// The remaining time is scaled by new duration / old duration, which leaves the ready ratio
// unchanged. With 3 of 12 seconds left, a change to 6 leaves 3 / 12 × 6 = 1.5 seconds, and the
// ratio stays 0.75.
TEST_F(CooldownTimerTest, ChangeDurationKeepsTheShareStillToRun) {
  struct Case {
    float duration, left, next, expected_left, expected_ratio;
  } cases[] = {
      {12, 6, 10, 5, 0.5f},
      {12, 3, 6, 1.5f, 0.75f},
      {12, 6, 0, 0, 1},   // ready, without onReady
      {12, 6, -3, 0, 1},  // a negative duration counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    CooldownTimer timer(c.duration);
    Count(timer);
    timer.remaining = c.left;
    timer.ChangeDuration(c.next);
    EXPECT_FLOAT_EQ(timer.remaining, c.expected_left);
    EXPECT_FLOAT_EQ(timer.GetReadyRatio(), c.expected_ratio);
    EXPECT_GE(timer.duration, 0);
  }
  // Summed over all the cases, including the two that became ready because the new duration was 0.
  EXPECT_EQ(ready, 0);

  CooldownTimer idle(12);
  idle.ChangeDuration(4);
  EXPECT_FLOAT_EQ(idle.duration, 4) << "also changed when ready";
  EXPECT_TRUE(idle.IsReady());
}

// The flag chooses between ready at once and a full countdown. Being made ready this way raises
// onReady, unlike running out of time through ChangeDuration.
TEST_F(CooldownTimerTest, ConfigureStartsOrReadiesAndClampsTheDuration) {
  CooldownTimer timer;
  Count(timer);
  timer.Configure(3.5f, false);
  EXPECT_FLOAT_EQ(timer.remaining, 3.5f);
  timer.Configure(2, true);
  EXPECT_TRUE(timer.IsReady());
  EXPECT_EQ(ready, 1);
  timer.Configure(-1, false);
  EXPECT_EQ(timer.duration, 0);
  EXPECT_TRUE(timer.IsReady());
  EXPECT_FLOAT_EQ(timer.GetReadyRatio(), 1) << "no 0/0";
}

// The text has one decimal at most, and a zero decimal is dropped. A timer with 0.04 seconds left
// still shows "0s", while one at 0 or below shows nothing.
TEST_F(CooldownTimerTest, ToStringShowsTheRemainingSeconds) {
  struct Case {
    float remaining;
    const char* text;
  } cases[] = {{2.5f, "2.5s"}, {12, "12s"}, {0.04f, "0s"}, {0, ""}, {-1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remaining);
    CooldownTimer timer(20);
    timer.remaining = c.remaining;
    EXPECT_EQ(timer.ToString(), c.text);
  }
}

// The kept text must be the formatted one for every value it is asked for, whatever came before:
// across each half tenth (where the shown digit changes), at the float neighbours of the half, and
// where the kept digit would no longer decide the text.
TEST_F(CooldownTimerTest, TheKeptTextIsTheFormattedTextOfEveryValue) {
  std::vector<float> values;
  for (int tenth = 0; tenth <= 1200; ++tenth) {
    float half = static_cast<float>(tenth / 10.0 + 0.05);
    // 12 floats back and then 24 forward covers the 12 values below the half, the half itself and
    // the 11 above it.
    for (int i = 0; i < 12; ++i) half = std::nextafter(half, 0.0f);
    for (int i = 0; i < 24; ++i, half = std::nextafter(half, 1e9f)) values.push_back(half);
    values.push_back(static_cast<float>(tenth / 10.0 + 0.05 + 1.2e-4));  // just past the margin
  }
  // Large values are where tenths stop existing: around 9999999 neighbouring floats are a whole
  // second apart.
  for (float v : {999.95f, 99999.94f, 99999.96f, 1e5f, 123456.75f, 9999999.0f, 1.2e7f, 3e38f, 1e-30f})
    values.push_back(v);
  // For infinity and NaN the test asks only that both texts agree.
  values.push_back(std::numeric_limits<float>::infinity());
  values.push_back(std::numeric_limits<float>::quiet_NaN());

  // The kept text depends on the value before, so each boundary is crossed from below and from
  // above.
  struct Order {
    const char* name;
    bool descending;
  } orders[] = {{"rising", false}, {"falling", true}};
  for (const Order& order : orders) {
    SCOPED_TRACE(order.name);
    CooldownTimer timer(1e9f);
    // One object serves the whole run. A new one per value would have no earlier text to keep and
    // would test nothing.
    CooldownText text;
    for (size_t i = 0; i < values.size(); ++i) {
      timer.remaining = values[order.descending ? values.size() - 1 - i : i];
      ASSERT_EQ(text.Of(timer), timer.ToString()) << "remaining " << timer.remaining;
    }
  }
}

TEST_F(CooldownTimerTest, TheKeptTextFollowsARunningTimerStepByStep) {
  struct Case {
    float duration, step;
  } cases[] = {{13, 0.02f}, {15, 1.0f / 32}, {2.5f, 0.05f}, {30, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    CooldownTimer timer(c.duration);
    CooldownText text;
    EXPECT_EQ(text.Of(timer), "") << "ready";
    // The second round starts from the empty text of a timer that ran out, so the kept text has to
    // jump back to the full time.
    for (int round = 0; round < 2; ++round) {  // and again after a restart
      timer.Restart();
      int changes = 0;
      // A copy, so the previous text is still there to compare after the next call.
      std::string last = text.Of(timer);
      while (!timer.IsReady()) {
        timer.Tick(c.step);
        const std::string& shown = text.Of(timer);
        ASSERT_EQ(shown, timer.ToString()) << "remaining " << timer.remaining;
        if (shown != last) ++changes;
        last = shown;
      }
      EXPECT_EQ(last, "");
      // Guards against a text that stays the same through the whole countdown.
      EXPECT_GT(changes, 1);
    }
  }
}

// Before the boot has finished, SetReady still sets the remaining time to 0 but leaves out the
// event.
TEST_F(CooldownTimerTest, SetReadyBeforeTheBootHasFinishedRaisesNothing) {
  GameConfig::Get().bootFinished = false;
  CooldownTimer timer(5);
  Count(timer);
  timer.Restart();
  timer.SetReady();
  EXPECT_EQ(timer.remaining, 0);
  EXPECT_EQ(ready, 0);
  // Set again inside the test, because the second half needs the event to be raised.
  GameConfig::Get().bootFinished = true;
  timer.SetReady();
  EXPECT_EQ(ready, 1) << "also on a timer already ready";
}

// The slots arrive as plain numbers with both callbacks unbound. The floats are compared exactly
// because these values have exact float forms.
TEST(SkillSlotDataTest, TheSkillBarsFourSlots) {
  const auto slots = SkillSlotData::SkillBar();
  struct Row {
    int step;
    float cooldown, active;
  } rows[] = {{20, 13, 2}, {21, 15, 3.5f}, {22, 20, 2.5f}, {23, 30, 5}};
  for (size_t i = 0; i < slots.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slots[i].unlockStepId, rows[i].step);
    EXPECT_EQ(slots[i].cooldown, rows[i].cooldown);
    EXPECT_EQ(slots[i].activeDuration, rows[i].active);
    EXPECT_FALSE(slots[i].onActivate);
    EXPECT_FALSE(slots[i].onDeactivate);
  }
}

}  // namespace
}  // namespace game

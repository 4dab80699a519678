/*
 * Checks that WaitCache hands out one shared wait object per duration and that sharing it does not
 * share progress. Waiter's coroutines take a wait from the cache, await it and write a label to
 * the world's journal, so the order and timing of labels show when each routine resumed. Frames
 * are stepped by hand, which makes the expected moments exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/WaitCache.h"

namespace game {
namespace {

class Waiter : public eng::Component {
  ENG_COMPONENT(Waiter)

 public:
  std::vector<std::string>* log = nullptr;
  // The label is taken by value because the coroutine reads it after the await, when the caller's
  // argument is gone. The wait is held by reference across the suspension, so it relies on the
  // cache keeping that object in place.
  eng::Task<> WaitThenMark(float seconds, std::string label) {
    const eng::Wait& wait = WaitCache::Instance().WaitSeconds(seconds);
    co_await wait;
    log->push_back(label);
  }
  eng::Task<> EndOfFrameThenMark(std::string label) {
    const eng::Wait& wait = WaitCache::Instance().EndOfFrame();
    co_await wait;
    log->push_back(label);
  }
};

TEST(WaitCacheTest, OneObjectPerExactDuration) {
  eng::TestWorld world;
  WaitCache& cache = WaitCache::Instance();
  const eng::Wait& half = cache.WaitSeconds(0.5f);
  EXPECT_EQ(&cache.WaitSeconds(0.5f), &half);
  // Keys are compared as exact floats without rounding, so even this close a duration gets its own
  // entry and the count becomes 2.
  EXPECT_NE(&cache.WaitSeconds(0.50001f), &half);
  EXPECT_EQ(cache.Count(), 2u);
  EXPECT_DOUBLE_EQ(half.Request().seconds, 0.5);
  EXPECT_EQ(half.Request().kind, eng::WaitKind::kScaledSeconds);
  // NaN is no key: it is logged and waits no time.
  EXPECT_EQ(&cache.WaitSeconds(std::nanf("")), &cache.WaitSeconds(0.0f));
  EXPECT_TRUE(world.log().Contains("NaN"));
  EXPECT_EQ(&cache.EndOfFrame(), &cache.EndOfFrame());
}

TEST(WaitCacheTest, TwoRoutinesShareOneWaitEachWaitingItsFullTime) {
  eng::TestWorld world;
  auto& log = world.journal();
  auto& w = world.Spawn("w").AddComponent<Waiter>();
  w.log = &log;
  constexpr double kStep = 1.0 / 32;  // exact in binary
  world->Tasks().Start(&w, w.WaitThenMark(0.5f, "first"));
  world.RunFrames(8, kStep);  // 0.25 s
  world->Tasks().Start(&w, w.WaitThenMark(0.5f, "second"));
  EXPECT_EQ(WaitCache::Instance().Count(), 1u);
  // 15 frames have run, 15/32 = 0.46875 s, so the first routine is still one frame short.
  world.RunFrames(7, kStep);
  EXPECT_TRUE(log.empty());
  world.RunFrames(1, kStep);  // 0.5 s after the first await
  EXPECT_THAT(log, testing::ElementsAre("first"));
  world.RunFrames(7, kStep);
  EXPECT_THAT(log, testing::ElementsAre("first"));
  // The second routine started at frame 8 and needs 16 frames of its own, so it ends at frame 24,
  // not together with the first.
  world.RunFrames(1, kStep);
  EXPECT_THAT(log, testing::ElementsAre("first", "second"));
}

TEST(WaitCacheTest, GameTimeWaitsStandStillAtTimeScaleZero) {
  eng::TestWorld world;
  auto& log = world.journal();
  auto& w = world.Spawn("w").AddComponent<Waiter>();
  w.log = &log;
  world->Tasks().Start(&w, w.WaitThenMark(300.0f, "saved"));
  world->SetTimeScale(0);
  // 400 s pass, more than the 300 s asked for, but none of it counts as game time.
  world.RunFor(400, 0.25);
  EXPECT_TRUE(log.empty());
  world->SetTimeScale(1);
  world.RunFor(301, 0.25);  // frames under the maximum frame time
  EXPECT_THAT(log, testing::ElementsAre("saved"));
}

TEST(WaitCacheTest, TheEndOfFrameWaitEndsInTheSameFrame) {
  eng::TestWorld world;
  auto& log = world.journal();
  auto& w = world.Spawn("w").AddComponent<Waiter>();
  w.log = &log;
  world.RunFrames(1);
  world->Tasks().Start(&w, w.EndOfFrameThenMark("a"));
  world->Tasks().Start(&w, w.EndOfFrameThenMark("b"));
  // Starting the routines runs them no further than their await, so nothing is marked until the
  // next frame ends.
  EXPECT_TRUE(log.empty());
  world.RunFrames(1);
  EXPECT_THAT(log, testing::ElementsAre("a", "b"));
}

}  // namespace
}  // namespace game

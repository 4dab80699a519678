/*
 * Reads from a log which coroutines JCoroutineManager keeps running and in what order. Tickers
 * write their label on every frame, so clearing the log after the starts and running one frame
 * lists the survivors. The last test does the same for actions queued to run after a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/task/Waits.h"
#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"

using testing::ElementsAre;

namespace game {
namespace {

struct Recorder {
  std::vector<std::string> log;
  eng::Task<> Ticker(std::string label) {
    for (;;) {
      log.push_back(label);
      co_await eng::NextFrame();
    }
  }
  void Mark() { log.push_back("mark"); }
};

// Coroutines take their parameters by value; the recorder outlives the world.
eng::Task<> Tick(Recorder* r, std::string label) {
  // Never ends by itself, so a label missing from a frame means that the manager stopped its
  // coroutine.
  for (;;) {
    r->log.push_back(label);
    co_await eng::NextFrame();
  }
}

TEST(JCoroutineManagerTest, UnkeyedStartsRunSideBySideAndNoKeyedStartStopsThem) {
  Recorder r;
  eng::TestWorld world;
  auto* m = JCoroutineManager::Instance();
  m->StartCoroutine(Tick(&r, "a"));
  m->StartCoroutine(Tick(&r, "b"));
  // The key equals the label of an unkeyed ticker, but labels are not keys, so that ticker goes
  // on.
  m->StartCoroutineMono("a", Tick(&r, "keyed"));
  m->StartCoroutineMono(0, Tick(&r, "numbered"));
  r.log.clear();
  world.RunFrames(1);
  EXPECT_THAT(r.log, ElementsAre("a", "b", "keyed", "numbered"));
}

TEST(JCoroutineManagerTest, KeyedStartReplacesTheSameKindOnlyRealTimeStartsOverlap) {
  Recorder r;
  eng::TestWorld world;
  auto* m = JCoroutineManager::Instance();
  m->StartCoroutineMono("timer", Tick(&r, "timer1"));
  m->StartCoroutineMono("other", Tick(&r, "other"));
  m->StartCoroutineMono("timer", Tick(&r, "timer2"));
  m->StartCoroutineMono(5, Tick(&r, "n1"));
  m->StartCoroutineMono(5, Tick(&r, "n2"));
  r.log.clear();
  world.RunFrames(1);
  // A replacement joins at the end: timer2 runs after other, though its key was used first.
  EXPECT_THAT(r.log, ElementsAre("other", "timer2", "n2"));

  int calls = 0;
  m->StartCoroutineRealTime([&] { ++calls; }, 0.0f);
  m->StartCoroutineRealTime([&] { ++calls; }, 0.0f);
  m->StartCoroutineRealTime(nullptr, 0.0f);  // waits and does nothing
  EXPECT_EQ(calls, 0);
  // Scale 0 stops game time, yet both calls arrive.
  world->SetTimeScale(0);
  world.RunFrames(1);
  EXPECT_EQ(calls, 2);
}

// An owner whose bound method marks the recorder.
struct Owner : eng::Component {
  ENG_COMPONENT(Owner)

 public:
  Recorder* rec = nullptr;
  void Mark() { rec->Mark(); }
};

TEST(JCoroutineManagerTest, AfterFrameMergesEqualActionsAndReportsAdditionsDuringThePass) {
  Recorder r;
  eng::TestWorld world;
  auto& owner = world.Spawn("owner").AddComponent<Owner>();
  owner.rec = &r;
  auto* m = JCoroutineManager::Instance();
  m->AddOnEventAfterFrame(eng::Bind<&Owner::Mark>(&owner));
  // Same method on the same object: the two bindings compare equal and run once.
  m->AddOnEventAfterFrame(eng::Bind<&Owner::Mark>(&owner));
  world.RunFrames(1);
  EXPECT_THAT(r.log, ElementsAre("mark"));
  EXPECT_FALSE(world.log().Contains("차이 발생"));

  m->AddOnEventAfterFrame([&] {
    r.log.push_back("first");
    JCoroutineManager::Instance()->AddOnEventAfterFrame([&] { r.log.push_back("second"); });
  });
  world.RunFrames(1);
  // The pass began with one action and held two at its end.
  EXPECT_TRUE(world.log().Contains("--차이 발생 --1 , 2"));
  world.RunFrames(1);  // kept for the next frame, not dropped
  EXPECT_THAT(r.log, ElementsAre("mark", "first", "second"));
}

}  // namespace
}  // namespace game

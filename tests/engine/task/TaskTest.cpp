#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"
#include "engine/scene/World.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

// A host whose member coroutines record the frame on which each step runs.
class Host : public Component {
  ENG_COMPONENT(Host)

 public:
  std::vector<std::string> steps;

  std::string Frame() const { return std::to_string(world().Clock().frameCount()); }

  Task<> WaitThen(Wait wait, std::string label) {
    steps.push_back(label + ":begin@" + Frame());
    co_await wait;
    steps.push_back(label + ":end@" + Frame());
  }

  Task<int> Child(int value) {
    steps.push_back("child@" + Frame());
    co_await NextFrame();
    steps.push_back("child-resumed@" + Frame());
    co_return value * 2;
  }

  Task<> Parent() {
    steps.push_back("parent@" + Frame());
    const int doubled = co_await Child(21);
    steps.push_back("parent-got-" + std::to_string(doubled) + "@" + Frame());
  }

  Task<int> Instant(int v) { co_return v; }

  Task<> ManyChildren(int count) {
    long sum = 0;
    for (int i = 0; i < count; ++i) {
      const int v = co_await Instant(1);
      sum += v;
    }
    steps.push_back("sum=" + std::to_string(sum));
  }

  Task<> Forever(std::string label) {
    for (;;) {
      steps.push_back(label + "@" + Frame());
      co_await NextFrame();
    }
  }

  int counter = 0;
  // A temporary capturing lambda and a co_await in one full-expression (kept under the sanitizers).
  Task<> InlinePredicate() {
    co_await WaitUntil([this] { return ++counter >= 3; });
    steps.push_back("inline-done@" + Frame());
  }

  Task<> Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Task<> HidesOwnHost() {
    steps.push_back("before-hide");
    gameObject().SetActive(false);
    steps.push_back("after-hide");  // runs on: the task is reaped once it suspends
    co_await NextFrame();
    steps.push_back("never");
  }

  Task<> RestartsOwnKey(int generation) {
    steps.push_back("gen" + std::to_string(generation) + "@" + Frame());
    co_await NextFrame();
    if (generation < 3) world().Tasks().Start(this, RestartsOwnKey(generation + 1), TaskKey{std::string("hourly")});
    steps.push_back("gen" + std::to_string(generation) + "-done");
  }
};

struct TaskFixture : testing::Test {
  TestWorld world;
  Host* host = nullptr;
  void SetUp() override { host = &world.Spawn("host").AddComponent<Host>(); }
  TaskScheduler& tasks() { return world->Tasks(); }
};

TEST_F(TaskFixture, WaitKindsResumeOnPinnedFrames) {
  // 1/60 s frames; the task starts in frame 0 (before the first step).
  const struct {
    const char* label;
    Wait wait;
    int end_frame;
  } kCases[] = {
      {"next-frame", NextFrame(), 1},
      {"zero-seconds", WaitSeconds(0), 1},
      {"one-second", WaitSeconds(1.0), 60},
      {"real-half-second", WaitRealSeconds(0.5), 30},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    TestWorld w;
    auto& h = w.Spawn("h").AddComponent<Host>();
    w->Tasks().Start(&h, h.WaitThen(c.wait, "t"));
    w.RunFrames(c.end_frame - 1);
    EXPECT_THAT(h.steps, ElementsAre("t:begin@0"));
    w.RunFrames(1);
    EXPECT_THAT(h.steps, ElementsAre("t:begin@0", "t:end@" + std::to_string(c.end_frame)));
  }
}

TEST_F(TaskFixture, ScaledWaitsStandStillAtTimeScaleZeroRealWaitsDoNot) {
  tasks().Start(host, host->WaitThen(WaitSeconds(0.1), "scaled"));
  tasks().Start(host, host->WaitThen(WaitRealSeconds(0.1), "real"));
  world->SetTimeScale(0);
  world.RunFrames(30);
  EXPECT_THAT(host->steps, ElementsAre("scaled:begin@0", "real:begin@0", "real:end@6"));
  world->SetTimeScale(1);
  world.RunFrames(6);
  EXPECT_EQ(host->steps.back(), "scaled:end@36");
}

TEST_F(TaskFixture, UntilAndWhileAreFirstTestedNextFrame) {
  bool flag = true;
  auto is_set = [&flag] { return flag; };
  tasks().Start(host, host->WaitThen(WaitUntil(is_set), "until"));
  tasks().Start(host, host->WaitThen(WaitWhile(is_set), "while"));
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("until:begin@0", "while:begin@0", "until:end@1"));
  flag = false;
  world.RunFrames(1);
  EXPECT_EQ(host->steps.back(), "while:end@2");
}

TEST_F(TaskFixture, EndOfFrameResumesInTheSameFrameOrTheNextWhenYieldedThere) {
  struct EofHost : Host {
    Task<> Twice() {
      co_await WaitEndOfFrame();
      steps.push_back("eof1@" + Frame() + ":" + FramePhaseName(world().Phase()));
      co_await WaitEndOfFrame();
      steps.push_back("eof2@" + Frame());
    }
  };
  auto& h = world.Spawn("e").AddComponent<EofHost>();
  world.RunFrames(1);
  // Started between frames: its end-of-frame wait is served at the end of frame 1.
  tasks().Start(&h, h.Twice());
  world.RunFrames(2);
  EXPECT_THAT(h.steps, ElementsAre("eof1@2:end of frame", "eof2@3"));
}

TEST_F(TaskFixture, ChildRunsAtOnceAndParentContinuesInTheSameResumption) {
  tasks().Start(host, host->Parent());
  EXPECT_THAT(host->steps, ElementsAre("parent@0", "child@0"));
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("parent@0", "child@0", "child-resumed@1", "parent-got-42@1"));
}

TEST_F(TaskFixture, HundredThousandInstantChildrenDoNotGrowTheStack) {
  auto handle = tasks().Start(host, host->ManyChildren(100000));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_THAT(host->steps, ElementsAre("sum=100000"));
}

TEST_F(TaskFixture, KeyedStartReplacesTheRunningTaskOfThatKeyOnly) {
  tasks().Start(host, host->Forever("a1"), TaskKey{std::string("A")});
  tasks().Start(host, host->Forever("b"), TaskKey{7});
  world.RunFrames(1);
  tasks().Start(host, host->Forever("a2"), TaskKey{std::string("A")});
  tasks().Start(host, host->Forever("free1"));
  tasks().Start(host, host->Forever("free2"));  // plain starts overlap
  host->steps.clear();
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("b@2", "a2@2", "free1@2", "free2@2"));
  EXPECT_EQ(tasks().RunningCount(host), 4u);
}

TEST_F(TaskFixture, RestartingItsOwnKeyIsReapedAfterItSuspends) {
  tasks().Start(host, host->RestartsOwnKey(1), TaskKey{std::string("hourly")});
  world.RunFrames(4);
  EXPECT_THAT(host->steps, ElementsAre("gen1@0", "gen2@1", "gen1-done", "gen3@2", "gen2-done", "gen3-done"));
  EXPECT_EQ(tasks().RunningCount(host), 0u);
}

TEST_F(TaskFixture, CancellationByAncestorHideDestroyAndStopAll) {
  auto& parent = world.Spawn("parent");
  auto& child = world.Spawn("child", &parent);
  auto& h = child.AddComponent<Host>();
  tasks().Start(&h, h.Forever("x"));
  parent.SetActive(false);
  EXPECT_EQ(tasks().RunningCount(&h), 0u);
  parent.SetActive(true);  // showing again does not bring it back
  world.RunFrames(1);
  EXPECT_THAT(h.steps, ElementsAre("x@0"));

  tasks().Start(&h, h.Forever("y"));
  world->Destroy(&child);  // no resumption after the destroy call
  EXPECT_EQ(tasks().RunningCount(&h), 0u);
  EXPECT_EQ(h.steps.back(), "y@1");
  world.RunFrames(1);

  tasks().Start(host, host->Forever("p"));
  tasks().Start(host, host->Forever("q"));
  tasks().StopAll(host);
  EXPECT_EQ(tasks().RunningCount(host), 0u);
}

TEST_F(TaskFixture, DisablingOnlyTheComponentKeepsItsTasks) {
  tasks().Start(host, host->Forever("x"));
  host->SetEnabled(false);
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("x@0", "x@1"));
}

TEST_F(TaskFixture, StartOnInactiveHostGivesEmptyHandle) {
  host->gameObject().SetActive(false);
  auto h = tasks().Start(host, host->Forever("x"));
  EXPECT_TRUE(h.IsEmpty());
  EXPECT_TRUE(host->steps.empty());
  EXPECT_TRUE(world.log().Contains("not active"));
}

TEST_F(TaskFixture, StopByHandleAndStoppingAFinishedOneIsANoOp) {
  auto h = tasks().Start(host, host->Forever("x"));
  EXPECT_TRUE(h.IsRunning());
  tasks().Stop(h);
  EXPECT_FALSE(h.IsRunning());
  tasks().Stop(h);
  auto done = tasks().Start(host, host->WaitThen(NextFrame(), "w"));
  world.RunFrames(1);
  tasks().Stop(done);
  EXPECT_EQ(host->steps.back(), "w:end@1");
}

TEST_F(TaskFixture, HidingItsOwnHostStopsAfterTheCurrentResumption) {
  tasks().Start(host, host->HidesOwnHost());
  world.RunFrames(2);
  EXPECT_THAT(host->steps, ElementsAre("before-hide", "after-hide"));
}

TEST_F(TaskFixture, WaitForAnotherTask) {
  auto first = tasks().Start(host, host->WaitThen(WaitSeconds(0.05), "first"));
  struct Waiter : Host {
    Task<> Await(TaskHandle other) {
      co_await WaitFor(other);
      steps.push_back("after-first@" + Frame());
    }
  };
  auto& w = world.Spawn("w").AddComponent<Waiter>();
  tasks().Start(&w, w.Await(first));
  world.RunFrames(4);
  // "first" ends in frame 3's task phase; the waiter sees it there too, since it comes later.
  EXPECT_EQ(host->steps.back(), "first:end@3");
  EXPECT_THAT(w.steps, ElementsAre("after-first@3"));
}

TEST_F(TaskFixture, AThrowingTaskIsContainedAndLogged) {
  world.ExpectContainedExceptions(1);
  tasks().Start(host, host->Throws());
  tasks().Start(host, host->Forever("other"));
  world.RunFrames(2);
  EXPECT_TRUE(world.log().Contains("boom"));
  EXPECT_TRUE(world.log().Contains("host"));
  EXPECT_EQ(host->steps.back(), "other@2");
}

TEST_F(TaskFixture, SharedWaitObjectGivesEachTaskTheFullDuration) {
  const Wait half = WaitSeconds(0.5);
  tasks().Start(host, host->WaitThen(half, "a"));
  world.RunFrames(10);
  tasks().Start(host, host->WaitThen(half, "b"));
  world.RunFrames(40);
  EXPECT_THAT(host->steps, ElementsAre("a:begin@0", "b:begin@10", "a:end@30", "b:end@40"));
}

TEST_F(TaskFixture, InlineCapturingPredicateIsSafe) {
  tasks().Start(host, host->InlinePredicate());
  world.RunFrames(5);
  EXPECT_THAT(host->steps, ElementsAre("inline-done@3"));
}

TEST_F(TaskFixture, TasksEndingInOneFrameResumeInStartOrderWhateverTheirWaits) {
  // Between frame 59 (0.983 s) and frame 60 (1 s) every wait below ends; "late" ends earliest.
  bool flag = false;
  auto is_set = [&flag] { return flag; };
  tasks().Start(host, host->WaitThen(WaitSeconds(0.995), "early"));
  tasks().Start(host, host->WaitThen(WaitRealSeconds(0.985), "real"));
  tasks().Start(host, host->WaitThen(WaitUntil(is_set), "until"));
  world.RunFrames(30);
  tasks().Start(host, host->WaitThen(WaitSeconds(0.49), "late"));
  world.RunFrames(29);
  flag = true;
  host->steps.clear();
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("early:end@60", "real:end@60", "until:end@60", "late:end@60"));
}

TEST_F(TaskFixture, ConditionsAreTestedEveryFrameBesideSleepingTasks) {
  // A condition that turns true while the other tasks sleep is seen in that frame's task phase,
  // after one test per frame; a task waiting for a sleeping one goes on when that one is stopped.
  int tests = 0;
  auto third_test = [&tests] { return ++tests >= 3; };
  auto sleeper = tasks().Start(host, host->WaitThen(WaitSeconds(100), "sleeper"));
  tasks().Start(host, host->WaitThen(WaitUntil(third_test), "until"));
  tasks().Start(host, host->WaitThen(WaitFor(sleeper), "after-sleeper"));
  world.RunFrames(2);
  EXPECT_EQ(tests, 2);
  world.RunFrames(1);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(host->steps.back(), "until:end@3");
  tasks().Stop(sleeper);
  world.RunFrames(1);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(host->steps.back(), "after-sleeper:end@4");
}

TEST_F(TaskFixture, ATimedWaitFiledInAFrameIsFirstTestedInTheNext) {
  // Started from a frame update with no time to wait: it still waits for the next frame.
  struct Starter : Host {
    bool started = false;
    void Update() override {
      if (started) return;
      started = true;
      world().Tasks().Start(this, WaitThen(WaitSeconds(0), "zero"));
    }
  };
  auto& h = world.Spawn("starter").AddComponent<Starter>();
  world.RunFrames(1);
  EXPECT_THAT(h.steps, ElementsAre("zero:begin@1"));
  world.RunFrames(1);
  EXPECT_THAT(h.steps, ElementsAre("zero:begin@1", "zero:end@2"));
}

TEST_F(TaskFixture, StoppedSleepersNeverResumeAndLeaveTheOtherTimersOnTime) {
  // Far more stopped sleepers than live tasks: their timers are dropped, the live ones kept.
  std::vector<TaskHandle> stopped;
  for (int i = 0; i < 200; ++i) stopped.push_back(tasks().Start(host, host->WaitThen(WaitSeconds(0.1), "gone")));
  for (const auto& h : stopped) tasks().Stop(h);
  world.RunFrames(1);
  host->steps.clear();
  const struct {
    const char* label;
    double seconds;
    int end_frame;
  } kCases[] = {{"a", 0.5, 31}, {"b", 0.25, 16}, {"c", 1.0, 61}, {"d", 0.05, 4}};
  for (const auto& c : kCases) tasks().Start(host, host->WaitThen(WaitSeconds(c.seconds), c.label));
  world.RunFrames(70);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    EXPECT_THAT(host->steps, testing::Contains(std::string(c.label) + ":end@" + std::to_string(c.end_frame)));
  }
  EXPECT_THAT(host->steps, testing::Not(testing::Contains(testing::HasSubstr("gone"))));
  EXPECT_EQ(tasks().RunningCount(), 0u);
}

TEST_F(TaskFixture, AHostHiddenByABuildStopsItsSleepingTasksInTheNextTaskPhase) {
  // A build changes the active flags and applies them at its end, where nothing is stopped: the task
  // phase finds the hidden host, also when an earlier task of that same phase ran the build.
  struct Builder : Host {
    Task<> BuildNextFrame(std::string path) {
      co_await NextFrame();
      world().LoadTemplate(path);
      steps.push_back("built@" + Frame());
    }
  };
  const struct {
    const char* label;
    bool from_a_task;
  } kCases[] = {{"between frames", false}, {"in an earlier task", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    TestWorld w;
    auto& builder = w.Spawn("builder").AddComponent<Builder>();
    auto& victim_object = w.Spawn("victim");
    auto& victim = victim_object.AddComponent<Host>();
    w->RegisterTemplate("Hider", [&victim_object](SceneObject&) { victim_object.SetActive(false); });
    if (c.from_a_task) w->Tasks().Start(&builder, builder.BuildNextFrame("Hider"));
    w->Tasks().Start(&victim, victim.WaitThen(WaitSeconds(100), "sleeper"));
    w->Tasks().Start(&victim, victim.WaitThen(WaitEndOfFrame(), "end-of-frame"));
    w.RunFrames(1);
    if (!c.from_a_task) {
      EXPECT_THAT(victim.steps, ElementsAre("sleeper:begin@0", "end-of-frame:begin@0", "end-of-frame:end@1"));
      victim.steps.clear();
      w->Tasks().Start(&victim, victim.WaitThen(WaitEndOfFrame(), "end-of-frame"));
      w->LoadTemplate("Hider");
      w.RunFrames(1);
    } else {
      EXPECT_THAT(builder.steps, ElementsAre("built@1"));
    }
    EXPECT_FALSE(victim_object.activeInHierarchy());
    EXPECT_EQ(w->Tasks().RunningCount(&victim), 0u);
    EXPECT_THAT(victim.steps, testing::Not(testing::Contains(testing::HasSubstr(":end"))));
  }
}

TEST_F(TaskFixture, HandlesReadEmptyFromTheTaskPhaseAfterTheirTasksEnded) {
  // Ended tasks are let go at the end of a task phase, many at once among live ones; the live ones
  // keep their places and their order.
  std::vector<TaskHandle> ended;
  std::vector<TaskHandle> live;
  for (int i = 0; i < 100; ++i) {
    ended.push_back(tasks().Start(host, host->WaitThen(i % 2 == 0 ? NextFrame() : WaitSeconds(100), "e")));
    if (i % 10 == 0) live.push_back(tasks().Start(host, host->Forever("live" + std::to_string(i / 10))));
  }
  for (size_t i = 1; i < ended.size(); i += 2) tasks().Stop(ended[i]);
  EXPECT_FALSE(ended[1].IsEmpty());  // stopped, kept until the phase lets it go
  EXPECT_FALSE(ended[1].IsRunning());
  world.RunFrames(1);  // the rest finish in this phase
  for (size_t i = 0; i < ended.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "task=" << i);
    EXPECT_TRUE(ended[i].IsEmpty());
  }
  host->steps.clear();
  world.RunFrames(1);
  EXPECT_THAT(host->steps, ElementsAre("live0@2", "live1@2", "live2@2", "live3@2", "live4@2", "live5@2",
                                       "live6@2", "live7@2", "live8@2", "live9@2"));
  EXPECT_EQ(tasks().RunningCount(), live.size());
  tasks().Stop(live[3]);
  EXPECT_EQ(tasks().RunningCount(), live.size() - 1);
}

TEST(TaskShutdownTest, WorldShutdownStopsTasksAndFreesFrames) {
  std::vector<std::string>* steps = nullptr;
  {
    TestWorld world;
    auto& h = world.Spawn("h").AddComponent<Host>();
    world->Tasks().Start(&h, h.Forever("x"));
    world->Tasks().StartDetached(h.Forever("detached"));
    steps = &h.steps;
    world.RunFrames(2);
    EXPECT_EQ(world->Tasks().RunningCount(), 2u);
  }  // TestWorld checks that nothing leaked
  (void)steps;
}

// A world that outlives its thread's exit handlers, as one held by a static does at the process's
// exit, still stops its tasks and frees their frames into the thread's task memory.
TEST(TaskShutdownTest, AWorldOutlivingItsThreadsExitHandlersStopsItsTasks) {
  std::thread([] {
    // Made before the thread's first task, so destroyed after the task memory's exit handler.
    thread_local std::unique_ptr<TestWorld> world;
    world = std::make_unique<TestWorld>();
    auto& h = world->Spawn("h").AddComponent<Host>();
    for (int i = 0; i < 200; ++i) (*world)->Tasks().Start(&h, h.Forever(std::to_string(i)));
    world->RunFrames(2);
    EXPECT_EQ((*world)->Tasks().RunningCount(), 200u);
  }).join();
}

TEST_F(TaskFixture, AStoppedTaskIsNeverResumedWhenItsFrameIsReused) {
  // Frames of one coroutine share a size, so the next start reuses the stopped one's freed memory.
  auto first = tasks().Start(host, host->Forever("old"));
  tasks().Stop(first);
  auto second = tasks().Start(host, host->Forever("new"));
  world.RunFrames(2);
  EXPECT_THAT(host->steps, ElementsAre("old@0", "new@0", "new@1", "new@2"));
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
}

TEST_F(TaskFixture, ManyLiveTasksEachKeepTheirOwnFrame) {
  // More tasks alive at once than one run of pooled blocks holds: none may share memory.
  constexpr int kTasks = 300;
  for (int i = 0; i < kTasks; ++i) tasks().Start(host, host->WaitThen(NextFrame(), std::to_string(i)));
  world.RunFrames(1);
  ASSERT_EQ(host->steps.size(), 2u * kTasks);
  for (int i = 0; i < kTasks; ++i) {
    SCOPED_TRACE(testing::Message() << "task=" << i);
    EXPECT_EQ(host->steps[static_cast<size_t>(i)], std::to_string(i) + ":begin@0");
    EXPECT_EQ(host->steps[static_cast<size_t>(kTasks + i)], std::to_string(i) + ":end@1");
  }
}

}  // namespace
}  // namespace eng

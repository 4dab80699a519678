/*
 * Checks guide quest steps: their progress text, their calls to the tutorial panel and box, and
 * the guides, coroutines that point at an element and wait for a press, a delay or a frame.
 * GuidedStep writes a journal as its guide advances, and a mark inside each guide's frame writes
 * "freed" when the frame is destroyed, so tests can see both progress and cleanup. PointingBox
 * stands for the tutorial box and lets a test make the press. The guide tests check that a waiting
 * guide is resumed once at most and that its frame goes when nothing can resume it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JCore_UI.h"
#include "game/data/tutorial/TutorialViews.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;

namespace game {
namespace {

using fakes::FixtureStep;

// The red tag surrounds the progress number alone and disappears at the target. Progress past the
// target is shown as it is, "(4/3)", and still counts as done.
TEST(GuideQuestStepTest, ProgressTextIsRedUntilTheTargetIsReached) {
  std::vector<std::string> journal;
  FixtureStep step("가이드 퀘스트 4", 3, ItemAmount(ItemCodes::Dia, 500, false), "광물을 파괴 하세요",
                   &journal);
  const struct {
    int32_t progress;
    bool done;
    const char* text;
  } kCases[] = {
      {0, false, "(<color=#CC4C4C>0</color>/3)"},
      {1, false, "(<color=#CC4C4C>1</color>/3)"},
      {3, true, "(3/3)"},
      {4, true, "(4/3)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.progress);
    step.progress = c.progress;
    EXPECT_EQ(step.IsDone(), c.done);
    EXPECT_EQ(step.GetProgressText(), c.text);
  }
  EXPECT_EQ(step.GetTargetText(), "3");
  EXPECT_EQ(step.GetReward(), ItemAmount(ItemCodes::Dia, 500, false));
  EXPECT_EQ(step.title, "가이드 퀘스트 4");
}

class FakePanel : public ITutorialPanel, public eng::Lifetime {
 public:
  void UpdateUI() override { calls.push_back("UpdateUI"); }
  void ShowGuidePointer(bool show) override { calls.push_back(show ? "pointer on" : "pointer off"); }
  std::vector<std::string> calls;
};

class FakeBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(FakeBox)

 public:
  bool Forced() const override { return forced; }
  void SetForced(bool f) override { forced = f; }
  bool forced = false;
};

TEST(GuideQuestStepTest, StepsReachThePanelAndTheBoxOnceTheyExist) {
  eng::TestWorld world;
  std::vector<std::string> journal;
  FixtureStep step("가이드 퀘스트 1", 1, ItemAmount(ItemCodes::Coin, 10, false), "x", &journal);
  // Nothing there yet: the calls go nowhere.
  step.UpdateUI();
  step.SetForced(true);
  EXPECT_EQ(step.TutorialView(), nullptr);

  FakePanel panel;
  // The panel itself is the owner given with the link, through its Lifetime base.
  TutorialViews::SetPanel(&panel, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&panel)));
  auto& ui = world.Spawn("JCore_UI").AddComponent<JCore_UI>();
  auto& box = world.Spawn("JTutorialBox").AddComponent<FakeBox>();
  ui.JTutorialBox = &box;
  EXPECT_EQ(step.TutorialView(), &panel);
  step.UpdateUI();
  // A single entry, so the UpdateUI made before the panel existed was dropped and not kept for
  // later.
  EXPECT_THAT(panel.calls, ElementsAre("UpdateUI"));
  step.SetForced(true);
  EXPECT_TRUE(box.forced);
  EXPECT_EQ(TutorialViews::Box(), &box);
  step.SetForced(false);
  EXPECT_FALSE(box.forced);
  // The panel is a local of this test, so the shared link is cleared before it goes out of scope.
  TutorialViews::SetPanel(nullptr, {});
}

// A step whose guide points at two elements with a delay and a frame between, for the guide tests.
class PointingBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(PointingBox)

 public:
  bool Forced() const override { return false; }
  void SetForced(bool) override {}
  // A missing target drops the press, as the tutorial box does.
  void PointAt(eng::SceneObject* target, eng::Action on_press, ArrowDirection) override {
    pointed = target;
    press = target ? std::move(on_press) : eng::Action();
  }
  void Press() {
    // Runs a copy, because the action can resume a guide that calls PointAt, which assigns press
    // while it is still running. Press does not clear the member, so a finished guide's action can
    // be pressed again.
    const eng::Action action = press;
    action();
  }
  eng::SceneObject* pointed = nullptr;
  eng::Action press;
};

class GuidedStep : public GuideQuestStep {
 public:
  GuidedStep() : GuideQuestStep("가이드 퀘스트 9", 1, ItemAmount(ItemCodes::Coin, 10, false)) {}
  // The guides' frames write into this step's journal as they go: they go before the journal does.
  ~GuidedStep() override { StopGuides(); }
  void Begin() override {}
  void End() override {}
  int32_t GetProgress() const override { return 0; }
  std::string GetDescription() const override { return "x"; }
  using GuideQuestStep::StartGuide;

  // Writes when the guide's frame goes.
  struct FrameMark {
    std::vector<std::string>* journal;
    ~FrameMark() { journal->push_back("freed"); }
  };

  Guide RunGuide() override {
    // A local of a coroutine lives in its frame, so this writes "freed" both when the guide runs
    // to its end and when its frame is destroyed at a wait.
    FrameMark mark{&journal};
    journal.push_back("start");
    co_await PointAt(first);
    journal.push_back("first pressed");
    co_await Delay(0.5f);
    journal.push_back("delay over");
    // Inner's own mark goes when Inner finishes, so "freed" is written before "inner over".
    co_await Inner();
    journal.push_back("inner over");
    co_await PointAt(second);
    journal.push_back("second pressed");
  }
  // A guide awaited by another: runs as part of it.
  Guide Inner() {
    FrameMark mark{&journal};
    co_await NextFrame();
    journal.push_back("next frame");
  }
  // Two guides made from this wait at the very same co_await, which the test of two waits in one
  // frame needs. It has no mark, so it writes just "frame".
  Guide WaitFrame() {
    co_await NextFrame();
    journal.push_back("frame");
  }

  eng::SceneObject* first = nullptr;
  eng::SceneObject* second = nullptr;
  std::vector<std::string> journal;
};

// A plain struct, so a test can also build a new one for each of its cases. step is declared last
// and destroyed first, so its guides end while the box and the world still exist.
struct GuideWorld {
  GuideWorld() {
    auto& ui = world.Spawn("JCore_UI").AddComponent<JCore_UI>();
    box = &world.Spawn("JTutorialBox").AddComponent<PointingBox>();
    ui.JTutorialBox = box;
    step->first = &world.Spawn("First");
    step->second = &world.Spawn("Second");
    world.Step();
  }
  eng::TestWorld world;
  PointingBox* box = nullptr;
  std::unique_ptr<GuidedStep> step = std::make_unique<GuidedStep>();
};

struct GuideTest : testing::Test, GuideWorld {};

TEST_F(GuideTest, PressesResumeAtOnceAndWaitsTakeGameTime) {
  step->ShowGuide();
  EXPECT_THAT(step->journal, ElementsAre("start"));
  EXPECT_EQ(box->pointed, step->first);
  box->Press();
  EXPECT_THAT(step->journal, ElementsAre("start", "first pressed")) << "within the press";
  // The delay is 0.5 s of game time: 0.3 s here, nothing during the second at time scale 0, then
  // another 0.3 s, which completes it.
  world.RunFor(0.3);
  world->SetTimeScale(0);
  world.RunFor(1.0);
  EXPECT_EQ(step->journal.size(), 2u) << "game time stood still";
  world->SetTimeScale(1);
  world.RunFor(0.3);
  EXPECT_THAT(step->journal, ElementsAre("start", "first pressed", "delay over", "next frame", "freed", "inner over"));
  EXPECT_EQ(box->pointed, step->second);
  EXPECT_EQ(step->RunningGuides(), 1u);
  box->Press();
  EXPECT_EQ(step->journal.back(), "freed");
  EXPECT_EQ(step->RunningGuides(), 0u);
  // The box still holds the old action, and the frame it once resumed is gone, so it must do
  // nothing.
  box->Press();
  EXPECT_EQ(step->journal.back(), "freed") << "a press of a finished guide does nothing";
}

// Each case takes away something a wait depends on. Without a target or a box the guide ends at
// its first wait, after "start". With the task manager off the press still works, but the delay
// after it cannot be scheduled, which leaves two entries before "freed".
TEST(GuideEndTest, AGuideEndsWhereNothingCanResumeIt) {
  struct Case {
    const char* name;
    std::function<void(GuideWorld&)> arrange;
    std::function<void(GuideWorld&)> act;
    size_t journal_size;  // entries before "freed"
  };
  const Case cases[] = {
      {"a missing target", [](GuideWorld& t) { t.step->first = nullptr; }, [](GuideWorld&) {}, 1},
      {"no box", [](GuideWorld& t) { t.world->DestroyImmediate(t.box); }, [](GuideWorld&) {}, 1},
      {"the task manager off",
       [](GuideWorld&) { JCoroutineManager::Instance()->SetEnabled(false); },
       [](GuideWorld& t) { t.box->Press(); }, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuideWorld t;
    c.arrange(t);
    t.step->ShowGuide();
    c.act(t);
    ASSERT_EQ(t.step->journal.size(), c.journal_size + 1);
    EXPECT_EQ(t.step->journal.back(), "freed");
    EXPECT_EQ(t.step->RunningGuides(), 0u);
    // Turns the manager on again for the cases that follow.
    JCoroutineManager::Instance()->SetEnabled(true);
  }
}

TEST_F(GuideTest, StoppedOrDestroyedStepsAreNeverResumed) {
  // Waiting for a press, and waiting for a delay.
  step->ShowGuide();
  step->StopGuides();
  EXPECT_THAT(step->journal, ElementsAre("start", "freed"));
  // The box kept the press of the stopped guide; pressing it must not touch the freed frame.
  box->Press();
  EXPECT_EQ(step->journal.size(), 2u);

  step->journal.clear();
  step->ShowGuide();
  box->Press();
  step->StopGuides();
  // Runs well past the 0.5 s delay that was pending when the guide was stopped.
  world.RunFor(1.0);
  EXPECT_THAT(step->journal, ElementsAre("start", "first pressed", "freed"));

  // The step itself is gone, its press still held by the box.
  step->journal.clear();
  step->ShowGuide();
  std::vector<std::string> journal;
  step->journal.swap(journal);
  step.reset();
  // The action was tied to the step, so pressing it after the step is gone runs nothing.
  box->Press();
  world.RunFor(1.0);
  EXPECT_TRUE(box->press.IsEmpty()) << "the press dies with its step";
}

TEST_F(GuideTest, AnEarlierWaitsCallbackResumesNothing) {
  step->ShowGuide();
  const eng::Action first_press = box->press;
  first_press();
  // 0.6 s covers the delay and the frame after it, so the guide now waits for its second press.
  world.RunFor(0.6);
  ASSERT_EQ(box->pointed, step->second);
  // The same guide is waiting again, but this callback belongs to a wait that is over and must not
  // stand in for the second press.
  first_press();
  EXPECT_EQ(step->journal.back(), "inner over") << "still waiting for the second press";
  box->Press();
  EXPECT_EQ(step->journal.back(), "freed");
}

TEST_F(GuideTest, AGuideWhosePressWasReplacedEnds) {
  // Each showing points the box anew: the earlier guide's press is dropped, so it can never go on.
  for (int shown = 0; shown < 4; ++shown) step->ShowGuide();
  // Showing 2 makes guide 1 unreachable, and it is freed as showing 3 starts; guide 2 goes the
  // same way at showing 4. Guide 3 is over but its frame is still there, so one guide runs and two
  // are freed.
  EXPECT_EQ(step->RunningGuides(), 1u);
  EXPECT_EQ(std::count(step->journal.begin(), step->journal.end(), "freed"), 2)
      << "the guides over are freed at the next start";
  box->Press();
  EXPECT_EQ(std::count(step->journal.begin(), step->journal.end(), "first pressed"), 1);
  // Frees the last two frames, the finished guide 3 and guide 4 in its delay.
  step->StopGuides();
  EXPECT_EQ(std::count(step->journal.begin(), step->journal.end(), "freed"), 4);
}

TEST_F(GuideTest, TwoWaitsOfOnePlaceInOneFrameGoOnOnce) {
  step->StartGuide(step->WaitFrame());
  step->StartGuide(step->WaitFrame());
  EXPECT_EQ(step->RunningGuides(), 1u) << "the after-frame queue refused the second";
  // The first guide goes on after this frame and ends. The refused one has already ended, so
  // "frame" is written once.
  world.Step();
  EXPECT_THAT(step->journal, ElementsAre("frame"));
  EXPECT_EQ(step->RunningGuides(), 0u);
}

}  // namespace
}  // namespace game

// Controls, callbacks and dead targets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/LifecycleProbe.h"
#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

// Checks what each control does to a running tween's value, state and callbacks, and what happens
// when its target dies. Watched starts a tween that writes value_ and counts writes in sets_,
// while holder_ is its target and so decides how long it may live. A test runs some frames, calls
// a control or destroys something, then runs more frames to show that nothing further happens or
// that play resumes. The journal gives the order of callbacks and the frame of each.
class TweenControlTest : public TweenFixture {
 protected:
  // value_ from 0 to 10 over 1 s, linear, every callback noted. The value lives outside the target
  // so that it can be read after the target is gone.
  Tween Watched(bool auto_kill = true) {
    // From 0, each 0.1 s frame adds 1, so value_ reads as the number of frames played. The target
    // is passed separately from the getter and setter and is not itself written.
    return tweens_
        .To([this] { return value_; },
            [this](float v) {
              value_ = v;
              ++sets_;
            },
            10, 1, &holder_)
        .SetEase(Ease::kLinear)
        .SetAutoKill(auto_kill)
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"))
        .OnRewind(Note("rewind"))
        .OnStepComplete(Note("step"));
  }
  float value_ = 0;
  // Reveals a write even when it leaves value_ unchanged, which comparing values would miss.
  int sets_ = 0;
};

TEST_F(TweenControlTest, KillStopsWhereItStandsAndCompletingKillJumpsToTheEnd) {
  Tween a = Watched();
  Frames(3);
  a.Kill();
  Frames(3);
  EXPECT_FLOAT_EQ(value_, 3);
  EXPECT_FALSE(a.IsActive());
  EXPECT_THAT(journal(), ElementsAre("kill@3"));

  journal().clear();
  Tween b = Watched();
  Frames(3);
  // b started at 3, where a was left. Killing with true writes the end value and reports
  // completion before the kill, both in frame 9, without a step callback.
  b.Kill(true);
  EXPECT_EQ(value_, 10.0f);
  EXPECT_THAT(journal(), ElementsAre("complete@9", "kill@9"));
  b.Kill();  // a killed tween ignores everything
  b.Restart();
  Frames(2);
  EXPECT_THAT(journal(), ElementsAre("complete@9", "kill@9"));
}

TEST_F(TweenControlTest, CompleteSetsTheEndAndAutoKillDecidesWhatFollows) {
  Tween killed = Watched(true);
  Frames(2);
  killed.Complete();
  EXPECT_EQ(value_, 10.0f);
  EXPECT_FALSE(killed.IsActive());
  EXPECT_THAT(journal(), ElementsAre("complete@2", "kill@2"));

  journal().clear();
  value_ = 0;
  Tween kept = Watched(false);
  Frames(2);
  kept.Complete();
  // A second Complete on a tween kept alive at its end must not report again.
  kept.Complete();  // once only
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FALSE(kept.IsPlaying());
  EXPECT_THAT(journal(), ElementsAre("complete@4"));
}

TEST_F(TweenControlTest, RewindGoesBackToTheStartAndPauses) {
  value_ = 2;
  Tween t = Watched();
  Frames(4);
  // Returns to 2, the start value read when the tween first played, not to 0. The write happens
  // inside the call, before another frame runs.
  t.Rewind();
  EXPECT_EQ(value_, 2.0f);
  EXPECT_FALSE(t.IsPlaying());
  t.Rewind();  // already at the start: no second callback
  Frames(3);
  EXPECT_EQ(value_, 2.0f);
  EXPECT_THAT(journal(), ElementsAre("rewind@4"));
  t.Play();
  // Half of the way from 2 to 10 is 6. The three paused frames count for nothing.
  Frames(5);
  EXPECT_FLOAT_EQ(value_, 6);
}

TEST_F(TweenControlTest, RestartPlaysAgainFromTheFirstStartValue) {
  Tween t = Watched(false);
  Frames(10);
  EXPECT_THAT(journal(), ElementsAre("step@10", "complete@10"));
  // Were the start read again, the restarted tween would run from 100 down to 10.
  value_ = 100;  // the start value is not taken again
  t.Restart();
  EXPECT_EQ(value_, 0.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(value_, 5);
  Frames(5);
  EXPECT_THAT(journal(), ElementsAre("step@10", "complete@10", "step@20", "complete@20"));
}

TEST_F(TweenControlTest, RestartAppliesTheDelayAgainUnlessToldNot) {
  Tween t = Watched(false).SetDelay(0.5f);
  Frames(15);
  EXPECT_THAT(journal(), ElementsAre("step@15", "complete@15"));
  t.Restart();
  // These five frames are used up by the 0.5 s delay, so the value stays at its start.
  Frames(5);
  EXPECT_EQ(value_, 0.0f);
  // Without the delay, the next five frames play half of the tween. With it, value_ would still be
  // 0.
  t.Restart(false);
  Frames(5);
  EXPECT_FLOAT_EQ(value_, 5);
}

TEST_F(TweenControlTest, PlayBackwardsFromTheMiddleRunsBackToTheStart) {
  value_ = 1;
  Tween t = Watched(false);
  Frames(6);
  EXPECT_FLOAT_EQ(value_, 6.4f);
  t.PlayBackwards();
  EXPECT_TRUE(t.IsBackwards());
  // Backwards play lowers the elapsed time from 0.6 s to 0.3 s, giving 1 + 9 * 0.3 = 3.7.
  Frames(3);
  EXPECT_FLOAT_EQ(value_, 3.7f);
  EXPECT_NEAR(t.Elapsed(), 0.3f, 1e-6);
  Frames(3);
  EXPECT_EQ(value_, 1.0f);
  EXPECT_FALSE(t.IsPlaying());
  // Three idle frames show that the tween stopped at its start and reports the rewind once. They
  // also put the later completion at frame 25: 15 frames so far plus 10 forward.
  Frames(3);
  EXPECT_THAT(journal(), ElementsAre("rewind@12"));
  t.PlayForward();
  Frames(10);
  EXPECT_EQ(value_, 10.0f);
  EXPECT_THAT(journal(), ElementsAre("rewind@12", "step@25", "complete@25"));
}

TEST_F(TweenControlTest, PlayBackwardsAfterCompletionNeedsAutoKillOff) {
  Tween kept = Watched(false);
  Frames(10);
  kept.PlayBackwards();
  Frames(10);
  EXPECT_EQ(value_, 0.0f);
  // The way back reports one rewind on arrival, and neither a step nor a completion.
  EXPECT_THAT(journal(), ElementsAre("step@10", "complete@10", "rewind@20"));
}

TEST_F(TweenControlTest, PauseHoldsAndPlayResumes) {
  Tween t = Watched();
  Frames(2);
  t.Pause();
  Frames(5);
  EXPECT_FLOAT_EQ(value_, 2);
  t.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(value_, 4);
}

TEST_F(TweenControlTest, GotoJumpsWithoutInnerCallbacks) {
  Tween t = Watched();
  // No frame has run yet, so the start value must be taken during this call for 0.7 s to give 7.
  // The remaining 0.3 s then ends in frame 3.
  t.Goto(0.7f);
  EXPECT_FLOAT_EQ(value_, 7);
  EXPECT_THAT(journal(), IsEmpty());
  Frames(3);
  EXPECT_THAT(journal(), ElementsAre("step@3", "complete@3", "kill@3"));
}

TEST_F(TweenControlTest, KillingFromItsOwnCallbacksIsSafe) {
  // Declared before the tween is built because the callbacks capture the handle by reference and
  // need it assigned by the time they run.
  Tween t;
  int steps = 0;
  t = holder_.TweenValue(1, 0.2f)
          .SetLoops(kInfiniteLoops)
          .OnStepComplete([&] {
            if (++steps == 2) t.Kill();
          })
          .OnKill([&] {
            // The tween must already count as killed here, or this call would run the callback
            // again without end.
            t.Kill();  // again, from the kill callback
            journal().push_back("kill");
          });
  Frames(10);
  EXPECT_EQ(steps, 2);
  EXPECT_THAT(journal(), ElementsAre("kill"));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, RestartingFromTheCompleteCallbackSkipsAutoKill) {
  Tween t;
  int completions = 0;
  t = holder_.TweenValue(1, 0.2f).OnComplete([&] {
    // Each run takes two frames, so completions fall in frames 2, 4 and 6. The third does not
    // restart, and auto-kill then applies.
    if (++completions < 3) t.Restart();
  });
  Frames(10);
  EXPECT_EQ(completions, 3);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControlTest, ATargetDestroyedMidTweenIsDroppedWithNoCallback) {
  Tween t = Watched();
  Frames(3);
  const int sets = sets_;
  world_->Destroy(&object_);
  EXPECT_FALSE(t.IsActive());  // marked for destruction already counts
  Frames(20);
  EXPECT_EQ(sets_, sets);
  EXPECT_THAT(journal(), IsEmpty());
  // The system has let go of the tween too; it is not merely hidden behind an inactive handle.
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

TEST_F(TweenControlTest, ATargetDestroyedInTheSameFrameIsNotTouched) {
  Tween t = Watched();
  // A null journal keeps the probe's own steps out of the list that must stay empty.
  auto& killer = world_.Spawn("Killer").AddComponent<LifecycleProbe>(nullptr);
  killer.onStep = [this](LifecycleProbe&, const std::string& step) {
    if (step == "Update" && Frame() == 4) world_->Destroy(&object_);
  };
  Frames(3);
  // Taken after frame 3. The object is destroyed during Update in frame 4, so even one write later
  // in that frame would raise the count.
  const int sets = sets_;
  Frames(10);
  EXPECT_EQ(sets_, sets);
  EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(TweenControlTest, DestroyingTheTargetFromACallbackEndsItSilently) {
  holder_.TweenValue(1, 0.2f)
      .SetLoops(3)
      .OnStepComplete([this] {
        journal().push_back("step");
        // Destroyed at the end of the first of three loops: the other loops, the completion and
        // the kill must all stay silent.
        world_->Destroy(&object_);
      })
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Frames(10);
  EXPECT_THAT(journal(), ElementsAre("step"));
}

TEST_F(TweenControlTest, ControlsOnADeadTargetDoNothing) {
  Tween t = Watched(false);
  Frames(3);
  world_->Destroy(&object_);
  // Counted after the destruction, so any write by the three controls below would show. Rewind and
  // the completing calls normally write a start or end value at once.
  const int sets = sets_;
  t.Rewind();
  t.Complete();
  t.Kill(true);
  EXPECT_EQ(sets_, sets);
  EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(TweenControlTest, KillTweensOfATargetLeavesOthersRunning) {
  auto& other = world_.Spawn("Other").AddComponent<ValueHolder>();
  holder_.TweenValue(10, 1).OnKill(Note("a"));
  holder_.TweenScale(Vector3{2, 2, 2}, 1).OnKill(Note("b"));
  Tween kept = other.TweenValue(10, 1).SetEase(Ease::kLinear);
  Frames(2);
  // Tweens are matched by the target given when they were made, whichever field they drive.
  EXPECT_EQ(tweens_.CountTweensOf(&holder_), 2);
  EXPECT_EQ(tweens_.KillTweensOf(&holder_), 2);
  EXPECT_EQ(tweens_.CountTweensOf(&holder_), 0);
  EXPECT_THAT(journal(), ElementsAre("a@2", "b@2"));
  Frames(3);
  EXPECT_FLOAT_EQ(other.value, 5);
  EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweenControlTest, CallbacksBoundToADestroyedOwnerAreSkipped) {
  auto& listener = world_.Spawn("Listener").AddComponent<LifecycleProbe>(&journal(), "L");
  // The probe notes its own lifecycle steps when added; they are cleared so that they do not mix
  // with later ones.
  journal().clear();
  holder_.TweenValue(1, 0.3f).OnComplete(Bind<&LifecycleProbe::Start>(&listener));
  Frames(1);
  world_->Destroy(&listener.gameObject());
  // Destroy takes effect during a later frame, so Disable and Destroy are noted after this clear.
  // The tween would complete in frame 3.
  journal().clear();
  Frames(5);
  EXPECT_THAT(journal(), ElementsAre("L:Disable", "L:Destroy"));  // and no Start from the tween
}

TEST_F(TweenControlTest, AThrowingCallbackIsContained) {
  world_.ExpectContainedExceptions(1);
  holder_.TweenValue(1, 0.2f).OnComplete([this] { throw std::runtime_error("boom " + object_.name()); });
  // Still running when the other callback throws in frame 2. Reaching its exact end in frame 4
  // shows that the exception does not stop other tweens.
  Tween next = holder_.TweenScale(Vector3{3, 3, 3}, 0.4f);
  Frames(5);
  EXPECT_EQ(world_->ContainedExceptionCount(), 1);
  EXPECT_EQ(holder_.scale, (Vector3{3, 3, 3}));
}

TEST_F(TweenControlTest, EachKindOfTargetMarkedForDestructionDropsItsTween) {
  enum class Kind { kComponent, kObject, kTransform };
  const struct {
    const char* name;
    Kind target;
    bool destroy_component_alone;
  } kCases[] = {
      {"component, destroyed alone", Kind::kComponent, true},
      {"component, its object destroyed", Kind::kComponent, false},
      {"scene object", Kind::kObject, false},
      {"transform", Kind::kTransform, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SceneObject& o = world_.Spawn(c.name);
    ValueHolder& h = o.AddComponent<ValueHolder>();
    // The casts give the branches one common pointer type, which the conditional operator needs.
    const Object* target = c.target == Kind::kComponent ? static_cast<const Object*>(&h)
                           : c.target == Kind::kObject  ? static_cast<const Object*>(&o)
                                                        : static_cast<const Object*>(&o.transform());
    int sets = 0;
    // The setter refers to a local of this loop pass, so the tween must be dropped before the pass
    // ends.
    Tween t = tweens_.To([] { return 0.0f; }, [&sets](float) { ++sets; }, 10, 1, target);
    Frames(2);
    ASSERT_TRUE(t.IsActive());
    const int before = sets;
    if (c.destroy_component_alone) world_->Destroy(&h);
    else world_->Destroy(&o);
    EXPECT_FALSE(t.IsActive()) << "marked for destruction already counts";
    Frames(3);
    EXPECT_EQ(sets, before);
  }
  EXPECT_THAT(journal(), IsEmpty());
}

}  // namespace
}  // namespace eng

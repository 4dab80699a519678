// Sequences: timeline placement, the frames their callbacks fire on, nesting, loops and controls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

// Frames(n) without a length steps 0.1 s a frame, and Note("x") journals "x@n", where n is the
// number of frames run so far. The expected journals below therefore fix both the order of
// callbacks and the frame each one fires on.
class SequenceTest : public TweenFixture {
 protected:
  // Getter and setter keep a reference to value, so the float must outlive the tween. The linear
  // ease keeps expected values simple: halfway through the time is halfway through the distance.
  Tween Linear(float& value, float end, float duration) {
    return tweens_.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::kLinear);
  }
  // Back at 0 for each test, because googletest builds a new fixture object every time.
  float a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(SequenceTest, TimelineOfAppendInsertJoinIntervalAndCallbacks) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.3f))             // 0.00 - 0.30
      .AppendCallback(Note("after-a"))      // 0.30
      .Insert(0.25f, Linear(b_, 1, 0.25f))  // 0.25 - 0.50
      .Join(Linear(c_, 1, 0.2f))            // 0.25 - 0.45
      .AppendInterval(0.2f)                 // ends at 0.70
      .AppendCallback(Note("end"))          // 0.70
      .InsertCallback(0, Note("start"))
      .InsertCallback(0.45f, Note("mid"))
      .OnComplete(Note("complete"));
  EXPECT_NEAR(s.Duration(), 0.7f, 1e-6);

  // At 0.2 s the first tween has done 0.2 of its 0.3 s, while b and c only begin at 0.25 s.
  Frames(2);
  EXPECT_FLOAT_EQ(a_, 2.0f / 3);
  EXPECT_EQ(c_, 0.0f);  // not reached yet
  b_ = 0.5f;            // so b starts from here: its start is read when the sequence reaches it
  // At 0.3 s both later tweens are 0.05 s old. That is a fifth of b's time, taking it from 0.5 to
  // 0.6, and a quarter of c's.
  Frames(1);
  EXPECT_EQ(a_, 1.0f);
  EXPECT_FLOAT_EQ(b_, 0.6f);
  EXPECT_FLOAT_EQ(c_, 0.25f);
  Frames(6);
  EXPECT_EQ(b_, 1.0f);
  EXPECT_EQ(c_, 1.0f);
  // A callback fires on the first frame that reaches its time, so "mid" at 0.45 s waits for frame
  // 5. Position 0 fires with frame 1, not when the sequence is created.
  EXPECT_THAT(journal(), ElementsAre("start@1", "after-a@3", "mid@5", "end@7", "complete@7"));
  EXPECT_FALSE(s.IsActive());
}

// The inner sequence occupies 0.1 to 0.3 s of each 0.3 s loop, and Duration() counts both loops,
// hence 0.6. The inner callbacks fire again in the second loop.
TEST_F(SequenceTest, NestedSequencesAndLoopsOfTheWhole) {
  Sequence inner = tweens_.NewSequence();
  inner.AppendCallback(Note("in0")).Append(Linear(a_, 1, 0.2f)).AppendCallback(Note("in1"));
  Sequence outer = tweens_.NewSequence();
  outer.AppendInterval(0.1f)
      .Append(inner)
      .AppendCallback(Note("out"))
      .SetLoops(2)
      .OnStepComplete(Note("loop"))
      .OnComplete(Note("done"));
  EXPECT_TRUE(inner.IsNested());
  EXPECT_NEAR(outer.Duration(), 0.6f, 1e-6);
  Frames(2);
  EXPECT_FLOAT_EQ(a_, 0.5f);
  Frames(3);
  EXPECT_FLOAT_EQ(a_, 0.5f);  // the second loop started over
  Frames(3);
  EXPECT_EQ(a_, 1.0f);
  // Within one frame the order runs from the inside out: the inner callback, the outer one, the
  // step callback, then completion. The last loop reports its step too.
  EXPECT_THAT(journal(), ElementsAre("in0@1", "in1@3", "out@3", "loop@3", "in0@4", "in1@6", "out@6", "loop@6",
                                     "done@6"));
}

// After 0.4 s the timeline position runs backwards, so 0.5 s of play is position 0.3 and 0.7 s is
// position 0.1. That is why the callback at 0.1 fires on frames 1 and 7.
TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBackAndFireCallbacksOnTheWayBack) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.2f))
      .Append(Linear(b_, 1, 0.2f))
      .InsertCallback(0.1f, Note("cb"))
      .SetLoops(2, LoopType::kYoyo)
      .OnComplete(Note("complete"));
  Frames(4);
  EXPECT_EQ(a_, 1.0f);
  EXPECT_EQ(b_, 1.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(b_, 0.5f);
  Frames(2);
  EXPECT_EQ(b_, 0.0f);
  EXPECT_FLOAT_EQ(a_, 0.5f);
  Frames(3);
  EXPECT_EQ(a_, 0.0f);
  EXPECT_THAT(journal(), ElementsAre("cb@1", "cb@7", "complete@8"));
}

TEST_F(SequenceTest, KillingTheSequenceFromItsOwnCallbackStopsIt) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.2f))
      .AppendCallback([&s, this] {
        // Pushed directly, so this entry has no frame suffix.
        journal().push_back("kill it");
        s.Kill();
      })
      .AppendCallback(Note("never"))
      .Append(Linear(b_, 1, 0.2f))
      .OnKill(Note("killed"))
      .OnComplete(Note("never complete"));
  // The kill takes effect at once: even the next callback, due at the same instant, is skipped.
  // OnKill still runs, but OnComplete does not.
  Frames(5);
  EXPECT_THAT(journal(), ElementsAre("kill it", "killed@2"));
  EXPECT_EQ(b_, 0.0f);
}

// Unlike Kill(), losing a target does not run OnKill. The tween of a_, which is tied to no object,
// must stop as well, because a sequence does not go on with part of its members.
TEST_F(SequenceTest, AMemberTargetDestroyedDropsTheWholeSequenceSilently) {
  Sequence s = tweens_.NewSequence();
  s.Append(holder_.TweenValue(1, 0.2f))
      .Append(Linear(a_, 1, 0.2f))
      .AppendCallback(Note("callback"))
      .OnKill(Note("kill"))
      .OnComplete(Note("complete"));
  Frames(1);
  world_->Destroy(&object_);
  Frames(5);
  EXPECT_EQ(a_, 0.0f);
  EXPECT_THAT(journal(), IsEmpty());
  EXPECT_FALSE(s.IsActive());
}

// Members on shared targets: whichever target goes, the whole sequence goes with it.
TEST_F(SequenceTest, AnyMemberTargetDestroyedAmongSharedTargetsDropsTheSequence) {
  // The rows vary where the lost target sits: first, last, between others or repeated. In "hho"
  // with 'o' destroyed, the target belongs to a member that has not started by then.
  const struct {
    const char* members;  // the target of each member in order: h = the fixture's holder, o = another
    char destroyed;
  } kCases[] = {{"hho", 'o'}, {"hho", 'h'}, {"hoo", 'o'}, {"ohh", 'h'}, {"oho", 'h'}, {"hhoo", 'o'}};
  // Counts up across rows to give each pair of objects its own names.
  int n = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.members << ", " << c.destroyed << " destroyed");
    SceneObject& h = world_.Spawn("H" + std::to_string(n));
    SceneObject& o = world_.Spawn("O" + std::to_string(n++));
    ValueHolder& held_h = h.AddComponent<ValueHolder>();
    ValueHolder& held_o = o.AddComponent<ValueHolder>();
    Sequence s = tweens_.NewSequence();
    for (const char* m = c.members; *m; ++m) s.Append((*m == 'h' ? held_h : held_o).TweenValue(1, 0.2f));
    s.OnKill(Note("kill")).OnComplete(Note("complete"));
    Frames(1);
    world_->Destroy(c.destroyed == 'h' ? &h : &o);
    Frames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_THAT(journal(), IsEmpty());
  }
}

// Both members drive a_, and the second reads its start, 1, only when reached. Undoing them in
// forward order would leave a_ at 1 instead of 0. Auto-kill is off so that the finished sequence
// can still be rewound and replayed.
TEST_F(SequenceTest, RewindReturnsMembersToTheirStartsInReverseOrder) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.2f)).Append(Linear(a_, 3, 0.2f)).SetAutoKill(false).OnRewind(Note("rewind"));
  Frames(4);
  EXPECT_EQ(a_, 3.0f);
  s.Rewind();
  EXPECT_EQ(a_, 0.0f);  // the second member's start (1) first, then the first member's (0)
  EXPECT_THAT(journal(), ElementsAre("rewind@4"));
  // After 0.3 s of replay the second member is halfway from 1 to 3.
  s.Play();
  Frames(3);
  EXPECT_FLOAT_EQ(a_, 2.0f);
}

TEST_F(SequenceTest, CompleteSetsEveryEndButSkipsInnerCallbacks) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.2f))
      .AppendCallback(Note("inner"))
      .Append(Linear(b_, 2, 0.2f))
      .OnComplete(Note("complete"));
  Frames(1);
  // Called at 0.1 s, before b's tween has started, yet b still gets its end value. OnComplete runs
  // within the call, without a further frame.
  s.Complete();
  EXPECT_EQ(a_, 1.0f);
  EXPECT_EQ(b_, 2.0f);
  EXPECT_THAT(journal(), ElementsAre("complete@1"));
}

// The callback sits at 0.2 s. Play reaches it on frame 2, and again on frame 4 when one backward
// step goes from 0.3 to 0.2. Arriving back at 0 on frame 6 counts as a rewind.
TEST_F(SequenceTest, PlayBackwardsFromTheMiddle) {
  Sequence s = tweens_.NewSequence();
  s.Append(Linear(a_, 1, 0.2f))
      .AppendCallback(Note("cb"))
      .Append(Linear(b_, 1, 0.2f))
      .SetAutoKill(false)
      .OnRewind(Note("rewind"));
  Frames(3);
  EXPECT_FLOAT_EQ(b_, 0.5f);
  s.PlayBackwards();
  Frames(1);
  EXPECT_EQ(b_, 0.0f);
  EXPECT_EQ(a_, 1.0f);
  Frames(2);
  EXPECT_EQ(a_, 0.0f);
  EXPECT_THAT(journal(), ElementsAre("cb@2", "cb@4", "rewind@6"));
}

TEST_F(SequenceTest, AppendAfterAnInsertGoesAfterTheLongestPart) {
  // A box shakes, swells from 0.75 s, pops its slots when the shake ends, then shrinks back.
  Vector3 position{5, 5, 0};
  ShakeSettings shake;
  shake.duration = 1;
  shake.strength = {10, 10, 0};
  shake.vibrato = 20;
  Sequence s = tweens_.NewSequence();
  s.Append(tweens_.Shake([&] { return position; }, [&](Vector3 p) { position = p; }, shake))
      .Insert(0.75f, holder_.TweenScale({1.2f, 1.2f, 1.2f}, 0.2f))
      .AppendCallback(Note("pop"))
      .Append(holder_.TweenScale(Vector3::One(), 0.2f))
      .AppendCallback(Note("slide"))
      .OnComplete(Note("complete"));
  EXPECT_FLOAT_EQ(s.Duration(), 1.2f);
  Frames(15, 0.05);
  EXPECT_EQ(holder_.scale, Vector3::One());  // the swell starts now
  Frames(4, 0.05);
  EXPECT_EQ(holder_.scale, (Vector3{1.2f, 1.2f, 1.2f}));
  // Frame 20 is 1.0 s, the end of the shake, which must put the position back exactly where it
  // began.
  Frames(1, 0.05);
  EXPECT_EQ(position, (Vector3{5, 5, 0}));
  Frames(4, 0.05);
  EXPECT_EQ(holder_.scale, Vector3::One());
  EXPECT_THAT(journal(), ElementsAre("pop@20", "slide@24", "complete@24"));
}

// "hide 3" and "show 2" share the time 0.2 s, so only the order in which they were added can
// separate them.
TEST_F(SequenceTest, CallbacksAtOneInstantFireInTheOrderAdded) {
  Sequence s = tweens_.NewSequence();
  s.AppendCallback(Note("show 3"))
      .AppendInterval(0.2f)
      .AppendCallback(Note("hide 3"))
      .AppendCallback(Note("show 2"));
  Frames(3);
  EXPECT_THAT(journal(), ElementsAre("show 3@1", "hide 3@2", "show 2@2"));
}

TEST_F(SequenceTest, ItemsAreRefusedOnceItPlaysOrWhenAlreadyTaken) {
  Sequence first = tweens_.NewSequence();
  Tween member = Linear(a_, 1, 0.2f);
  first.Append(member);
  Sequence second = tweens_.NewSequence();
  second.Append(member);
  // The refused member adds no time, so the second sequence stays empty.
  EXPECT_NEAR(second.Duration(), 0, 1e-9);
  Frames(1);
  // One frame has run by now, which closes the sequence to new items: its duration stays at 0.2
  // and a warning text is logged.
  first.Append(Linear(b_, 1, 0.2f));
  EXPECT_NEAR(first.Duration(), 0.2f, 1e-6);
  EXPECT_EQ(world_.log().Count("tween: cannot append"), 1);
  EXPECT_EQ(world_.log().Count("a sequence cannot take items"), 1);
  // Has no effect on a member, so a_ still reaches 1 on the next frame.
  member.Kill();  // a member is driven by its sequence
  Frames(1);
  EXPECT_EQ(a_, 1.0f);
}

}  // namespace
}  // namespace eng

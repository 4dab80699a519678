// Timing, values, clocks and loops of single tweens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/LifecycleProbe.h"
#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;

namespace eng {
namespace {

// Checks the timing of single tweens on plain values: when the start is read, which value each
// frame gives, which clock is used and how loops follow one another. A test sets holder_ or a
// local variable, starts a tween with a getter, a setter and an end value, and advances the world
// by a chosen number of frames. The start is read when the tween first plays, so the order of
// assignments and Frames calls matters. Exact comparison is used where a tween must land on its
// end, and near comparison where rounding is allowed.
class TweenTimingTest : public TweenFixture {};

TEST_F(TweenTimingTest, FirstAdvanceIsTheNextFrameAndTheStartValueIsReadThen) {
  // Made inside frame 1's update: untouched in frame 1, first advanced by frame 2's delta.
  auto& probe = world_.Spawn("Maker").AddComponent<LifecycleProbe>(nullptr);
  probe.onStep = [this](LifecycleProbe&, const std::string& step) {
    // Restricted to frame 1, since Update runs again in the next frame and would start a second
    // tween.
    if (step == "Update" && Frame() == 1) holder_.TweenValue(10, 1).SetEase(Ease::kLinear);
  };
  holder_.value = 2;
  Frames(1);
  EXPECT_EQ(holder_.sets, 0);
  holder_.value = 5;  // the start is taken when the tween first plays, not when it is made
  Frames(1);
  // One frame of a 1 s tween from 5 to 10 gives 5.5. A start taken at creation would give 2.8.
  EXPECT_FLOAT_EQ(holder_.value, 5.5f);
}

TEST_F(TweenTimingTest, LandsExactlyOnTheEndValueWhateverTheEaseAndFrameLength) {
  // The cases mix curves that overshoot or bounce with frames that do not divide 0.7 s evenly, so
  // the last frame usually runs past the end.
  const struct {
    Ease ease;
    double frame;
  } kCases[] = {{Ease::kOutBack, 1.0 / 60},
                {Ease::kInOutElastic, 1.0 / 30},
                {Ease::kOutBounce, 0.07},
                {Ease::kInExpo, 0.3},
                {Ease::kUnset, 1.0 / 60}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " frame " << c.frame);
    // With 0.1 and 0.3, start plus change can round to something other than the end, so the exact
    // check below needs the end value itself to be written.
    holder_.value = 0.1f;
    Tween t = holder_.TweenValue(0.3f, 0.7f).SetEase(c.ease);
    // The cast drops the fraction and two spare frames make up for it: 0.7 / 0.3 gives 2, plus 2
    // is 4 frames or 1.2 s.
    Frames(static_cast<int>(0.7 / c.frame) + 2, c.frame);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(holder_.value, 0.3f);  // exact, not near
  }
}

TEST_F(TweenTimingTest, DefaultEaseIsOutQuad) {
  Tween unset = holder_.TweenValue(1, 1);
  float other = 0;
  // Setting kUnset explicitly has to act like setting no ease: out-quad at one half is 1 - 0.5^2 =
  // 0.75.
  tweens_.To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::kUnset);
  Frames(5);
  EXPECT_FLOAT_EQ(holder_.value, 0.75f);
  EXPECT_FLOAT_EQ(other, 0.75f);
}

TEST_F(TweenTimingTest, ACustomCurveIsUsedAsGiven) {
  // A curve that ends back at zero: the tween ends where the curve does, not at the end value.
  EaseFunction there_and_back = [](float t) { return 4 * t * (1 - t); };
  holder_.TweenValue(8, 1).SetEase(there_and_back);
  // At one half the curve gives 4 * 0.5 * 0.5 = 1, the full 8; at the end it gives 0.
  Frames(5);
  EXPECT_FLOAT_EQ(holder_.value, 8);
  Frames(5);
  EXPECT_EQ(holder_.value, 0.0f);
}

TEST_F(TweenTimingTest, CompletesOnTheFrameItsDurationIsReached) {
  Tween t = holder_.TweenValue(1, 0.5f).OnComplete(Note("complete"));
  Frames(4);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_NEAR(t.Elapsed(), 0.4f, 1e-6);
  // The sixth frame lies past the end and must not add a second completion.
  Frames(2);
  EXPECT_THAT(journal(), ElementsAre("complete@5"));
}

TEST_F(TweenTimingTest, UnscaledTweensFinishWhileTheTimeScaleIsZero) {
  world_->SetTimeScale(0);
  float scaled = 0;
  Tween real = holder_.TweenValue(10, 0.5f).SetUnscaled().OnComplete(Note("real"));
  Tween game =
      tweens_.To([&] { return scaled; }, [&](float v) { scaled = v; }, 10, 0.5f).OnComplete(Note("game"));
  Frames(10);
  EXPECT_EQ(holder_.value, 10.0f);
  EXPECT_THAT(journal(), ElementsAre("real@5"));
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_TRUE(game.IsPlaying());
  // Game time now passes at 0.2 s a frame, so 0.5 s is reached in the third frame, which is frame
  // 13. The ten frames at scale 0 added nothing.
  world_->SetTimeScale(2);
  Frames(3);
  EXPECT_THAT(journal(), ElementsAre("real@5", "game@13"));
}

TEST_F(TweenTimingTest, DelayPassesBeforeTheStartValueIsRead) {
  holder_.TweenValue(10, 1).SetEase(Ease::kLinear).SetDelay(0.3f);
  Frames(2);
  EXPECT_EQ(holder_.sets, 0);
  holder_.value = 4;
  Frames(2);  // 0.3 s of delay, then 0.1 s of the tween
  // 0.1 s of a 1 s tween from 4 to 10 gives 4.6.
  EXPECT_FLOAT_EQ(holder_.value, 4.6f);
}

TEST_F(TweenTimingTest, RelativeEndIsAnOffsetFromTheStart) {
  holder_.value = 3;
  holder_.TweenValue(2, 0.2f).SetRelative();
  Frames(2);
  EXPECT_EQ(holder_.value, 5.0f);
}

TEST_F(TweenTimingTest, VectorColourAndRotationTweens) {
  Vector2 v2;
  Color colour = Color::Red();
  Quaternion rotation;
  tweens_.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -8}, 0.4f).SetEase(Ease::kLinear);
  tweens_.To([&] { return colour; }, [&](Color c) { colour = c; }, Color::Blue(), 0.4f)
      .SetEase(Ease::kLinear);
  // Shares one variable with the tween above. It has to change alpha alone, or the red and blue
  // written by the other tween would be lost.
  tweens_.ToAlpha([&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 0.4f).SetEase(Ease::kLinear);
  tweens_.To([&] { return rotation; }, [&](Quaternion q) { rotation = q; }, Quaternion::Euler(0, 90, 0), 0.4f)
      .SetEase(Ease::kLinear);
  Frames(2);
  EXPECT_FLOAT_EQ(v2.x, 2);
  EXPECT_FLOAT_EQ(v2.y, -4);
  EXPECT_FLOAT_EQ(colour.r, 0.5f);
  EXPECT_FLOAT_EQ(colour.b, 0.5f);
  EXPECT_FLOAT_EQ(colour.a, 0.5f);  // the alpha tween runs alongside the colour tween
  // Compares by angle because a quaternion and its negative describe the same rotation.
  EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 45, 0)), 0, 1e-3);
  Frames(2);
  EXPECT_EQ(v2, (Vector2{4, -8}));
  EXPECT_EQ(colour, Color(0, 0, 1, 0));
  EXPECT_NEAR(Quaternion::Angle(rotation, Quaternion::Euler(0, 90, 0)), 0, 1e-3);
}

class TweenLoopsTest : public TweenFixture {};

TEST_F(TweenLoopsTest, RestartLoopsStartOverAndReportEachLoop) {
  Tween t = holder_.TweenValue(10, 1)
                .SetEase(Ease::kLinear)
                .SetLoops(2)
                .OnStepComplete(Note("step"))
                .OnComplete(Note("complete"));
  // Duration covers both loops by default; passing false gives a single loop.
  EXPECT_FLOAT_EQ(t.Duration(), 2);
  EXPECT_FLOAT_EQ(t.Duration(false), 1);
  Frames(15);
  EXPECT_FLOAT_EQ(holder_.value, 5);
  EXPECT_EQ(t.CompletedLoops(), 1);
  // 1.5 s have passed in all, of which 0.5 s belong to the current loop.
  EXPECT_NEAR(t.Elapsed(false), 0.5f, 1e-6);
  Frames(5);
  EXPECT_EQ(holder_.value, 10.0f);
  EXPECT_THAT(journal(), ElementsAre("step@10", "step@20", "complete@20"));
}

TEST_F(TweenLoopsTest, YoyoPlaysTheEasedCurveBackwardsOnTheWayBack) {
  // An even number of yoyo loops ends at the start value, an odd number at the end value.
  const struct {
    int loops;
    float end;
  } kCases[] = {{2, 0.0f}, {3, 10.0f}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops");
    holder_.value = 0;
    holder_.TweenValue(10, 1).SetEase(Ease::kInQuad).SetLoops(c.loops, LoopType::kYoyo);
    Frames(5);
    EXPECT_FLOAT_EQ(holder_.value, 2.5f);  // in-quad at 0.5
    Frames(8);
    // 0.3 s into the way back: the curve at 0.7, not a mirrored in-quad.
    EXPECT_FLOAT_EQ(holder_.value, 4.9f);
    Frames(20);
    EXPECT_EQ(holder_.value, c.end);
  }
}

TEST_F(TweenLoopsTest, IncrementalLoopsAddTheChangeEachLoop) {
  holder_.value = 1;
  // The change is fixed at 3 - 1 = 2, so the loops run 1 to 3, 3 to 5 and 5 to 7.
  holder_.TweenValue(3, 1).SetEase(Ease::kLinear).SetLoops(3, LoopType::kIncremental);
  Frames(15);
  EXPECT_FLOAT_EQ(holder_.value, 4);  // 1 + 2 + 2 * 0.5
  Frames(20);
  EXPECT_FLOAT_EQ(holder_.value, 7);
}

TEST_F(TweenLoopsTest, InfiniteLoopsNeverComplete) {
  int steps = 0;
  Tween t = holder_.TweenValue(1, 0.5f)
                .SetLoops(kInfiniteLoops, LoopType::kYoyo)
                .OnStepComplete([&] { ++steps; })
                .OnComplete(Note("complete"));
  EXPECT_TRUE(std::isinf(t.Duration()));
  // Must leave the tween playing and the journal without a completion.
  t.Complete();  // has no end to jump to
  Frames(1000);
  EXPECT_TRUE(t.IsPlaying());
  // 1000 frames of 0.1 s are 100 s, or 200 loops of 0.5 s.
  EXPECT_EQ(steps, 200);
  EXPECT_EQ(holder_.value, 0.0f);  // an even number of loops done: back at the start
  EXPECT_TRUE(journal().empty());
}

TEST_F(TweenLoopsTest, ABigFrameCrossesSeveralLoopsAndReportsEach) {
  std::vector<float> seen;
  holder_.TweenValue(10, 0.1f).SetLoops(3).OnStepComplete([&] { seen.push_back(holder_.value); });
  // One 0.5 s frame covers all three 0.1 s loops. The end value has to be written before each
  // callback, not once after the last, and the 0.2 s left over changes nothing.
  Frames(1, 0.5);
  EXPECT_THAT(seen, ElementsAre(10, 10, 10));  // each callback sees its loop's exact end value
  EXPECT_EQ(holder_.value, 10.0f);
}

}  // namespace
}  // namespace eng

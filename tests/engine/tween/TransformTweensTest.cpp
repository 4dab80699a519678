// Tweens of a Transform: moves, scale, rotation, jumps and shakes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

// Steps tweens of a Transform through a test world and compares the pose they leave with values
// worked out by hand. A test starts its tweens, advances time with Frames (0.1 s a frame unless a
// length is given), then reads position, scale or rotation back, often midway as well as at the
// end. Callbacks reach the journal through Note, which shows whether they ran and in which frame.
// Linear easing keeps midway values simple proportions.
class TransformTweensTest : public TweenFixture {
 protected:
  Transform& t_ = world_.Spawn("Box").transform();
};

TEST_F(TransformTweensTest, MovesScaleAndRotationReachTheirEnds) {
  SceneObject& parent = world_.Spawn("Parent");
  parent.transform().SetPosition({100, 0, 0});
  Transform& child = world_.Spawn("Child", &parent).transform();
  // The end is a world position. With the parent at x 100 the child goes from world 100 to 110, so
  // after 0.2 s of 0.4 s it stands at world 105 and local 5.
  DOMove(child, {110, 5, 0}, 0.4f).SetEase(Ease::kLinear);
  DOLocalMoveY(t_, -3, 0.4f).SetEase(Ease::kLinear);
  DOScale(t_, 2.0f, 0.4f).SetEase(Ease::kLinear);
  DOLocalRotate(child, {0, 0, 90}, 0.4f).SetEase(Ease::kLinear);
  Frames(2);
  EXPECT_NEAR(child.position().x, 105, 1e-4);
  EXPECT_NEAR(child.localPosition().x, 5, 1e-4);
  EXPECT_FLOAT_EQ(t_.localPosition().y, -1.5f);
  EXPECT_EQ(t_.localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_NEAR(child.localEulerAngles().z, 45, 1e-3);
  Frames(2);
  EXPECT_NEAR(Vector3::Distance(child.position(), {110, 5, 0}), 0, 1e-4);
  EXPECT_EQ(t_.localPosition(), (Vector3{0, -3, 0}));
  EXPECT_EQ(t_.localScale(), (Vector3{2, 2, 2}));
  EXPECT_NEAR(child.localEulerAngles().z, 90, 1e-3);
}

TEST_F(TransformTweensTest, OneAxisLeavesTheOthersToOtherCode) {
  DOMoveX(t_, 10, 0.4f).SetEase(Ease::kLinear);
  Frames(2);
  // Keeps the x the tween has reached. If later frames wrote a whole stored vector, y and z would
  // fall back to 0 and the last check would fail.
  t_.SetPosition({t_.position().x, 7, 1});  // something else moves y and z meanwhile
  Frames(2);
  EXPECT_EQ(t_.position(), (Vector3{10, 7, 1}));
}

TEST_F(TransformTweensTest, AJumpPeaksAtItsPowerHalfwayThroughEachHop) {
  t_.SetPosition({0, 1, 0});
  DOJump(t_, {10, 1, 0}, 5, 1, 1).SetEase(Ease::kLinear);
  Frames(5);
  EXPECT_FLOAT_EQ(t_.position().x, 5);
  EXPECT_FLOAT_EQ(t_.position().y, 6);  // straight path at y 1, plus the power
  Frames(5);
  EXPECT_EQ(t_.position(), (Vector3{10, 1, 0}));

  Transform& two = world_.Spawn("Two").transform();
  DOJump(two, {8, 0, 0}, 2, 2, 1).SetEase(Ease::kLinear);
  float top = 0;
  std::vector<float> ys;
  for (int i = 0; i < 20; ++i) {
    Frames(1, 0.05);
    // Two hops share one second. ys[i] is the height after (i + 1) * 0.05 s, so indexes 4 and 14
    // are 0.25 s and 0.75 s, the middle of each hop.
    ys.push_back(two.position().y);
    top = std::max(top, two.position().y);
  }
  EXPECT_FLOAT_EQ(ys[4], 2);    // top of the first hop at 0.25 s
  EXPECT_NEAR(ys[9], 0, 1e-6);  // down between hops at 0.5 s
  EXPECT_FLOAT_EQ(ys[14], 2);
  EXPECT_FLOAT_EQ(top, 2);
  EXPECT_EQ(two.position(), (Vector3{8, 0, 0}));
}

TEST_F(TransformTweensTest, AnEasedJumpStillPeaksAtItsPower) {
  DOJump(t_, {4, 0, 0}, 3, 1, 1);  // out-quad: the top comes early
  float top = 0;
  int top_frame = 0;
  for (int i = 1; i <= 100; ++i) {
    Frames(1, 0.01);
    if (t_.position().y > top) {
      top = t_.position().y;
      top_frame = i;
    }
  }
  EXPECT_NEAR(top, 3, 1e-3);
  // Frame 29 has eased progress 1 - 0.71^2 = 0.4959 and frame 30 has 0.51, so frame 29 lies nearer
  // one half.
  EXPECT_EQ(top_frame, 29);  // out-quad reaches one half at 1 - sqrt(0.5) = 0.293 s
}

TEST_F(TransformTweensTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  const struct {
    const char* name;
    Vector3 strength;
    ShakeRandomness mode;
  } kCases[] = {{"planar full", {10, 10, 0}, ShakeRandomness::kFull},
                {"planar harmonic", {10, 10, 0}, ShakeRandomness::kHarmonic},
                {"per axis", {2, 6, 1}, ShakeRandomness::kFull}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Vector3 home{3, 4, 5};
    t_.SetLocalPosition(home);
    const uint64_t game_draws = world_->Random().DrawCount();
    const uint64_t cosmetic_draws = world_->CosmeticRandom().DrawCount();
    Tween shake = DOShakePosition(t_, 1, c.strength, 20, 90, false, true, c.mode).OnComplete(Note(c.name));
    float farthest = 0;
    float late = 0;
    // 99 frames of 0.01 s stop just short of the 1 s duration, so each sample is taken while the
    // shake still runs.
    for (int i = 1; i <= 99; ++i) {
      Frames(1, 0.01);
      const Vector3 d = t_.localPosition() - home;
      EXPECT_LE(std::fabs(d.x), c.strength.x + 1e-4f);
      EXPECT_LE(std::fabs(d.y), c.strength.y + 1e-4f);
      // In the planar cases the z strength is 0, so z may stray by no more than the rounding
      // allowance.
      EXPECT_LE(std::fabs(d.z), c.strength.z + 1e-4f);
      farthest = std::max(farthest, d.Magnitude());
      if (i > 90) late = std::max(late, d.Magnitude());
    }
    EXPECT_GT(farthest, 0.5f * c.strength.y);        // it did shake
    // For {10, 10, 0} the magnitude is about 14.14, so frames 91 to 99 must stay under about 2.83.
    EXPECT_LT(late, 0.2f * c.strength.Magnitude());  // and faded out
    Frames(1, 0.01);
    EXPECT_EQ(t_.localPosition(), home);  // exactly
    EXPECT_FALSE(shake.IsActive());
    // Effects draw only from the cosmetic generator.
    EXPECT_EQ(world_->Random().DrawCount(), game_draws);
    EXPECT_GT(world_->CosmeticRandom().DrawCount(), cosmetic_draws);
  }
}

TEST_F(TransformTweensTest, ASnappingShakeKeepsWholeUnitsUntilItReturns) {
  // Starting between whole units shows that the position itself is rounded; rounding just the
  // offset would give values such as 3.25.
  t_.SetLocalPosition({0.25f, 0, 0});
  DOShakePosition(t_, 0.5f, 6.0f, 10, 90, true);
  for (int i = 0; i < 9; ++i) {
    Frames(1, 0.05);
    const Vector3 p = t_.localPosition();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  Frames(1, 0.05);
  EXPECT_EQ(t_.localPosition(), (Vector3{0.25f, 0, 0}));
}

TEST_F(TransformTweensTest, DestroyingTheObjectDropsItsTransformTweens) {
  Tween move = DOMove(t_, {5, 5, 5}, 1).OnKill(Note("kill")).OnComplete(Note("complete"));
  Frames(2);
  world_->Destroy(&t_.gameObject());
  // Twenty frames outlast the 0.8 s left, so a surviving tween would have completed and left a
  // note.
  Frames(20);
  EXPECT_FALSE(move.IsActive());
  EXPECT_THAT(journal(), IsEmpty());
}

TEST_F(TransformTweensTest, DOKillKillsEveryTweenOfTheTransform) {
  DOMove(t_, {5, 5, 5}, 1).OnKill(Note("move"));
  DOScale(t_, 3.0f, 1).OnKill(Note("scale"));
  Frames(1);
  // Passing true sends each tween to its end before it is killed, so the pose is final after one
  // frame. The result counts the tweens killed.
  EXPECT_EQ(DOKill(t_, true), 2);
  EXPECT_EQ(t_.position(), (Vector3{5, 5, 5}));
  EXPECT_EQ(t_.localScale(), (Vector3{3, 3, 3}));
  EXPECT_THAT(journal(), ElementsAre("move@1", "scale@1"));
}

}  // namespace
}  // namespace eng

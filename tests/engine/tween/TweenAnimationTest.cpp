// The tween animation component: editor-style settings, auto-play, closing animations played
// backwards, and builders for kinds on other components.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/engine/tween/TweenTestSupport.h"

using testing::ElementsAre;

namespace eng {
namespace {

// Drives the animation component through its public settings and checks the motion it produces.
// Make returns a component on an inactive object with shared defaults (0.5 s, linear, noted
// callbacks); a test fills in the end value and other options, and activating the object then
// builds the tween. Settings therefore have to be in place before SetActive(true). From there
// Frames moves time on, and the tests read the target's transform or values, the tween handle and
// the journal.
class TweenAnimationTest : public TweenFixture {
 protected:
  // Configured before the object is first active, as a template or scene would.
  TweenAnimation& Make(TweenAnimationKind kind, bool auto_kill = true) {
    SceneObject& o = world_.Spawn("Animated");
    // Deactivated before the component is added, so that it cannot start playing on default
    // settings while the lines below still fill them in.
    o.SetActive(false);
    auto& a = o.AddComponent<TweenAnimation>();
    a.animationType = kind;
    a.duration = 0.5f;
    a.easeType = Ease::kLinear;
    a.autoKill = auto_kill;
    a.onComplete = Note("complete");
    a.onRewind = Note("rewind");
    return a;
  }
};

TEST_F(TweenAnimationTest, AutoPlaysFromItsSettingsAndReadsItsDuration) {
  TweenAnimation& a = Make(TweenAnimationKind::kScale);
  a.scaleUniform = true;
  a.endValueFloat = 2;
  a.loops = 2;
  a.loopType = LoopType::kYoyo;
  // Read while the object is still inactive: 0.5 s times 2 loops is 1 s. Activation must not
  // change the answer.
  EXPECT_FLOAT_EQ(a.Duration(), 1.0f);
  a.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(a.Duration(), 1.0f);
  Frames(5);
  EXPECT_EQ(a.transform().localScale(), (Vector3{2, 2, 2}));
  Frames(5);
  EXPECT_EQ(a.transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_THAT(journal(), ElementsAre("complete@10"));
}

TEST_F(TweenAnimationTest, WithoutAutoPlayItWaitsForPlay) {
  TweenAnimation& a = Make(TweenAnimationKind::kLocalMove);
  a.endValueV3 = {0, 10, 0};
  a.autoPlay = false;
  a.delay = 0.2f;
  a.gameObject().SetActive(true);
  Frames(5);
  EXPECT_EQ(a.transform().localPosition(), Vector3::Zero());
  a.PlayForward();
  // 0.2 s of delay, then 0.2 s of the 0.5 s move: 10 * 0.4 = 4. Had the delay run out during the
  // five waiting frames, y would be 8.
  Frames(4);
  EXPECT_FLOAT_EQ(a.transform().localPosition().y, 4);
}

TEST_F(TweenAnimationTest, AClosingAnimationPlaysBackwardsToItsStart) {
  TweenAnimation& a = Make(TweenAnimationKind::kMove, false);
  a.endValueV3 = {0, 300, 0};
  a.isIndependentUpdate = true;
  a.gameObject().SetActive(true);
  Frames(5);
  EXPECT_THAT(journal(), ElementsAre("complete@5"));
  world_->SetTimeScale(0);  // a closing panel still animates on real time
  a.PlayBackwards();
  // Running back from 0.5 s to 0.3 s leaves 300 * 0.6 = 180. Scaled time would leave the panel at
  // 300.
  Frames(2);
  EXPECT_FLOAT_EQ(a.transform().position().y, 180);
  Frames(3);
  EXPECT_EQ(a.transform().position(), Vector3::Zero());
  EXPECT_THAT(journal(), ElementsAre("complete@5", "rewind@10"));
  a.Restart();
  Frames(5);
  EXPECT_EQ(a.transform().position(), (Vector3{0, 300, 0}));
}

TEST_F(TweenAnimationTest, RestartBuildsTheTweenAgainAfterAutoKill) {
  TweenAnimation& a = Make(TweenAnimationKind::kLocalMove);
  a.endValueV3 = {4, 0, 0};
  a.gameObject().SetActive(true);
  Frames(5);
  EXPECT_FALSE(a.tween().IsActive());
  // The tween was killed on completion, so this call and Rewind change nothing and add no "rewind"
  // to the journal.
  a.PlayBackwards();  // nothing left to play back
  a.Rewind();
  a.transform().SetLocalPosition({-4, 0, 0});
  a.Restart();
  // 0.3 s of 0.5 s from -4 to 4 gives -4 + 8 * 0.6 = 0.8. Replaying from the old start of 0 would
  // give 2.4.
  Frames(3);
  EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0.8f);  // the new tween starts from -4
  EXPECT_THAT(journal(), ElementsAre("complete@5"));
}

TEST_F(TweenAnimationTest, ADestroyedAnimationTakesItsTweenAlong) {
  TweenAnimation& a = Make(TweenAnimationKind::kMove);
  SceneObject& other = world_.Spawn("Other");
  a.targetObject = &other;
  a.endValueV3 = {1, 1, 1};
  a.gameObject().SetActive(true);
  Frames(2);
  // Removes just the component. The object being moved stays alive, so the tween ends because its
  // animation is gone, not because its target is. The five frames that follow would otherwise be
  // enough to finish the move.
  world_->Destroy(&a);
  Frames(5);
  EXPECT_NE(other.transform().position(), (Vector3{1, 1, 1}));
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

TEST_F(TweenAnimationTest, BuildersHandleKindsOnOtherComponents) {
  const int id = TweenAnimation::AddBuilder([](TweenAnimation& a, SceneObject& target) -> Tween {
    auto* holder = target.GetComponent<ValueHolder>();
    // An empty Tween means this builder does not handle the request.
    if (!holder || a.animationType != TweenAnimationKind::kFade) return Tween();
    // The lambdas hold a raw pointer to the holder. Passing the holder as the tween's target as
    // well drops the tween when the holder is destroyed, before the pointer can be used again.
    return TweenSystem::Of(a.world()).ToAlpha([holder] { return holder->color; },
                                              [holder](Color c) { holder->color = c; }, a.endValueFloat,
                                              a.duration, holder);
  });
  TweenAnimation& fade = Make(TweenAnimationKind::kFade);
  // Added before activation, because the builder looks the holder up when the tween is built.
  auto& holder = fade.gameObject().AddComponent<ValueHolder>();
  fade.endValueFloat = 0;
  fade.gameObject().SetActive(true);
  Frames(5);
  EXPECT_EQ(holder.color, Color(1, 1, 1, 0));

  TweenAnimation::RemoveBuilder(id);
  TweenAnimation& orphan = Make(TweenAnimationKind::kFade);
  orphan.gameObject().SetActive(true);
  EXPECT_FALSE(orphan.tween().IsActive());
  EXPECT_TRUE(world_.log().Contains("tween animation: cannot build Fade on Animated"));
}

TEST_F(TweenAnimationTest, ACopyBuildsATweenOfItsOwn) {
  TweenAnimation& a = Make(TweenAnimationKind::kLocalMove);
  a.endValueV3 = {0, 0, 8};
  a.gameObject().SetActive(true);
  // Copied while the source already has a live tween, so a handle copied along with the settings
  // would compare equal below. No frame has run yet, so both objects start from zero.
  SceneObject& copy = world_->Instantiate(a.gameObject());
  auto* b = copy.GetComponent<TweenAnimation>();
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->tween() == a.tween());
  Frames(5);
  EXPECT_EQ(copy.transform().localPosition(), (Vector3{0, 0, 8}));
  EXPECT_EQ(a.transform().localPosition(), (Vector3{0, 0, 8}));
}

}  // namespace
}  // namespace eng

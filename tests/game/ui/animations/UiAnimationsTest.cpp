/*
 * Drives the small UI animation components through a test world and compares the scale, position
 * and colour they leave behind. A test builds targets on a shared canvas, adds the component to a
 * hidden holder, sets its fields and then shows the holder, since creation reads those fields.
 * Frames are then run by hand, so a state can be checked in mid-animation as well as at its end.
 * Setting the time scale to 0 tells apart the components that run on real time, which carry on,
 * from those on game time, which stand still.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/ui/animations/Animation_MoveAndFade.h"
#include "game/ui/animations/UI_Animation_CenterBounce.h"
#include "game/ui/animations/UI_Animation_ClickSizeDown.h"
#include "game/ui/animations/UI_Animation_ScaleGrow.h"
#include "game/ui/animations/UI_Animation_SequentialOpen.h"
#include "game/ui/animations/UI_Animation_Slide.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 32;  // binary-exact frames

struct AnimationFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::SceneObject* root = nullptr;
  // The canvas has to exist before Rect or Holder is called, as both hang their boxes under it.
  void SetUp() override {
    root = &world.Spawn("Screen");
    content::MakeCanvas(*root, 0);
  }
  eng::RectTransform& Rect(const std::string& name, eng::Vector2 position = {}) {
    return eng::RectTransform::Of(content::Box(*root, name, {100, 100}, position));
  }
  // A hidden holder, so that fields are set before creation.
  eng::SceneObject& Holder() {
    eng::SceneObject& o = content::Box(*root, "Holder", {10, 10});
    o.SetActive(false);
    return o;
  }
  // Converts to whole frames of 1/32 s, so 0.25 s is 8 frames and 0.03125 s is a single one. Times
  // that are not multiples of 1/32 are rounded to the nearest frame.
  void Run(double seconds) { world.RunFrames(static_cast<int>(seconds * 32 + 0.5), kFrame); }
  static eng::Vector3 Scale(const eng::RectTransform& r) { return r.transform().localScale(); }
};

// Covers both directions, an interruption by hiding, and the two jumps without animation. Only y
// changes: B keeps its x of 50 throughout.
TEST_F(AnimationFixture, SlideComponentPlaysWhenShownAndRestoresWhenHidden) {
  eng::RectTransform& a = Rect("A", {0, 200});
  eng::RectTransform& b = Rect("B", {50, -300});
  eng::SceneObject& holder = Holder();
  auto& slide = holder.AddComponent<UI_Animation_Slide>();
  // The empty entry in the middle has to be skipped without ending the pass, so B behind it is
  // checked as well.
  slide.animationTargets = {&a, nullptr, &b};
  holder.SetActive(true);
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, -1920);
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -1920);
  Run(0.25);
  // Hidden halfway through the slide, the targets must snap to their own places; otherwise the
  // next show would take a halfway point for the resting place.
  holder.SetActive(false);
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, 200);
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -300);
  holder.SetActive(true);
  // The slide still finishes with game time stopped, as a menu shown over a paused game needs.
  world->SetTimeScale(0);
  Run(0.5);
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, 200);
  slide.PlayAnimation_Reverse();
  Run(0.5);
  EXPECT_FLOAT_EQ(a.anchoredPosition().y, -1920);
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -1920);
  slide.MoveInitPos();
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -300);
  slide.MovePlayPos();
  EXPECT_FLOAT_EQ(b.anchoredPosition().y, -1920);
  EXPECT_FLOAT_EQ(b.anchoredPosition().x, 50);
}

TEST_F(AnimationFixture, SlideWithoutTargetsWarnsAndNeverAnimates) {
  eng::SceneObject& holder = Holder();
  auto& slide = holder.AddComponent<UI_Animation_Slide>();
  holder.SetActive(true);
  EXPECT_TRUE(world.log().Contains(std::string(UI_Animation_Slide::kNoTargets) + "Holder"));
  // With no targets a play must do nothing, also after the warning at creation.
  slide.PlayAnimation();
  EXPECT_TRUE(slide.SlideTargets().empty());
}

// The minimum is an absolute scale, not a share of the resting one: A rests at 1.5 and B at 2, and
// both start at 0.7.
TEST_F(AnimationFixture, ScaleGrowPopsFromItsMinimumAndRestartsOnASecondPlay) {
  eng::RectTransform& a = Rect("A");
  eng::RectTransform& b = Rect("B");
  b.transform().SetLocalScale({2, 2, 2});
  eng::SceneObject& holder = Holder();
  auto& grow = holder.AddComponent<UI_Animation_ScaleGrow>();
  grow.targetRects = {&a, &b};
  grow.saveVectorList = {{1.5f, 1.5f, 1.5f}};  // b has none: its current scale is taken
  holder.SetActive(true);
  // The saved scales are taken over at creation and the public list is emptied, so writing to it
  // later is no way to change a resting scale.
  EXPECT_TRUE(grow.saveVectorList.empty());
  EXPECT_EQ(Scale(a), (eng::Vector3{0.7f, 0.7f, 0.7f}));
  world->SetTimeScale(0);
  Run(0.25);
  EXPECT_GT(Scale(a).x, 0.7f);
  grow.PlayAnimation();
  EXPECT_EQ(Scale(a), (eng::Vector3{0.7f, 0.7f, 0.7f})) << "the first pop is cut short";
  Run(0.5);
  EXPECT_EQ(Scale(a), (eng::Vector3{1.5f, 1.5f, 1.5f}));
  EXPECT_EQ(Scale(b), (eng::Vector3{2, 2, 2}));
  grow.SetMinScale();
  EXPECT_EQ(Scale(b), (eng::Vector3{0.7f, 0.7f, 0.7f}));
}

// Hiding ends the pop at the resting scale. The explicit stop and the further frames show that no
// leftover tween moves the target afterwards.
TEST_F(AnimationFixture, ScaleGrowHiddenMidPopIsBackAtRest) {
  eng::RectTransform& a = Rect("A");
  eng::SceneObject& holder = Holder();
  auto& grow = holder.AddComponent<UI_Animation_ScaleGrow>();
  grow.targetRects = {&a};
  grow.saveVectorList = {{1.2f, 1.2f, 1.2f}};
  holder.SetActive(true);
  Run(0.125);
  holder.SetActive(false);
  EXPECT_EQ(Scale(a), (eng::Vector3{1.2f, 1.2f, 1.2f}));
  grow.StopAnimation();
  Run(0.5);
  EXPECT_EQ(Scale(a), (eng::Vector3{1.2f, 1.2f, 1.2f}));
}

// One target faces three saved scales: the first belongs to it and the other two are reported and
// dropped. Both components are held to the same rule and the same message.
TEST_F(AnimationFixture, SavedScalesBeyondTheTargetsAreSkippedWithAnError) {
  struct Case {
    bool sequential;
  };
  for (const Case c : {Case{false}, Case{true}}) {
    SCOPED_TRACE(c.sequential);
    eng::RectTransform& a = Rect("A");
    eng::SceneObject& holder = Holder();
    const std::vector<eng::Vector3> saved = {{3, 3, 3}, {4, 4, 4}, {5, 5, 5}};
    if (c.sequential) {
      auto& open = holder.AddComponent<UI_Animation_SequentialOpen>();
      open.targetRects = {&a};
      open.saveVectorList = saved;
      // Needed only here, since this component does not play on being shown unless told to, while
      // the other one does.
      open.PlayOnEnable = true;
    } else {
      auto& grow = holder.AddComponent<UI_Animation_ScaleGrow>();
      grow.targetRects = {&a};
      grow.saveVectorList = saved;
    }
    holder.SetActive(true);
    EXPECT_TRUE(world.log().Contains(std::string(RestingScales::kExtraScales) + "Holder"));
    Run(0.5);
    EXPECT_EQ(Scale(a), (eng::Vector3{3, 3, 3}));
    world->Destroy(&holder);
    world->Destroy(&a.gameObject());
    world.Step();
    // Both cases log the same text for the same holder name, so an old entry would let the second
    // case pass without logging anything.
    world.log().Clear();
  }
}

// The pressed scale is a share of the original one: 2 * 0.8 = 1.6, not a fixed 0.8. Both moves run
// with game time stopped.
TEST_F(AnimationFixture, PressedButtonShrinksAndSpringsBack) {
  eng::Button& button = content::MakeButton(*root, "Button", "", {200, 100});
  button.transform().SetLocalScale({2, 2, 2});
  button.gameObject().SetActive(false);
  auto& shrink = button.gameObject().AddComponent<UI_Animation_ClickSizeDown>();
  // Records the scale while the button is at rest; taken during a press, the shrunken size would
  // become the original.
  shrink.FillFromLayout();
  EXPECT_EQ(shrink.originalScale, (eng::Vector3{2, 2, 2}));
  button.gameObject().SetActive(true);
  world->SetTimeScale(0);
  ASSERT_TRUE(ui.Press("Screen/Button"));
  world.Step(kFrame);
  Run(0.25);
  EXPECT_EQ(button.transform().localScale(), (eng::Vector3{1.6f, 1.6f, 1.6f}));
  ui.Release();
  world.Step(kFrame);
  Run(0.25);
  EXPECT_EQ(button.transform().localScale(), (eng::Vector3{2, 2, 2}));
}

// Only the component goes. The holder stays and is asked for it afterwards.
TEST_F(AnimationFixture, SizeDownWithoutAButtonRemovesItself) {
  eng::SceneObject& holder = Holder();
  holder.AddComponent<UI_Animation_ClickSizeDown>();
  holder.SetActive(true);
  world.Step();
  EXPECT_TRUE(world.log().Contains(std::string(UI_Animation_ClickSizeDown::kMissingButton) + "Holder"));
  EXPECT_EQ(holder.GetComponent<UI_Animation_ClickSizeDown>(), nullptr);
}

// Targets are paired with saved scales by index, and the unpaired fourth is left out of the
// sequence: it keeps its 0.5 and adds no time.
TEST_F(AnimationFixture, SequentialOpenPopsOneAfterAnotherAndReplaysTheSameSequence) {
  eng::RectTransform& a = Rect("A");
  eng::RectTransform& b = Rect("B");
  eng::RectTransform& c = Rect("C");
  eng::RectTransform& loose = Rect("Loose");
  loose.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  eng::SceneObject& holder = Holder();
  auto& open = holder.AddComponent<UI_Animation_SequentialOpen>();
  open.targetRects = {&a, &b, &c, &loose};  // the last has no resting scale
  open.saveVectorList = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  holder.SetActive(true);  // PlayOnEnable is off
  EXPECT_FALSE(open.IsPlaying());
  EXPECT_EQ(Scale(a), eng::Vector3::One());
  open.PlayAnimation();
  EXPECT_TRUE(open.IsPlaying());
  EXPECT_EQ(Scale(a), eng::Vector3::Zero());
  EXPECT_EQ(Scale(c), eng::Vector3::Zero());
  world->SetTimeScale(0);
  Run(0.25);
  EXPECT_EQ(Scale(a), eng::Vector3::One());
  EXPECT_EQ(Scale(b), eng::Vector3::Zero()) << "the second waits for the first";
  // 8 frames and 15 more make 23, or 0.71875 s, one frame short of the end at 0.75 s.
  Run(0.46875);
  EXPECT_TRUE(open.IsPlaying());
  Run(0.03125);
  EXPECT_FALSE(open.IsPlaying()) << "three pops of 0.25 s take 0.75 s";
  EXPECT_EQ(Scale(loose), (eng::Vector3{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Scale(b), (eng::Vector3{2, 2, 2}));
  EXPECT_EQ(Scale(c), (eng::Vector3{3, 3, 3}));
  const eng::Sequence first = open.BuiltSequence();
  open.PlayAnimation();
  EXPECT_TRUE(open.BuiltSequence() == first) << "a replay rewinds the sequence it built";
  EXPECT_EQ(Scale(a), eng::Vector3::Zero());
  Run(0.75);
  EXPECT_EQ(Scale(c), (eng::Vector3{3, 3, 3}));
  holder.SetActive(false);
  EXPECT_FALSE(open.BuiltSequence().IsActive()) << "hiding drops it";
}

// The meeting point is the midpoint of both starts, ((-100 + 300) / 2, (40 + 0) / 2) = (100, 20),
// reached after 0.15 s. The way back is over by 19 frames, about 0.317 s.
TEST_F(AnimationFixture, CenterBounceMeetsInTheMiddleOnGameTime) {
  eng::RectTransform& left = Rect("Left");
  eng::RectTransform& right = Rect("Right");
  left.transform().SetLocalPosition({-100, 40, 5});
  right.transform().SetLocalPosition({300, 0, 5});
  eng::SceneObject& holder = Holder();
  auto& bounce = holder.AddComponent<UI_Animation_CenterBounce>();
  bounce.target1 = &left;
  bounce.target2 = &right;
  holder.SetActive(true);
  bounce.PlayAnimation();
  world->SetTimeScale(0);
  Run(1);
  EXPECT_EQ(left.transform().localPosition(), (eng::Vector3{-100, 40, 5})) << "stands still at time scale 0";
  world->SetTimeScale(1);
  world.RunFrames(9, 1.0 / 60);  // 0.15 s
  EXPECT_NEAR(left.transform().localPosition().x, 100, 0.01);
  EXPECT_NEAR(left.transform().localPosition().y, 20, 0.01);
  EXPECT_NEAR(right.transform().localPosition().x, 100, 0.01);
  // If the second play were accepted, it would take this spot as the right target's start and the
  // target would not return to 300.
  right.transform().SetLocalPosition({0, 0, 0});
  bounce.PlayAnimation();  // ignored while playing
  world.RunFrames(10, 1.0 / 60);
  EXPECT_FALSE(bounce.IsPlaying());
  // The starts are restored in x and y, but z ends at 0 although both targets began at 5.
  EXPECT_EQ(left.transform().localPosition(), (eng::Vector3{-100, 40, 0}));
  EXPECT_EQ(right.transform().localPosition(), (eng::Vector3{300, 0, 0}));

  bounce.PlayAnimation();
  world.RunFrames(5, 1.0 / 60);
  // Hidden after about 0.083 s, on the way in: the target goes back to its start at once and the
  // later frames leave it there.
  holder.SetActive(false);
  EXPECT_FALSE(bounce.IsPlaying());
  EXPECT_EQ(left.transform().localPosition(), (eng::Vector3{-100, 40, 0}));
  world.RunFrames(30, 1.0 / 60);
  EXPECT_EQ(left.transform().localPosition(), (eng::Vector3{-100, 40, 0}));
}

TEST_F(AnimationFixture, CenterBounceWithATargetMissingStaysOff) {
  eng::RectTransform& left = Rect("Left", {-100, 0});
  eng::SceneObject& holder = Holder();
  auto& bounce = holder.AddComponent<UI_Animation_CenterBounce>();
  bounce.target1 = &left;
  holder.SetActive(true);
  EXPECT_TRUE(world.log().Contains(std::string(UI_Animation_CenterBounce::kMissingTarget) + "Holder"));
  bounce.PlayAnimation();
  EXPECT_FALSE(bounce.IsPlaying());
}

// The move takes the first 0.5 s and the fade is still under way when it ends. By 1 s the image is
// back at its starting place with its full colour, ready for another play.
TEST_F(AnimationFixture, MoveAndFadeFliesOnGameTimeAndComesBack) {
  eng::Image& image = content::Picture(*root, "Coin", {50, 50}, {0, 0});
  image.SetColor({1, 0.5f, 0.25f, 1});
  eng::RectTransform& goal = Rect("Goal", {400, 800});
  eng::SceneObject& holder = Holder();
  auto& fly = holder.AddComponent<Animation_MoveAndFade>();
  fly.image = &image;
  fly.targetPosition = &goal;
  int completed = 0;
  fly.playComplete = [&] { ++completed; };
  holder.SetActive(true);
  fly.PlayAnimation();
  // The callback fires at the start of the flight, so it must not be used to wait for the image to
  // arrive.
  EXPECT_EQ(completed, 1) << "told as the move starts";
  world->SetTimeScale(0);
  Run(2);
  EXPECT_EQ(eng::RectTransform::Of(image.gameObject()).anchoredPosition(), (eng::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(image.color().a, 1);
  world->SetTimeScale(1);
  Run(0.5);
  EXPECT_EQ(eng::RectTransform::Of(image.gameObject()).anchoredPosition(), (eng::Vector2{400, 800}));
  EXPECT_GT(image.color().a, 0);
  EXPECT_LT(image.color().a, 1);
  Run(0.5);
  EXPECT_EQ(image.color(), (eng::Color{1, 0.5f, 0.25f, 1}));
  EXPECT_EQ(image.transform().localPosition(), eng::Vector3::Zero());
}

}  // namespace
}  // namespace game

/*
 * Runs UI tweens in a simulated world and checks the values they leave on rects, images and canvas
 * groups. The fixture builds a 1080 by 1920 screen with one canvas, and the tests put widgets
 * under it and start tweens directly or through a TweenAnimation. Time advances when a test steps
 * the world with RunFor or RunFrames, so values can be checked partway through a tween as well as
 * after its end.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
namespace {

struct UiTweenFixture : testing::Test {
  TestWorld world;
  SceneObject* canvas = nullptr;
  void SetUp() override {
    world->SetResolution(1080, 1920, true);
    canvas = &world.Spawn("Canvas");
    RectTransform::Of(*canvas);
    canvas->AddComponent<Canvas>();
  }
  SceneObject& Child(const std::string& name) {
    auto& o = world.Spawn(name, canvas);
    auto& rt = RectTransform::Of(o);
    rt.SetSizeDelta({400, 200});
    return o;
  }
};

TEST_F(UiTweenFixture, SlideFromTheBottomOfTheScreenFinishesAtTimeScaleZero) {
  auto& panel = Child("Panel");
  auto& rt = RectTransform::Of(panel);
  rt.SetAnchoredPosition({0, -1920});
  // Linear ease makes the halfway value computable: 0.25 s of 0.5 s leaves y at -960. Unscaled
  // time lets the tween advance although the time scale is set to 0 on the next line.
  DOAnchorPos(rt, {0, 0}, 0.5f).SetUnscaled(true).SetEase(Ease::kLinear);
  world->SetTimeScale(0);
  EXPECT_FLOAT_EQ(rt.anchoredPosition().y, -1920.0f);  // nothing moves before the next frame
  world.RunFor(0.25, 0.05);
  EXPECT_NEAR(rt.anchoredPosition().y, -960.0f, 1.0f);
  world.RunFor(0.3, 0.05);
  EXPECT_EQ(rt.anchoredPosition(), Vector2(0, 0));
}

TEST_F(UiTweenFixture, FadesColoursAndFillsEndExactly) {
  auto& o = Child("Bar");
  auto& img = o.AddComponent<Image>();
  auto& group = canvas->AddComponent<CanvasGroup>();
  DOFade(img, 0.0f, 0.2f);
  DOFade(group, 0.25f, 0.2f);
  DOFillAmount(img, 0.75f, 0.2f);
  // Writes the same colour as the image fade above but lasts twice as long, so its red is what
  // remains; both end at alpha 0.
  DOColor(img, Color(1, 0, 0, 0), 0.4f);
  world.RunFor(0.5, 0.05);
  EXPECT_EQ(img.color(), Color(1, 0, 0, 0));
  EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 0.75f);
}

TEST_F(UiTweenFixture, DestroyedWidgetDropsItsTweenWithoutCallbacks) {
  auto& o = Child("Gone");
  auto& img = o.AddComponent<Image>();
  int calls = 0;
  // Both callbacks raise one counter, so a count of 0 shows that neither was called.
  DOFade(img, 0.0f, 1.0f).OnComplete([&calls] { ++calls; }).OnKill([&calls] { ++calls; });
  world.RunFrames(2);
  world->Destroy(&o);
  world.RunFor(1.5);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(TweenSystem::Of(world.world()).ActiveCount(), 0);
}

TEST_F(UiTweenFixture, TweenAnimationBuildsUiKinds) {
  auto& o = Child("Fader");
  // The components are added and configured while the object is inactive; activating it sets the
  // animation going with its fields already filled in.
  o.SetActive(false);
  auto& img = o.AddComponent<Image>();
  auto& anim = o.AddComponent<TweenAnimation>();
  anim.animationType = TweenAnimationKind::kFade;
  anim.endValueFloat = 0.0f;
  anim.duration = 0.3f;
  anim.easeType = Ease::kLinear;
  o.SetActive(true);
  EXPECT_FLOAT_EQ(anim.Duration(), 0.3f);
  world.RunFor(0.5, 0.05);
  EXPECT_FLOAT_EQ(img.alpha(), 0.0f);
  EXPECT_FALSE(world.log().Contains("cannot build"));
}

// A panel holding both its own image and a canvas group fades the group: fading the image alone
// would leave the group, and so the whole panel, at the alpha it started from.
TEST_F(UiTweenFixture, TweenAnimationFadesTheCanvasGroupOfAPanel) {
  auto& o = Child("Window");
  o.SetActive(false);
  auto& img = o.AddComponent<Image>();
  auto& group = o.AddComponent<CanvasGroup>();
  // The group starts at 0, so it would still be at 0 in the end if the fade had picked the image.
  group.SetAlpha(0);
  auto& anim = o.AddComponent<TweenAnimation>();
  anim.animationType = TweenAnimationKind::kFade;
  anim.endValueFloat = 1.0f;
  anim.duration = 0.3f;
  anim.easeType = Ease::kLinear;
  o.SetActive(true);
  world.RunFor(0.5, 0.05);
  EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(img.alpha(), 1.0f);
}

}  // namespace
}  // namespace eng

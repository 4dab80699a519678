/*
 * Checks a panel slide frame by frame: where it starts, when it lands, and what stopping or
 * restarting does to it. The start lies off the rest position by screen height and a multiplier,
 * with the side giving the sign. Rest is what the panel had when the slide was built, so
 * interrupted slides still end there.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/content/UiBuild.h"
#include "game/data/ui/SlideAnimation.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 32;  // binary-exact frames: 16 make the 0.5 s of a slide

struct SlideFixture : testing::Test {
  eng::TestWorld world;
  eng::SceneObject* root = nullptr;
  void SetUp() override {
    root = &world.Spawn("Screen");
    content::MakeCanvas(*root, 0);
  }
  eng::RectTransform& Panel(eng::Vector2 rest) {
    return eng::RectTransform::Of(content::Box(*root, "Panel", {400, 300}, rest));
  }
};

// The start is the screen height times the multiplier, negative for Bottom: 2400 * 0.5 gives
// -1200. The rest height of 250 does not enter into it, and x keeps its value.
TEST_F(SlideFixture, SlidesInFromTheStartOfItsSideOnRealTime) {
  struct Case {
    SlideDirection direction;
    float multiply;
    int screen_height;
    float start;
  };
  const Case cases[] = {
      {SlideDirection::Bottom, 1, 1920, -1920},
      {SlideDirection::Top, 1, 1920, 1920},
      {SlideDirection::Bottom, 0.5f, 2400, -1200},
      {SlideDirection::Top, 2, 1920, 3840},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.direction) * 1000 + c.screen_height);
    world->Screen().height = c.screen_height;
    world->SetTimeScale(0);  // the game stands still; the slide does not
    eng::RectTransform& rect = Panel({30, 250});
    SlideAnimation slide(&rect, 0.5f, c.multiply, c.direction);
    slide.Play();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, c.start);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, 30);
    // 15 frames are 0.46875 s, so the tween must still run; the next frame reaches exactly 0.5 s
    // and ends it.
    world.RunFrames(15, kFrame);
    EXPECT_NE(rect.anchoredPosition().y, 250);
    EXPECT_TRUE(slide.tween.IsActive());
    world.RunFrames(1, kFrame);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 250);
    EXPECT_FALSE(slide.tween.IsActive());
    slide.PlayReverse();
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 250) << "slides out from rest";
    world.RunFrames(16, kFrame);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, c.start);
    world->Destroy(&rect.gameObject());
    world.Step();
  }
}

TEST_F(SlideFixture, PlayCutsASlideOutShortAndSlidesInAgain) {
  eng::RectTransform& rect = Panel({0, 100});
  SlideAnimation slide(&rect);
  slide.PlayReverse();
  world.RunFrames(5, kFrame);
  // After 5 of 16 frames the panel is between rest and start. Play does not go on from here but
  // jumps to the start.
  const float midway = rect.anchoredPosition().y;
  EXPECT_LT(midway, 100);
  EXPECT_GT(midway, -1920);
  slide.Play();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -1920);
  world.RunFrames(16, kFrame);
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 100);
  // Moves the panel at once, without a frame passing; StopSlide then puts it back at rest just as
  // directly.
  slide.MoveToStart();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -1920);
  slide.StopSlide();
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 100);
}

TEST_F(SlideFixture, StretchedPanelIsRestoredThroughItsOffsets) {
  eng::SceneObject& o = content::Panel(*root, "Stretched");
  auto& rect = eng::RectTransform::Of(o);
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  SlideAnimation slide(&rect);
  EXPECT_TRUE(slide.stretched);
  slide.Play();
  world.RunFrames(3, kFrame);
  // Changing the size moves the offsets too, so putting back the position alone would not restore
  // the panel.
  rect.SetSizeDelta({-500, -500});  // the layout changed under the slide
  slide.StopSlide();
  EXPECT_EQ(rect.offsetMin(), (eng::Vector2{10, 20}));
  EXPECT_EQ(rect.offsetMax(), (eng::Vector2{-30, -40}));
  // 20 frames are more than the 16 of a whole slide, so a tween still alive would have moved the
  // panel by now.
  world.RunFrames(20, kFrame);
  EXPECT_EQ(rect.offsetMin(), (eng::Vector2{10, 20})) << "the killed slide moves nothing";

  eng::RectTransform& plain = Panel({0, 100});
  SlideAnimation fixed(&plain);
  EXPECT_FALSE(fixed.stretched);
}

// With no target the calls return without starting a tween.
TEST_F(SlideFixture, AMissingTargetDoesNothing) {
  SlideAnimation slide(nullptr);
  slide.Play();
  slide.PlayReverse();
  slide.StopSlide();
  EXPECT_FALSE(slide.tween.IsActive());
}

}  // namespace
}  // namespace game

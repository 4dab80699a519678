/*
 * Feeds made-up SDL events to a Window and checks what the game world makes of them. The fixture
 * gives each test a fresh world and window. The input tests push events onto SDL's queue, let Poll
 * pass them on to the world, then run frames before reading the input system or the button's click
 * count. The remaining tests check the mapping of points, the closing of the window and the
 * drawing of pictures.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/event/Callback.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/Window.h"

namespace eng {
namespace {

struct Clicks : Lifetime {
  int count = 0;
  void Hit() { ++count; }
};

// A 64 x 48 screen in a 128 x 192 window: drawn at scale 2, 128 x 96, from window row 48 down.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument keeps a driver already set in the environment; without one, the tests need
    // no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    world_->SetResolution(64, 48, false);
    std::string error;
    window_ = Window::Open("test", 128, 192, &error);
    ASSERT_TRUE(window_) << error;
  }
  // The window pixel of a screen point.
  static SDL_Point WindowPoint(Vector2 screen) {
    // Screen y grows upwards and window y downwards, hence the flip: (20, 20) gives x = 40 and y =
    // 48 + 28 * 2 = 104.
    return {static_cast<int>(screen.x * 2), static_cast<int>(48 + (48 - screen.y) * 2)};
  }
  static void PushMouse(Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = p.x;
    e.button.y = p.y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void PushKey(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  void PollAndStep(int frames = 3) {
    // A failed ASSERT leaves only this helper, so the calling test still runs on.
    ASSERT_TRUE(window_->Poll(world_.world()));
    world_.RunFrames(frames);
  }

  TestWorld world_;
  std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, TheFittedPictureMapsWindowPointsToScreenPoints) {
  EXPECT_DOUBLE_EQ(window_->FitScale(world_.world()), 2.0);
  // The fitted rows are 48 to 143, so 47 and 144 are the nearest misses. Window (127, 143) gives
  // 127 / 2 = 63.5 and 48 - 95 / 2 = 0.5.
  const struct {
    Vector2 window;
    bool inside;
    Vector2 screen;
  } kCases[] = {{{0, 48}, true, {0, 48}},  {{127, 143}, true, {63.5f, 0.5f}}, {{64, 96}, true, {32, 24}},
                {{64, 47}, false, {}},     {{64, 144}, false, {}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.window);
    const auto got = window_->ToScreen(world_.world(), c.window);
    ASSERT_EQ(got.has_value(), c.inside);
    if (got) {
      EXPECT_NEAR(got->x, c.screen.x, 1e-3);
      EXPECT_NEAR(got->y, c.screen.y, 1e-3);
    }
  }
}

TEST_F(WindowTest, AClickReachesTheButtonOnceAndOneOutsideThePictureNothing) {
  SceneObject& canvas = world_.Spawn("Canvas");
  canvas.AddComponent<Canvas>();
  SceneObject& b = world_.Spawn("Button", &canvas);
  RectTransform& rt = b.AddComponent<RectTransform>();
  // With anchors and pivot at zero, the button spans 10 to 30 on both axes, and (20, 20) is its
  // middle.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.SetPivot({0, 0});
  rt.SetSizeDelta({20, 20});
  rt.SetAnchoredPosition({10, 10});
  b.AddComponent<Image>();
  Button& button = b.AddComponent<Button>();
  Clicks clicks;
  button.onClick.AddListener(Bind<&Clicks::Hit>(&clicks));
  world_.Step();

  PushMouse(SDL_MOUSEBUTTONDOWN, WindowPoint({20, 20}));
  PushMouse(SDL_MOUSEBUTTONUP, WindowPoint({20, 20}));
  PollAndStep();
  EXPECT_EQ(clicks.count, 1);

  // Above the picture (the window's top band is outside it).
  PushMouse(SDL_MOUSEBUTTONDOWN, {40, 10});
  PushMouse(SDL_MOUSEBUTTONUP, {40, 10});
  ASSERT_TRUE(window_->Poll(world_.world()));
  // Read before any frame runs, so an event that was queued and then used up cannot hide.
  EXPECT_EQ(world_->System<InputSystem>().QueuedCount(), 0u);
  world_.RunFrames(3);
  EXPECT_EQ(clicks.count, 1);
}

TEST_F(WindowTest, EscapeIsTheBackKey) {
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  ASSERT_TRUE(window_->Poll(world_.world()));
  world_.Step();
  EXPECT_TRUE(world_->System<InputSystem>().GetKeyDown(KeyCode::Escape));
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  PollAndStep(1);
  EXPECT_FALSE(world_->System<InputSystem>().GetKey(KeyCode::Escape));
}

TEST_F(WindowTest, AClosedWindowEndsTheLoop) {
  EXPECT_FALSE(window_->closed());
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // PollAndStep would fail here, as it expects Poll to return true.
  EXPECT_FALSE(window_->Poll(world_.world()));
  EXPECT_TRUE(window_->closed());
}

TEST_F(WindowTest, APictureIsShownWhateverItsSize) {
  // The fitted size, a tiny odd one and one larger than the window; returning from Present is the
  // whole check.
  for (const auto& [w, h] : {std::pair{128, 96}, {10, 7}, {300, 400}}) {
    Picture p(w, h);
    window_->Present(p);
  }
  SUCCEED();
}

}  // namespace
}  // namespace eng

// The game in a window under SDL's offscreen video driver: a tap, pushed into SDL as a mouse press and
// release, on a button the mine shows presses it, looks pressed while held and clicks it once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/event/Callback.h"
#include "engine/present/Painter.h"
#include "engine/present/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Clicks : eng::Lifetime {
  int count = 0;
  void Hit() { ++count; }
};

// The first button on a shown canvas that a tap at its centre reaches.
eng::Button* ReachableButton(eng::World& world, eng::Vector2* centre) {
  eng::UiSystem& ui = world.System<eng::UiSystem>();
  for (eng::Canvas* canvas : ui.DrawOrder())
    for (eng::Button* button : canvas->gameObject().GetComponentsInChildren<eng::Button>()) {
      if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
      const eng::Vector3 c = eng::RectTransform::Of(button->gameObject()).WorldCenter();
      const std::vector<eng::RaycastResult> hits = ui.RaycastAll({c.x, c.y});
      if (hits.empty() || hits.front().object() != &button->gameObject()) continue;
      *centre = {c.x, c.y};
      return button;
    }
  return nullptr;
}

void PushMouse(Uint32 type, SDL_Point p) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = p.x;
  e.button.y = p.y;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  SDL_PushEvent(&e);
}

TEST(WindowTapTest, ATapOnAButtonTheMineShowsPressesIt) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ScratchFolder folder;
  GameRun run(folder.path(), 11);
  run.Start();
  ASSERT_TRUE(run.PlayUntil([&run] { return run.InMine(); }, 2 * GameRun::kFramesPerMinute))
      << run.SceneName();
  run.PlayFrames(120);
  eng::World& world = run.world().world();
  std::string error;
  // Half the phone's screen, as the app opens it: the picture fills the window at scale 0.5.
  const std::unique_ptr<eng::Window> window =
      eng::Window::Open("test", world.Screen().width / 2, world.Screen().height / 2, &error);
  ASSERT_TRUE(window) << error;
  eng::Painter painter;
  const double scale = window->FitScale(world);
  ASSERT_DOUBLE_EQ(scale, 0.5);
  auto show = [&]() -> eng::Picture {
    eng::Picture picture = painter.Draw(world, scale);
    window->Present(picture);
    return picture;
  };

  eng::Vector2 centre;
  eng::Button* button = ReachableButton(world, &centre);
  ASSERT_TRUE(button) << "no button to tap";
  SCOPED_TRACE(button->gameObject().name());
  Clicks clicks;
  button->onClick.AddListener(eng::Bind<&Clicks::Hit>(&clicks));
  const SDL_Point at{static_cast<int>(centre.x * scale),
                     static_cast<int>((world.Screen().height - centre.y) * scale)};
  const auto mapped = window->ToScreen(world, {static_cast<float>(at.x), static_cast<float>(at.y)});
  ASSERT_TRUE(mapped);
  const eng::Color32 before = show().PixelAt(at.x, at.y);

  PushMouse(SDL_MOUSEBUTTONDOWN, at);
  ASSERT_TRUE(window->Poll(world));
  world.Step(kFrame);
  EXPECT_TRUE(button->IsPressed());
  const eng::Color32 held = show().PixelAt(at.x, at.y);
  EXPECT_LT(held.r + held.g + held.b, before.r + before.g + before.b) << "a held button looks pressed";
  EXPECT_EQ(clicks.count, 0);

  PushMouse(SDL_MOUSEBUTTONUP, at);
  ASSERT_TRUE(window->Poll(world));
  world.Step(kFrame);
  show();
  EXPECT_EQ(clicks.count, 1);
  EXPECT_FALSE(button->IsPressed());
}

}  // namespace
}  // namespace scenarios

/*
 * Drives pointer input through a real world and checks which world objects hear it. The fixture
 * builds a portrait screen with an orthographic main camera; each cube carries a collider and a
 * handler that appends "name:event" to the world's journal, so a test reads order and target from
 * one list. Input is queued first and reaches the handlers while frames run, so every tap is
 * followed by RunFrames before the log is read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/WorldTaps.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDriver.h"

using testing::ElementsAre;

namespace eng {
namespace {

class Tappable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
  ENG_COMPONENT(Tappable)

 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEventData&) override { log->push_back(name() + ":down"); }
  void OnPointerUp(const PointerEventData&) override { log->push_back(name() + ":up"); }
  void OnPointerClick(const PointerEventData&) override { log->push_back(name() + ":click"); }
};

struct WorldTapFixture : testing::Test {
  TestWorld world;
  UiDriver ui{world};
  std::vector<std::string>& log = world.journal();
  void SetUp() override {
    world->SetResolution(1080, 1920, true);
    auto& cam_object = world.Spawn("Main Camera");
    cam_object.SetTag(std::string(Camera::kMainTag));
    cam_object.transform().SetPosition({0, 0, -10});
    auto& cam = cam_object.AddComponent<Camera>();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(30);
  }
  // The log pointer must be set before a frame delivers input, as the handlers dereference it
  // unchecked. Half the view's height is 30 units, so 1920 / 60 = 32 pixels a unit and a cube is
  // 64 pixels wide.
  Tappable& Cube(const std::string& name, Vector3 at) {
    auto& o = world.Spawn(name);
    o.transform().SetPosition(at);
    o.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    auto& t = o.AddComponent<Tappable>();
    t.log = &log;
    return t;
  }
};

TEST_F(WorldTapFixture, ATapReachesTheNearestColliderUnlessUiCoversIt) {
  Cube("near", {0, 0, 0});
  Cube("far", {0, 0, 5});
  // Ten units aside is 320 pixels: this cube spans x 828 to 892, clear of the tap at 540.
  Cube("aside", {10, 0, 0});
  world.RunFrames(1);
  ui.Tap({540, 960});  // the screen's centre: straight down the camera's axis
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("near:down", "near:up", "near:click"));

  log.clear();
  auto& canvas = world.Spawn("Canvas");
  RectTransform::Of(canvas);
  canvas.AddComponent<Canvas>();
  auto& cover = world.Spawn("Cover", &canvas);
  auto& rt = RectTransform::Of(cover);
  rt.SetSizeDelta({400, 400});
  cover.AddComponent<Image>();
  world.RunFrames(1);
  ui.Tap({540, 960});
  world.RunFrames(2);
  EXPECT_TRUE(log.empty());
}

TEST_F(WorldTapFixture, ReleaseElsewhereGivesUpWithoutClick) {
  Cube("cube", {0, 0, 0});
  world.RunFrames(1);
  auto& input = world->System<InputSystem>();
  input.QueuePointerDown({540, 960});
  world.RunFrames(1);
  // (100, 100) is far outside the cube's 508 to 572, yet the object that took the press still
  // hears the release.
  input.QueuePointerUp({100, 100});
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("cube:down", "cube:up"));
}

}  // namespace
}  // namespace eng

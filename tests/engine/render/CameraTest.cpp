#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, tolerance) << "got " << got << ", want " << want;
  EXPECT_NEAR(got.y, want.y, tolerance) << "got " << got << ", want " << want;
  EXPECT_NEAR(got.z, want.z, tolerance) << "got " << got << ", want " << want;
}

// Where the ray crosses the plane on which coordinate `axis` equals `value`.
Vector3 HitPlane(const Ray& ray, int axis, float value) {
  return ray.GetPoint((value - ray.origin[axis]) / ray.direction[axis]);
}

struct ViewCase {
  const char* name;
  bool orthographic;
  float size_or_fov;
  Vector3 position;
  Vector3 euler;
  int screen_w, screen_h;
  Vector2 screen_point;
  int plane_axis;
  float plane_value;
  Vector3 want_hit;
  Vector3 want_origin;
};

// Expected points worked out by hand from the view sizes:
//  1. 1080x1920, ortho size 30: the view is 60 high and 33.75 wide. (270, 480) is a quarter of the
//     way in from the left and bottom, so 8.4375 left and 15 below the camera at (10, 5): (1.5625, -10).
//  2. 1000x500, ortho 10 looking straight down (pitch 90: forward -y, up +z): the view is 20 deep
//     and 40 wide; (750, 125) is 10 right and 5 "down" (toward -z) from the camera at x 0, z 0.
//  3. 1000x500, fov 90 (tan 45 = 1, aspect 2): (750, 375) is half-way to the right and top edges,
//     so the ray goes 1 right and 0.5 up per unit ahead; at z 10 it is at (10, 5).
//  4. Same lens turned by yaw 90 (forward +x, right -z): the right edge of the screen at mid height
//     goes 2 right per unit ahead, so at x 5 it is at z -10.
// clang-format off
const ViewCase kViews[] = {
    {"ortho front", true, 30, {10, 5, -50}, {0, 0, 0}, 1080, 1920, {270, 480}, 2, 0, {1.5625f, -10, 0},
     {1.5625f, -10, -49.7f}},
    {"ortho centre", true, 30, {10, 5, -50}, {0, 0, 0}, 1080, 1920, {540, 960}, 2, 0, {10, 5, 0},
     {10, 5, -49.7f}},
    {"ortho top right corner", true, 30, {10, 5, -50}, {0, 0, 0}, 1080, 1920, {1080, 1920}, 2, 0,
     {26.875f, 35, 0}, {26.875f, 35, -49.7f}},
    {"ortho looking down", true, 10, {0, 20, 0}, {90, 0, 0}, 1000, 500, {750, 125}, 1, 0, {10, 0, -5},
     {10, 19.7f, -5}},
    {"perspective front", false, 90, {0, 0, 0}, {0, 0, 0}, 1000, 500, {750, 375}, 2, 10, {10, 5, 10},
     {0.3f, 0.15f, 0.3f}},
    {"perspective turned", false, 90, {0, 0, 0}, {0, 90, 0}, 1000, 500, {1000, 250}, 0, 5, {5, 0, -10},
     {0.3f, 0, -0.6f}},
};
// clang-format on

TEST(CameraTest, ScreenPointToRayHitsTheExpectedWorldPoint) {
  for (const auto& c : kViews) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    world->SetResolution(c.screen_w, c.screen_h, true);
    auto& obj = world.Spawn("Cam");
    obj.transform().SetPosition(c.position);
    obj.transform().SetEulerAngles(c.euler);
    auto& cam = obj.AddComponent<Camera>();
    cam.SetOrthographic(c.orthographic);
    if (c.orthographic)
      cam.SetOrthographicSize(c.size_or_fov);
    else
      cam.SetFieldOfView(c.size_or_fov);

    const Ray ray = cam.ScreenPointToRay(c.screen_point);
    EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
    ExpectNear(ray.origin, c.want_origin);
    const Vector3 hit = HitPlane(ray, c.plane_axis, c.plane_value);
    ExpectNear(hit, c.want_hit);

    // And back: the hit lands on the same screen pixel, as far in front as it lies along the view.
    const Vector3 screen = cam.WorldToScreenPoint(hit);
    EXPECT_NEAR(screen.x, c.screen_point.x, 1e-2f);
    EXPECT_NEAR(screen.y, c.screen_point.y, 1e-2f);
    ExpectNear(cam.ScreenToWorldPoint({screen.x, screen.y, screen.z}), hit, 1e-2f);
  }
}

TEST(CameraTest, WorldToScreenPointGivesPixelsAndDepth) {
  TestWorld world;  // 1080 x 1920
  auto& obj = world.Spawn("Cam");
  obj.transform().SetPosition({10, 5, -50});
  auto& cam = obj.AddComponent<Camera>();
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(30);
  ExpectNear(cam.WorldToScreenPoint({10, 5, 0}), {540, 960, 50});
  ExpectNear(cam.WorldToScreenPoint({1.5625f, -10, 20}), {270, 480, 70});
  ExpectNear(cam.WorldToScreenPoint({10, 5, -60}), {540, 960, -10});  // behind the camera

  cam.SetOrthographic(false);
  cam.SetFieldOfView(90);  // 1 up per unit ahead at the top edge
  ExpectNear(cam.WorldToScreenPoint({10, 15, -40}), {540, 1920, 10});
}

TEST(CameraTest, ViewFollowsTheScreenSize) {
  TestWorld world;
  auto& cam = world.Spawn("Cam").AddComponent<Camera>();
  cam.SetOrthographic(true);
  cam.SetOrthographicSize(10);
  world->SetResolution(2000, 1000, true);
  EXPECT_FLOAT_EQ(cam.aspect(), 2.0f);
  ExpectNear(cam.ScreenPointToRay(Vector2{2000, 1000}).origin, {20, 10, 0.3f});
  world->SetResolution(1000, 1000, true);
  ExpectNear(cam.ScreenPointToRay(Vector2{1000, 1000}).origin, {10, 10, 0.3f});
}

TEST(CameraTest, DefaultsAndClampedFieldOfView) {
  TestWorld world;
  auto& cam = world.Spawn("Cam").AddComponent<Camera>();
  EXPECT_FALSE(cam.orthographic());
  EXPECT_EQ(cam.orthographicSize(), 5.0f);
  EXPECT_EQ(cam.fieldOfView(), 60.0f);
  EXPECT_EQ(cam.nearClipPlane(), 0.3f);
  EXPECT_EQ(cam.farClipPlane(), 1000.0f);
  EXPECT_EQ(cam.depth(), 0.0f);
  cam.SetFieldOfView(200);
  EXPECT_EQ(cam.fieldOfView(), 179.0f);
}

class MainCameraTest : public testing::Test {
 protected:
  Camera& Make(const std::string& name, bool tagged, bool active = true) {
    auto& obj = world_.Spawn(name);
    if (tagged) obj.SetTag(std::string(Camera::kMainTag));
    obj.SetActive(active);
    return obj.AddComponent<Camera>();
  }
  std::string MainName() {
    Camera* c = Camera::Main(world_.world());
    return c ? c->name() : "none";
  }
  TestWorld world_;
};

TEST_F(MainCameraTest, FirstEnabledTaggedCameraInCreationOrder) {
  EXPECT_EQ(MainName(), "none");
  Camera& disabled = Make("Disabled", true);
  disabled.SetEnabled(false);
  Camera& sleeping = Make("Sleeping", true, false);  // created first among the live ones, hidden
  Make("Effects", false);
  Camera& follow = Make("Follow", true);
  Make("Focus", true);
  EXPECT_EQ(MainName(), "Follow");

  sleeping.gameObject().SetActive(true);  // wakes after the others but was created before them
  EXPECT_EQ(MainName(), "Sleeping");
  disabled.SetEnabled(true);
  EXPECT_EQ(MainName(), "Disabled");
  std::vector<std::string> all;
  for (Camera* c : Camera::AllCameras(world_.world())) all.push_back(c->name());
  EXPECT_THAT(all, ElementsAre("Disabled", "Sleeping", "Effects", "Follow", "Focus"));

  world_->Destroy(&disabled.gameObject());
  sleeping.gameObject().SetActive(false);
  world_.RunFrames(1);
  EXPECT_EQ(MainName(), "Follow");
  follow.gameObject().SetTag("Untagged");
  EXPECT_EQ(MainName(), "Focus");
}

}  // namespace
}  // namespace eng

// The camera shake and the focus camera.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "game/managers/GameManager.h"
#include "game/ui/CameraShake.h"
#include "game/ui/FocusCam.h"

namespace game {
namespace {

// Steps a small test world frame by frame and compares camera positions and sizes. The shake moves
// its own object for a set time and then puts it back at rest. The focus camera takes its zoom at
// the moment it is shown but its position on every step, from a camera set by hand or from the
// game manager's.
TEST(CameraToolsTest, ShakeJoltsForItsTimeThenHoldsTheRestPosition) {
  eng::TestWorld world;
  eng::SceneObject& cam = world.Spawn("Camera");
  cam.transform().SetPosition({1, 2, -10});
  auto& shake = cam.AddComponent<CameraShake>();
  EXPECT_EQ(CameraShake::myCameraShake(), &shake);
  world.Step();
  ASSERT_EQ(cam.transform().position(), (eng::Vector3{1, 2, -10}));

  // The first number bounds the jolt and the second is its time in seconds.
  shake.ShakeCamera(0.3f, 0.1f);
  int moved_frames = 0;
  eng::Vector3 last = cam.transform().position();
  for (int frame = 0; frame < 12; ++frame) {
    // Read before the step, because the step runs the timer down: a frame that begins with time
    // left still jolts, even if the timer ends in it.
    const bool shaking = shake.shakeTimer() >= 0;
    world.Step();
    const eng::Vector3 now = cam.transform().position();
    if (shaking) {
      ++moved_frames;
      // Measured from the previous frame's position, not from rest; the sideways limit is much
      // smaller than the vertical one, and z must not move.
      EXPECT_LE(std::fabs(now.x - last.x), 0.09f + 1e-6f);
      EXPECT_LE(std::fabs(now.y - last.y), 0.3f + 1e-6f);
      EXPECT_EQ(now.z, -10);
    } else {
      EXPECT_EQ(now, (eng::Vector3{1, 2, -10})) << "frame " << frame;
    }
    last = now;
  }
  // At sixty frames a second 0.1 s is six frames. A seventh is allowed because a timer at exactly
  // 0 still counts as shaking.
  EXPECT_GE(moved_frames, 6);
  EXPECT_LE(moved_frames, 7);

  // Moved by hand while no shake runs, the camera is put back at its earlier rest position on the
  // next step.
  cam.transform().SetPosition({5, 5, 5});
  world.Step();
  EXPECT_EQ(cam.transform().position(), (eng::Vector3{1, 2, -10})) << "nothing else moves a resting camera";
}

TEST(CameraToolsTest, FocusCameraCopiesTheSizeOnceAndFollowsThePosition) {
  eng::TestWorld world;
  auto& follow = world.Spawn("FollowCam").AddComponent<eng::Camera>();
  follow.SetOrthographicSize(12);
  eng::SceneObject& focus_object = world.Spawn("FocusCam");
  auto& own = focus_object.AddComponent<eng::Camera>();
  auto& focus = focus_object.AddComponent<FocusCam>();
  EXPECT_FALSE(focus_object.activeSelf()) << "hidden when made";
  EXPECT_EQ(own.orthographicSize(), 30);

  focus.followed = &follow;
  focus_object.SetActive(true);
  // The size is there right after SetActive, before any step.
  EXPECT_EQ(own.orthographicSize(), 12);
  // Size and position both change while the focus camera is shown, so one step tells them apart:
  // the position follows and the size stays 12.
  follow.SetOrthographicSize(20);
  follow.transform().SetPosition({3, 4, -10});
  world.Step();
  EXPECT_EQ(focus_object.transform().position(), (eng::Vector3{3, 4, -10}));
  EXPECT_EQ(own.orthographicSize(), 12) << "the zoom is copied only when shown";
}

TEST(CameraToolsTest, FocusCameraTakesTheGameManagersFollowCamera) {
  eng::TestWorld world;
  GameManager& manager = world.Spawn("GameManager").AddComponent<GameManager>();
  eng::SceneObject& follow_object = world.Spawn("FollowCam");
  auto& follow = follow_object.AddComponent<eng::Camera>();
  follow.SetOrthographicSize(18);
  follow_object.transform().SetPosition({0, 9, -30});
  // Set before the focus camera is shown. The test leaves `followed` alone and expects it to be
  // filled from here.
  manager.FollowCam = &follow;
  eng::SceneObject& focus_object = world.Spawn("FocusCam");
  auto& own = focus_object.AddComponent<eng::Camera>();
  auto& focus = focus_object.AddComponent<FocusCam>();
  focus_object.SetActive(true);
  EXPECT_EQ(focus.followed.Get(), &follow);
  EXPECT_EQ(own.orthographicSize(), 18);
  world.Step();
  EXPECT_EQ(focus_object.transform().position(), (eng::Vector3{0, 9, -30}));
}

}  // namespace
}  // namespace game

// The follow camera: easing towards the squad after the frame's updates, the jump, the sizes of its
// three cameras and the shake.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/mine/FollowCam.h"

namespace game {
namespace {

// Sets up a follow camera with its two child cameras and a squad object, then checks where the rig
// stands after each step or direct call. The squad is not followed until a test calls SetPlayer,
// so the shake tests see movement from the shake alone. Camera sizes and shaking also depend on
// the shared GameConfig, which tests set before the call that reads it.
struct FollowCamFixture : ::testing::Test {
  FollowCamFixture() {
    eng::SceneObject& o = world.Spawn("FollowCam");
    o.AddComponent<eng::Camera>();
    rig = &o.AddComponent<FollowCam>();
    rig->effectCam = &world.Spawn("EffectCam", &o).AddComponent<eng::Camera>();
    rig->textCam = &world.Spawn("TextCam", &o).AddComponent<eng::Camera>();
    squad = &world.Spawn("Squad");
    squad->transform().SetPosition({10, 0, 5});
    // gapX and gapY are added to the squad's position but gapZ is subtracted: (10, 0, 5) gives the
    // target (11, 8, -15).
    rig->gapX = 1;
    rig->gapY = 8;
    rig->gapZ = 20;
  }
  eng::Vector3 At() const { return rig->transform().position(); }

  eng::TestWorld world;
  FollowCam* rig = nullptr;
  eng::SceneObject* squad = nullptr;
};

TEST_F(FollowCamFixture, TakesItsOwnCameraAtCreation) { EXPECT_NE(rig->camera.Get(), nullptr); }

TEST_F(FollowCamFixture, EasesTowardsTheSquadPlusTheOffsetAndJumpsOnRequest) {
  world.Step();
  EXPECT_EQ(At(), (eng::Vector3{0, 0, 0})) << "no followed object: the camera stays";
  rig->MoveCamImmediately();
  EXPECT_EQ(At(), (eng::Vector3{0, 0, 0}));

  rig->SetPlayer(squad);
  // The share of the way covered is speed × frame time: 5 × 0.1 = 0.5 here, and 5 × 0.5 = 2.5
  // below is capped at 1, or the camera would overshoot.
  rig->followSpeed = 5;
  world.Step(0.1);  // half the way
  EXPECT_EQ(rig->target, (eng::Vector3{11, 8, -15}));
  EXPECT_NEAR(At().x, 5.5f, 1e-4f);
  EXPECT_NEAR(At().y, 4.0f, 1e-4f);
  EXPECT_NEAR(At().z, -7.5f, 1e-4f);
  world.Step(0.5);  // speed × frame time above 1: exactly on the target
  EXPECT_EQ(At(), (eng::Vector3{11, 8, -15}));

  squad->transform().SetPosition({0, 0, 100});
  rig->MoveCamImmediately();
  EXPECT_EQ(At(), (eng::Vector3{1, 8, 80}));
}

TEST_F(FollowCamFixture, SizesAllThreeCameras) {
  struct Case {
    float size;
    float option;
    float expected;
  };
  // A size of 0 or more is taken as it is, even 30. A negative one takes the option, and an option
  // out of range, such as 7.9, 14 or 30, falls back to 8 and is not clamped to the nearer end.
  const Case cases[] = {{12, 10, 12}, {30, 10, 30}, {0, 10, 0},    {-1, 14, 8}, {-1, 10, 10},
                        {-1, 8, 8},   {-1, 13, 13}, {-1, 7.9f, 8}, {-1, 30, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << ", option " << c.option);
    GameConfig::Get().cameraSize = c.option;
    rig->SetCamSize(c.size);
    for (eng::Camera* cam : {rig->camera.Get(), rig->effectCam.Get(), rig->textCam.Get()})
      EXPECT_EQ(cam->orthographicSize(), c.expected);
  }
}

TEST_F(FollowCamFixture, ShakesEachPhysicsStepWithinItsStrengthUntilItsTimeIsUp) {
  rig->transform().SetPosition({0, 0, -10});
  world.Step();
  rig->ShakeCamera(0.5f, 0.1f);
  EXPECT_EQ(rig->shakeTimeLeft, 0.1f);
  EXPECT_EQ(rig->shakeStrength, 0.5f);
  // 0.1 s at 0.02 s a step is about five shaken steps; the bounds of 4 and 7 leave room for
  // rounding of the timer.
  int moved = 0;
  for (int frame = 0; frame < 30; ++frame) {
    const eng::Vector3 before = At();
    world.Step(0.02);  // one physics step a frame
    const eng::Vector3 now = At();
    EXPECT_EQ(now.z, -10);
    EXPECT_LE(std::hypot(now.x - before.x, now.y - before.y), 0.5f + 1e-5f);
    moved += now.x != before.x || now.y != before.y;
  }
  EXPECT_GE(moved, 4);
  EXPECT_LE(moved, 7);
  EXPECT_LT(rig->shakeTimeLeft, 0);
}

TEST_F(FollowCamFixture, WithTheShakeOptionOffARunningShakeIsLeftAlone) {
  rig->ShakeCamera(0.3f, 2);
  GameConfig::Get().cameraShake = false;
  rig->ShakeCamera(1, 5);
  EXPECT_EQ(rig->shakeTimeLeft, 2);
  EXPECT_EQ(rig->shakeStrength, 0.3f);
}

}  // namespace
}  // namespace game

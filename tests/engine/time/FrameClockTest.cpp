#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameClock.h"

namespace eng {
namespace {

class FixedCounter : public Component {
  ENG_COMPONENT(FixedCounter)

 public:
  int fixed = 0;
  float delta_in_fixed = 0;
  float time_in_fixed = 0;
  void FixedUpdate() override {
    ++fixed;
    delta_in_fixed = world().Clock().deltaTime();
    time_in_fixed = world().Clock().time();
  }
};

TEST(FrameClockTest, FixedStepsAndClocksFollowFrameLengthAndScale) {
  const struct {
    double frame;
    float scale;
    int frames;
    int want_fixed;
    double want_scaled_seconds;
    double want_real_seconds;
  } kCases[] = {
      {1.0 / 60, 1.0f, 60, 50, 1.0, 1.0},   // 60 frames of 1/60 s: 50 steps of 0.02 s
      {0.02, 1.0f, 10, 10, 0.2, 0.2},
      {0.05, 1.0f, 4, 10, 0.2, 0.2},        // several steps in one frame
      {0.01, 1.0f, 3, 1, 0.03, 0.03},
      {1.0 / 60, 2.0f, 30, 50, 1.0, 0.5},
      {1.0 / 60, 0.0f, 60, 0, 0.0, 1.0},    // scale 0 stops scaled time only
      {3e-7, 0.5f, 4, 0, 6e-7, 12e-7},      // half-tick remainders carried, never lost
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "frame=" << c.frame << " scale=" << c.scale);
    TestWorld world;
    auto& fc = world.Spawn("f").AddComponent<FixedCounter>();
    world->SetTimeScale(c.scale);
    world.RunFrames(c.frames, c.frame);
    EXPECT_EQ(fc.fixed, c.want_fixed);
    if (c.frame == 3e-7) {
      EXPECT_EQ(world->Clock().ScaledTicks(), 6);
    }
    // 1/60 s rounds to 166667 ticks: 60 frames are 1.000002 s.
    EXPECT_NEAR(world->Clock().TimeAsDouble(), c.want_scaled_seconds, 3e-6);
    EXPECT_NEAR(world->Clock().realtimeSinceStartup(), c.want_real_seconds, 3e-6);
    EXPECT_EQ(world->Clock().frameCount(), c.frames);
  }
}

TEST(FrameClockTest, DeltaInsideAFixedStepIsTheStepLength) {
  TestWorld world;
  auto& fc = world.Spawn("f").AddComponent<FixedCounter>();
  world.RunFrames(3, 0.05);
  EXPECT_FLOAT_EQ(fc.delta_in_fixed, 0.02f);
  EXPECT_FLOAT_EQ(fc.time_in_fixed, 0.14f);  // the fixed clock inside the step
  EXPECT_FLOAT_EQ(world->Clock().deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(world->Clock().smoothDeltaTime(), 0.05f);
}

TEST(FrameClockTest, TimeScaleIsClampedWithAWarning) {
  TestWorld world;
  world->SetTimeScale(-1.0f);
  EXPECT_EQ(world->Clock().timeScale(), 0.0f);
  world->SetTimeScale(500.0f);
  EXPECT_EQ(world->Clock().timeScale(), 100.0f);
  EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), 2u);
}

TEST(DeviceClockTest, ManualFollowWorldAndAdvance) {
  TestWorld world;
  DeviceClock& clock = world->DeviceClock();
  clock.Set(DateTime(2024, 3, 10, 3, 59, 59));
  world.RunFrames(120);
  EXPECT_EQ(clock.Now(), DateTime(2024, 3, 10, 3, 59, 59));  // manual: tests drive it
  clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(clock.Now(), DateTime(2024, 3, 10, 4, 0, 0));
  clock.FollowWorld(DateTime(2024, 1, 1));
  world.RunFrames(50, 0.02);
  EXPECT_EQ(clock.Now(), DateTime(2024, 1, 1, 0, 0, 1));
}

}  // namespace
}  // namespace eng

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
      {1.0 / 60, 1.0f, 60, 50, 1.0, 1.0},  // 60 frames of 1/60 s: 50 steps of 0.02 s
      {0.02, 1.0f, 10, 10, 0.2, 0.2},     {0.05, 1.0f, 4, 10, 0.2, 0.2},  // several steps in one frame
      {0.01, 1.0f, 3, 1, 0.03, 0.03},     {1.0 / 60, 2.0f, 30, 50, 1.0, 0.5},
      {1.0 / 60, 0.0f, 60, 0, 0.0, 1.0},  // scale 0 stops scaled time only
      {3e-7, 0.5f, 4, 0, 6e-7, 12e-7},    // half-tick remainders carried, never lost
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

// One long frame advances the scaled clock, and so the fixed steps, by at most the maximum frame
// time; the real clock counts the whole frame, and the next frame is an ordinary one again.
TEST(FrameClockTest, ALongFrameAdvancesAtMostTheMaximumFrameTime) {
  const struct {
    const char* name;
    double maximum;  // 0: the default
    float scale;
    double frame;
    int want_fixed;
    double want_scaled;
  } kCases[] = {
      {"a 2 s frame", 0, 1.0f, 2.0, 16, 1.0 / 3},  // 16 steps of 0.02 s; 1/75 s stays accumulated
      {"exactly the cap", 0, 1.0f, 1.0 / 3, 16, 1.0 / 3},  {"just under the cap", 0, 1.0f, 0.3, 15, 0.3},
      {"scaled past the cap", 0, 2.0f, 0.25, 16, 1.0 / 3}, {"a larger cap", 1.0, 1.0f, 2.0, 50, 1.0},
      {"a smaller cap", 0.05, 1.0f, 0.5, 2, 0.05},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    if (c.maximum > 0) world->SetMaximumDeltaTime(c.maximum);
    world->SetTimeScale(c.scale);
    auto& fc = world.Spawn("f").AddComponent<FixedCounter>();
    world.Step(c.frame);
    EXPECT_EQ(fc.fixed, c.want_fixed);
    EXPECT_NEAR(world->Clock().deltaTime(), c.want_scaled, 1e-6);
    EXPECT_NEAR(world->Clock().TimeAsDouble(), c.want_scaled, 1e-6);
    EXPECT_NEAR(world->Clock().realtimeSinceStartup(), c.frame, 1e-6);
    EXPECT_NEAR(world->Clock().unscaledDeltaTime(), c.frame, 1e-6);
    const int after_long = fc.fixed;
    world.Step(0.02 / c.scale);  // an ordinary frame afterwards runs one step more, not a backlog
    EXPECT_EQ(fc.fixed - after_long, 1);
  }
}

TEST(FrameClockTest, MaximumFrameTimeMustBePositive) {
  TestWorld world;
  EXPECT_FLOAT_EQ(world->Clock().maximumDeltaTime(), 1.0f / 3);
  world->SetMaximumDeltaTime(0);
  world->SetMaximumDeltaTime(-1);
  EXPECT_FLOAT_EQ(world->Clock().maximumDeltaTime(), 1.0f / 3);
  EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), 2u);
  World::Options options;
  options.maximumDeltaTime = 0.5;
  TestWorld custom(options);
  EXPECT_FLOAT_EQ(custom->Clock().maximumDeltaTime(), 0.5f);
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

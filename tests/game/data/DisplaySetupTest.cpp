/*
 * Checks that DisplaySetup::Apply limits the screen height to 1920, keeps the proportions and sets
 * frame rate and sleep behaviour.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/play/DisplaySetup.h"

namespace game {
namespace {

TEST(DisplaySetupTest, CapsTheHeightWithSinglePrecisionProducts) {
  // For 1440x3040 the factor is 1920/3040, about 0.6316: the width 909.47 is cut to 909, and the
  // height lands just under 1920, giving 1919.
  const struct {
    int w, h, want_w, want_h;
  } kCases[] = {{1080, 2400, 864, 1920}, {1440, 3040, 909, 1919}, {1080, 1920, 1080, 1920}, {720, 1280, 720, 1280}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    eng::TestWorld world;
    world->SetResolution(c.w, c.h, true);
    DisplaySetup::Apply(world.world());
    EXPECT_EQ(world->Screen().width, c.want_w);
    EXPECT_EQ(world->Screen().height, c.want_h);
    EXPECT_EQ(world->Screen().targetFrameRate, 60);
    EXPECT_EQ(world->Screen().sleepTimeout, DisplaySetup::kNeverSleep);
  }
}

}  // namespace
}  // namespace game

// The overlay meters: the frame rate and the damage per second.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/ui/JCore_UI_FPS.h"

namespace game {
namespace {

struct MetersTest : testing::Test {
  eng::TestWorld world;
  eng::StyledText* text = nullptr;

  template <class T>
  T& Meter() {
    eng::SceneObject& o = world.Spawn("Meter");
    text = &world.Spawn("text", &o).AddComponent<eng::StyledText>();
    auto& meter = o.AddComponent<T>();
    meter.text = text;
    return meter;
  }
};

TEST_F(MetersTest, SteadyFramesSettleOnTheirRate) {
  auto& fps = Meter<JCore_UI_FPS>();
  world.Step();
  EXPECT_NEAR(fps.fps(), 600, 1) << "the smoothing starts at 0";
  world.RunFrames(120);
  EXPECT_EQ(text->text(), "FPS : 60");
}

TEST_F(MetersTest, ZeroSmoothedFrameTimeReadsZero) {
  auto& fps = Meter<JCore_UI_FPS>();
  fps.AddFrame(0);
  EXPECT_EQ(fps.fps(), 0);
  EXPECT_EQ(text->text(), "FPS : 0");
}

}  // namespace
}  // namespace game

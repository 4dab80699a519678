// The headless session's options as the world sees them before its first frame: the device clock, the
// build's switches, the guide quests and the boot scene asked for.
#include "game/content/HeadlessSession.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/DeviceInfo.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"

namespace game {
namespace {

TEST(HeadlessSessionTest, OptionsSetUpTheWorldBeforeItsFirstFrame) {
  const struct {
    const char* name;
    bool realtime;
    bool online;
    bool guide;
    bool cloud = false;
  } kCases[] = {{"fast-forward offline, guided", false, false, true},
                {"fast-forward online", false, true, true},
                {"real time", true, false, true},
                {"guide off", false, false, false},
                {"cloud copy", false, false, true, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::TestWorld world;
    HeadlessOptions options;
    options.seed = 7;
    options.realtime = c.realtime;
    options.online = c.online;
    options.serverHost = "127.0.0.2";
    options.serverPort = 27015;
    options.guide = c.guide;
    options.cloudSave = c.cloud;
    GameConfig::Get().skipTutorial = false;
    const std::optional<eng::DateTime> start = HeadlessSession::Start(world.world(), options);
    // A folder without a save starts the fast-forward clock at its fixed start; real time has none.
    if (c.realtime) {
      EXPECT_FALSE(start.has_value());
    } else {
      ASSERT_TRUE(start.has_value());
      EXPECT_EQ(*start, FastForwardStart());
    }
    const BuildSettings& build = BuildSettings::Get();
    EXPECT_EQ(build.offlineMode, !c.online);
    EXPECT_EQ(build.serverSave, c.online);
    EXPECT_EQ(build.cloudSave, c.cloud);
    EXPECT_EQ(build.gameServer.ip, "127.0.0.2");
    EXPECT_EQ(build.gameServer.port, "27015");
    EXPECT_EQ(GameConfig::Get().skipTutorial, !c.guide);
  }
}

// One seed on fresh folders gives one installation: the ids come from the seed in fast-forward.
TEST(HeadlessSessionTest, FastForwardIdsComeFromTheSeed) {
  const auto device_id = [](uint64_t seed) {
    eng::TestWorld world;
    HeadlessOptions options;
    options.seed = seed;
    HeadlessSession::Start(world.world(), options);
    return world.world().Device()->DeviceId();
  };
  EXPECT_EQ(device_id(3), device_id(3));
  EXPECT_NE(device_id(3), device_id(4));
}

}  // namespace
}  // namespace game

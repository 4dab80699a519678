/*
 * Checks that settings changed in one TestWorld don't carry over to the next, and that the client
 * id falls back to the device id until a user is signed in.
 */
#include <gtest/gtest.h>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"

namespace game {
namespace {

TEST(GameConfigTest, DefaultsArePerWorld) {
  {
    // This world has to end before the second one starts, so the changed flags would show up below
    // if they outlived it.
    eng::TestWorld world;
    GameConfig::Get().bootFinished = true;
    BuildSettings::Get().offlineMode = true;
  }
  eng::TestWorld world;
  EXPECT_FALSE(GameConfig::Get().bootFinished);
  EXPECT_TRUE(GameConfig::Get().saveBlocked);
  EXPECT_EQ(GameConfig::Get().dataVersion, 4);
  EXPECT_FLOAT_EQ(GameConfig::Get().cameraSize, 30.0f);
  EXPECT_FALSE(BuildSettings::Get().offlineMode);
  EXPECT_EQ(BuildSettings::Get().gameServer.port, "27000");
  EXPECT_EQ(BuildSettings::Get().productName, "Delvarin");
}

TEST(GameConfigTest, ClientIdIsTheSignedInUserElseTheDevice) {
  eng::TestWorld world;
  auto& games = eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>();
  const std::string device = GameConfig::DeviceId();
  EXPECT_EQ(device.size(), 32u);
  // Read before the sign-in, so the fallback is covered as well.
  EXPECT_EQ(GameConfig::ClientId(), device);
  games.SetUserId("g-user-1");
  games.SetSignedIn(true);
  EXPECT_EQ(GameConfig::ClientId(), "g-user-1");
}

}  // namespace
}  // namespace game

// The set-up scene's managers reached before the scene exists: the early access makes an object of
// its own, the scene then places a second one, and the work still runs once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "game/network/IGameServer.h"
#include "game/network/JServer.h"
#include "game/ui/JInputManager.h"

namespace game {
namespace {

struct EarlyAccessTest : testing::Test {
  eng::TestWorld world;

  void SetUp() override {
    content::RegisterContent(world.world());
    BuildSettings::Get().offlineMode = true;
    TimeUtil::SetTime(eng::DateTime(2024, 5, 1, 12, 0, 0));
  }

  // Every manager of the set-up scene reached early, then the scene placed beside them.
  void AccessEarlyThenLoadSetup() {
    ASSERT_NE(JTimeManager::Instance(), nullptr);
    ASSERT_NE(JCoroutineManager::Instance(), nullptr);
    ASSERT_NE(JServer::Instance(), nullptr);
    ASSERT_NE(JInputManager::Instance(), nullptr);
    ASSERT_NE(JSoundManager::Instance(), nullptr);
    ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  }
};

TEST_F(EarlyAccessTest, TwoObjectsOfEachManagerButTheWorkRunsOnce) {
  AccessEarlyThenLoadSetup();
  EXPECT_EQ(world->FindObjectsOfType<JTimeManager>().size(), 2u);
  EXPECT_EQ(world->FindObjectsOfType<JServer>().size(), 2u);
  EXPECT_EQ(world->FindObjectsOfType<JInputManager>().size(), 2u);

  // One game second per second, one second of play per second.
  JTimeManager* time = JTimeManager::Instance();
  const eng::DateTime start = TimeUtil::Now();
  const int64_t played = time->PlayTime();
  world.RunFor(10.0);
  EXPECT_EQ((TimeUtil::Now() - start).TotalSeconds(), 10.0);
  EXPECT_EQ(time->PlayTime() - played, 10);

  // A held key runs its binding once per frame.
  int presses = 0;
  JInputManager::Instance()->RegistInput(
      InputBinding(eng::KeyCode::Space, InputKind::PRESSED, [&presses] { ++presses; }));
  world->System<eng::InputSystem>().QueueKeyDown(eng::KeyCode::Space);
  world.RunFrames(5);
  EXPECT_EQ(presses, 5);

  // The server client the slot holds is the one the accessor gives, and only it ticks.
  EXPECT_EQ(GameServerSlot::Get(), JServer::Instance());
  int ticks = 0;
  for (JServer* server : world->FindObjectsOfType<JServer>())
    server->onTick.Add([&ticks] { ++ticks; });
  world.RunFor(3.0);
  EXPECT_EQ(ticks, 10);  // one tick each 0.3 s

  // One audio listener in the world.
  EXPECT_EQ(world->FindObjectsOfType<eng::AudioListener>().size(), 1u);
}

TEST_F(EarlyAccessTest, NoticesNeverMakeTheCoreUi) {
  EXPECT_FALSE(JCore_UI::ShowNotice("알림", eng::LogLevel::Warning));
  EXPECT_FALSE(JCore_UI::ShowBlock("차단"));
  EXPECT_EQ(world->Find("JCore_UI"), nullptr);
  EXPECT_TRUE(world.log().Contains("알림"));
  EXPECT_TRUE(world.log().Contains("차단"));

  ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
  EXPECT_EQ(world->FindObjectsOfType<JCore_UI>().size(), 1u);
  EXPECT_TRUE(JCore_UI::ShowNotice("알림"));
  EXPECT_TRUE(JCore_UI::Find()->UI_Notice->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

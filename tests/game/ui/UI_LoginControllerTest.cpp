// The login from the boot to the normal mine, with a scripted games service and a recording game
// server: the sign-in (at once, failed and retried), the offline switch, the data load moving the game
// on only from the login scene, and a refused record keeping it there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/OnlineServices.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/save/LocalSaveStorage.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_LoginController.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/RecordingGameServer.h"

namespace game {
namespace {

// Each test sets up its scripted answers first and then calls Boot(), because the sign-in is asked
// for during the boot. Remote saves are off, so a load has only the local record to read.
struct LoginTest : ::testing::Test {
  LoginTest() {
    content::RegisterContent(world.world());
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    games = &eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>();
  }
  // Boots to the login scene, with the recording server in the slot before the login runs.
  void Boot() {
    world->LoadSceneAsync(content::kBootScene);
    // Stops at the first frame that has a UI_Manager, or after 600 frames. The recording server is
    // created right then; until that moment server is null and Connects() must not be called.
    for (int i = 0; i < 600 && !UI_Manager::Find(); ++i) world.Step();
    server = std::make_unique<fakes::RecordingGameServer>();
    // Enough frames for the sign-in, the connection, the data load and the scene change to run to
    // their end.
    Frames(120);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step();
  }
  std::string Scene() { return world->ActiveSceneName(); }
  // Neither the manager nor the cast is checked, so this is for use after Boot() only.
  UI_LoginController& Login() { return static_cast<UI_LoginController&>(*UI_Manager::Find()->UI_Login); }
  // Counts over the service's whole call log, so a failed sign-in and its retry together give 2.
  int SignIns() {
    const auto& log = games->callLog();
    return static_cast<int>(std::count(log.begin(), log.end(), "SignIn"));
  }
  int Connects() {
    return static_cast<int>(std::count(server->calls.begin(), server->calls.end(), "TryConnect"));
  }

  eng::TestWorld world;
  eng::ScriptedGamesService* games = nullptr;
  std::unique_ptr<fakes::RecordingGameServer> server;
};

TEST_F(LoginTest, ASignedInPlayerGoesStraightToConnectingLoadingAndTheMine) {
  // Set before the boot, so the login finds the player signed in and makes no sign-in call of its
  // own.
  games->SetSignedIn(true);
  Boot();
  EXPECT_EQ(SignIns(), 0);
  EXPECT_FALSE(Login().btnLogin->gameObject().activeSelf()) << "never sees the button";
  EXPECT_EQ(Connects(), 1);
  EXPECT_EQ(Scene(), content::kMineScene);
  EXPECT_FALSE(GameConfig::Get().saveBlocked);
  EXPECT_FALSE(Login().gameObject().activeSelf()) << "hidden when the login scene went";
}

TEST_F(LoginTest, AFailedSignInShowsTheButtonAndATapRetries) {
  // Only one answer is scripted: the boot's sign-in uses it up, and the next one falls back to
  // success.
  games->ScriptSignIn(eng::GamesStatus::Cancelled);
  Boot();
  EXPECT_EQ(SignIns(), 1);
  EXPECT_EQ(Scene(), content::kLoginScene);
  ASSERT_TRUE(Login().btnLogin->gameObject().activeSelf());
  EXPECT_TRUE(Login().btnLogin->interactable());
  EXPECT_TRUE(Login().textInfo->gameObject().activeSelf());
  EXPECT_EQ(Connects(), 0);
  // Saving stays blocked until a load has gone through, so a player stuck at the button can't
  // write a record.
  EXPECT_TRUE(GameConfig::Get().saveBlocked);

  Login().btnLogin->Click();  // the sign-in succeeds this time
  Frames(120);
  EXPECT_EQ(SignIns(), 2);
  EXPECT_EQ(Connects(), 1);
  EXPECT_EQ(Scene(), content::kMineScene);
}

// A tap while the retried sign-in waits for the service's answer starts nothing more: one sign-in, one
// connection, one data load.
TEST_F(LoginTest, ASecondTapWhileTheSignInIsUnderWaySignsInAndLoadsOnce) {
  games->ScriptSignIn(eng::GamesStatus::Cancelled);
  Boot();
  int loaded = 0;
  // Counts the loads themselves, since a second load would not show in the sign-in or connection
  // counts.
  ServerEvents::Get().onDataLoaded.Add(eng::Action(eng::CallbackKey{&loaded, &loaded}, [&] { ++loaded; }));
  // Held only after the boot, so the first sign-in has already failed and just the tap's answer is
  // kept waiting.
  games->SetHoldAnswers(true);
  eng::UiDriver ui{world};
  const std::string button = Login().btnLogin->gameObject().Path();
  ASSERT_TRUE(ui.Click(button));
  Frames(2);
  EXPECT_FALSE(Login().btnLogin->interactable());
  EXPECT_NE(ui.WhyNotPressable(button), "") << "a second tap finds the button off";
  Frames(2);
  // Holding ends before the release, then the waiting answer is delivered and the login goes on.
  games->SetHoldAnswers(false);
  games->ReleaseHeld();
  Frames(120);
  EXPECT_EQ(SignIns(), 2) << "the failed one and the tap's";
  EXPECT_EQ(Connects(), 1);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(Scene(), content::kMineScene);
  // The wait screen logs this text when it is run a second time while already running.
  EXPECT_EQ(world.log().Count("UI_Wait 중복 실행"), 0);
}

// The button is pressable again when the retried sign-in fails too.
TEST_F(LoginTest, ASignInThatFailsAgainLeavesTheButtonPressable) {
  // The answers are used in order: Cancelled by the boot, NetworkError by the tap.
  games->ScriptSignIn(eng::GamesStatus::Cancelled);
  games->ScriptSignIn(eng::GamesStatus::NetworkError);
  Boot();
  eng::UiDriver ui{world};
  ASSERT_TRUE(ui.Click(Login().btnLogin->gameObject().Path()));
  Frames(2);
  EXPECT_TRUE(Login().btnLogin->interactable());
  EXPECT_EQ(SignIns(), 2);
  EXPECT_EQ(Scene(), content::kLoginScene);
}

TEST_F(LoginTest, WithTheOfflineSwitchNoConnectionIsTriedButTheDataLoads) {
  // The player is not signed in here, so the count of 1 below shows that the switch skips the
  // connection but not the sign-in.
  BuildSettings::Get().offlineMode = true;
  Boot();
  EXPECT_EQ(SignIns(), 1);
  EXPECT_EQ(Connects(), 0);
  EXPECT_EQ(Scene(), content::kMineScene);
}

TEST_F(LoginTest, DataLoadedOutsideTheLoginSceneDoesNothing) {
  games->SetSignedIn(true);
  Boot();
  ASSERT_EQ(Scene(), content::kMineScene);
  // Raised by hand as a marker: a load handled in the login scene would clear it, so finding it
  // still set proves the event was ignored.
  GameConfig::Get().saveBlocked = true;
  ServerEvents::Get().onDataLoaded.Invoke();
  Frames(60);
  EXPECT_EQ(Scene(), content::kMineScene);
  EXPECT_TRUE(GameConfig::Get().saveBlocked);
}

TEST_F(LoginTest, ARefusedRecordKeepsTheGameOnTheLoginScreenWithSavingRefused) {
  // A record one version above the game's own is refused. It has to be on disk before the boot,
  // which is when it is read.
  JSaveFile newer;
  newer.version = GameConfig::Get().dataVersion + 1;
  ASSERT_TRUE(LocalSaveStorage<JSaveFile>(SaveManager::kLocalFileName).Save(&newer));
  games->SetSignedIn(true);
  Boot();
  EXPECT_EQ(Scene(), content::kLoginScene);
  EXPECT_TRUE(GameConfig::Get().saveBlocked);
  EXPECT_TRUE(SaveManager::Instance().registry.IsRecordRefused());
  // Save() returns false, so the newer record is not overwritten by the game that could not read
  // it.
  EXPECT_FALSE(SaveManager::Instance().Save());
}

TEST_F(LoginTest, TheLoginSceneStartsTheOnlineServicesAndAFailureHoldsNothingUp) {
  // Installed and told to fail before the boot, because the login scene starts the services by
  // itself.
  auto& online = eng::Platform::Of(world.world()).Install<eng::ScriptedOnlineServices>();
  online.FailWith("no network");
  games->SetSignedIn(true);
  Boot();
  EXPECT_EQ(online.Starts(), 1);
  EXPECT_EQ(online.Environment(), "production");
  // The failure is recorded in the state only; the game still reaches the mine.
  EXPECT_EQ(online.State(), eng::OnlineServicesState::Failed);
  EXPECT_EQ(Scene(), content::kMineScene);
}

}  // namespace
}  // namespace game

#pragma once
// The game's set-up scene with the main canvas, as the game runs it, on scripted rewarded ads: the
// game manager with its mode managers and the squad, the core UI, the time manager on a set clock.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSceneManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/managers/GameManager.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/GameBoot.h"
#include "tests/game/RecordingGameServer.h"

namespace game::testing_modes {

struct ModeSetupFixture : ::testing::Test {
  ModeSetupFixture() : ModeSetupFixture(eng::World::Options{eng::TestWorld::kSeed, {}, 0.02, 2}) {}
  // A world with other options, for example a longer fixed step for tests that wait game minutes.
  explicit ModeSetupFixture(eng::World::Options options) : world(std::move(options)) {
    content::RegisterContent(world.world());
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    TimeUtil::SetTime(eng::DateTime(2024, 1, 1, 12, 0, 0));
    EXPECT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
    world.RunFrames(3);
    game = GameManager::Find();
    if (game) testboot::WithoutGuideQuests(*game);
    manager = UI_Manager::Find();
    ads = JAds::Find();
  }

  // The scene manager, booted into an empty main scene (in place of the set-up scene, as the login
  // scene takes its place in the game); every scene it loads from then on is listed in `loaded`.
  JSceneManager& StartSceneManager() {
    world->RegisterScene("ModeTestMain", [](eng::World&, eng::Scene&) {});
    auto& scenes = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
    scenes.mainScene = "ModeTestMain";
    EXPECT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 100));
    loaded_connection = world->SceneLoaded().Connect(
        [this](eng::Scene& scene, eng::LoadSceneMode) { loaded.push_back(scene.name); });
    return scenes;
  }

  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Find();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
  double Amount(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }
  void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }

  eng::TestWorld world;
  eng::ScriptedAds& service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  eng::UiDriver ui{world};
  fakes::RecordingGameServer server;
  GameManager* game = nullptr;
  UI_Manager* manager = nullptr;
  JAds* ads = nullptr;
  std::vector<std::string> loaded;
  eng::Connection loaded_connection;
};

}  // namespace game::testing_modes

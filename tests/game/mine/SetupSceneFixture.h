#pragma once
// A world with the game's content and the set-up scene loaded and started: the game manager with the
// squad, the follow camera and the world roots, the main canvas and the sound manager; no guide quests,
// so every feature is open.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/data/core/GameConfig.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/mine/MineController.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/GameBoot.h"

namespace game::testing_mine {

struct SetupSceneFixture : ::testing::Test {
  SetupSceneFixture() {
    content::RegisterContent(world.world());
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    EXPECT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
    world.Step();
    manager = GameManager::Find();
    testboot::WithoutGuideQuests(*manager);
    manager->TutorialManager->onChanged.Invoke();  // the feature locks look again: all open
    player = manager->Player.Get();
    ui = UI_Manager::Find();
  }
  MineController& mine() { return static_cast<MineController&>(*manager->MineController); }
  FollowCam& camera() { return *manager->GetFollowCam(); }

  eng::TestWorld world;
  GameManager* manager = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* ui = nullptr;
};

}  // namespace game::testing_mine

#pragma once
// A world with the mine's templates, the player's abilities and depth plugged in, and helpers to make
// map tiles and to break their cubes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JObjectManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/Ability.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/units/DamageData.h"
#include "game/managers/GameManager.h"
#include "game/mine/FeverController.h"
#include "game/mine/MapTile.h"
#include "game/mine/MineController.h"
#include "game/mine/OreCube.h"
#include "tests/game/GameBoot.h"

namespace game::testing_mine {

struct MineFixture : ::testing::Test {
  MineFixture() {
    content::RegisterMineTemplates(world.world());
    for (int code : {80, 83, 72}) abilities.AddAbility(code, std::make_unique<Ability>(false, 1e18, -1e18));
    depth.floor = 1;
    PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::Of(&owner));
    for (int code : {31, 60, 61, 63, 65})
      JSoundManager::Instance()->RegistAudio(code,
                                             eng::AudioClip::Register(world.world(), SoundName(code), 1));
  }

  static std::string SoundName(int code) { return "sound" + std::to_string(code); }
  // How often the sound of the code was played.
  int Sounds(int code) {
    return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, SoundName(code));
  }

  // A copy of the pooled tile template, shown.
  MapTile& Tile() {
    eng::SceneObject* proto =
        world->LoadTemplate(std::string(content::kMineFolder) + content::kMapTilePoolName);
    EXPECT_NE(proto, nullptr);
    return *world->Instantiate(*proto).GetComponent<MapTile>();
  }
  OreCube& Cube(MapTile& tile, size_t i) { return *tile.oreCubeList.at(i).Get(); }
  static DamageData Blow(double amount) { return DamageData(nullptr, "test", amount, 0); }
  // Every cube of the tile broken, in list order.
  static void BreakAll(MapTile& tile) {
    for (auto& cube : tile.oreCubeList) cube->OnHitDamage(Blow(cube->HP().max() + 1));
  }

  eng::TestWorld world;
  eng::Lifetime owner;
  AbilitySet abilities;
  MoveAmountController depth;
};

// The mine fixture with the set-up scene's game manager and squad, started, the tiles pooled and a
// fever bar made (hidden, as it is made).
struct GameFixture : MineFixture {
  GameFixture() {
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    eng::SceneObject* proto =
        world->LoadTemplate(std::string(content::kMineFolder) + content::kMapTilePoolName);
    JObjectManager::Instance()->RegistObject(MineController::kPoolKey, *proto, 0);
    manager = &content::BuildGameManager(world.world());
    testboot::WithoutGuideQuests(*manager);
    player = &content::BuildPlayer(world.world());
    manager->Player = player;
    eng::SceneObject& bar = world.Spawn("FeverController");
    bar.SetActive(false);
    fever = &bar.AddComponent<FeverController>();
    bar.SetActive(true);
    world.Step();
    player->Ability().GetAbility(FeverController::kAbilityFeverGain)->SetSource(0, 100);
  }
  MineController& mine() { return static_cast<MineController&>(*manager->MineController); }
  MapTile& PooledTile() {
    return *JObjectManager::Instance()->GetObject(MineController::kPoolKey)->GetComponent<MapTile>();
  }

  GameManager* manager = nullptr;
  PlayerController* player = nullptr;
  FeverController* fever = nullptr;
};

}  // namespace game::testing_mine

#pragma once
// The set-up scene's game manager, player and main canvas after a new player's load, for the mercenary
// screens: the unit screen sits on the town's "unit" panel, the sounds of equipping and combining are
// registered, and helpers reach units, squad positions, guide steps and the notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/units/UI_Unit.h"
#include "tests/game/GameBoot.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game {

struct UnitScreenFixture : testing::Test {
  static constexpr const char* kEquipClip = "Test/equipItem";
  static constexpr const char* kCombineClip = "Test/reinforceING";

  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string>& journal = world.journal();
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  UI_Unit* screen = nullptr;

  void SetUp() override {
    content::RegisterContent(world.world());
    JCore_UI::Instance();
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    manager = &testboot::BuildMainCanvas(world);
    game = &testboot::BuildGameWithPlayer(world);
    player = game->Player.Get();
    eng::SceneObject& follow = world.Spawn("FollowCam");
    world.Spawn("Camera", &follow).AddComponent<eng::Camera>();
    game->FollowCam = &follow.AddComponent<eng::CanvasGroup>();
    world.Step();
    ASSERT_TRUE(testboot::LoadRecord(world));
    JSoundManager* sound = JSoundManager::Instance();
    sound->RegistAudio(SoundCodes::EquipItem, eng::AudioClip::Register(world.world(), kEquipClip, 0.3f));
    sound->RegistAudio(SoundCodes::ReinforceIng, eng::AudioClip::Register(world.world(), kCombineClip, 0.3f));
    screen = dynamic_cast<UI_Unit*>(manager->UI_Unit.Get());
    ASSERT_NE(screen, nullptr);
    world.Step();
  }

  UnitManager& Units() { return *player->UnitManager; }
  UnitItem& Unit(int32_t grade, int32_t tier, WeaponType type) {
    return *Units().GetUnit(UnitItem::MakeCode(grade, tier, type));
  }
  CharacterManager& Squad() { return *player->CharacterManager; }
  Character& Slot(int32_t i) { return *Squad().GetCharacter(i); }
  TutorialManager& Tutorial() { return *game->TutorialManager; }
  // A guide step under the id that is neither claimed nor current.
  void AddStep(int32_t id) {
    Tutorial().AddStep(id, std::make_unique<fakes::FixtureStep>("q" + std::to_string(id), 1, ItemAmount::None,
                                                                "", &journal));
  }
  void MakeCurrent(int32_t id) {
    AddStep(id);
    Tutorial().currentStepId = id;
  }
  // Shows the unit screen the way the town's menu button does.
  void OpenScreen() {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Unit/ButtonOpen"));
    world.Step();
  }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
  int EquipSounds() const { return Plays(SoundCodes::EquipItem); }
  int CombineSounds() const { return Plays(SoundCodes::ReinforceIng); }
  // One-shots of the clip the sound manager holds under the code.
  int Plays(int32_t code) const {
    const auto& clips = JSoundManager::Instance()->clips;
    auto it = clips.find(code);
    return it == clips.end() || !it->second ? 0 : ui.OneShots(it->second->name());
  }
  static void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
};

}  // namespace game

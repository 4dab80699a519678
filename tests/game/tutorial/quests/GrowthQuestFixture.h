#pragma once
// A new player's game (manager, player, main canvas with the town's stats and unit screens, core UI
// with its pointing box) after the load, for the squad growth quests: one quest is made current in
// the game's own tutorial manager, and helpers read what the pointing box shows and press it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "game/ui/units/UI_Unit.h"
#include "tests/game/GameBoot.h"

namespace game::testing_growth {

inline constexpr const char* kStatMenu = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Stat/ButtonOpen";
inline constexpr const char* kUnitMenu = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Unit/ButtonOpen";
inline constexpr const char* kUpgradeScreen = "UI_Manager/UI_Town/PanelSub/Panel_upgrade/UI_Upgrade";
inline constexpr const char* kUnitScreen = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit";

struct GrowthQuestFixture : ::testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  JTutorialBox* box = nullptr;

  void SetUp() override {
    content::RegisterContent(world.world());
    JCore_UI* core = JCore_UI::Instance();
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
    world.Step();
    box = dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get());
    ASSERT_NE(box, nullptr);
  }

  TutorialManager& Tutorial() { return *game->TutorialManager; }
  // The quest as the catalogue's only entry, made current (its Begin runs) and drawn.
  template <class Quest>
  Quest& Start(int32_t id, std::unique_ptr<Quest> quest) {
    Quest& q = *quest;
    EXPECT_TRUE(Tutorial().AddStep(id, std::move(quest)));
    Tutorial().SelectCurrentStep();
    world.Step();
    return q;
  }

  CharacterManager& Squad() { return *player->CharacterManager; }
  Character& Member(int32_t i) { return *Squad().GetCharacter(i); }
  // Positions 1 .. soul.size() open, each with a rifleman, at the given soul levels.
  void Mercenaries(const std::vector<int32_t>& soul) {
    UnitItem* unit = player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::AssaultRifle));
    ASSERT_NE(unit, nullptr);
    for (size_t i = 0; i < soul.size(); ++i) {
      Character& c = Member(static_cast<int32_t>(i) + 1);
      c.SetLocked(false);
      c.SetUnit(unit);
      c.soulLevel = soul[i];
    }
    Upgrade().RefreshAllSlots();
  }

  UI_Upgrade& Upgrade() { return *dynamic_cast<UI_Upgrade*>(manager->UI_Upgrade.Get()); }
  UI_Unit& Units() { return *dynamic_cast<UI_Unit*>(manager->UI_Unit.Get()); }
  eng::ScrollView& Scroll() { return *Upgrade().scroll; }
  eng::Toggle& SoulToggle() { return *Upgrade().toggle_Soul; }
  Slot_Unit_Upgrade& Row(int32_t i) { return *Upgrade().slot_unit_upgrades[static_cast<size_t>(i)]; }
  eng::SceneObject& LevelUp(int32_t i) { return Row(i).btnLevelUP->gameObject(); }

  // Leaves the stats screen (shown once, then closed) on the coin or the soul side.
  void ChooseSide(bool soul) {
    ASSERT_TRUE(ui.Click(kStatMenu));
    world.Step();
    SoulToggle().SetIsOn(soul);
    TownScreen()->CloseSubTown();
    world.Step();
  }

  bool Shown() const { return box->gameObject().activeSelf(); }
  bool Forced() const { return box->Forced(); }
  // The element the box points at and waits a press of, or null while it shows none.
  eng::SceneObject* Pointed() const {
    if (!Shown() || !box->pointing().catcher) return nullptr;
    return &box->pointing().catcher->gameObject();
  }
  // Presses the pointed element the way a player does; false (and a failure) when there is none.
  bool PressPointed() {
    eng::SceneObject* target = Pointed();
    EXPECT_NE(target, nullptr) << "nothing is pointed at";
    if (!target) return false;
    const bool pressed = ui.Click(target->Path());
    world.Step();
    return pressed;
  }
  // Lets the game time of a menu delay pass.
  void Wait(float seconds) { world.RunFor(seconds + 0.05f); }
  static void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
};

}  // namespace game::testing_growth

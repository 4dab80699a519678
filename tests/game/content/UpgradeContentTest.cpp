// The upgrade and settlement screens as the set-up scene places them on the main canvas: the UI
// manager's fields, the saved screens in the registry, the button pictures in the UI atlas, the town
// buttons that open the store and the floor list, and the in-run gauge and stat buttons.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/managers/SaveManager.h"
#include "game/progression/Btn_StatUp.h"
#include "game/progression/UI_RebornCheck.h"
#include "game/progression/UI_RebornController.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Record.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/UI_Rewards_End.h"
#include "game/ui/floor/UI_Floor.h"
#include "game/ui/town/Btn_Menu.h"

namespace game {
namespace {

// Loads the whole set-up scene anew for each test. The ui pointer is borrowed from the scene and
// is valid only as long as world, which the fixture owns.
struct UpgradeContentTest : testing::Test {
  void SetUp() override {
    content::RegisterContent(world.world());
    // Both switches are turned off before the scene loads, so that whatever reads them during its
    // set-up already finds them off.
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    ASSERT_TRUE(world.LoadScene(content::kSetupScene, eng::LoadSceneMode::Additive));
    world.Step();
    ui = UI_Manager::Find();
    ASSERT_NE(ui, nullptr);
  }
  // The manager holds its screens as plain component references. The cast gives null for a
  // component of another type as well as for a null pointer, so one ASSERT_TRUE on the result
  // covers both.
  template <class T>
  T* As(const eng::Ref<eng::Component>& field) {
    return dynamic_cast<T*>(field.Get());
  }
  eng::TestWorld world;
  UI_Manager* ui = nullptr;
};

TEST_F(UpgradeContentTest, TheManagerHoldsTheScreensAndTheRegistryTheirSaves) {
  auto* upgrade = As<UI_Upgrade>(ui->UI_Upgrade);
  auto* reborn = As<UI_Reborn_Upgrade>(ui->UI_Reborn_Upgrade);
  auto* store = As<UI_Rewards_End>(ui->UI_Rewards_End);
  auto* floors = As<UI_Floor>(ui->UI_Floor);
  ASSERT_TRUE(upgrade && reborn && store && floors);
  ASSERT_TRUE(reborn->UI_Reborn);
  ASSERT_TRUE(reborn->UI_Reborn->UI_RebornCheck);
  // The link runs both ways: the controller holds the check window, and the window must point back
  // to that same controller.
  EXPECT_EQ(reborn->UI_Reborn->UI_RebornCheck->UI_RebornController.Get(), reborn->UI_Reborn.Get());
  EXPECT_EQ(upgrade->slot_unit_upgrades.size(), 9u);
  EXPECT_EQ(reborn->slots.size(), 5u);
  EXPECT_EQ(floors->slots.size(), 70u);
  // Each is registered already: the registry refuses it a second time.
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  // The casts bring three different screen types to one pointer type, which the braced list needs
  // for its elements.
  for (ISaveFile* saved :
       {static_cast<ISaveFile*>(upgrade), static_cast<ISaveFile*>(reborn), static_cast<ISaveFile*>(store)}) {
    SCOPED_TRACE(saved->ToString());
    const size_t owners = registry.OwnerCount();
    registry.Register(saved);
    EXPECT_EQ(registry.OwnerCount(), owners);
  }
  // One message for each of the three repeated registrations. The count covers the world's whole
  // log, so a double registration while the scene loaded would also break it.
  EXPECT_EQ(world.log().Count("이미 등록된 ISaveFile입니다"), 3);
}

TEST_F(UpgradeContentTest, TheLevelUpPicturesAreInTheUiAtlas) {
  for (const char* name :
       {"common_btn_color_purple_large", "common_btn_color_yellow_large", "common_btn_color_pink_large"}) {
    SCOPED_TRACE(name);
    // Takes the count before the lookup, so that earlier messages naming the picture do not
    // matter; only a new one fails the check.
    const int errors = world.log().Count(name);
    // The sprite itself is not needed: the lookup is made for what it may write to the log.
    AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller, name);
    EXPECT_EQ(world.log().Count(name), errors) << "no missing-picture error";
  }
}

TEST_F(UpgradeContentTest, TownButtonsOpenTheStoreAndTheFloorList) {
  auto* store = As<UI_Rewards_End>(ui->UI_Rewards_End);
  auto* floors = As<UI_Floor>(ui->UI_Floor);
  ASSERT_TRUE(store && floors && store->Btn_Menu && floors->Btn_Menu);
  EXPECT_FALSE(store->Btn_Menu->activeSelf()) << "an empty store has no menu button";
  // Puts something into the store and counts one settlement before the store is opened. The button
  // is then shown by hand, so this test does not cover when the store shows it by itself.
  store->AddAmount(3, 100);
  store->settleCount = 1;
  store->Btn_Menu->SetActive(true);
  store->Btn_Menu->GetComponent<Btn_Menu>()->button->Click();
  world.Step();
  // Looks at the parents too: the screen must be active and so must everything above it.
  EXPECT_TRUE(store->gameObject().activeInHierarchy());
  floors->Btn_Menu->GetComponent<Btn_Menu>()->button->Click();
  world.Step();
  EXPECT_TRUE(floors->gameObject().activeInHierarchy());
}

TEST_F(UpgradeContentTest, TheInRunScreenHoldsTheGaugeAndStatButtonsWithoutAStat) {
  UI_Controller* hud = ui->UI_Controller.Get();
  ASSERT_NE(hud, nullptr);
  EXPECT_NE(hud->gameObject().GetComponentInChildren<UI_Record>(true), nullptr);
  ASSERT_EQ(hud->btn_Stats.size(), 3u);
  for (const auto& field : hud->btn_Stats) {
    // A field holding some other component type gives null here and stops the test before the
    // button is used.
    auto* button = As<Btn_StatUp>(field);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->stat, nullptr);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "without a stat the button is hidden";
  }
}

}  // namespace
}  // namespace game

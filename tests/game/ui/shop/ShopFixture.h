#pragma once
// The set-up scene's game manager, player, follow camera and main canvas after a new player's load, for
// the shop: the store answers as scripted, the box screen's sounds and music have clips of their own,
// the boot has finished, and helpers give diamonds and read the box screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteSet.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JIAPManager.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/data/units/UnitManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/mine/FollowCam.h"
#include "game/shop/ShopDataManager.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/UI_Shop.h"
#include "tests/game/GameBoot.h"

namespace game {

struct ShopFixture : testing::Test {
  static constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
  static constexpr const char* kBox = "UI_Manager/BoxManager/";

  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::ScriptedStore& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  FollowCam* cam = nullptr;

  void SetUp() override {
    content::RegisterContent(world.world());
    // The pictures of the diamond price and of the box products.
    auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
    for (const char* icon : {"Dia", "Box_Normal", "icon_iap"}) atlas->Add(icon, {96, 96});
    AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, atlas);
    world.Spawn("RegistItem").AddComponent<RegistItem>();  // the item table names the diamond's icon
    JCore_UI::Instance();
    JIAPManager::Instance();
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    manager = &testboot::BuildMainCanvas(world);
    game = &testboot::BuildGameWithPlayer(world);
    player = game->Player.Get();
    eng::SceneObject& follow = world.Spawn("FollowCam");
    follow.AddComponent<eng::Camera>();
    cam = &follow.AddComponent<FollowCam>();
    game->FollowCam = cam;
    world.Step();
    ASSERT_TRUE(testboot::LoadRecord(world));
    JSoundManager* sound = JSoundManager::Instance();
    for (int32_t code : {20, 21, 22, 28, 101})
      sound->RegistAudio(code, eng::AudioClip::Register(world.world(), "Test/" + Clip(code), 0.3f));
    GameConfig::Get().bootFinished = true;
    world.Step();
  }

  // The name of the test clip of a sound code.
  static std::string Clip(int32_t code) { return "shop_test_sound" + std::to_string(code); }
  int Plays(int32_t code) const { return ui.OneShots(Clip(code)); }
  std::string Music() const {
    eng::AudioSource* bgm = JSoundManager::Instance()->AudioBGM();
    return bgm && bgm->clip() ? bgm->clip()->name() : "";
  }
  ShopDataManager& Shop() { return *dynamic_cast<ShopDataManager*>(game->ShopDataManager.get()); }
  BoxManager& Box() { return *dynamic_cast<BoxManager*>(manager->BoxManager.Get()); }
  UI_Shop& ShopScreen() { return *dynamic_cast<UI_Shop*>(manager->UI_Shop.Get()); }
  UnitManager& Units() { return *player->UnitManager; }
  SupplyItemManager& Supplies() { return *game->SupplyItemManager; }
  static void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
  static double Held(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }
  // Opens the town's shop page as its menu button does, on a tab.
  void OpenShop(int tab) {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
    world.Step();
    ShopScreen().tap->SetSelectedIndex(tab);
    world.RunFor(1);
  }
  // Buys a product and runs the frames of its payment.
  void BuyNow(ShopProduct& product) {
    product.Buy();
    world.RunFrames(3);
  }
};

}  // namespace game

#pragma once
// The set-up scene's game manager, player and main canvas after a new player's load, with scripted
// advertisements and a recording game server, for the upgrade and settlement screens. Helpers reach
// the depth, the records, the wallet, the screens and the notice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/content/UpgradeContent.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Review.h"
#include "tests/game/GameBoot.h"
#include "tests/game/RecordingGameServer.h"

namespace game {

struct UpgradeFixture : testing::Test {
  eng::TestWorld world;
  eng::ScriptedAds& ads_service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  eng::UiDriver ui{world};
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  JAds* ads = nullptr;
  std::unique_ptr<fakes::RecordingGameServer> server;

  void SetUp() override {
    content::RegisterContent(world.world());
    auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/UI_Controller");
    content::AddUpgradeSprites(*atlas);
    AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, atlas);
    JCore_UI::Instance();
    ads = JAds::Instance();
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
    // This player has answered the review prompt for good, so it never covers the screens after a reborn.
    if (auto* review = dynamic_cast<UI_Review*>(manager->UI_Review.Get())) review->reviewState = 2;
    world.Step();
    server = std::make_unique<fakes::RecordingGameServer>();
  }
  void TearDown() override { server.reset(); }

  MoveAmountController& Depth() { return player->MovingController->MoveAmountController; }
  RecordManager& Record() { return *player->Record; }
  // The run at `metres` of `floor`, with the best depth at least that deep.
  void SetRun(int32_t floor, float metres) {
    Depth().SetFloor(floor);
    Depth().SetMetres(metres);
    const int32_t total = (floor - 1) * 10000 + static_cast<int32_t>(metres);
    if (total > Depth().GetBestDepth()) Depth().SetBestDepth(total);
  }
  static void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
  static double Held(int32_t code) { return ItemAmount(code, 0, false).GetHeldAmount(); }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const auto& e : server->sent)
      if (e.code == "600") out.push_back(e.text1);
    return out;
  }
  template <class T>
  T& Screen(const eng::Ref<eng::Component>& field) {
    T* screen = dynamic_cast<T*>(field.Get());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
};

}  // namespace game

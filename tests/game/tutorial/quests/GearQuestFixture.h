#pragma once
// The running game's screens after a new player's load, for the gear, mercenary and upgrade guide
// quests: one quest is added to the game's guide-quest list and made current, and helpers read what
// the pointing box points at, press it the way a player does and drive game time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
#include "game/data/core/AtlasRegistry.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/FollowCam.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/GameBoot.h"

namespace game::testing_gear {

struct GearQuestFixture : ::testing::Test {
  static constexpr int32_t kQuestId = 58;
  static constexpr const char* kTown = "UI_Manager/UI_Town/MenuBar/";

  eng::TestWorld world;
  eng::UiDriver ui{world};
  eng::ScriptedStore& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  GameManager* game = nullptr;
  PlayerController* player = nullptr;
  UI_Manager* manager = nullptr;
  JTutorialBox* box = nullptr;
  GuideQuestStep* quest = nullptr;

  void SetUp() override {
    content::RegisterContent(world.world());
    auto atlas = eng::SpriteAtlas::Register(world.world(), "Atlas/Atlas_UI_Controller");
    for (const char* icon : {"Dia", "Box_Normal", "icon_iap"}) atlas->Add(icon, {96, 96});
    AtlasRegistry::Instance().RegisterAtlas(AtlasRegistry::AtlasCode_UI_Controller, atlas);
    world.Spawn("RegistItem").AddComponent<RegistItem>();
    JCore_UI* core = JCore_UI::Instance();
    JIAPManager::Instance();
    BuildSettings::Get().cloudSave = false;
    BuildSettings::Get().serverSave = false;
    manager = &testboot::BuildMainCanvas(world);
    game = &testboot::BuildGameWithPlayer(world);
    player = game->Player.Get();
    eng::SceneObject& follow = world.Spawn("FollowCam");
    follow.AddComponent<eng::Camera>();
    game->FollowCam = &follow.AddComponent<FollowCam>();
    world.Step();
    ASSERT_TRUE(testboot::LoadRecord(world));
    GameConfig::Get().bootFinished = true;
    box = dynamic_cast<JTutorialBox*>(core->JTutorialBox.Get());
    ASSERT_NE(box, nullptr);
    world.Step();
  }

  TutorialManager& Tutorial() { return *game->TutorialManager; }
  // The quest joins the guide-quest list and becomes the running one (its Begin runs).
  template <class Quest>
  Quest& Start(std::unique_ptr<Quest> made) {
    Quest& q = *made;
    quest = &q;
    EXPECT_TRUE(Tutorial().AddStep(kQuestId, std::move(made)));
    Tutorial().SelectCurrentStep();
    EXPECT_EQ(Tutorial().currentStep, quest);
    world.Step();
    return q;
  }
  bool Shown() const { return box->gameObject().activeSelf(); }
  // The element the box frames now, or null while it is closed.
  eng::SceneObject* Pointed() const {
    if (!Shown()) return nullptr;
    eng::CanvasGroup* group = box->pointing().target;
    return group ? &group->gameObject() : nullptr;
  }
  std::string PointedPath() const {
    eng::SceneObject* o = Pointed();
    return o ? o->Path() : "(nothing)";
  }
  static std::string PathOf(const eng::Component* c) { return c ? c->gameObject().Path() : "(missing)"; }
  // Presses the framed element as a player does; false when nothing is framed or it cannot be pressed.
  bool PressPointed() {
    eng::SceneObject* o = Pointed();
    if (!o) return false;
    const std::string path = o->Path();
    const bool pressed = ui.Click(path);
    if (!pressed) ADD_FAILURE() << ui.WhyNotPressable(path);
    world.Step();
    return pressed;
  }
  void Wait(float seconds) { world.RunFor(seconds); }
  static void Give(int32_t code, double amount) {
    InventoryManager::Instance().Insert(ItemAmount(code, amount, false));
  }
  static ItemAmount Reward() { return ItemAmount(ItemCodes::Dia, 500, false); }
};

}  // namespace game::testing_gear

// A side-mode run as the player makes it in the running game: the contents screen opened from the town
// bar of the normal mine, the mode's enter button pressed, the mode's own scene set up, the run played
// to its end, and the normal mine back behind the result screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Format.h"
#include "engine/ui/UiDriver.h"
#include "game/core/JAds.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ModeEnergy.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/mine/modes/SceneInfiniteMineController.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/mine/modes/ModeSceneFixture.h"

namespace game {
namespace {

constexpr const char* kContentsButton = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonOpen";
constexpr const char* kContentsClose = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonClose";
constexpr const char* kContentsPanel = "UI_Manager/UI_Town/PanelSub/Panel_boss";
constexpr const char* kContents = "UI_Manager/UI_Town/PanelSub/Panel_boss/";
constexpr const char* kTownBar = "UI_Manager/UI_Town/MenuBar";
constexpr const char* kGoHome = "UI_Manager/UI_Controller/btn_GoHome";
constexpr const char* kResult = "UI_Manager/UI_Result/Frame/";

struct ModeEntryRunTest : testing_mine::ModeSceneFixture {
  // From the normal mine: the town bar's contents button, then the panel's enter button. The town
  // bar shown again after a run has its sub area closed but keeps the button's close face, so that
  // face is pressed first then.
  void PressEnter(const std::string& panel) {
    ASSERT_EQ(world->ActiveSceneName(), content::kMineScene);
    if (ui.IsShown(kContentsClose)) {
      ASSERT_TRUE(ui.Click(kContentsClose));
      world.Step(1.0 / 32);
    }
    ASSERT_TRUE(ui.Click(kContentsButton));
    world.RunFrames(30, 1.0 / 32);
    ASSERT_TRUE(ui.Click(kContents + panel + "/button_Enter"));
    world.Step(1.0 / 32);
  }
  bool InScene(const char* scene, SceneKind kind) {
    return world.RunUntil(
        [&] {
          return world->ActiveSceneName() == scene && !scenes->isLoading() && manager->sceneNow == kind;
        },
        200);
  }
  bool ResultShown() { return ui.IsShown("UI_Manager/UI_Result"); }
  // Closes the result the way home is pressed, and waits out its closing.
  void CloseResult() {
    ASSERT_TRUE(ui.Click(std::string(kResult) + "btnGoHome"));
    world.RunFrames(32, 1.0 / 32);
    EXPECT_FALSE(ResultShown());
  }

  eng::UiDriver ui{world};
};

TEST_F(ModeEntryRunTest, EachPanelLoadsItsModeAndTheRunEndsBackInTheMine) {
  // Timeouts every one: a new player's squad does not dig, and the temple always runs its minute.
  manager->BlockManager->level = 4;
  const struct {
    const char* panel;
    const char* scene;
    SceneKind kind;
    const char* controller;
    int32_t energy;
    double seconds;  // after the countdown, enough for the clock to run out
    bool result;
    double refund;
  } cases[] = {
      {"UI_GoldenTemple", content::kGoldenTempleScene, SceneKind::GOLDENTEMPLE, "SceneGoldenTempleController",
       ItemCodes::EnergyGoldenTemple, 61, true, 0},
      {"UI_BlockMine", content::kBlockScene, SceneKind::BLOCK, "SceneBlockController", ItemCodes::EnergyBlock,
       61, false, 0},
      {"UI_Boss", content::kBossScene, SceneKind::BOSS, "SceneBossController", ItemCodes::Energy, 31, false,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.panel);
    InventoryManager::Instance().Insert(ItemAmount(c.energy, 2, false));
    const double energy = Held(c.energy);
    PressEnter(c.panel);
    EXPECT_EQ(Held(c.energy), energy - 1) << "one energy spent before the scene";
    ASSERT_TRUE(InScene(c.scene, c.kind));
    EXPECT_NE(world->Find(c.controller), nullptr);
    EXPECT_FALSE(ui.IsShown(kContentsPanel)) << "the contents screen is hidden with the town bar";
    Play(kCountdown);
    EXPECT_TRUE(ui.IsShown(kGoHome));
    Play(c.seconds);
    ASSERT_TRUE(BackInMine());
    world.Step(1.0 / 32);
    EXPECT_EQ(manager->sceneNow, SceneKind::MINE);
    EXPECT_FALSE(ui.IsShown(kGoHome));
    EXPECT_TRUE(ui.IsShown(kTownBar)) << "the normal mine's town bar is back";
    EXPECT_FALSE(ui.IsShown(kContentsPanel)) << "the town bar comes back with its sub area closed";
    EXPECT_EQ(Held(c.energy), energy - 1 + c.refund);
    EXPECT_EQ(ResultShown(), c.result);
    if (c.result) CloseResult();
  }
  EXPECT_EQ(manager->BlockManager->level, 4) << "a timeout keeps the level";
}

TEST_F(ModeEntryRunTest, TheInfiniteMinesTripledOfferPaysTwiceTheRewardMore) {
  // A watched advertisement, then the free-ads press: both pay the same.
  for (const bool free_ads : {false, true}) {
    SCOPED_TRACE(free_ads ? "free ads" : "watched");
    JAds::Find()->isFreeAds = free_ads;
    InventoryManager::Instance().Insert(ItemAmount(ItemCodes::EnergyInfiniteMine, 2, false));
    PressEnter("UI_InfiniteMine");
    ASSERT_TRUE(InScene(content::kInfiniteMineScene, SceneKind::INFINITEMINE));
    auto* run = world->Find("SceneInfiniteMineController")->GetComponent<SceneInfiniteMineController>();
    ASSERT_NE(run, nullptr);
    Play(kCountdown);
    InfiniteMineManager& records = *manager->InfiniteMineManager;
    const int32_t best = records.GetBestScore();
    run->score = best + 20;
    const double diamonds = Held(ItemCodes::Dia);
    ASSERT_TRUE(ui.Click(kGoHome));
    world.Step(1.0 / 32);
    ASSERT_TRUE(run->IsEnded());
    EXPECT_EQ(records.GetBestScore(), best + 20);
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 20);
    ASSERT_TRUE(BackInMine());
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(ui.Text(std::string(kResult) + "textDia"), "20");
    EXPECT_EQ(ui.Text(std::string(kResult) + "btnAds/textDia_Ads"), "60");
    EXPECT_EQ(ui.IsInteractable(std::string(kResult) + "btnGoHome"), !free_ads);
    // The result's energy slot shows the infinite mine's energy (no other mode has any).
    EXPECT_EQ(ui.Text(std::string(kResult) + "Slot_Energy/text_AmountTicket"),
              eng::Format("{0} / {1}", records.EnergyData.GetAmount(), ModeEnergy::maxEnergy));
    ASSERT_TRUE(ui.Click(std::string(kResult) + "btnAds"));
    world.RunFrames(32, 1.0 / 32);
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 60);
    EXPECT_FALSE(ResultShown());
  }
}

TEST_F(ModeEntryRunTest, AnInfiniteRunWithoutANewBestLeavesHomeAsTheWayOut) {
  JAds::Find()->isFreeAds = true;
  manager->InfiniteMineManager->bestScore = 1000000;
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::EnergyInfiniteMine, 1, false));
  PressEnter("UI_InfiniteMine");
  ASSERT_TRUE(InScene(content::kInfiniteMineScene, SceneKind::INFINITEMINE));
  Play(kCountdown);
  const double diamonds = Held(ItemCodes::Dia);
  ASSERT_TRUE(ui.Click(kGoHome));
  ASSERT_TRUE(BackInMine());
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(ui.Text(std::string(kResult) + "textDia"), "0");
  EXPECT_FALSE(ui.IsShown(std::string(kResult) + "btnAds"));
  CloseResult();
  EXPECT_EQ(Held(ItemCodes::Dia), diamonds);
  EXPECT_EQ(manager->InfiniteMineManager->bestScore, 1000000);
}

}  // namespace
}  // namespace game

// The entry panels of the town's contents screen: their figures, their lock text and the enter button.
#include <gtest/gtest.h>

#include <string>

#include "game/content/ModeScreensContent.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/mine/BlockManager.h"
#include "game/data/mine/BossManager.h"
#include "game/data/mine/GoldenTempleManager.h"
#include "game/data/mine/InfiniteMineManager.h"
#include "game/ui/modes/UI_ContentsInfo.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

constexpr const char* kContents = "UI_Manager/UI_Town/PanelSub/Panel_boss/";

struct UI_ContentsInfoTest : testing_modes::ModeSetupFixture {
  void OpenContents() {
    NumberFormat::SetActiveIfChanged(&manager->UI_Town_Controller->gameObject(), true);
    manager->UI_Town_Controller->OpenPanel("boss", 0.5f);
    world.Step();
  }
  std::string Text(const std::string& path) { return ui.Text(std::string(kContents) + path); }
  // Hides and shows the panels again, so that they redraw.
  void Reopen() {
    eng::SceneObject* contents = ui.Get("UI_Manager/UI_Town/PanelSub/Panel_boss");
    contents->SetActive(false);
    contents->SetActive(true);
  }
};

TEST_F(UI_ContentsInfoTest, EachPanelShowsItsModesFigures) {
  game->InfiniteMineManager->bestScore = 120;
  game->GoldenTempleManager->bestScore = 1234567;
  OpenContents();
  EXPECT_EQ(Text("UI_InfiniteMine/textScore"), "120");
  EXPECT_EQ(Text("UI_GoldenTemple/textScore"), "1,234,567");
  const struct {
    int32_t level;
    const char* reward;
    const char* health;
  } kBlocks[] = {{1, "6", "100"}, {5, "10", "1,000"}, {7, "12", "3,200"}};
  for (const auto& c : kBlocks) {
    SCOPED_TRACE(c.level);
    game->BlockManager->level = c.level;
    Reopen();
    EXPECT_EQ(Text("UI_BlockMine/textScore"), std::to_string(c.level));
    EXPECT_EQ(Text("UI_BlockMine/textAmountDia"), c.reward);
    EXPECT_EQ(Text("UI_BlockMine/textDPS"), c.health);
  }
  const struct {
    int32_t stage;
    const char* reward;
  } kStages[] = {{1, "1000"}, {2, "1050"}, {80, "4950"}, {81, "5000"}, {200, "5000"}};
  for (const auto& c : kStages) {
    SCOPED_TRACE(c.stage);
    game->BossManager->level = c.stage;
    Reopen();
    EXPECT_EQ(Text("UI_Boss/textScore"), std::to_string(c.stage));
    EXPECT_EQ(Text("UI_Boss/textAmountDia"), c.reward);
    EXPECT_EQ(Text("UI_Boss/textDPS"), NumberFormat::FormatComma(2 * game->BossManager->GetHp()));
  }
}

TEST_F(UI_ContentsInfoTest, PanelsCarryTheirScenesLocksAndEnergies) {
  OpenContents();
  // The UI manager holds the boss panel and the screens around the modes, hidden until asked for.
  ASSERT_TRUE(manager->UI_Boss);
  ASSERT_TRUE(manager->UI_Result);
  ASSERT_TRUE(manager->UI_Rewards_AutoHunt);
  EXPECT_FALSE(manager->UI_Result->gameObject().activeSelf());
  EXPECT_FALSE(manager->UI_Rewards_AutoHunt->gameObject().activeSelf());
  EXPECT_FALSE(manager->UI_Result->togglePlayNext->isOn());
  EXPECT_EQ(manager->UI_Boss->sceneName, content::kBossScene);
  const struct {
    const char* panel;
    const char* scene;
    const char* lock;
    ModeEnergy* energy;
  } kCases[] = {
      {"UI_InfiniteMine", content::kInfiniteMineScene, "채굴 거리 1000이상 잠금해제",
       &game->InfiniteMineManager->EnergyData},
      {"UI_GoldenTemple", content::kGoldenTempleScene, "채굴 거리 2000이상 잠금해제",
       &game->GoldenTempleManager->EnergyData},
      {"UI_BlockMine", content::kBlockScene, "채굴 거리 3000이상 잠금해제", &game->BlockManager->EnergyData},
      {"UI_Boss", content::kBossScene, "채굴 거리 5000이상 잠금해제", &game->BossManager->EnergyData},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.panel);
    eng::SceneObject* o = ui.Get(std::string(kContents) + c.panel);
    ASSERT_NE(o, nullptr);
    auto* panel = dynamic_cast<UI_ContentsInfo*>(o->GetComponent<UI_ContentsInfo>());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sceneName, c.scene);
    EXPECT_EQ(panel->textLock->text(), c.lock);
    EXPECT_FALSE(panel->panelLock->activeSelf());
    EXPECT_EQ(panel->slot_Energy->ticket(), c.energy);
    EXPECT_EQ(panel->GetTicket(), c.energy);
  }
}

TEST_F(UI_ContentsInfoTest, EnterSpendsOneEnergyBeforeTheSceneLoadsAndRefusesWithoutEnergy) {
  JSceneManager& scenes = StartSceneManager();
  OpenContents();
  auto* block = ui.Get(std::string(kContents) + "UI_BlockMine")->GetComponent<UI_BlockMine>();
  ASSERT_NE(block, nullptr);
  world->RegisterScene("ModeTestBlock", [](eng::World&, eng::Scene&) {});
  block->sceneName = "ModeTestBlock";
  ASSERT_EQ(Amount(ItemCodes::EnergyBlock), 0);
  ASSERT_TRUE(ui.Click(std::string(kContents) + "UI_BlockMine/button_Enter"));
  world.RunFrames(10);
  EXPECT_EQ(NoticeText(), "에너지가 부족합니다");
  EXPECT_TRUE(loaded.empty());

  Give(ItemCodes::EnergyBlock, 2);
  ASSERT_TRUE(ui.Click(std::string(kContents) + "UI_BlockMine/button_Enter"));
  world.Step();
  EXPECT_TRUE(scenes.isLoading());
  EXPECT_TRUE(loaded.empty());
  EXPECT_EQ(Amount(ItemCodes::EnergyBlock), 1);  // spent before the scene comes
  ASSERT_TRUE(world.RunUntil([&] { return !loaded.empty(); }, 100));
  EXPECT_EQ(loaded, std::vector<std::string>{"ModeTestBlock"});
  EXPECT_EQ(Amount(ItemCodes::EnergyBlock), 1);
}

}  // namespace
}  // namespace game

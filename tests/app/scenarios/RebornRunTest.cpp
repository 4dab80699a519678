// A settlement ("정산") from the reborn screen: a new squad on the first floor at 500 m, the town bar's
// reborn screen settles once, paying 250 soul stones, the squad starts over at 0 m of the floor in a
// reloaded normal mine, and the floor's record stays; a second run on the folder keeps all of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiDriver.h"
#include "game/combat/MovingController.h"
#include "game/combat/PlayerController.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;
using game::SaveKeys;

constexpr const char* kRebornMenu = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen";
constexpr const char* kRebornScreen = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/";
constexpr int kFramesPerSecond = 60;
constexpr int32_t kSettleMetres = 500;

game::PlayerController& Player() { return *game::GameManager::Find()->Player; }
game::MoveAmountController& Depth() { return Player().MovingController->MoveAmountController; }
game::RecordManager& Record() { return *Player().Record; }
struct Settled {
  RunOutcome outcome;
  int32_t metres_at_quit = 0;
};

// Boots a new player, digs to 500 m, settles once through the reborn screen, plays a few seconds of
// the new run and quits.
Settled DigAndSettle(const std::filesystem::path& folder) {
  Settled settled;
  GameRun run(folder);
  run.SkipTutorial();
  if (!run.Boot()) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return settled;
  }
  eng::UiDriver ui(run.world());
  EXPECT_EQ(Depth().GetFloor(), 1);
  EXPECT_EQ(Held(ItemCodes::Soul), 0) << "a new player's soul stones";
  EXPECT_EQ(game::PlayerLinks::GetAbilityValue(game::Balance::kAbilitySoulGain, 1), 1) << "soul gain";
  // The squad digs for two game minutes; a new squad needs far more than ten to reach 500 m, so the
  // rest of the way is set through the depth itself (the run's metres and the best depth, as a deeper
  // dig leaves them).
  run.Play(2);
  const int32_t dug = Depth().GetMetres();
  EXPECT_GT(dug, 50) << "the squad digs";
  EXPECT_LT(dug, kSettleMetres);
  Depth().SetMetres(kSettleMetres);
  Depth().SetBestDepth(kSettleMetres);
  const int32_t reborns = Record().rebornCount.Value();
  EXPECT_EQ(reborns, 0);

  int mine_loads = 0;
  eng::Connection loads =
      run.world()->SceneLoaded().Connect([&mine_loads](eng::Scene& scene, eng::LoadSceneMode) {
        if (scene.name == "Mine") ++mine_loads;
      });
  const std::string screen = kRebornScreen;
  if (!run.PressWhenReady(kRebornMenu) || !run.PressWhenReady(screen + "btn_OpenReborn") ||
      !run.PressWhenReady(screen + "UI_Reborn/btnOpenCheckReborn"))
    return settled;
  EXPECT_EQ(Depth().GetMetres(), kSettleMetres) << "the squad stands while the screens are open";
  EXPECT_EQ(ui.Text(screen + "UI_Reborn/UI_RebornCheck/textSoulSum"), "250");
  if (!run.PressWhenReady(screen + "UI_Reborn/UI_RebornCheck/btnReborn")) return settled;
  EXPECT_DOUBLE_EQ(game::Balance::GetRebornSoulReward(kSettleMetres, 1), 250);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul), 250);
  EXPECT_EQ(Depth().GetFloor(), 1);
  EXPECT_LT(Depth().GetMetres(), 5) << "the run starts over";
  EXPECT_EQ(Record().rebornCount.Value(), reborns + 1);
  if (!Record().GetRecord(1)) {
    ADD_FAILURE() << "no record of the first floor";
    return settled;
  }
  EXPECT_EQ(Record().GetRecord(1)->depth, kSettleMetres);
  EXPECT_GE(Depth().GetBestDepth(), kSettleMetres);
  EXPECT_TRUE(run.PlayUntil([&] { return mine_loads == 1 && run.InMineSettled(); }, 5 * kFramesPerSecond))
      << "the normal mine is loaded again";
  EXPECT_FALSE(ui.IsShown(screen + "UI_Reborn")) << "the screens close with the settlement";
  run.PlaySeconds(5);
  EXPECT_EQ(mine_loads, 1);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul), 250) << "digging pays no soul stones";
  EXPECT_EQ(Record().GetRecord(1)->depth, kSettleMetres);
  settled.metres_at_quit = Depth().GetMetres();
  run.Quit();
  settled.outcome = OutcomeOf(run);
  return settled;
}

TEST(RebornRunTest, ASettlementAt500MetresPays250SoulStonesStartsOverAndResumes) {
  ScratchFolder folder;
  ScratchFolder twin;
  const Settled settled = DigAndSettle(folder.path());
  // One seed on a second fresh folder settles alike.
  ExpectSameOutcome(settled.outcome, DigAndSettle(twin.path()).outcome);
  const auto record = game::SaveFileBinary::Read(settled.outcome.saved).file;
  ASSERT_TRUE(record) << "nothing saved";
  const auto texts = TextsOf(*record);
  EXPECT_TRUE(texts.at(SaveKeys::Record).starts_with("1_")) << texts.at(SaveKeys::Record);
  EXPECT_THAT(texts.at(SaveKeys::FloorRecords), testing::HasSubstr("1_500_"));

  GameRun resumed(folder.path());
  resumed.SkipTutorial();
  ASSERT_TRUE(resumed.Boot());
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul), 250);
  EXPECT_EQ(Depth().GetFloor(), 1);
  EXPECT_EQ(Depth().GetMetres(), settled.metres_at_quit);
  EXPECT_EQ(Record().rebornCount.Value(), 1);
  ASSERT_NE(Record().GetRecord(1), nullptr);
  EXPECT_EQ(Record().GetRecord(1)->depth, kSettleMetres);
  EXPECT_EQ(Depth().GetBestDepth(), kSettleMetres);
  resumed.Quit();
}

}  // namespace
}  // namespace scenarios

// The town's daily and record rewards in a booted game, pressed the way a player does: the monthly
// attendance's first reward and the day change behind it, the distance pass's first free reward, and
// the settlement store that a reborn at the bottom of a floor fills, claimed once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/ui/UiDriver.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;

constexpr const char* kEvents = "UI_Manager/UI_Town/EventMenu/";
constexpr const char* kSub = "UI_Manager/UI_Town/PanelSub/";
constexpr const char* kReborn = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/";

// The game goes to the background, which saves, and comes back.
void PauseAndResume(GameRun& run) {
  run.world()->SendApplicationPause(true);
  run.PlayFrames(1);
  run.world()->SendApplicationPause(false);
  run.PlayFrames(1);
}

std::string SavedText(const GameRun& run, int32_t key) {
  const auto record = run.SavedRecord();
  if (!record) return "<no save>";
  const auto texts = TextsOf(*record);
  const auto it = texts.find(key);
  return it == texts.end() ? "<missing>" : it->second;
}

RunOutcome ClaimTheTownsRewards(const std::filesystem::path& folder) {
  GameRun run(folder);
  run.SkipTutorial();  // the reborn screen opens with a guide quest
  if (!run.Boot() || !run.PlayUntil([&] { return run.player().gearDone(); }, 120)) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return {};
  }
  eng::UiDriver ui{run.world()};
  // The attendance and pass buttons come with their guide quests' turn; with the quests switched off
  // no turn ever comes, so the quest manager announces its (empty) choice as a load would.
  game::GameManager::Find()->TutorialManager->SelectCurrentStep();
  run.PlayFrames(2);

  // Day 0 of the monthly attendance: 10,000 diamonds, saved as taken.
  EXPECT_EQ(Held(ItemCodes::Dia), 0);
  EXPECT_TRUE(ui.IsShown(std::string(kEvents) + "Btn_Menu_Attendance/RedDot"));
  EXPECT_TRUE(ui.Click(std::string(kEvents) + "Btn_Menu_Attendance/Button"));
  run.PlayFrames(30);
  const std::string today = std::string(kSub) + "Panel_attendance/UI_Attendance/trGrid/Slot_0";
  EXPECT_TRUE(ui.Click(today));
  run.PlayFrames(2);
  EXPECT_EQ(Held(ItemCodes::Dia), 10000);
  EXPECT_FALSE(ui.IsInteractable(today)) << "taken for today";
  EXPECT_FALSE(ui.IsShown(std::string(kEvents) + "Btn_Menu_Attendance/RedDot"));
  PauseAndResume(run);
  EXPECT_EQ(SavedText(run, 20), "0_1");
  // The device clock passes 04:00, the end of the game day: the next reward is due.
  run.Play(1.5);
  PauseAndResume(run);
  EXPECT_EQ(SavedText(run, 20), "1_0");

  // A record of 1,000 m opens the pass's first row: its free reward pays 5,000 diamonds, once.
  GameRun::DigTo(1000);
  run.PlayFrames(2);
  // The event buttons step back behind the open attendance panel, which closes by its own button.
  EXPECT_TRUE(ui.Click(std::string(kSub) + "Panel_attendance/UI_Attendance/btnClose"));
  run.PlayFrames(2);
  EXPECT_TRUE(ui.Click(std::string(kEvents) + "Btn_Menu_Pass/Button"));
  run.PlayFrames(30);
  const std::string free_slot =
      std::string(kSub) + "Panel_pass/UI_Pass_Controller/scroll/Viewport/trGrid/Layer_0/Slot_0/btnReward";
  EXPECT_TRUE(ui.Click(free_slot));
  run.PlayFrames(2);
  EXPECT_EQ(Held(ItemCodes::Dia), 15000);
  ui.Click(free_slot);  // a second press, if the button still takes one, pays nothing
  run.PlayFrames(2);
  EXPECT_EQ(Held(ItemCodes::Dia), 15000);

  // At the bottom of the floor the reborn screen settles at once: the reborn fills the settlement
  // store instead of paying, and the first reborn asks for a store review (later).
  const double souls = Held(ItemCodes::Soul);
  GameRun::DigTo(game::MoveAmountController::kFloorMetres);
  run.PlayFrames(2);
  EXPECT_FALSE(ui.IsShown("UI_Manager/UI_Town/Btn_Menu_RewardsEnd"));
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
  run.PlayFrames(1);
  EXPECT_TRUE(ui.IsShown("UI_Manager/UI_Town/Btn_Menu_RewardsEnd"));
  EXPECT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600));
  run.PlayFrames(60);
  EXPECT_EQ(Held(ItemCodes::Soul), souls) << "the settlement waits in the store";
  if (ui.IsShown("UI_Manager/UI_Review")) {
    EXPECT_TRUE(ui.Click("UI_Manager/UI_Review/Frame/btnLater"));
    run.PlayFrames(60);
  }
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_Menu_RewardsEnd/Button"));
  run.PlayFrames(30);
  const double diamonds = Held(ItemCodes::Dia);
  EXPECT_TRUE(ui.Click(std::string(kSub) + "UI_Rewards_End/btnReward"));
  run.PlayFrames(2);
  EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 100) << "(floor x 30 + 270) / 3 for floor 1";
  const double paid_souls = Held(ItemCodes::Soul);
  EXPECT_GT(paid_souls, souls);
  EXPECT_NE(ui.WhyNotPressable(std::string(kSub) + "UI_Rewards_End/btnReward"), "");
  run.PlayFrames(120);
  EXPECT_FALSE(ui.IsShown(std::string(kSub) + "UI_Rewards_End"));
  EXPECT_FALSE(ui.IsShown("UI_Manager/UI_Town/Btn_Menu_RewardsEnd"));
  EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 100);
  EXPECT_EQ(Held(ItemCodes::Soul), paid_souls);
  run.Quit();
  return OutcomeOf(run);
}

TEST(RewardsRunTest, AttendancePassAndSettlementStoreEachPayOnce) {
  ExpectSameOnTwoFreshFolders(ClaimTheTownsRewards);
}

}  // namespace
}  // namespace scenarios

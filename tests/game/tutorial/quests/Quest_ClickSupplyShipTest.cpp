// The supply ship quest in the running game: begun, it marks the tutorial's ship, sends it and
// explains it with the game stopped; the ship's reward completes it.
#include <gtest/gtest.h>

#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/mine/BonusController.h"
#include "game/tutorial/quests/Quest_ClickSupplyShip.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

// Follows tutorial value 57 through the quest: beginning sets it to kRunning, and taking the
// ship's reward sets it to kTaken, which completes the quest. Beginning also sends the ship and
// shows a notice that holds the time scale at 0 in forced mode until it is pressed. Most tests
// therefore press the notice before going on, and one fixture starts outside the mine to see the
// ship wait for it.
struct ClickSupplyShipTest : testing_quests::RunEventQuestFixture {
  // The ship and the bonus box are looked up before any test body runs. A failed cast gives null,
  // which the first test rules out for the ship.
  explicit ClickSupplyShipTest(bool in_mine = true) {
    plane = dynamic_cast<BonusController*>(game->BonusController.Get());
    bonus_box = manager->UI_BonusBox.As<UI_BonusBox>().Get();
    if (in_mine) EnterMine();
  }
  int32_t Value57() { return tutorial().GetCounter(Quest_ClickSupplyShip::kValueKey); }

  BonusController* plane = nullptr;
  UI_BonusBox* bonus_box = nullptr;
};

TEST_F(ClickSupplyShipTest, BegunItSendsTheTutorialShipAndStopsTheGameUntilTheNoticeIsPressed) {
  ASSERT_NE(plane, nullptr);
  ASSERT_FALSE(plane->IsShown());
  auto& quest = Start<Quest_ClickSupplyShip>(57, {.reward = ItemAmount(ItemCodes::Dia, 500, false)});
  EXPECT_EQ(quest.GetDescription(), "보급선을 클릭하여 보급품을 획득하세요");
  EXPECT_EQ(quest.targetCount, 1);
  EXPECT_EQ(Value57(), Quest_ClickSupplyShip::kRunning);
  EXPECT_TRUE(plane->IsShown()) << "ActiveBonus sent the ship";
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), "일정 시간마다 보급선이 지나갑니다\n클릭하여 보상을 획득하세요!");
  EXPECT_FLOAT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Forced());
  world.RunFrames(10);
  EXPECT_FLOAT_EQ(TimeScale(), 0) << "held until the press";

  ASSERT_TRUE(PressNotice());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(BoxShown());
  // Pressing the notice only resumes the game; progress still waits for the reward.
  EXPECT_EQ(quest.GetProgress(), 0);
  EXPECT_FALSE(quest.IsDone());

  // The ship's tap: while value 57 is 2 it brings the tutorial's fixed reward.
  plane->OpenReward();
  // Asserted first, because the item and amount below mean something only while an offer is open.
  ASSERT_TRUE(bonus_box->HasOffer());
  EXPECT_EQ(bonus_box->itemCode, ItemCodes::Dia);
  EXPECT_EQ(bonus_box->amount, 1000);
  bonus_box->TakeReward(1);
  EXPECT_EQ(Value57(), Quest_ClickSupplyShip::kTaken);
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(ClickSupplyShipTest, BegunCompleteItSendsNothingAndExplainsNothing) {
  // Set before the start, since Begin decides from this value and must leave it at kTaken rather
  // than put it back to kRunning.
  tutorial().SetCounter(Quest_ClickSupplyShip::kValueKey, Quest_ClickSupplyShip::kTaken);
  auto& quest = Start<Quest_ClickSupplyShip>(57, {.reward = ItemAmount(ItemCodes::Dia, 500, false)});
  EXPECT_TRUE(quest.IsDone());
  EXPECT_EQ(Value57(), Quest_ClickSupplyShip::kTaken);
  EXPECT_FALSE(plane->IsShown());
  EXPECT_FALSE(BoxShown());
  EXPECT_FLOAT_EQ(TimeScale(), 1);
}

TEST_F(ClickSupplyShipTest, OnlyTheRunningQuestHearsTheShipsReward) {
  auto& quest = Start<Quest_ClickSupplyShip>(57, {.reward = ItemAmount(ItemCodes::Dia, 500, false)});
  ASSERT_TRUE(PressNotice());
  quest.End();  // claimed: it no longer listens
  // The event is raised directly, without a ship; a quest still listening would move value 57 to
  // kTaken here.
  BonusController::onGetBonuse().Invoke();
  EXPECT_EQ(Value57(), Quest_ClickSupplyShip::kRunning);
  EXPECT_FALSE(quest.IsDone());
}

// Passes false so that the base fixture does not enter the mine; the test then loads the scene
// itself.
struct ClickSupplyShipBeforeTheMineTest : ClickSupplyShipTest {
  ClickSupplyShipBeforeTheMineTest() : ClickSupplyShipTest(false) {}
};

TEST_F(ClickSupplyShipBeforeTheMineTest, BegunOutsideTheMineTheShipFliesOnceTheMineIsEntered) {
  JSceneManager& scenes = StartSceneManager();
  auto& quest = Start<Quest_ClickSupplyShip>(57, {.reward = ItemAmount(ItemCodes::Dia, 500, false)});
  EXPECT_FALSE(plane->IsShown());
  EXPECT_EQ(Value57(), Quest_ClickSupplyShip::kRunning);
  ASSERT_TRUE(PressNotice());
  scenes.LoadScene(content::kMineScene);
  // The limit turns a ship that never flies into a failure instead of an endless wait.
  ASSERT_TRUE(world.RunUntil([this] { return plane->IsShown(); }, 600));
  EXPECT_TRUE(scenes.IsSceneNow(content::kMineScene));
  // The flight alone completes nothing.
  EXPECT_FALSE(quest.IsDone());
}

}  // namespace
}  // namespace game

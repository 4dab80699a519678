// The main character's coin level quest on the stats screen: the guidance from the stats menu through
// the coin side to the level-up button, the re-pointing after each press, the list lock, the
// unforced form and the claim.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/JCoroutineManager.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_LevelUpWithCoins.h"
#include "game/ui/UI_Controller.h"
#include "tests/game/tutorial/quests/GrowthQuestFixture.h"

namespace game {
namespace {

using testing_growth::kStatMenu;
using testing_growth::kUpgradeScreen;

struct LevelUpWithCoinsTest : testing_growth::GrowthQuestFixture {
  Quest_LevelUpWithCoins& StartQuest(int32_t target, bool forced) {
    return Start(400, std::make_unique<Quest_LevelUpWithCoins>(
                          QuestParams{.title = "가이드 퀘스트 4",
                                      .target = target,
                                      .reward = ItemAmount(ItemCodes::Dia, 500, false),
                                      .forced = forced}));
  }
  // Presses the stats menu the box points at and lets its delay pass.
  void PressStatMenu() {
    ASSERT_EQ(Pointed(), ui.Find(kStatMenu));
    ASSERT_TRUE(PressPointed());
    Wait(0.5f);
  }
};

TEST_F(LevelUpWithCoinsTest, TheChainSwitchesToTheCoinSideOnlyWhenTheSoulSideIsShown) {
  for (bool soul_side : {true, false}) {
    SCOPED_TRACE(soul_side ? "soul side shown" : "coin side shown");
    ChooseSide(soul_side);
    if (Tutorial().currentStep) {
      Tutorial().currentStep->ShowGuide();  // the second round starts again from the quest panel
    } else {
      StartQuest(5, true);
    }
    EXPECT_TRUE(Forced()) << "a forced quest guides from Begin";
    ASSERT_EQ(Pointed(), ui.Find(kStatMenu));
    ASSERT_TRUE(PressPointed());
    Wait(0.4f);
    EXPECT_FALSE(Shown()) << "nothing is pointed at before half a second";
    Wait(0.1f);
    if (soul_side) {
      ASSERT_EQ(Pointed(), &SoulToggle().gameObject());
      ASSERT_TRUE(PressPointed());
      EXPECT_FALSE(SoulToggle().isOn()) << "the press switched the toggle";
    }
    EXPECT_EQ(Pointed(), &LevelUp(0));
    EXPECT_FLOAT_EQ(Scroll().verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(Scroll().vertical()) << "locked below the target";
    EXPECT_TRUE(Forced());
    // Ready for the next round: the stats screen closed again.
    box->SetForced(false);
    box->CloseTutorial(false);
    TownScreen()->CloseSubTown();
    world.Step();
  }
  EXPECT_EQ(world.log().Count("is null"), 0) << "every pointed element has a rect and a look to copy";
}

// The stats screen without its coin/soul toggle: the guide points at the missing toggle, which ends it
// (the mercenary level quest goes on to its row instead).
TEST_F(LevelUpWithCoinsTest, AScreenWithoutTheToggleEndsTheGuideThere) {
  Upgrade().toggle_Soul = nullptr;
  Quest_LevelUpWithCoins& quest = StartQuest(5, true);
  PressStatMenu();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced()) << "the missing target ends forced mode";
  EXPECT_EQ(world.log().Count("objectTutorial == null"), 1);
  EXPECT_EQ(quest.RunningGuides(), 0u);
}

TEST_F(LevelUpWithCoinsTest, EachPressShortOfTheTargetPointsAgainAndTheLastFreesTheList) {
  Member(0).coinLevel = 3;
  Give(ItemCodes::Coin, 1e7);
  Quest_LevelUpWithCoins& quest = StartQuest(5, true);
  PressStatMenu();
  ASSERT_EQ(Pointed(), &LevelUp(0));
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Member(0).GetCoinLevel(), 4);
  EXPECT_EQ(quest.GetProgress(), 4);
  EXPECT_EQ(Pointed(), &LevelUp(0)) << "pointed at again at the end of the frame";
  EXPECT_TRUE(Forced());
  EXPECT_FALSE(Scroll().vertical());
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Member(0).GetCoinLevel(), 5);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_TRUE(Scroll().vertical());
}

TEST_F(LevelUpWithCoinsTest, WithoutForceGuideItWaitsForThePanelAndEndsAtTheRow) {
  Quest_LevelUpWithCoins& quest = StartQuest(50, false);
  EXPECT_FALSE(Shown()) << "Begin starts no guidance";
  EXPECT_FALSE(Forced());
  quest.ShowGuide();
  EXPECT_FALSE(Forced());
  PressStatMenu();
  EXPECT_EQ(Pointed(), &Row(0).gameObject()) << "the row itself, not its button";
  EXPECT_FALSE(Forced());
  EXPECT_TRUE(Scroll().vertical()) << "the list is not locked";
  // The row's level-up button lies inside the row.
  ASSERT_TRUE(ui.Click(LevelUp(0).Path()));
  world.Step();
  EXPECT_FALSE(Shown()) << "no next step";
}

TEST_F(LevelUpWithCoinsTest, ALevelChangeRedrawsTheQuestPanel) {
  manager->UI_Controller->gameObject().SetActive(true);
  Quest_LevelUpWithCoins& quest = StartQuest(10, false);
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->text_Info->text(), "코인을 사용하여 메인 캐릭터의 레벨을 올리세요");
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>0</color>/10)");
  Member(0).soulLevel = 7;  // the other level does not count
  Member(0).AddCoinLevel(10);
  EXPECT_EQ(quest.GetProgress(), 10);
  EXPECT_EQ(panel->text_Condition->text(), "(10/10)");
  EXPECT_TRUE(panel->effectComplete->activeSelf());
}

TEST_F(LevelUpWithCoinsTest, TheClaimFreesTheListEndsForcedModeAndClosesTheStatsScreen) {
  StartQuest(5, true);
  PressStatMenu();
  ASSERT_EQ(Pointed(), &LevelUp(0));
  ASSERT_TRUE(ui.IsShown(kUpgradeScreen));
  Member(0).AddCoinLevel(5);
  Tutorial().Complete();
  world.Step();
  EXPECT_EQ(Tutorial().currentStep, nullptr);
  EXPECT_TRUE(Scroll().vertical());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(ui.IsShown(kUpgradeScreen));
  // The menu shows the screen again.
  box->CloseTutorial(false);
  ASSERT_TRUE(ui.Click(kStatMenu));
  world.Step();
  EXPECT_TRUE(ui.IsShown(kUpgradeScreen));
}

TEST_F(LevelUpWithCoinsTest, TheForcedCloseButtonStopsTheChainAndLeavesTheListLocked) {
  Member(0).coinLevel = 3;
  Give(ItemCodes::Coin, 1e7);
  Quest_LevelUpWithCoins& quest = StartQuest(5, true);
  PressStatMenu();
  ASSERT_EQ(Pointed(), &LevelUp(0));
  ASSERT_TRUE(ui.Click(box->btnCloseForce->gameObject().Path()));
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(Scroll().vertical()) << "locked until the chain runs again or the claim";
  // A level-up press now is the player's own: nothing is pointed at again.
  ASSERT_TRUE(ui.Click(LevelUp(0).Path()));
  world.Step();
  EXPECT_EQ(quest.GetProgress(), 4);
  EXPECT_FALSE(Shown());
  // The quest panel starts the chain again; reaching the target lets the list scroll.
  TownScreen()->CloseSubTown();
  world.Step();
  quest.ShowGuide();
  PressStatMenu();
  ASSERT_EQ(Pointed(), &LevelUp(0));
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(quest.IsDone());
  EXPECT_TRUE(Scroll().vertical());
}

TEST_F(LevelUpWithCoinsTest, WithTheTaskManagerDisabledTheDelayedStepNeverRuns) {
  StartQuest(5, true);
  JCoroutineManager::Find()->SetEnabled(false);
  ASSERT_EQ(Pointed(), ui.Find(kStatMenu));
  ASSERT_TRUE(PressPointed());
  Wait(2.0f);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(box->btnCloseForce->gameObject().activeSelf()) << "forced mode stays, with its close button";
  JCoroutineManager::Find()->SetEnabled(true);
}

TEST_F(LevelUpWithCoinsTest, AMissingStatsMenuStopsTheChainWithoutForcedMode) {
  manager->Btn_Menu_Stat->buttonOpen->gameObject().SetActive(false);
  StartQuest(5, true);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_EQ(world.log().Count("objectTutorial 꺼져있음"), 1);
}

}  // namespace
}  // namespace game

// The guide quest that raises a soul-stone reborn upgrade: its title and level, and its forced chain
// that stays on the level-up button until the level is reached.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Toggle.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/Quest_UpgradeSoulStat.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "tests/game/tutorial/quests/GearQuestFixture.h"

namespace game {
namespace {

// Starts one soul-stat quest per test and drives the real reborn screen through it. Setup, waiting
// and pressing come from the gear quest fixture, while the helpers here reach the screen, the
// upgrade entries and a row's button. A test starts the quest, presses what the box points at, and
// compares paths, progress and forced mode after each step. The row index passed to the quest also
// selects the entry and the button checked.
struct UpgradeSoulStatTest : testing_gear::GearQuestFixture {
  UI_Reborn_Upgrade& Reborn() { return *dynamic_cast<UI_Reborn_Upgrade*>(manager->UI_Reborn_Upgrade.Get()); }
  StatEntry& Upgrade(int32_t i) { return *player->Stat->soulStats[static_cast<size_t>(i)]; }
  Quest_UpgradeSoulStat& StartQuest(int32_t index, int32_t target, bool forced) {
    return Start(std::make_unique<Quest_UpgradeSoulStat>(QuestParams{.title = "가이드 퀘스트 64",
                                                                     .target = target,
                                                                     .reward = Reward(),
                                                                     .index = index,
                                                                     .forced = forced}));
  }
  // Gives the path of the button inside row i, not of the row itself; the unforced test below
  // compares with the row's own path instead.
  std::string LevelUpButton(int32_t i) {
    return PathOf(Reborn().slots[static_cast<size_t>(i)]->btnLevelUP.Get());
  }
};

TEST_F(UpgradeSoulStatTest, ReadsTheUpgradesLevelAndNamesItsStat) {
  Quest_UpgradeSoulStat& q = StartQuest(1, 5, false);
  EXPECT_FALSE(Shown()) << "an unforced entry starts no guidance";
  EXPECT_EQ(q.targetCount, 5);
  Upgrade(1).SetLevel(3);
  EXPECT_EQ(q.GetProgress(), 3);
  EXPECT_EQ(q.GetDescription(), "소울 스톤을 사용하여 코인획득 증가 스탯을 강화하세요");
  // No upgrade at the index: level 0, nothing followed, no crash.
  Quest_UpgradeSoulStat missing(
      {.title = "가이드 퀘스트 0", .target = 5, .reward = Reward(), .index = 99, .forced = true});
  // Index 99 has no entry, so the stat's name is left blank and the two spaces around it meet in
  // the sentence.
  EXPECT_EQ(missing.GetProgress(), 0);
  EXPECT_EQ(missing.GetDescription(), "소울 스톤을 사용하여  스탯을 강화하세요");
}

TEST_F(UpgradeSoulStatTest, TheForcedChainRepointsAtLevelUpAfterEachPressUntilTheTarget) {
  // A large stock, so that the cost of a level cannot stop any of the three presses below.
  Give(ItemCodes::Soul, 1e9);
  PlayerLinks::Depth()->SetBestDepth(300);  // the soul-stone rows open at 300 m
  Quest_UpgradeSoulStat& q = StartQuest(0, 3, true);
  EXPECT_TRUE(box->Forced());
  ASSERT_EQ(PointedPath(), PathOf(manager->Btn_Menu_Reborn->buttonOpen.Get()));
  ASSERT_TRUE(PressPointed());
  // Switched off before the wait ends, so the chain finds the other side showing and has to point
  // at the toggle first.
  Reborn().toggle_Soul->SetIsOn(false);
  world.Step();
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Reborn().toggle_Soul.Get())) << "the soul-stone side is chosen first";
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(Reborn().toggle_Soul->isOn());
  // The level starts at 0. Presses one and two leave it below the target of 3, so the box must be
  // back on the same button after the step; press three reaches 3 and ends the chain.
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(PointedPath(), LevelUpButton(0));
    ASSERT_TRUE(PressPointed());
    EXPECT_EQ(q.GetProgress(), level);
    world.Step();
  }
  EXPECT_TRUE(q.IsDone());
  EXPECT_FALSE(box->Forced());
  EXPECT_FALSE(Shown());
}

TEST_F(UpgradeSoulStatTest, WithTheSoulSideShownTheChainGoesStraightToTheRowAndUnforcedPointsAtTheRow) {
  Quest_UpgradeSoulStat& q = StartQuest(2, 5, false);
  // With the toggle already on, the chain skips its toggle step: one press on the menu button and
  // half a second lead to the row.
  Reborn().toggle_Soul->SetIsOn(true);
  q.ShowGuide();
  EXPECT_FALSE(box->Forced());
  ASSERT_TRUE(PressPointed());
  Wait(0.5f);
  EXPECT_EQ(PointedPath(), PathOf(Reborn().slots[2].Get()));
}

TEST_F(UpgradeSoulStatTest, AnIndexWithoutARowEndsTheChainWithALogAndLeavesForcedMode) {
  // The menu button is still pointed at, because the missing row matters only once the screen is
  // open.
  StartQuest(99, 5, true);
  ASSERT_TRUE(box->Forced());
  ASSERT_TRUE(PressPointed());
  Reborn().toggle_Soul->SetIsOn(true);
  Wait(0.5f);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->Forced());
  EXPECT_TRUE(world.log().Contains("objectTutorial == null"));
}

}  // namespace
}  // namespace game

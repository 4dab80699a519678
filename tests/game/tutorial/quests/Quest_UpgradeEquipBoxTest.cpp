// The weapon box upgrade quest on the real weapon box screen: when it begins it guides in forced mode
// at box level 1 or less, then walks through the options not yet done while the bolts last, and with
// all five done ends on the level-up timer's use button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/core/TimeUtil.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/tutorial/quests/Quest_UpgradeEquipBox.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxPanels.h"
#include "tests/game/tutorial/quests/ShopQuestFixture.h"

namespace game {
namespace {

struct UpgradeEquipBoxTest : testing_shopquest::ShopQuestFixture {
  static constexpr const char* kOpener = "UI_Manager/UI_Town/Btn_OpenUI_WeaponBoxDetail/btn";
  WeaponBoxData& Data() { return AutoBoxLinks::Bag()->boxData; }
  Quest_UpgradeEquipBox& Begin(int32_t target) {
    return Run(80, std::make_unique<Quest_UpgradeEquipBox>(
                       QuestParams{.title = "가이드 퀘스트 12",
                                   .target = target,
                                   .reward = ItemAmount(ItemCodes::WeaponBox, 10, false)}));
  }
  UI_WeaponBox_Detail& Detail() {
    return *dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
  }
  Panel_WeaponBoxLevel& LevelPanel() {
    return *Detail().Panel_WeaponBoxLevel->GetComponent<Panel_WeaponBoxLevel>();
  }
  std::string Option(int i) { return PathOf(LevelPanel().btnOptions[static_cast<size_t>(i)].Get()); }
  std::string Upgrade() { return PathOf(LevelPanel().Panel_WeaponBoxOption->btn_Upgrade.Get()); }
  // From the weapon box button to the box level button's press.
  void OpenBoxLevel() {
    ASSERT_EQ(Pointed(), kOpener);
    PressPointed(Quest_UpgradeEquipBox::kOpenDelay + 0.05);
    ASSERT_EQ(Pointed(), PathOf(Detail().Btn_BoxLevel.Get()));
    PressPointed();
  }
};

TEST_F(UpgradeEquipBoxTest, BeginGuidesForcedUpToBoxLevelOneEvenWhenComplete) {
  struct Case {
    int32_t level;
    int32_t target;
    bool guides;
  };
  // Levels only rise: the cases run in that order on one game.
  for (const Case& c : {Case{0, 1, true}, Case{1, 1, true}, Case{1, 2, true}, Case{2, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", target " << c.target);
    while (Data().GetLevel() < c.level) Data().LevelUp();
    Quest_UpgradeEquipBox& quest = Begin(c.target);
    EXPECT_EQ(quest.GetDescription(), "장비 상자를 강화하세요");
    EXPECT_EQ(quest.GetProgress(), c.level);
    EXPECT_EQ(quest.IsDone(), c.level >= c.target);
    EXPECT_EQ(Forced(), c.guides);
    EXPECT_EQ(Pointed(), c.guides ? kOpener : "");
    GuideBox()->CloseTutorial(false);
    SetForcedOff();
  }
}

TEST_F(UpgradeEquipBoxTest, TheChainPointsAtTheFirstOptionNotDoneAndGoesOnAfterEachUpgrade) {
  Data().UnlockOption(0);
  Data().UnlockOption(1);
  SetHeld(ItemCodes::Bolt, 1000);
  Begin(1);
  OpenBoxLevel();
  ASSERT_EQ(Pointed(), Option(2));
  PressPointed();
  ASSERT_EQ(Pointed(), Upgrade());
  PressPointed();
  EXPECT_TRUE(Data().IsOptionUnlocked(2));
  EXPECT_EQ(Held(ItemCodes::Bolt), 1000 - WeaponBoxData::optionCosts[0]);
  EXPECT_EQ(Pointed(), Option(3));
  EXPECT_TRUE(Forced());
}

TEST_F(UpgradeEquipBoxTest, ShortOfBoltsANoticeEndsTheChainAndForcedModeStays) {
  SetHeld(ItemCodes::Bolt, WeaponBoxData::optionCosts[0] - 1);
  Begin(1);
  OpenBoxLevel();
  ASSERT_EQ(Pointed(), Option(0));
  PressPointed();
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(NoticeText(), "강화에 필요한 볼트가 부족합니다\n장비를 판매하여 볼트를 획득하세요!");
  EXPECT_FALSE(Data().IsOptionUnlocked(0));
  EXPECT_TRUE(Forced()) << "the player leaves it with the box's close button";
}

TEST_F(UpgradeEquipBoxTest, WithAllOptionsDoneItEndsOnTheTimerWhileTheLevelUpWaits) {
  for (int i = 0; i < WeaponBoxData::kOptionCount; ++i) Data().UnlockOption(i);
  ASSERT_GT(Data().levelUpTime, TimeUtil::Now()) << "the five options start the wait";
  SetHeld(ItemCodes::Timer, 10);
  Begin(1);
  OpenBoxLevel();
  ASSERT_EQ(Pointed(), PathOf(LevelPanel().btnOpenTimer.Get()));
  PressPointed();
  EXPECT_EQ(Pointed(), "");
  world.RunFor(Quest_UpgradeEquipBox::kTimerDelay);
  ASSERT_EQ(Pointed(), PathOf(LevelPanel().Panel_Timer->btnUseTimer.Get()));
  EXPECT_TRUE(Forced());
  PressPointed();
  EXPECT_FALSE(Forced());
}

TEST_F(UpgradeEquipBoxTest, WithAllOptionsDoneAndTheWaitOverTheTimerStepEndsTheChain) {
  for (int i = 0; i < WeaponBoxData::kOptionCount; ++i) Data().UnlockOption(i);
  Data().levelUpTime = TimeUtil::Now().AddMinutes(-1);
  SetHeld(ItemCodes::Bolt, 1000);
  Quest_UpgradeEquipBox& quest = Begin(2);
  ASSERT_EQ(Pointed(), kOpener);
  GuideBox()->CloseTutorial(false);
  quest.TimerStep();
  EXPECT_EQ(Pointed(), "");
  EXPECT_TRUE(Forced());
  // Through the screens: the level panel finishes the level-up as it opens, so the chain goes on at
  // the new level's first option.
  quest.ShowGuide();
  OpenBoxLevel();
  EXPECT_EQ(Data().GetLevel(), 1);
  EXPECT_EQ(Pointed(), Option(0));
}

TEST_F(UpgradeEquipBoxTest, EndStopsListeningToTheBoxState) {
  Quest_UpgradeEquipBox& quest = Begin(5);
  SetForcedOff();
  const size_t listening = Data().onChanged.Count();
  quest.End();
  EXPECT_EQ(Data().onChanged.Count(), listening - 1);
}

}  // namespace
}  // namespace game

// The gem-stone stat quest: its title and progress from the upgrade list, the redraw on a level
// change, and its guidance to the upgrade's slot from either side of the reborn upgrade screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/core/ItemCodes.h"
#include "game/data/play/StatEntry.h"
#include "game/data/play/StatManager.h"
#include "game/data/stats/StatKinds.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/Quest_UpgradeGemStat.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

struct UpgradeGemStatTest : MiningQuestFixture {
  Quest_UpgradeGemStat& StartQuest(int32_t slot, int32_t target) {
    return Start(std::make_unique<Quest_UpgradeGemStat>(
        QuestParams{.title = "가이드 퀘스트 221",
                    .target = target,
                    .reward = ItemAmount(ItemCodes::WeaponBox, 20, false),
                    .index = slot}));
  }
  UI_Reborn_Upgrade& Screen() {
    return UpgradeFixture::Screen<UI_Reborn_Upgrade>(manager->UI_Reborn_Upgrade);
  }
  StatEntry& Gem(int i) { return *player->Stat->gemStats[static_cast<size_t>(i)]; }
  eng::SceneObject* RebornMenu() { return ObjectOf(manager->Btn_Menu_Reborn->buttonOpen); }
  // The panel's press on the unfinished quest, then the menu press and the half second after it.
  void GuideToTheScreen(Quest_UpgradeGemStat& quest) {
    quest.ShowGuide();
    ASSERT_EQ(Pointed(), RebornMenu());
    ASSERT_TRUE(PressPointed());
    world.RunFor(0.6);
  }
};

TEST_F(UpgradeGemStatTest, ReadsTheUpgradesNameAndLevel) {
  auto& quest = StartQuest(0, 5);
  ShowRunScreen();
  const auto kind = StatKinds::Find(Gem(0).abilityCode);
  ASSERT_NE(kind, nullptr);
  ASSERT_FALSE(kind->name.empty());
  EXPECT_EQ(quest.GetDescription(), "젬 스톤을 사용하여 " + kind->name + " 스탯을 강화하세요");
  EXPECT_EQ(quest.GetProgress(), 0);
  Gem(0).SetLevel(3);
  EXPECT_EQ(quest.GetProgress(), 3);
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>3</color>/5)") << "redrawn on the change";
  Gem(1).SetLevel(9);
  EXPECT_EQ(quest.GetProgress(), 3) << "only its own upgrade";
  Gem(0).SetLevel(5);
  EXPECT_TRUE(quest.IsDone());
  const size_t listeners = Gem(0).onChanged.Count();
  quest.End();
  EXPECT_EQ(Gem(0).onChanged.Count(), listeners - 1);
}

TEST_F(UpgradeGemStatTest, AnUpgradeThatDoesNotExistReadsZero) {
  for (int32_t slot : {-1, 5, 99}) {
    SCOPED_TRACE(slot);
    Quest_UpgradeGemStat quest({.title = "가이드 퀘스트 221",
                                .target = 5,
                                .reward = ItemAmount(ItemCodes::WeaponBox, 20, false),
                                .index = slot});
    quest.Begin();
    EXPECT_EQ(quest.GetProgress(), 0);
    EXPECT_EQ(quest.GetDescription(), "젬 스톤을 사용하여  스탯을 강화하세요");
    quest.End();
  }
}

TEST_F(UpgradeGemStatTest, NeverGuidesByItselfAndPointsAtTheSlotOnTheGemSide) {
  auto& quest = StartQuest(0, 5);
  EXPECT_FALSE(BoxShown());
  // A new game shows the soul-stone side: the toggle first.
  GuideToTheScreen(quest);
  ASSERT_TRUE(Screen().toggle_Soul->isOn());
  EXPECT_EQ(Pointed(), ObjectOf(Screen().toggle_Soul));
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Screen().toggle_Soul->isOn());
  EXPECT_EQ(Pointed(), ObjectOf(Screen().slots[0]));
  EXPECT_FALSE(Box()->pointing().hasOnClose) << "the slot is the last step";
  EXPECT_FALSE(Forced());

  // Already on the gem side: straight to the slot.
  CloseTown();
  GuideToTheScreen(quest);
  EXPECT_EQ(Pointed(), ObjectOf(Screen().slots[0]));
}

}  // namespace
}  // namespace game

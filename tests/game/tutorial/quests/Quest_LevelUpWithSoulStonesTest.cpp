// The main character's soul level quest: it needs the soul side of the stats screen, points at its
// slot's level-up button, counts only the soul level, and starts nothing when begun complete.
#include <gtest/gtest.h>

#include <memory>

#include "game/tutorial/quests/Quest_LevelUpWithSoulStones.h"
#include "tests/game/tutorial/quests/GrowthQuestFixture.h"

namespace game {
namespace {

using testing_growth::kStatMenu;

// Plays the quest the way a player would: StartQuest hands it to the fixture's Start, then a test
// compares Pointed() with the element it expects and calls PressPointed() to move the chain on.
// Wait lets game time pass where the next step comes with a delay. Levels are either earned
// through presses, which need soul stones from Give first, or written straight into Member(0),
// whose soul level is the one the quest reads.
struct LevelUpWithSoulStonesTest : testing_growth::GrowthQuestFixture {
  Quest_LevelUpWithSoulStones& StartQuest(int32_t target) {
    return Start(600, std::make_unique<Quest_LevelUpWithSoulStones>(
                          QuestParams{.title = "가이드 퀘스트 65",
                                      .target = target,
                                      .reward = ItemAmount(ItemCodes::Soul, 2000, false),
                                      .index = 0,
                                      .forced = true}));
  }
};

// With target 2 the first press gives soul level 1, so the pointer stays on the same button; the
// second reaches 2, which completes the quest, ends forced mode and lets the list scroll again.
TEST_F(LevelUpWithSoulStonesTest, TheChainSwitchesToTheSoulSideAndEachPressRaisesTheSoulLevel) {
  Give(ItemCodes::Soul, 1e6);
  Quest_LevelUpWithSoulStones& quest = StartQuest(2);
  EXPECT_EQ(quest.GetDescription(), "소울 스톤을 사용하여 메인 캐릭터의 레벨을 올리세요");
  EXPECT_TRUE(Forced());
  ASSERT_EQ(Pointed(), ui.Find(kStatMenu));
  ASSERT_TRUE(PressPointed());
  Wait(0.5f);
  ASSERT_FALSE(SoulToggle().isOn());
  ASSERT_EQ(Pointed(), &SoulToggle().gameObject()) << "the coin side is shown: the toggle first";
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(SoulToggle().isOn());
  ASSERT_EQ(Pointed(), &LevelUp(0));
  EXPECT_FLOAT_EQ(Scroll().verticalNormalizedPosition(), 1.0f);
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Member(0).GetSoulLevel(), 1);
  EXPECT_EQ(Member(0).GetCoinLevel(), 0);
  EXPECT_EQ(Pointed(), &LevelUp(0));
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Forced());
  EXPECT_TRUE(Scroll().vertical());
}

TEST_F(LevelUpWithSoulStonesTest, ProgressIsTheSoulLevelOnly) {
  Quest_LevelUpWithSoulStones quest({.title = "가이드 퀘스트 133",
                                     .target = 20,
                                     .reward = ItemAmount(ItemCodes::WeaponBox, 20, false),
                                     .index = 0,
                                     .forced = true});
  // Forty coin levels are already above the target of 20, so counting them at all would show as
  // progress.
  Member(0).coinLevel = 40;
  EXPECT_EQ(quest.GetProgress(), 0);
  Member(0).soulLevel = 19;
  EXPECT_EQ(quest.GetProgress(), 19);
  EXPECT_EQ(quest.slotIndex, 0);
  EXPECT_TRUE(quest.forceGuide);
}

TEST_F(LevelUpWithSoulStonesTest, BegunCompleteItGuidesNothing) {
  // The level must be set before StartQuest, so that Begin already finds 20 of 20.
  Member(0).soulLevel = 20;
  Quest_LevelUpWithSoulStones& quest = StartQuest(20);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
}

}  // namespace
}  // namespace game

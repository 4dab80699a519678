// The mercenaries' soul level quest: the sum it counts, the row it picks (lowest index in the lowest
// band of five among the shown rows) with the list position for it, the fallback row, and the claim.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/tutorial/quests/Quest_RaiseMercenarySoulLevel.h"
#include "tests/game/tutorial/quests/GrowthQuestFixture.h"

namespace game {
namespace {

using testing_growth::kStatMenu;
using testing_growth::kUpgradeScreen;

struct RaiseMercenarySoulLevelTest : testing_growth::GrowthQuestFixture {
  Quest_RaiseMercenarySoulLevel& StartQuest(int32_t target) {
    return Start(700, std::make_unique<Quest_RaiseMercenarySoulLevel>(
                          QuestParams{.title = "가이드 퀘스트 66",
                                      .target = target,
                                      .reward = ItemAmount(ItemCodes::Dia, 500, false),
                                      .forced = true}));
  }
  // Runs the chain from the stats menu to the row's level-up button (or wherever it stops).
  void RunChain() {
    ASSERT_EQ(Pointed(), ui.Find(kStatMenu));
    ASSERT_TRUE(PressPointed());
    Wait(0.5f);
    if (Pointed() == &SoulToggle().gameObject()) {
      ASSERT_TRUE(PressPointed());
    }
  }
};

TEST_F(RaiseMercenarySoulLevelTest, ProgressSumsTheMercenariesSoulLevelsOnly) {
  Quest_RaiseMercenarySoulLevel quest({.title = "가이드 퀘스트 140",
                                       .target = 50,
                                       .reward = ItemAmount(ItemCodes::Coin, 1e6, false),
                                       .forced = true});
  Member(0).soulLevel = 30;
  EXPECT_EQ(quest.GetProgress(), 0);
  Mercenaries({7, 3, 4});
  Member(8).soulLevel = 2;  // counted without a unit too
  EXPECT_EQ(quest.GetProgress(), 16);
  EXPECT_EQ(quest.GetDescription(), "용병의 소울 레벨을 올리세요");
}

TEST_F(RaiseMercenarySoulLevelTest, TheChainPointsAtTheLowestBandsFirstShownRowAndScrollsToIt) {
  const struct {
    std::vector<int32_t> soul;  // indices 1 and up
    int32_t hidden;             // a row whose mercenary has no unit (0: none)
    int32_t row;
    float position;
  } kCases[] = {
      {{7, 3, 4}, 0, 2, 1.0f},                 // 3 and 4 share the lowest band
      {{9, 9, 9, 9, 9, 9, 9, 3}, 0, 8, 0.0f},  // the only one in it, at the bottom
      {{5, 5, 5, 5, 2, 6}, 0, 5, 0.3f},        // the middle of the list
      {{3, 1}, 0, 1, 1.0f},                    // the lowest index of the band, not the lowest level
      {{12, 12, 12, 12, 12, 12, 14}, 0, 1, 1.0f},
      {{7, 0, 4}, 2, 3, 1.0f},  // a hidden row does not count
  };
  StartQuest(1000);
  box->CloseTutorial(false);
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row);
    TownScreen()->CloseSubTown();
    for (int32_t i = 1; i < 9; ++i) {
      Member(i).SetUnit(nullptr);
      Member(i).soulLevel = 0;
    }
    Mercenaries(c.soul);
    if (c.hidden > 0) {
      Member(c.hidden).SetUnit(nullptr);
      Upgrade().RefreshAllSlots();
    }
    Scroll().SetVerticalNormalizedPosition(0.5f);
    world.Step();
    Tutorial().currentStep->ShowGuide();
    RunChain();
    EXPECT_EQ(Pointed(), &LevelUp(c.row));
    EXPECT_FLOAT_EQ(Scroll().verticalNormalizedPosition(), c.position);
    EXPECT_FALSE(Scroll().vertical());
    EXPECT_TRUE(Forced());
    box->CloseTutorial(false);
  }
  EXPECT_EQ(world.log().Count("is null"), 0) << "every pointed element has a rect and a look to copy";
}

TEST_F(RaiseMercenarySoulLevelTest, WithNoShownMercenaryTheChainStopsAtRowOne) {
  Quest_RaiseMercenarySoulLevel& quest = StartQuest(20);
  RunChain();
  EXPECT_EQ(quest.PickSoulTarget(), 1);
  EXPECT_FALSE(Row(1).gameObject().activeSelf());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_EQ(world.log().Count("objectTutorial 꺼져있음"), 1);
}

TEST_F(RaiseMercenarySoulLevelTest, ReachingTheTargetEndsForcedModeAndTheClaimClosesTheScreen) {
  Mercenaries({4, 9});
  Give(ItemCodes::Soul, 1e6);
  Quest_RaiseMercenarySoulLevel& quest = StartQuest(14);
  RunChain();
  ASSERT_EQ(Pointed(), &LevelUp(1));
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Member(1).GetSoulLevel(), 5);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Forced());
  EXPECT_TRUE(Scroll().vertical());
  Tutorial().Complete();
  world.Step();
  EXPECT_FALSE(ui.IsShown(kUpgradeScreen));
  EXPECT_TRUE(Scroll().vertical());
}

}  // namespace
}  // namespace game

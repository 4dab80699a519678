// The depth quest: its title, the best depth it reads at any time, and the depth event it hears only
// while it runs.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/core/ItemCodes.h"
#include "game/tutorial/quests/Quest_ReachDepth.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

// Checks the depth quest against the fixture's depth record. The first test uses bare quest
// objects that are never begun, while the others start the quest through the fixture. Progress is
// read from the record whenever it is asked for; the subscription made at the start only redraws
// the panel, so the two are checked separately.
struct ReachDepthTest : MiningQuestFixture {
  Quest_ReachDepth& StartQuest(int32_t target) {
    return Start(std::make_unique<Quest_ReachDepth>(QuestParams{
        .title = "가이드 퀘스트 31", .target = target, .reward = ItemAmount(ItemCodes::Dia, 2000, false)}));
  }
};

TEST_F(ReachDepthTest, ReadsTheBestDepthOverAllFloors) {
  const struct {
    int32_t target, best;
    bool done;
  } kCases[] = {{300, 0, false},   {300, 299, false},     {300, 300, true},
                {300, 5000, true}, {30000, 25000, false}, {30000, 30000, true}};
  Quest_ReachDepth* quest = nullptr;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "target=" << c.target << " best=" << c.best);
    // A new quest for each row, never begun, so its progress cannot come from an event. The target
    // itself counts as reached: 299 of 300 is not done, 300 of 300 is.
    Quest_ReachDepth q(
        {.title = "가이드 퀘스트 31", .target = c.target, .reward = ItemAmount(ItemCodes::Dia, 2000, false)});
    quest = &q;
    Depth().SetBestDepth(c.best);
    EXPECT_EQ(quest->GetProgress(), c.best);
    EXPECT_EQ(quest->IsDone(), c.done);
  }
}

TEST_F(ReachDepthTest, ADepthReachedBeforeIsCompleteAtOnceAndNeverPoints) {
  SetRun(1, 800);
  auto& quest = StartQuest(300);
  EXPECT_EQ(quest.GetDescription(), "광산 300m 까지 진입 하세요");
  EXPECT_TRUE(quest.IsDone());
  quest.ShowGuide();
  EXPECT_FALSE(BoxShown());
}

TEST_F(ReachDepthTest, HearsTheBestDepthOnlyWhileItRuns) {
  auto& quest = StartQuest(1000);
  ShowRunScreen();
  // Taken with the quest already listening, so End must lower it by exactly one and leave other
  // listeners in place.
  const size_t listening = Depth().onBestDepthChanged.Count();
  Depth().AddMetres(400);
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>400</color>/1000)") << "redrawn on the event";
  quest.End();
  EXPECT_EQ(Depth().onBestDepthChanged.Count(), listening - 1);
  Depth().AddMetres(100);
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>400</color>/1000)")
      << "the finished quest hears nothing";
  EXPECT_EQ(quest.GetProgress(), 500) << "but still reads the real depth";
}

}  // namespace
}  // namespace game

// The special-mine quest: the stages it reads from the boss manager, when it guides by itself (forced
// only for the first stage), and its chain from the side-content menu to the enter button.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/core/BossEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/mine/BossManager.h"
#include "game/tutorial/quests/Quest_ClearSpecialMine.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

// Works on the boss manager's level, which is the stage now open, so the cleared count is one
// less. The tests write that level directly and then read progress, begin the quest or raise the
// clear event themselves. The pointing box is shared state: it holds both the current target and
// the forced flag, and the guide tests check the two together.
struct ClearSpecialMineTest : MiningQuestFixture {
  static Quest_ClearSpecialMine Make(int32_t target) {
    return Quest_ClearSpecialMine(QuestParams{
        .title = "가이드 퀘스트 96", .target = target, .reward = ItemAmount(ItemCodes::Energy, 1, false)});
  }
  BossManager& Boss() { return *game->BossManager; }
  eng::SceneObject* ContentsMenu() { return ObjectOf(manager->Btn_Menu_Contents->buttonOpen); }
  eng::SceneObject* EnterButton() { return ObjectOf(manager->UI_Boss->button_Enter); }
  // Clears both the target and the forced flag, since otherwise a forced case would leak into the
  // next one of the loop.
  void ResetBox() {
    Box()->CloseTutorial(false);
    Box()->SetForced(false);
  }
};

TEST_F(ClearSpecialMineTest, CountsTheStagesClearedAndRedrawsAfterEachClear) {
  Boss().level = 3;
  auto quest = Make(3);
  EXPECT_EQ(quest.GetDescription(), "특수 광산 Stage3를 클리어 하세요");
  EXPECT_EQ(quest.GetProgress(), 2);
  EXPECT_FALSE(quest.IsDone());
  // Level 4 means three stages cleared, which meets the target of 3; level 3 gave only 2.
  Boss().level = 4;
  EXPECT_TRUE(quest.IsDone());

  Boss().level = 1;
  auto& running = Start(std::make_unique<Quest_ClearSpecialMine>(QuestParams{
      .title = "가이드 퀘스트 116", .target = 2, .reward = ItemAmount(ItemCodes::Dia, 500, false)}));
  ShowRunScreen();
  Boss().level = 2;
  // Raised by hand because the test sets the level without a boss fight.
  BossEvents::onBossCleared().Invoke();
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>1</color>/2)") << "redrawn after the clear";
  const size_t listeners = BossEvents::onBossCleared().Count();
  running.End();
  EXPECT_EQ(BossEvents::onBossCleared().Count(), listeners - 1);
}

TEST_F(ClearSpecialMineTest, GuidesByItselfUpToStageTenAndForcedOnlyForTheFirst) {
  // Guidance needs a target of at most 10 that is not yet met. Target 10 at stage 4 has 3 cleared
  // and is guided; target 3 at stage 5 has 4 cleared and is not.
  const struct {
    int32_t target, stage;
    bool guided, forced;
  } kCases[] = {
      {1, 1, true, true},   {2, 1, true, false},
      {10, 4, true, false}, {11, 1, false, false},  // above ten: never from Begin
      {1, 2, false, false},                         // already cleared
      {3, 5, false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "target=" << c.target << " stage=" << c.stage);
    Boss().level = c.stage;
    auto quest = Make(c.target);
    quest.Begin();
    EXPECT_EQ(Pointed(), c.guided ? ContentsMenu() : nullptr);
    EXPECT_EQ(Forced(), c.forced);
    quest.End();
    ResetBox();
  }
}

TEST_F(ClearSpecialMineTest, TheChainEndsOnTheEnterButtonAndLeavesForcedMode) {
  // Target 1 at the first stage is the one combination that begins forced.
  auto& quest = Start(std::make_unique<Quest_ClearSpecialMine>(QuestParams{
      .title = "가이드 퀘스트 96", .target = 1, .reward = ItemAmount(ItemCodes::Energy, 1, false)}));
  ASSERT_TRUE(Forced());
  ASSERT_TRUE(PressPointed());
  world.RunFor(0.05);
  ASSERT_EQ(Pointed(), EnterButton());
  EXPECT_TRUE(Forced());
  world.RunFor(1);  // the panel has slid in
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Forced()) << "the enter press ends forced mode";
  EXPECT_FALSE(BoxShown());
  // From the quest panel later: the same chain, not forced.
  CloseTown();
  // ShowGuide does not turn forced mode on, even for target 1, which Begin does force.
  quest.ShowGuide();
  EXPECT_EQ(Pointed(), ContentsMenu());
  EXPECT_FALSE(Forced());
}

}  // namespace
}  // namespace game

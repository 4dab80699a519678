// The pass reward quest: it counts the rows whose free slot is claimed, redraws on the pass screen's
// event, and guides through the menu button to the first row's free slot with the list at its top.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ScrollView.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_ClaimPassReward.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

struct ClaimPassRewardTest : ClaimsQuestFixture {
  Quest_ClaimPassReward& StartQuest() {
    return Start(56, std::make_unique<Quest_ClaimPassReward>(QuestParams{
                         .title = "가이드 퀘스트 71", .reward = ItemAmount(ItemCodes::Soul, 1000, false)}));
  }
  UI_Pass_Controller& Pass() { return *dynamic_cast<UI_Pass_Controller*>(manager->UI_Pass.Get()); }
  void SetClaimed(size_t row, size_t lane) {
    Pass().listPasses[row]->slots[lane]->IsRewarded = true;
    UI_Pass_Controller::onEvent().Invoke();
  }
};

TEST_F(ClaimPassRewardTest, OnlyAClaimedFreeSlotCountsARow) {
  Quest_ClaimPassReward& quest = StartQuest();
  EXPECT_EQ(quest.GetDescription(), "패스 보상을 받으세요");
  ASSERT_GE(Pass().listPasses.size(), 3u);
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  manager->UI_Controller->gameObject().SetActive(true);
  world.Step();
  SetClaimed(0, 1);
  SetClaimed(1, 2);
  EXPECT_EQ(quest.GetProgress(), 0) << "the pass lanes do not count";
  EXPECT_FALSE(quest.IsDone());
  SetClaimed(2, 0);
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_EQ(panel->text_Condition->text(), "(1/1)") << "the pass event redrew the panel";
  SetClaimed(0, 0);
  EXPECT_EQ(quest.GetProgress(), 2);
  quest.End();
  panel->text_Condition->SetText("stale");
  UI_Pass_Controller::onEvent().Invoke();
  EXPECT_EQ(panel->text_Condition->text(), "stale") << "claimed: no longer listening";
}

TEST_F(ClaimPassRewardTest, TheGuideScrollsToTheTopAndPointsAtTheFirstFreeSlot) {
  Quest_ClaimPassReward& quest = StartQuest();
  world.Step();
  ASSERT_TRUE(Pass().Btn_Menu->gameObject().activeInHierarchy());
  EXPECT_FALSE(Shown()) << "it starts no guidance by itself";
  quest.ShowGuide();  // a press on the quest panel
  Follow(Pass().Btn_Menu->button->gameObject().Path(), 0.1);
  Pass().scroll->SetVerticalNormalizedPosition(0.2f);
  world.RunFor(0.1);
  EXPECT_FALSE(Shown());
  world.RunFor(0.4);
  EXPECT_EQ(Pointed(), Pass().listPasses[0]->slots[0]->gameObject().Path());
}

}  // namespace
}  // namespace game

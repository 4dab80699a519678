// The settlement box quest: either reward button of the end-of-run store completes it; from the quest
// panel it points at the store's menu button.
#include <gtest/gtest.h>

#include "game/data/core/ItemCodes.h"
#include "game/tutorial/quests/Quest_TakeSettlementBox.h"
#include "game/ui/UI_Rewards_End.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

// Presses the store's reward buttons and reads the result from a tutorial counter. The counter
// belongs to the tutorial and keeps its value from one quest to the next, while the quest's hold
// on the buttons lasts only until End. The second test follows the guide to the store's menu
// button, first shown and then hidden.
struct TakeSettlementBoxTest : testing_quests::RunEventQuestFixture {
  // The base fixture is constructed before this body runs, so manager can be used here.
  TakeSettlementBoxTest() { store = manager->UI_Rewards_End.As<UI_Rewards_End>().Get(); }
  int32_t Value12() { return tutorial().GetCounter(Quest_TakeSettlementBox::kValueKey); }
  UI_Rewards_End* store = nullptr;
};

const ItemAmount kBoxes(ItemCodes::WeaponBox, 20, false);

TEST_F(TakeSettlementBoxTest, EitherRewardButtonCompletesIt) {
  ASSERT_NE(store, nullptr);
  const struct {
    const char* name;
    eng::Button* (*button)(UI_Rewards_End&);
  } kCases[] = {
      {"btnReward", [](UI_Rewards_End& s) { return s.btnReward.Get(); }},
      {"btnReward_Ads", [](UI_Rewards_End& s) { return s.btnReward_Ads.Get(); }},
  };
  int32_t id = 12;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The first row leaves the counter at 1. Without the reset the second row's check for 1 would
    // pass even if its button did nothing.
    tutorial().SetCounter(Quest_TakeSettlementBox::kValueKey, 0);
    auto& quest = Start<Quest_TakeSettlementBox>(id++, {.reward = kBoxes});
    EXPECT_EQ(quest.GetDescription(), "정산 상자를 획득하세요");
    EXPECT_EQ(quest.targetCount, 1);
    EXPECT_FALSE(BoxShown()) << "no guidance of its own";
    EXPECT_FALSE(quest.IsDone());
    ASSERT_NE(c.button(*store), nullptr);
    c.button(*store)->Click();
    EXPECT_EQ(Value12(), 1);
    EXPECT_TRUE(quest.IsDone());
    quest.End();
    // The ended step is recorded as completed before the next row starts the following id, 12 and
    // then 13.
    tutorial().completedStepIds.push_back(tutorial().currentStepId);
  }
  // Ended, a quest hears the buttons no more.
  tutorial().SetCounter(Quest_TakeSettlementBox::kValueKey, 0);
  // The counter was just set to 0, so staying there shows that neither ended quest still counts
  // this button.
  store->btnReward->Click();
  EXPECT_EQ(Value12(), 0);
}

TEST_F(TakeSettlementBoxTest, ThePanelsGuidePointsAtTheStoresMenuButton) {
  auto& quest = Start<Quest_TakeSettlementBox>(12, {.reward = kBoxes});
  manager->UI_Town_Controller->gameObject().SetActive(true);
  // The button and the town screen are switched on and a frame is run before guiding, because the
  // guide does not stay on a hidden button, as the last part shows.
  store->Btn_Menu->SetActive(true);
  world.Step();
  quest.ShowGuide();
  EXPECT_EQ(Pointed(), store->Btn_Menu.Get());
  EXPECT_FALSE(Forced());
  ASSERT_TRUE(Press(store->Btn_Menu->transform().GetChild(0)->gameObject()));  // its button
  EXPECT_FALSE(BoxShown()) << "no step after it";

  // Hidden (nothing stored): the box says so and closes.
  store->Btn_Menu->SetActive(false);
  quest.ShowGuide();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(world.log().Texts(eng::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game

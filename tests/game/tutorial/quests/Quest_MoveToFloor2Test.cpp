// The second floor quest: any press of the floor list's move button completes it; from the quest
// panel it points at the list's menu button, the second floor's slot and the move button.
#include <gtest/gtest.h>

#include "game/data/core/ItemCodes.h"
#include "game/tutorial/quests/Quest_MoveToFloor2.h"
#include "game/ui/floor/UI_Floor.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

struct MoveToFloor2Test : testing_quests::RunEventQuestFixture {
  MoveToFloor2Test() { floors = manager->UI_Floor.As<UI_Floor>().Get(); }
  int32_t Value54() { return tutorial().GetCounter(Quest_MoveToFloor2::kValueKey); }
  UI_Floor* floors = nullptr;
};

const ItemAmount kDiamonds(ItemCodes::Dia, 500, false);

TEST_F(MoveToFloor2Test, AnyPressOfTheMoveButtonCompletesIt) {
  ASSERT_NE(floors, nullptr);
  auto& quest = Start<Quest_MoveToFloor2>(54, {.reward = kDiamonds});
  EXPECT_EQ(quest.GetDescription(), "2층으로 이동하세요");
  EXPECT_EQ(quest.targetCount, 2);
  EXPECT_FALSE(BoxShown()) << "no guidance of its own";
  EXPECT_FALSE(quest.IsDone());
  floors->btnMove->Click();  // the floor being played is still the picked one
  EXPECT_EQ(Value54(), 2);
  EXPECT_TRUE(quest.IsDone());
  quest.End();
  tutorial().SetCounter(Quest_MoveToFloor2::kValueKey, 0);
  floors->btnMove->Click();
  EXPECT_EQ(Value54(), 0) << "ended, it hears the button no more";
}

TEST_F(MoveToFloor2Test, ThePanelsGuideLeadsThroughTheListToTheMoveButton) {
  auto& quest = Start<Quest_MoveToFloor2>(54, {.reward = kDiamonds});
  manager->UI_Town_Controller->gameObject().SetActive(true);
  world.Step();
  quest.ShowGuide();
  EXPECT_EQ(Pointed(), floors->Btn_Menu.Get());
  EXPECT_FALSE(Forced());
  // The menu holder's own button takes the press.
  ASSERT_TRUE(Press(floors->Btn_Menu->transform().GetChild(0)->gameObject()));
  EXPECT_FALSE(BoxShown());
  world.RunFor(0.1);
  EXPECT_FALSE(BoxShown()) << "a fifth of a second of game time first";
  world.RunFor(0.15);
  ASSERT_TRUE(floors->gameObject().activeInHierarchy()) << "the menu opened the list";
  // The headless layout puts the guide-quest panel over the list's top row; it steps aside here.
  manager->UI_Controller->UI_Tutorial->gameObject().SetActive(false);
  eng::SceneObject& second = floors->slots[1]->btn->gameObject();
  EXPECT_EQ(Pointed(), &second);
  ASSERT_TRUE(Press(second));
  EXPECT_EQ(Pointed(), &floors->btnMove->gameObject());
  ASSERT_TRUE(Press(floors->btnMove->gameObject()));
  EXPECT_EQ(Value54(), 2);
}

TEST_F(MoveToFloor2Test, AListWithoutASecondSlotEndsTheChainWithAnError) {
  auto& quest = Start<Quest_MoveToFloor2>(54, {.reward = kDiamonds});
  manager->UI_Town_Controller->gameObject().SetActive(true);
  world.Step();
  floors->slots.resize(1);
  quest.ShowGuide();
  ASSERT_TRUE(Press(floors->Btn_Menu->transform().GetChild(0)->gameObject()));
  world.RunFor(0.3);
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(world.log().Texts(eng::LogLevel::Error).empty());
}

}  // namespace
}  // namespace game

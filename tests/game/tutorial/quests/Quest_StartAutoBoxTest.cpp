// The automatic box start quest on the real weapon box screen: it counts presses of the opener's start
// button from Begin to End, never points by itself, and a press on the quest panel walks the player
// to the start button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/tutorial/quests/Quest_StartAutoBox.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "tests/game/tutorial/quests/ShopQuestFixture.h"

namespace game {
namespace {

struct StartAutoBoxTest : testing_shopquest::ShopQuestFixture {
  static constexpr const char* kOpener = "UI_Manager/UI_Town/Btn_OpenUI_WeaponBoxDetail/btn";
  Quest_StartAutoBox& Begin() {
    return Run(53, std::make_unique<Quest_StartAutoBox>(QuestParams{
                       .title = "가이드 퀘스트 26", .reward = ItemAmount(ItemCodes::Dia, 500, false)}));
  }
  UI_WeaponBox_Detail& Detail() {
    return *dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
  }
  eng::Button& StartButton() { return *dynamic_cast<Panel_AutoBox*>(Detail().Panel_AutoBox.Get())->btnStart; }
};

TEST_F(StartAutoBoxTest, BeginListensToTheStartButtonWithoutPointing) {
  Quest_StartAutoBox& quest = Begin();
  EXPECT_EQ(quest.GetDescription(), "자동 뽑기를 진행하세요");
  EXPECT_EQ(quest.targetCount, 1);
  EXPECT_EQ(quest.GetProgress(), 0);
  EXPECT_EQ(Pointed(), "");
  EXPECT_FALSE(Forced());
  StartButton().onClick.Invoke();
  StartButton().onClick.Invoke();
  EXPECT_EQ(quest.clickCount, 2);
  EXPECT_TRUE(quest.IsDone());
  quest.End();
  StartButton().onClick.Invoke();
  EXPECT_EQ(quest.clickCount, 2) << "no count after End";
}

TEST_F(StartAutoBoxTest, APanelPressWalksToTheStartButtonAndItsPressCounts) {
  Quest_StartAutoBox& quest = Begin();
  quest.ShowGuide();
  EXPECT_FALSE(Forced());
  ASSERT_EQ(Pointed(), kOpener);
  PressPointed();
  EXPECT_EQ(Pointed(), "") << "the screen opens first";
  world.RunFor(Quest_StartAutoBox::kOpenDelay + 0.05);
  ASSERT_EQ(Pointed(), PathOf(Detail().Btn_AutoBox.Get()));
  PressPointed();
  ASSERT_EQ(Pointed(), PathOf(&StartButton()));
  PressPointed();
  EXPECT_EQ(Pointed(), "") << "the chain ends on the start button";
  EXPECT_EQ(quest.clickCount, 1);
}

}  // namespace
}  // namespace game

// The settlement quest: its progress is the settlement count; after the first settlement it tells
// what soul stones are for; from the quest panel it points at the reborn menu, then at the reborn
// button, unless the run reads below 0 m.
#include <gtest/gtest.h>

#include "game/combat/PlayerController.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/mine/RecordManager.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/tutorial/quests/Quest_Settle.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

struct SettleTest : testing_quests::RunEventQuestFixture {
  PlayerController& player() { return *game->Player; }
  // One settlement as the player's reborn reports it.
  void Settle(int32_t count) {
    player().Record->rebornCount.SetValue(count);
    player().onReborn.Invoke();
  }
};

const ItemAmount kBoxes(ItemCodes::WeaponBox, 20, false);

TEST_F(SettleTest, TheSoulStoneNoticeFollowsTheFirstSettlementOnly) {
  const struct {
    int32_t target;
    int32_t count;
    bool notice;
  } kCases[] = {{1, 1, true}, {2, 2, false}, {2, 3, false}};
  int32_t id = 52;
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "target=" << c.target << " count=" << c.count);
    player().Record->rebornCount.SetValue(c.count - 1);
    auto& quest = Start<Quest_Settle>(id++, {.target = c.target, .reward = kBoxes});
    EXPECT_EQ(quest.GetDescription(), "정산을 진행하세요");
    EXPECT_EQ(quest.targetCount, c.target);
    EXPECT_FALSE(BoxShown()) << "no guidance of its own";
    Settle(c.count);
    EXPECT_EQ(quest.GetProgress(), c.count);
    EXPECT_TRUE(quest.IsDone());
    EXPECT_EQ(NoticeShown(), c.notice);
    if (c.notice) {
      EXPECT_EQ(NoticeText(), "획득한 소울 스톤을 사용하여\n능력치, 캐릭터를\n강화할 수 있습니다!");
      EXPECT_FALSE(Forced());
      EXPECT_FLOAT_EQ(TimeScale(), 1);
      ASSERT_TRUE(PressNotice());
      EXPECT_FALSE(BoxShown());
    }
    quest.End();
    tutorial().completedStepIds.push_back(tutorial().currentStepId);
  }
  // Ended, it hears no settlement.
  player().Record->rebornCount.SetValue(0);
  auto& quest = Add<Quest_Settle>(id, {.target = 1, .reward = kBoxes});
  quest.Begin();
  quest.End();
  Settle(1);
  EXPECT_FALSE(BoxShown());
}

TEST_F(SettleTest, ThePanelsGuidePointsAtTheRebornMenuThenAtTheRebornButton) {
  auto& quest = Start<Quest_Settle>(52, {.target = 1, .reward = kBoxes});
  manager->UI_Town_Controller->gameObject().SetActive(true);
  world.Step();
  eng::SceneObject& open = manager->Btn_Menu_Reborn->buttonOpen->gameObject();
  quest.ShowGuide();
  EXPECT_EQ(Pointed(), &open);
  EXPECT_FALSE(Forced());
  ASSERT_TRUE(Press(open));  // the open face hides itself on its press
  EXPECT_FALSE(BoxShown());
  world.RunFor(0.4);
  EXPECT_FALSE(BoxShown()) << "half a second of game time first";
  world.RunFor(0.2);
  auto* screen = manager->UI_Reborn_Upgrade.As<UI_Reborn_Upgrade>().Get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Pointed(), &screen->btn_OpenReborn->gameObject());
}

TEST_F(SettleTest, BelowZeroMetresTheGuideOnlyAsksForPlay) {
  auto& quest = Start<Quest_Settle>(52, {.target = 1, .reward = kBoxes});
  depth().SetMetres(-3);
  quest.ShowGuide();
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(NoticeText(), "");
  EXPECT_EQ(ModeSetupFixture::NoticeText(), "0m이상 플레이해주세요");
}

}  // namespace
}  // namespace game

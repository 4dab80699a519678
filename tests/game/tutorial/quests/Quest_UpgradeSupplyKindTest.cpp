// The guide quest that levels up and equips supply items of one kind: its title, the press that
// finishes it, and its chain over the supply screen's tab and buttons.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/tutorial/quests/Quest_UpgradeSupplyKind.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "tests/game/tutorial/quests/GearQuestFixture.h"

namespace game {
namespace {

// Runs the supply quest against the game's own item data and supply screen. The quest counts to 1,
// and what moves it there is either a press of auto-equip or finding nothing to level or equip at
// the start. Each chain test therefore first sets the item counts and the equipped set, which
// decide the steps the guide takes, and then presses through the tab, level-up-all and auto-equip,
// waiting half a second between steps.
struct UpgradeSupplyKindTest : testing_gear::GearQuestFixture {
  SupplyItemManager& Supplies() { return *game->SupplyItemManager; }
  UI_SupplyItem& Screen() { return *dynamic_cast<UI_SupplyItem*>(manager->UI_SupplyItem.Get()); }
  SupplyItem& Item(int32_t kind, int32_t grade, int32_t index) {
    return *Supplies().GetItem(kind, grade, index);
  }
  Quest_UpgradeSupplyKind& StartQuest(int32_t kind, bool forced) {
    return Start(std::make_unique<Quest_UpgradeSupplyKind>(
        QuestParams{.title = "가이드 퀘스트 119", .reward = Reward(), .index = kind, .forced = forced}));
  }
  // Every slot of the kind worn and nothing to level: the guide has nothing to do.
  void FillKind(int32_t kind) {
    // The reset comes first, so counts left from the loaded game cannot leave something to level.
    // One copy of each worn item is then enough to own it without making it ready to level.
    for (SupplyItem* item : Supplies().GetItems(kind)) item->ResetProgress();
    SupplyItemGroup& group = *Supplies().GetItemSet(kind);
    std::vector<SupplyItem*> worn;
    for (int32_t i = 0; i < group.SlotCount(); ++i) {
      Item(kind, 0, i).AddCount(1);
      worn.push_back(&Item(kind, 0, i));
    }
    // The whole list is set in one go, one grade 0 item per slot, so grade 0 needs an item at
    // every index below the slot count.
    group.SetEquipped(worn);
  }
};

TEST_F(UpgradeSupplyKindTest, TitlesNameTheKind) {
  const struct {
    int32_t kind;
    const char* want;
  } kCases[] = {{1, "전투용품을 강화하고 장착하세요"},
                {2, "생활용품을 강화하고 장착하세요"},
                {3, "소모품을 강화하고 장착하세요"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(
        Quest_UpgradeSupplyKind(
            QuestParams{.title = "가이드 퀘스트 107", .reward = Reward(), .index = c.kind, .forced = true})
            .GetDescription(),
        c.want);
  }
}

TEST_F(UpgradeSupplyKindTest, NothingToLevelOrEquipCompletesAtOnceWithoutPointing) {
  FillKind(2);
  // Both conditions are checked before the start, since either one being true would give the guide
  // a step to point at.
  ASSERT_FALSE(Screen().IsCanLevelUP(2));
  ASSERT_FALSE(Screen().IsCanEquip(2));
  Quest_UpgradeSupplyKind& q = StartQuest(2, true);
  EXPECT_EQ(q.GetProgress(), 1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->Forced());
}

TEST_F(UpgradeSupplyKindTest, KindThreeOpensTheThirdTabLevelsUpAndEndsOnAutoEquip) {
  for (SupplyItem* item : Supplies().GetItems(3)) item->ResetProgress();
  Supplies().GetItemSet(3)->SetEquipped({});
  // One item with 36 copies makes level-up-all useful, and the emptied set leaves auto-equip
  // something to do afterwards.
  Item(3, 0, 0).AddCount(36);
  ASSERT_TRUE(Screen().IsCanLevelUP(3));
  Quest_UpgradeSupplyKind& q = StartQuest(3, true);
  EXPECT_TRUE(box->Forced());
  ASSERT_EQ(PointedPath(), PathOf(manager->Btn_Menu_Supply->buttonOpen.Get()));
  ASSERT_TRUE(PressPointed());
  // Tab 0 is chosen on purpose, so that the chain has to ask for the tab of kind 3. Tabs count
  // from 0 and kinds from 1, so kind 3 is tab 2.
  Screen().tap_Controller->SetSelectedIndex(0);
  world.Step();
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Screen().tap_Controller->GetTap(2)));
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Screen().tap_Controller->SelectedIndex(), 2);
  EXPECT_FALSE(Shown()) << "level-up-all is pointed at half a second later";
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Screen().btnLevelUpAll.Get()));
  ASSERT_TRUE(PressPointed());
  EXPECT_GT(Item(3, 0, 0).GetLevel(), 1);
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Screen().btnAutoEquip.Get()));
  // Levelling alone does not finish the quest; progress stays 0 until the auto-equip press.
  EXPECT_EQ(q.GetProgress(), 0);
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(q.GetProgress(), 1);
  EXPECT_FALSE(box->Forced());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Supplies().GetItemSet(3)->EquippedItems().empty());
}

TEST_F(UpgradeSupplyKindTest, OnItsOwnTabWithNothingToLevelItGoesStraightToAutoEquip) {
  for (SupplyItem* item : Supplies().GetItems(1)) item->ResetProgress();
  Supplies().GetItemSet(1)->SetEquipped({});
  // A single copy can be equipped but not levelled, so the level-up-all step is left out.
  Item(1, 0, 0).AddCount(1);
  Quest_UpgradeSupplyKind& q = StartQuest(1, false);
  EXPECT_FALSE(box->Forced());
  ASSERT_TRUE(PressPointed());
  // Tab 0 is the tab of kind 1, so there is no tab press to wait for.
  Screen().tap_Controller->SetSelectedIndex(0);
  world.Step();
  Wait(0.5f);
  // The first half second brings the chain to the screen with nothing pointed at; auto-equip is
  // pointed at only after the second.
  EXPECT_FALSE(Shown());
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Screen().btnAutoEquip.Get()));
  // Clicked directly and not through the pointing box: the quest listens to the button itself, so
  // the press counts either way.
  Screen().btnAutoEquip->Click();
  EXPECT_EQ(q.GetProgress(), 1);
  q.End();
  // Progress is put back to 0 by hand, so a listener left on the button after End would show up as
  // a 1.
  q.done = 0;
  Screen().btnAutoEquip->Click();
  EXPECT_EQ(q.GetProgress(), 0) << "not followed after the end";
}

}  // namespace
}  // namespace game

// The necessaries combining quest: the buying branch with the tutorial box button while value 71 is 0,
// then the combining branch on the supply screen, with the list held still until its last step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/Quest_CombineEquipSupply.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

// Walks a quest with two branches chosen by tutorial value 71. At 0 the guide leads through the
// shop to the tutorial box, whose purchase sets the value to 1; the guide then runs again and
// leads through the supply screen to combining and equipping. Progress is 0 until the purchase and
// the number of equipped necessaries after it. Both branches are forced and share one pointing
// box, so tests that leave the chain early close it and clear the forced flag.
struct CombineEquipSupplyTest : ClaimsQuestFixture {
  Quest_CombineEquipSupply& StartQuest() {
    return Start(71, std::make_unique<Quest_CombineEquipSupply>(QuestParams{
                         .title = "가이드 퀘스트 57", .reward = TutorialManager::CoinReward(1000)}));
  }
  Panel_SupplyBox& SupplyPage() { return *ShopScreen().Panel_SupplyBox; }
  UI_SupplyItem& SupplyScreen() { return *dynamic_cast<UI_SupplyItem*>(manager->UI_SupplyItem.Get()); }
  // The scroll view sits on the object directly above the inventory; moving the inventory in the
  // hierarchy breaks this lookup.
  eng::ScrollView& ListScroll() {
    return *SupplyScreen().Inventory_SupplyItem->transform().parent()->gameObject().GetComponent<eng::ScrollView>();
  }
  // Reads the button's own switch, so the answer does not depend on the shop page around it being
  // open.
  bool TutorialButtonShown() { return SupplyPage().buttonTutorial->gameObject().activeSelf(); }
  static std::string PathOf(eng::Component* c) { return c->gameObject().Path(); }
  int32_t EquippedNecessaries() {
    return static_cast<int32_t>(Supplies().GetItemSet(2)->EquippedItems().size());
  }
};

TEST_F(CombineEquipSupplyTest, TheBuyingBranchLeadsToTheTutorialBoxThenTheCombiningBranchToEquipping) {
  Quest_CombineEquipSupply& quest = StartQuest();
  EXPECT_EQ(quest.GetDescription(), "생활용품 보급품을 합성하고 장착하세요");
  EXPECT_TRUE(quest.NeedsSupplyBox());
  EXPECT_EQ(quest.GetProgress(), 0);
  EXPECT_TRUE(PointingBox().Forced()) << "the guide is forced";
  EXPECT_EQ(SupplyPage().buttonTutorial->Type, 2);
  // Buying: shop, supply box tab, the necessaries tab, the tutorial box.
  Follow(kShopButton, 0.6);
  Follow(std::string(kShop) + "tap/Tab3", 0);
  EXPECT_FALSE(TutorialButtonShown()) << "hidden on the first box type's page";
  // Tabs count from 0: index 1 is the necessaries page, while the button's Type and the item set
  // use 2.
  Follow(PathOf(SupplyPage().tap_Controller->GetTap(1)), 0.6);
  EXPECT_TRUE(TutorialButtonShown());
  Follow(PathOf(SupplyPage().buttonTutorial.Get()), 2.1);
  EXPECT_EQ(Tutorial().GetCounter(71), 1) << "the purchase set value 71";
  EXPECT_FALSE(TutorialButtonShown()) << "hidden once bought";
  // With value 71 set, progress switches from a fixed 0 to the equipped count, so it is compared
  // with the real number.
  EXPECT_EQ(quest.GetProgress(), EquippedNecessaries());
  // The box screen has to be closed before the second branch can be followed.
  Follow(PathOf(Box().btnClose.Get()), 0.1);
  // Combining: the guide ran again and took the other branch.
  Follow(PathOf(manager->Btn_Menu_Supply->buttonOpen.Get()), 0.6);
  Follow(PathOf(SupplyScreen().tap_Controller->GetTap(1)), 0.1);
  EXPECT_FLOAT_EQ(ListScroll().verticalNormalizedPosition(), 0) << "the list is at its bottom";
  EXPECT_FALSE(ListScroll().vertical()) << "and held still";
  // Together with the 0.1 s above this makes half a second before the combine button is pointed
  // at.
  world.RunFor(0.4);
  Follow(PathOf(SupplyScreen().btnCombineAll.Get()), 0.6);
  EXPECT_TRUE(PointingBox().Forced());
  Follow(PathOf(SupplyScreen().btnAutoEquip.Get()), 0.1);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(PointingBox().Forced()) << "the last step ends forced mode";
  EXPECT_TRUE(ListScroll().vertical()) << "and lets the list scroll again";
  EXPECT_EQ(EquippedNecessaries(), 1);
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(CombineEquipSupplyTest, WithTheBoxBoughtItCountsEquippedItemsAndGoesStraightToTheSupplyScreen) {
  // Set before the start, because Begin picks its branch from this value.
  Tutorial().SetCounter(71, 1);
  Quest_CombineEquipSupply& quest = StartQuest();
  EXPECT_FALSE(quest.NeedsSupplyBox());
  EXPECT_EQ(Pointed(), PathOf(manager->Btn_Menu_Supply->buttonOpen.Get()));
  ShopScreen().tap->SetSelectedIndex(3);
  SupplyPage().tap_Controller->SetSelectedIndex(1);
  EXPECT_FALSE(TutorialButtonShown()) << "never shown once bought";
  // The chain is dropped here; the rest of the test equips without the guide.
  PointingBox().CloseTutorial(false);
  PointingBox().SetForced(false);
  // One necessaries item owned and equipped: 1 of 1.
  SupplyItem* item = Supplies().GetItem(2, 0, 0);
  ASSERT_NE(item, nullptr);
  item->AddCount(1);
  ASSERT_TRUE(Supplies().ToggleEquip(item));
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(CombineEquipSupplyTest, TheTutorialBoxButtonShowsOnlyOnTheNecessariesPageWhileTheBoxIsNeeded) {
  Quest_CombineEquipSupply& quest = StartQuest();
  PointingBox().CloseTutorial(false);
  PointingBox().SetForced(false);
  ShopScreen().tap->SetSelectedIndex(3);
  world.Step();
  // Coming back to 1 after 2 shows that the button follows each tab change and is not set just
  // once.
  for (int tab : {0, 1, 2, 1}) {
    SupplyPage().tap_Controller->SetSelectedIndex(tab);
    EXPECT_EQ(TutorialButtonShown(), tab == 1) << tab;
  }
  quest.End();
  // The loop ended on tab 1 with the button shown. A quest still listening would hide it on tab 0,
  // so its staying visible proves that End detached.
  SupplyPage().tap_Controller->SetSelectedIndex(0);
  EXPECT_TRUE(TutorialButtonShown()) << "claimed: the quest no longer drives the button";
}

}  // namespace
}  // namespace game

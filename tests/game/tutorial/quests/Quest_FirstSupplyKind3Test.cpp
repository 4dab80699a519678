// The first kind-3 supply quest on the real shop and supply screens: progress 0 until its free box is
// taken, the free box button on its own supply page only, and the forced walk from the shop's free box
// to levelling up and equipping on the supply screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/Quest_FirstSupplyKind3.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "tests/game/tutorial/quests/ShopQuestFixture.h"

namespace game {
namespace {

// Runs the kind-3 supply quest from the shop's free box to the equip button on the supply screen.
// Counter 72 is the state shared by the parts: taking the box sets it, progress stays at 0 without
// it, and the guide uses it to choose between the shop and the supply screen. The walk test
// presses only what is pointed at, and its waits come from the quest's own delay constants.
struct FirstSupplyKind3Test : testing_shopquest::ShopQuestFixture {
  Quest_FirstSupplyKind3& Begin() {
    return Run(72, std::make_unique<Quest_FirstSupplyKind3>(QuestParams{
                       .title = "가이드 퀘스트 61", .reward = ItemAmount(ItemCodes::WeaponBox, 10, false)}));
  }
  Panel_SupplyBox& SupplyPage() { return *ShopScreen().Panel_SupplyBox; }
  eng::SceneObject& FreeBox() { return SupplyPage().buttonTutorial->gameObject(); }
  UI_SupplyItem& SupplyScreen() { return *dynamic_cast<UI_SupplyItem*>(manager->UI_SupplyItem.Get()); }
  // The scroll view the supply list sits in (its parent).
  eng::ScrollView* ListScroll() {
    // A list without a parent, or a parent without a scroll view, yields null, so the caller
    // asserts on the result before using it.
    eng::Transform* parent = SupplyScreen().Inventory_SupplyItem->gameObject().transform().parent();
    return parent ? parent->gameObject().GetComponent<eng::ScrollView>() : nullptr;
  }
};

TEST_F(FirstSupplyKind3Test, ProgressReadsZeroUntilTheFreeBoxIsTaken) {
  EquipSupply(3);
  Quest_FirstSupplyKind3& quest = Begin();
  SetForcedOff();
  EXPECT_EQ(quest.GetDescription(), "소모품 보급품을 강화하고 장착하세요");
  EXPECT_EQ(quest.targetCount, 1);
  EXPECT_EQ(quest.GetProgress(), 0) << "a kind-3 item is equipped, but the free box is not taken";
  EXPECT_TRUE(quest.NeedsSupplyBox());
  // Only the counter changes here. The item was equipped all along, so progress goes from 0 to 1
  // because of the box.
  tutorial->SetCounter(72, 1);
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(FirstSupplyKind3Test, TheFreeBoxButtonShowsOnTheQuestsOwnPageUntilPressed) {
  Quest_FirstSupplyKind3& quest = Begin();
  SetForcedOff();
  GuideBox()->CloseTutorial(false);
  OpenShop(3);
  const Btn_Tuto_SupplyBox& button = *SupplyPage().buttonTutorial;
  EXPECT_EQ(button.Type, 3);
  // Page 2 is left and shown again, and the loop ends on it, which leaves the button visible for
  // the click below.
  for (int tab : {0, 1, 2, 1, 2}) {
    SupplyPage().tap_Controller->SetSelectedIndex(tab);
    EXPECT_EQ(FreeBox().activeSelf(), tab == 2) << "tab " << tab;
  }
  ASSERT_TRUE(ui.Click(FreeBox().Path()));
  world.Step();
  EXPECT_EQ(tutorial->GetCounter(72), 1);
  EXPECT_FALSE(FreeBox().activeSelf()) << "taken: hidden for good";
  // Page 2 is left and reopened because a tab change is what showed the button before; with the
  // box taken it no longer does.
  SupplyPage().tap_Controller->SetSelectedIndex(0);
  SupplyPage().tap_Controller->SetSelectedIndex(2);
  EXPECT_FALSE(FreeBox().activeSelf());
  EXPECT_FALSE(quest.NeedsSupplyBox());
}

TEST_F(FirstSupplyKind3Test, TheForcedWalkTakesTheFreeBoxThenLevelsUpAndEquips) {
  Quest_FirstSupplyKind3& quest = Begin();
  EXPECT_TRUE(Forced());
  ASSERT_EQ(Pointed(), kShopButton);
  // The extra 0.05 carries the clock past the delay, so the next step is already up when it is
  // checked.
  PressPointed(ShopFirstSupplyQuest::kOpenDelay + 0.05);
  ASSERT_EQ(Pointed(), PathOf(ShopScreen().tap->GetTap(3)));
  PressPointed();
  // The page tab follows the shop tab without a wait, whereas the free box button needs kTabDelay
  // after the page is chosen.
  ASSERT_EQ(Pointed(), PathOf(SupplyPage().tap_Controller->GetTap(2)));
  PressPointed(ShopFirstSupplyQuest::kTabDelay + 0.05);
  ASSERT_EQ(Pointed(), FreeBox().Path());
  PressPointed();
  EXPECT_EQ(tutorial->GetCounter(72), 1);
  EXPECT_EQ(Pointed(), "");
  // Nothing is pointed at until kBoxDelay has passed; then the box screen's close button is next.
  world.RunFor(ShopFirstSupplyQuest::kBoxDelay);
  BoxManager& boxes = ShopFixture::Box();
  ASSERT_EQ(Pointed(), PathOf(boxes.btnClose.Get()));
  PressPointed();
  // The guidance starts again, now on the supply screen.
  ASSERT_EQ(Pointed(), kSupplyButton);
  PressPointed(ShopFirstSupplyQuest::kOpenDelay + 0.05);
  ASSERT_EQ(Pointed(), PathOf(SupplyScreen().tap_Controller->GetTap(2)));
  PressPointed();
  eng::ScrollView* scroll = ListScroll();
  ASSERT_NE(scroll, nullptr) << "the supply list sits in a scroll view";
  EXPECT_EQ(scroll->verticalNormalizedPosition(), 0);
  EXPECT_FALSE(scroll->vertical()) << "held at the bottom";
  // The list is scrolled down and held first, and the level-up button is pointed at only after
  // this further delay.
  world.RunFor(ShopFirstSupplyQuest::kOpenDelay + 0.05);
  ASSERT_EQ(Pointed(), PathOf(SupplyScreen().btnLevelUpAll.Get()));
  PressPointed(ShopFirstSupplyQuest::kOpenDelay + 0.05);
  ASSERT_EQ(Pointed(), PathOf(SupplyScreen().btnAutoEquip.Get()));
  EXPECT_TRUE(Forced());
  // This last press equips the items, ends forced mode and frees the list together, bringing
  // progress to 1.
  PressPointed();
  EXPECT_FALSE(Forced());
  EXPECT_TRUE(scroll->vertical()) << "the list scrolls again at the end";
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
}

}  // namespace
}  // namespace game

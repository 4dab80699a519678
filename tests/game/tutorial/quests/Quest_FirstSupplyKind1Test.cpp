// The first kind-1 supply quest on the real shop and supply screens: it counts equipped kind-1 items at
// once, shows the free box button on tab 0 only, goes straight to the supply screen once the box is
// taken, and lets the button go at End.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/Quest_FirstSupplyKind1.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "tests/game/tutorial/quests/ShopQuestFixture.h"

namespace game {
namespace {

// Checks the kind-1 supply quest where it meets the shop's supply page and the supply screen.
// Counter 70 records whether the free box was taken and so decides where the guide starts, while
// progress depends on the equipped items alone. Tests that open the shop by hand first dismiss the
// guide that Begin brings up.
struct FirstSupplyKind1Test : testing_shopquest::ShopQuestFixture {
  // The callback gets the tutorial manager so that a test can set counter 70 in time for the
  // quest's first guide step.
  Quest_FirstSupplyKind1& Begin(const std::function<void(TutorialManager&)>& prepare = {}) {
    return Run(70,
               std::make_unique<Quest_FirstSupplyKind1>(
                   QuestParams{.title = "가이드 퀘스트 53", .reward = TutorialManager::CoinReward(3000)}),
               prepare);
  }
  Panel_SupplyBox& SupplyPage() { return *ShopScreen().Panel_SupplyBox; }
  eng::SceneObject& FreeBox() { return SupplyPage().buttonTutorial->gameObject(); }
  UI_SupplyItem& SupplyScreen() { return *dynamic_cast<UI_SupplyItem*>(manager->UI_SupplyItem.Get()); }
};

TEST_F(FirstSupplyKind1Test, EquippedKindOneItemsCountAtOnceAndACompleteQuestDoesNotGuide) {
  // The item counts although the box is still untaken, which NeedsSupplyBox confirms below.
  EquipSupply(1);
  Quest_FirstSupplyKind1& quest = Begin();
  EXPECT_EQ(quest.GetDescription(), "전투용품 보급품을 강화하고 장착하세요");
  EXPECT_TRUE(quest.NeedsSupplyBox());
  EXPECT_EQ(quest.GetProgress(), 1);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Forced());
  EXPECT_EQ(Pointed(), "");
}

TEST_F(FirstSupplyKind1Test, TheFreeBoxButtonIsOnTabZeroAndGoesWithTheQuest) {
  Quest_FirstSupplyKind1& quest = Begin();
  SetForcedOff();
  GuideBox()->CloseTutorial(false);
  OpenShop(3);
  EXPECT_EQ(SupplyPage().buttonTutorial->Type, 1);
  // Tab 0 comes up twice, so the button must return after being hidden.
  for (int tab : {2, 0, 1, 0}) {
    SupplyPage().tap_Controller->SetSelectedIndex(tab);
    EXPECT_EQ(FreeBox().activeSelf(), tab == 0) << "tab " << tab;
  }
  quest.End();
  EXPECT_FALSE(FreeBox().activeSelf()) << "claimed without the box: the button goes";
  // Leaving tab 0 and returning would show the button again if the quest still followed the tabs.
  SupplyPage().tap_Controller->SetSelectedIndex(1);
  SupplyPage().tap_Controller->SetSelectedIndex(0);
  EXPECT_FALSE(FreeBox().activeSelf()) << "no longer listening to the tabs";
}

TEST_F(FirstSupplyKind1Test, WithTheBoxTakenTheWalkStartsAtTheSupplyScreenAndSkipsTheShownTab) {
  Quest_FirstSupplyKind1& quest = Begin([](TutorialManager& t) { t.SetCounter(70, 1); });
  EXPECT_TRUE(Forced());
  ASSERT_EQ(Pointed(), kSupplyButton);
  SupplyScreen().tap_Controller->SetSelectedIndex(0);
  PressPointed(ShopFirstSupplyQuest::kOpenDelay + 0.05);
  EXPECT_EQ(Pointed(), "") << "tab 0 is shown: no tab to press, the list is held first";
  // A second delay runs while the list is held. The extra 0.05 from the first wait carries this
  // one past the moment the level-up button is pointed at.
  world.RunFor(ShopFirstSupplyQuest::kOpenDelay);
  EXPECT_EQ(Pointed(), PathOf(SupplyScreen().btnLevelUpAll.Get()));
  EXPECT_EQ(quest.GetProgress(), 0);
}

}  // namespace
}  // namespace game

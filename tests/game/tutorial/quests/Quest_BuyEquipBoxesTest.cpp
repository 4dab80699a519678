// The weapon box buying quest: its progress follows the boxes bought, the panel redraws on added
// boxes only, and the guide leads through the shop to the one-box buy button.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/core/GameEvents.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_BuyEquipBoxes.h"
#include "game/ui/town/UI_Town.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

constexpr const char* kWeaponTab = "UI_Manager/UI_Town/PanelSub/Panel_shop/tap/";

struct BuyEquipBoxesTest : ClaimsQuestFixture {
  std::unique_ptr<Quest_BuyEquipBoxes> Make(int32_t target = 10) {
    return std::make_unique<Quest_BuyEquipBoxes>(QuestParams{
        .title = "가이드 퀘스트 36", .target = target, .reward = ItemAmount(ItemCodes::Dia, 500, false)});
  }
};

TEST_F(BuyEquipBoxesTest, ProgressIsTheBoxesBoughtAndOnlyAddedBoxesRedrawThePanel) {
  Quest_BuyEquipBoxes& quest = Start(1, Make());
  EXPECT_EQ(quest.GetDescription(), "장비상자를 10개 구매 하세요");
  EXPECT_EQ(quest.title, "가이드 퀘스트 36");
  EXPECT_EQ(quest.shopTab, 1);
  EXPECT_EQ(quest.GetProgress(), 0);
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  ASSERT_NE(panel, nullptr);
  manager->UI_Controller->gameObject().SetActive(true);
  world.Step();
  Give(ItemCodes::Coin, 1e9);
  ASSERT_TRUE(Boxes().BuyBoxes(3));
  EXPECT_EQ(quest.GetProgress(), 3);
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>3</color>/10)") << "the insert redrew the panel";
  // Boxes bought without an insert of weapon boxes, then a use: no redraw.
  ASSERT_TRUE(Boxes().BuyBoxes(2));
  panel->text_Condition->SetText("stale");
  ASSERT_TRUE(InventoryManager::Instance().Use(ItemAmount(ItemCodes::WeaponBox, 1, false)));
  EXPECT_EQ(panel->text_Condition->text(), "stale") << "a use does not redraw";
  Give(ItemCodes::WeaponBox, 1);
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>5</color>/10)");
  // Claimed: the listener is gone.
  quest.End();
  panel->text_Condition->SetText("stale");
  Give(ItemCodes::WeaponBox, 1);
  EXPECT_EQ(panel->text_Condition->text(), "stale");
}

TEST_F(BuyEquipBoxesTest, TheGuideLeadsThroughTheShopToTheOneBoxButtonAndClosesTheShop) {
  Quest_BuyEquipBoxes& quest = Start(1, Make());
  Give(ItemCodes::Coin, 1e9);
  // The first run finds another tab open; the second (a press on the quest panel) finds the weapon
  // box tab already selected and skips it.
  for (bool tab_open : {false, true}) {
    SCOPED_TRACE(tab_open ? "weapon box tab already open" : "another tab open");
    if (tab_open) quest.ShowGuide();
    ASSERT_TRUE(Shown());
    Follow(kShopButton, 0.3);
    EXPECT_FALSE(Shown()) << "the next step waits half a second";
    world.RunFor(0.3);
    if (!tab_open) Follow(std::string(kWeaponTab) + "Tab1", 0.6);
    const int32_t before = quest.GetProgress();
    Follow(std::string(kShop) + "Pages/Panel_WeaponBox/Slot_ShopWeaponBox_1/btnBuy", 0.1);
    EXPECT_EQ(quest.GetProgress(), before + 1) << "the press bought the box";
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(manager->UI_Town_Controller->panelSub->activeSelf()) << "the shop was closed";
  }
}

TEST_F(BuyEquipBoxesTest, AGoalReachedBeforeItBeginsCompletesItWithoutGuidance) {
  Give(ItemCodes::Coin, 1e9);
  ASSERT_TRUE(Boxes().BuyBoxes(10));
  Quest_BuyEquipBoxes& quest = Start(1, Make());
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace game

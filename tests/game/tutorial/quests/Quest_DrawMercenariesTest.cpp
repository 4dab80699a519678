// The mercenary draw quest on the real shop: the diamond top-up when it begins, the way it points
// (shop button, unit box tab, then the buy button chosen by the draws still missing) and its progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_DrawMercenaries.h"
#include "game/ui/UI_Controller.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "tests/game/tutorial/quests/ShopQuestFixture.h"

namespace game {
namespace {

// Runs the mercenary draw quest on the real shop with one draw counter that only grows. MakeDraws
// raises that counter, Begin starts a quest with a chosen target, and the gap between the two
// decides the diamonds given, whether the guide runs and which buy button it ends on. The guide
// passes from the shop button over the unit box tab to the button, with a wait after each press.
// LeaveShop undoes the screen state between cases, while the draws remain.
struct DrawMercenariesTest : testing_shopquest::ShopQuestFixture {
  // The argument is the total to reach, not the number to add: 30 after 12 makes 18 draws, and a
  // total already reached makes none.
  static void MakeDraws(int64_t total) {
    UnitBoxProgress& progress = UnitBoxProduct::Progress();
    while (progress.TotalDraws() < total) progress.AddDrawExp();
  }
  Quest_DrawMercenaries& Begin(int32_t target) {
    return Run(65, std::make_unique<Quest_DrawMercenaries>(
                       QuestParams{.title = "가이드 퀘스트 41",
                                   .target = target,
                                   .reward = ItemAmount(ItemCodes::Bolt, 170, false)}));
  }
  static constexpr const char* kShopClose = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose";
  // Going back to the first tab matters: the shop keeps its selection, and the next case would
  // otherwise skip the tab step. The close button is clicked only when visible, so the helper also
  // works with the shop shut.
  void LeaveShop() {
    GuideBox()->CloseTutorial(false);
    ShopScreen().tap->SetSelectedIndex(0);
    if (ui.Find(kShopClose) && ui.Find(kShopClose)->activeInHierarchy()) ui.Click(kShopClose);
    world.RunFor(1);
  }
  std::string ShopTab(int tab) { return PathOf(ShopScreen().tap->GetTap(tab)); }
  std::string Buy10() { return PathOf(ShopScreen().Panel_UnitBox->btn_Buy10.Get()); }
  // The "50" in the table below stands for this widget, whose member is named btn_Buy100.
  std::string Buy50() { return PathOf(ShopScreen().Panel_UnitBox->btn_Buy100.Get()); }
};

TEST_F(DrawMercenariesTest, BeginTopsTheDiamondsUpForTheDrawsStillMissing) {
  struct Case {
    int64_t draws;
    double held;
    double after;
  };
  // 18 draws missing at 150: 2700 needed.
  for (const Case& c : {Case{12, 100, 2700}, Case{12, 3000, 3000}, Case{30, 0, 0}, Case{40, 5, 5}}) {
    // 100 held is raised to 2700, not by 2700, and 3000 is left alone. With 40 draws the target of
    // 30 is passed, and the 5 held must not shrink.
    SCOPED_TRACE(testing::Message() << c.draws << " draws, " << c.held << " held");
    MakeDraws(c.draws);
    SetHeld(ItemCodes::Dia, c.held);
    // Built on its own and never begun, so only the top-up acts and no guide opens.
    Quest_DrawMercenaries quest(
        {.title = "가이드 퀘스트 41", .target = 30, .reward = ItemAmount(ItemCodes::Bolt, 170, false)});
    quest.TopUpDiamonds();
    EXPECT_EQ(Held(ItemCodes::Dia), c.after);
  }
}

TEST_F(DrawMercenariesTest, TheQuestReadsEveryDrawAndBeginsWithTheTopUp) {
  MakeDraws(12);
  SetHeld(ItemCodes::Dia, 100);
  Quest_DrawMercenaries& quest = Begin(30);
  EXPECT_EQ(quest.GetDescription(), "상점에서 용병을 뽑으세요");
  EXPECT_EQ(quest.GetProgress(), 12);
  EXPECT_EQ(Held(ItemCodes::Dia), 2700);
  EXPECT_FALSE(Forced()) << "the guidance is not forced";
  EXPECT_EQ(Pointed(), kShopButton);
  MakeDraws(30);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(DrawMercenariesTest, TheWayEndsOnTheBuyButtonForTheDrawsMissing) {
  struct Case {
    int64_t draws;
    int32_t target;
    const char* expect;  // "10", "50" or "" for nothing
  };
  // The draws only grow: the cases run in that order on one game.
  for (const Case& c :
       {Case{0, 10, "10"}, Case{5, 10, "10"}, Case{9, 20, "50"}, Case{10, 60, "50"}, Case{10, 70, ""}}) {
    // The gaps are 10, 5, 11, 50 and 60: up to 10 leads to the first button, 11 to 50 to the
    // second, and 60 to none.
    SCOPED_TRACE(testing::Message() << c.target - c.draws << " missing");
    MakeDraws(c.draws);
    Begin(c.target);
    ASSERT_EQ(Pointed(), kShopButton);
    // The extra 0.05 s lands just past the guide's own wait, so a changed delay constant needs no
    // change here.
    PressPointed(Quest_DrawMercenaries::kShopDelay + 0.05);
    ASSERT_EQ(Pointed(), ShopTab(2));
    PressPointed(Quest_DrawMercenaries::kTabDelay + 0.05);
    EXPECT_EQ(ShopScreen().tap->SelectedIndex(), 2);
    // The empty string is also what Pointed gives when nothing is shown, so the last case compares
    // like the others.
    const std::string expect = std::string(c.expect) == "10"   ? Buy10()
                               : std::string(c.expect) == "50" ? Buy50()
                                                               : "";
    EXPECT_EQ(Pointed(), expect);
    LeaveShop();
  }
}

TEST_F(DrawMercenariesTest, OnTheUnitBoxTabAlreadyItSkipsTheTab) {
  // 5 of 30 draws are missing, so the way has to end on the 10-draw button.
  MakeDraws(25);
  Quest_DrawMercenaries& quest = Begin(30);
  PressPointed(Quest_DrawMercenaries::kShopDelay + 0.05);
  ShopScreen().tap->SetSelectedIndex(2);  // the player picks the tab by hand and leaves the shop
  GuideBox()->CloseTutorial(false);
  ASSERT_TRUE(ui.Click(kShopClose));
  world.Step();
  quest.ShowGuide();  // a press on the quest panel
  PressPointed(Quest_DrawMercenaries::kShopDelay + 0.05);
  EXPECT_EQ(Pointed(), "") << "no tab to press: the wait runs";
  // The tab step is skipped but its wait is not, so the buy button comes one tab delay later.
  world.RunFor(Quest_DrawMercenaries::kTabDelay);
  EXPECT_EQ(Pointed(), Buy10());
}

TEST_F(DrawMercenariesTest, UnitCountChangesRedrawThePanelOnceAfterTheFrameUntilEnd) {
  Quest_DrawMercenaries& quest = Begin(30);
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  ASSERT_NE(panel, nullptr);
  UnitItem* unit = Units().GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun));
  ASSERT_NE(unit, nullptr);
  panel->text_Condition->SetText("");
  // The draws are made before the counts change, so the redraw at the end of the frame reads 13.
  MakeDraws(13);
  unit->SetCount(unit->GetCount() + 1);
  // A second change in the same frame; neither may redraw before the step below.
  unit->SetCount(unit->GetCount() + 1);
  EXPECT_EQ(panel->text_Condition->text(), "") << "not before the frame ends";
  world.Step();
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>13</color>/30)");
  quest.End();
  panel->text_Condition->SetText("");
  unit->SetCount(unit->GetCount() + 1);
  world.Step();
  EXPECT_EQ(panel->text_Condition->text(), "") << "End stops listening";
}

TEST_F(DrawMercenariesTest, ACompleteQuestDoesNotPoint) {
  MakeDraws(40);
  // With an empty balance even a small top-up would show.
  SetHeld(ItemCodes::Dia, 0);
  Begin(40);
  EXPECT_EQ(Pointed(), "");
  EXPECT_EQ(Held(ItemCodes::Dia), 0);
}

}  // namespace
}  // namespace game

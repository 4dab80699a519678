// The unit upgrade screen: the rows of both sides, prices and counts per mode, the top level, the
// saved side and modes, the next character slot, and the hold button with and without the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "game/data/format/NumberFormat.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "game/ui/units/Slot_Unit.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {
namespace {

// Ends in a slash because the tests append the name of the child they press.
constexpr const char* kRow0 =
    "UI_Manager/UI_Town/PanelSub/Panel_upgrade/UI_Upgrade/scroll/Content/Slot_Unit_Upgrade_0/";

struct UnitUpgradeTest : UpgradeFixture {
  void SetUp() override {
    UpgradeFixture::SetUp();
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Stat/ButtonOpen"));
    world.Step();
    ASSERT_TRUE(Screen().gameObject().activeInHierarchy());
  }
  UI_Upgrade& Screen() { return UpgradeFixture::Screen<UI_Upgrade>(manager->UI_Upgrade); }
  Slot_Unit_Upgrade& Row() { return *Screen().slot_unit_upgrades[0]; }
  Character& First() { return *player->CharacterManager->GetCharacter(0); }
  // Raises the button's press event without a pointer, so each call is a single purchase attempt
  // and the repeat of a held button does not come into play.
  void Press() { Row().btnLevelUP->onPressed.Invoke(); }
  void SetMode(int32_t mode) { Screen().SetLevelUpMode(mode); }
  void SetSoulSide(bool on) {
    Screen().toggle_Soul->SetIsOn(on);
    // The step gives the screen a frame to settle after the change of side before a test reads its
    // texts.
    world.Step();
  }
};

TEST_F(UnitUpgradeTest, AFreshGameShowsTheCoinSideAtPlusOne) {
  EXPECT_EQ(world.log().Count("세이브 데이터 적용 후 등록된"), 0) << "registered before the load";
  EXPECT_FALSE(Screen().IsSoulMode());
  EXPECT_TRUE(Screen().object_Coin->activeSelf());
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +1");
  ASSERT_TRUE(Row().gameObject().activeSelf());
  EXPECT_EQ(Row().Text_Level->text(), "Lv.0");
  ASSERT_TRUE(Row().imageBtn->sprite());
  EXPECT_EQ(Row().imageBtn->sprite()->name, "common_btn_color_yellow_large");
  EXPECT_EQ(Row().textCostUP->text(), NumberFormat::FormatShort(1000.0));
  EXPECT_EQ(Row().textUpLevel->text(), "레벨업 +1");
  EXPECT_FLOAT_EQ(Row().slider->value(), 0);
  EXPECT_EQ(Row().text_Slider->text(), "유닛 공격력  x" + NumberFormat::FormatShort(20.0) + "배");
  // Rows are shown only for characters with a unit, and in a fresh game the second character has
  // none.
  EXPECT_FALSE(Screen().slot_unit_upgrades[1]->gameObject().activeSelf()) << "a character without a unit";
}

// The arguments are the current level and the number of levels to buy. From level 0, ten coin
// levels cost 1000 + 2000 and so on up to 10000, which is 55000, and the unit sum is a tenth of
// that. From 37, three levels cost 215338.5.
TEST_F(UnitUpgradeTest, PricesAreSumsOfTheLevelCosts) {
  EXPECT_NEAR(Slot_Unit_Upgrade::CoinLevelSum(37, 3), 215338.5, 1e-6);
  EXPECT_NEAR(Slot_Unit_Upgrade::CoinLevelSum(0, 10), 55000, 1e-9);
  EXPECT_NEAR(Slot_Unit_Upgrade::UnitLevelSum(0, 10), 5500, 1e-9);
}

// Mode 2 fills up to the next multiple of 20: from 37 that is 3 levels. At 40, already a multiple,
// the count is a full 20 and not 0, so the button always has something to buy below the top level.
TEST_F(UnitUpgradeTest, NextBuysUpToTheNextMultipleOfTwenty) {
  First().coinLevel = 37;
  SetMode(2);
  EXPECT_EQ(Row().textUpLevel->text(), "레벨업 +3");
  // The exact price is given, so the purchase must leave nothing over. The refresh is needed
  // because the button's enabled state is worked out when the row is drawn.
  Give(ItemCodes::Coin, 215338.5);
  Screen().RefreshAllSlots();
  EXPECT_TRUE(Row().btnLevelUP->enabled());
  Press();
  EXPECT_EQ(First().coinLevel, 40);
  EXPECT_NEAR(Held(ItemCodes::Coin), 0, 1e-6);
  EXPECT_EQ(Row().textUpLevel->text(), "레벨업 +20");
  EXPECT_EQ(Row().LevelUpCount(40), 20);
}

TEST_F(UnitUpgradeTest, TheTopLevelIsTenThousand) {
  First().coinLevel = 9995;
  // Coins beyond any price, so that only the level limit can stop a purchase.
  Give(ItemCodes::Coin, 1e300);
  // 9995 plus 10 would pass 10000, so the whole purchase is refused, even when the press event is
  // raised directly on the disabled button. In steps of one, five of the six presses below succeed
  // and the last does nothing.
  SetMode(1);
  EXPECT_EQ(Row().textCostUP->text(), "최대 레벨");
  EXPECT_FALSE(Row().btnLevelUP->enabled());
  Press();
  EXPECT_EQ(First().coinLevel, 9995);
  SetMode(0);
  for (int i = 0; i < 6; ++i) Press();
  EXPECT_EQ(First().coinLevel, 10000);
  EXPECT_EQ(Row().textCostUP->text(), "최대 레벨");
  EXPECT_FALSE(Row().btnLevelUP->enabled());
}

// The coin side is left on Next while the soul side starts at +1 and moves to +10 with one click
// of the mode button. Both choices must survive the switches. The 5500 is the price of ten unit
// levels from level 0.
TEST_F(UnitUpgradeTest, EachSideKeepsItsMode) {
  SetMode(2);
  SetSoulSide(true);
  EXPECT_FALSE(Screen().object_Coin->activeSelf());
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +1");
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/Panel_upgrade/UI_Upgrade/btnChangeLevelUpMode"));
  world.Step();
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +10");
  EXPECT_EQ(Row().textCostUP->text(), NumberFormat::FormatShort(5500.0));
  SetSoulSide(false);
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 Next");
  SetSoulSide(true);
  EXPECT_EQ(Screen().text_LevelUpMode->text(), "레벨업 +10");
}

// The text holds the side (1 for souls), the coin mode and the soul mode. A part that is not a
// number, or a missing part, rejects everything: "1_x_2" falls back to the coin side with both
// modes 0, although its first part asks for the soul side.
TEST_F(UnitUpgradeTest, TheSideAndModesAreSavedUnderKey504) {
  SetSoulSide(true);
  SetMode(2);
  Screen().SaveData();
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  EXPECT_EQ(registry.GetText(SaveKeys::UnitUpgrade), "1_0_2");
  const struct {
    const char* text;
    bool soul;
    int32_t coin_mode, soul_mode;
  } kCases[] = {{"1_0_2", true, 0, 2},
                {"0_1_2", false, 1, 2},
                {"1_x_2", false, 0, 0},
                {"1_0", false, 0, 0},
                {"", false, 0, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    registry.SetText(SaveKeys::UnitUpgrade, c.text);
    Screen().LoadData();
    world.Step();
    EXPECT_EQ(Screen().IsSoulMode(), c.soul);
    EXPECT_EQ(Screen().coinLevelUpMode, c.coin_mode);
    EXPECT_EQ(Screen().soulLevelUpMode, c.soul_mode);
  }
}

// The slot row is about the first character still locked. With seven open it needs 5000 m: at 4000
// m the row names the distance and hides the button, at 5000 m the button appears. With all nine
// open there is no next slot, so the row goes away and its text is not checked.
TEST_F(UnitUpgradeTest, TheNextSlotNeedsItsDepth) {
  const struct {
    int open;
    int32_t best;
    bool row, button;
    const char* text;
  } kCases[] = {{7, 4000, true, false, "채굴거리 5000M 이상필요"},
                {7, 5000, true, true, "용병 슬롯 오픈 가능!"},
                {9, 9000, false, false, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.open);
    // Opens the first c.open characters and locks the rest. The loop must cover all nine each
    // time, because the previous case's locks are still in place.
    for (int i = 0; i < 9; ++i) player->CharacterManager->GetCharacter(i)->SetLocked(i >= c.open);
    Depth().SetBestDepth(c.best);
    Screen().UpdateSlotLock();
    EXPECT_EQ(Screen().slotLocked->activeSelf(), c.row);
    if (c.row) {
      EXPECT_EQ(Screen().btn_OpenMercenariesPanel->activeSelf(), c.button);
      EXPECT_EQ(Screen().text_SlotLocked->text(), c.text);
    }
  }
}

// Uses a real pointer press so that the hold logic runs. The coins pay for exactly three levels:
// the first is bought at once, the other two by repeats within 0.7 seconds.
TEST_F(UnitUpgradeTest, AHeldButtonBuysUntilTheCoinsRunOut) {
  Give(ItemCodes::Coin, Slot_Unit_Upgrade::CoinLevelSum(0, 3));
  Screen().RefreshAllSlots();
  ASSERT_TRUE(ui.Press(std::string(kRow0) + "btnLevelUP"));
  world.Step();
  EXPECT_EQ(First().coinLevel, 1);
  world.RunFor(0.7f);
  EXPECT_EQ(First().coinLevel, 3);
  EXPECT_FALSE(Row().btnLevelUP->enabled());
  EXPECT_EQ(Row().textCostUP->color(), (eng::Color{1.0f, 66.0f / 255, 66.0f / 255, 1.0f}));
  // The button is still held for another second here. Once the coins are gone the repeats must
  // stop buying, so the level stays at 3.
  world.RunFor(1);
  ui.Release();
  EXPECT_EQ(First().coinLevel, 3);
}

// While a forced tutorial box is open, a chosen mode of +10 is overruled: the text shows +1, one
// press buys one level, and holding the button for two seconds buys one more without repeating.
TEST_F(UnitUpgradeTest, UnderAForcedTutorialBoxOnePressBuysOneLevel) {
  ITutorialBox* box = TutorialViews::Box();
  ASSERT_NE(box, nullptr);
  box->SetForced(true);
  JCore_UI::Instance()->JTutorialBox->gameObject().SetActive(true);
  // Plenty of coins, so a second level per press or a repeat would really go through and be
  // noticed.
  Give(ItemCodes::Coin, 1e12);
  SetMode(1);
  EXPECT_EQ(Row().textUpLevel->text(), "레벨업 +1");
  Press();
  EXPECT_EQ(First().coinLevel, 1);
  Row().btnLevelUP->OnPointerDown({});
  world.RunFor(2);
  Row().btnLevelUP->OnPointerUp({});
  EXPECT_EQ(First().coinLevel, 2) << "no repeat";
  // The box is reached through a static accessor, so the flag is put back at the end of the test.
  box->SetForced(false);
}

}  // namespace
}  // namespace game

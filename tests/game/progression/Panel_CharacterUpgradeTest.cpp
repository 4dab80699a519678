// The character level panel: the four buttons' prices, the top level, payment before levels, and the
// refresh on soul stone changes.
#include <gtest/gtest.h>

#include <string>

#include "game/data/format/NumberFormat.h"
#include "game/progression/Panel_CharacterUpgrade.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {
namespace {

// Opens the upgrade screen through the town menu as a player would, then tests how its level
// buttons price, sell and refresh. Opening the panel binds it to a character, so tests set the
// starting level before that call. Prices depend on the character's level, and button state and
// text colour on the soul stones held.
struct CharacterLevelPanelTest : UpgradeFixture {
  void SetUp() override {
    UpgradeFixture::SetUp();
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Stat/ButtonOpen"));
    world.Step();
    panel = manager->UI_Upgrade->gameObject().GetComponentInChildren<Panel_CharacterUpgrade>(true);
    // A fatal failure here keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_NE(panel, nullptr);
  }
  Character& First() { return *player->CharacterManager->GetCharacter(0); }
  std::string Cost(const eng::Ref<Btn_UnitUpgrade>& b) { return b->textCost->text(); }
  Panel_CharacterUpgrade* panel = nullptr;
};

TEST_F(CharacterLevelPanelTest, PricesAtLevelZero) {
  panel->OpenPanel(&First());
  EXPECT_TRUE(panel->gameObject().activeSelf());
  EXPECT_EQ(Cost(panel->btnLevelUp_1), NumberFormat::FormatShort(100.0));
  // The first ten levels cost 100, 200 and so on up to 1000, which adds up to 5500.
  EXPECT_EQ(Cost(panel->btnLevelUp_10), NumberFormat::FormatShort(5500.0));
  // At that even rise 100 levels would cost 505000, so the steps must grow faster somewhere after
  // the tenth.
  EXPECT_NEAR(panel->btnLevelUp_100->Price(100).GetAmount(), 1333691.32, 0.01);
  EXPECT_EQ(Cost(panel->btnLevelUp_100), NumberFormat::FormatShort(Slot_Unit_Upgrade::UnitLevelSum(0, 100)));
  EXPECT_EQ(Cost(panel->btnLevelUp_Max),
            NumberFormat::FormatShort(Slot_Unit_Upgrade::UnitLevelSum(0, 10000)));
  EXPECT_FALSE(panel->btnLevelUp_1->btn->interactable());
  EXPECT_EQ(panel->btnLevelUp_1->textCost->color(), (eng::Color{1.0f, 66.0f / 255, 66.0f / 255, 1.0f}));
}

TEST_F(CharacterLevelPanelTest, NearTheTopTheButtonsSellWhatIsLeft) {
  // 50 levels remain below 10000: a step of 100 would end at 10050 and is refused, while a step of
  // 10 ends at 9960.
  First().soulLevel = 9950;
  // Far more than the price, so only the level limit can disable a button.
  Give(ItemCodes::Soul, 1e300);
  panel->OpenPanel(&First());
  EXPECT_EQ(Cost(panel->btnLevelUp_100), "최대 레벨 초과");
  EXPECT_FALSE(panel->btnLevelUp_100->btn->interactable());
  EXPECT_TRUE(panel->btnLevelUp_10->btn->interactable());
  panel->btnLevelUp_Max->btn->Click();
  EXPECT_EQ(First().soulLevel, 10000);
  for (const auto* b : {&panel->btnLevelUp_1, &panel->btnLevelUp_10, &panel->btnLevelUp_Max})
    EXPECT_EQ(Cost(*b), "최대 레벨 초과");
}

TEST_F(CharacterLevelPanelTest, LevelsComeOnlyWithThePayment) {
  panel->OpenPanel(&First());
  // With no soul stones given, the purchase itself has to refuse, and the level stays 0.
  panel->btnLevelUp_10->btn->Click();  // the code path, past the disabled button
  EXPECT_EQ(First().soulLevel, 0);
  // Exactly the price of the first level, so the payment must leave nothing.
  Give(ItemCodes::Soul, 100);
  panel->btnLevelUp_1->btn->Click();
  EXPECT_EQ(First().soulLevel, 1);
  EXPECT_NEAR(Held(ItemCodes::Soul), 0, 1e-9);
  EXPECT_EQ(Cost(panel->btnLevelUp_1), NumberFormat::FormatShort(200.0)) << "priced from the new level";
}

TEST_F(CharacterLevelPanelTest, SoulStonesArrivingTurnARedPriceWhite) {
  panel->OpenPanel(&First());
  ASSERT_FALSE(panel->btnLevelUp_1->btn->interactable());
  // The panel is neither reopened nor stepped afterwards, so the change of items itself has to
  // refresh the buttons.
  Give(ItemCodes::Soul, 100);
  EXPECT_TRUE(panel->btnLevelUp_1->btn->interactable());
  EXPECT_EQ(panel->btnLevelUp_1->textCost->color(), eng::Color::White());
}

}  // namespace
}  // namespace game

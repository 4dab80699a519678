// The ability options panel on a squad character of a loaded new player: lines by level, costs,
// locks, re-rolls and the account's ability level.
#include <gtest/gtest.h>

#include <string>

#include "game/content/UnitContent.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/units/CharacterOptionLevel.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Adds the options panel and a ready squad character to the unit screen fixture. Tests set the
// character's soul level through At, fill the wallet with Give and then read costs and texts off
// the panel.
struct CharacterOptionTest : UnitScreenFixture {
  Panel_CharacterOption* panel = nullptr;
  void SetUp() override {
    UnitScreenFixture::SetUp();
    // The screen must be open before the panel is looked up, because the search starts from it.
    OpenScreen();
    panel = screen->gameObject().GetComponentInChildren<Panel_CharacterOption>(true);
    ASSERT_NE(panel, nullptr);
  }
  // Slot 1 at the soul level, open.
  Character& At(int32_t soul_level) {
    Character& c = Slot(1);
    c.SetLocked(false);
    c.soulLevel = soul_level;
    // Setting soulLevel alone adds no lines; this call brings their number up to the level. The
    // thresholds are 20, 50, 100, 200 and 500, so 19 gives no line, 50 gives two, 100 three and
    // 500 five. Calling At again with a higher level grows the same character further.
    c.options.GrowToThresholds();
    return c;
  }
  std::string LineText(int i) { return panel->slot_Options[i]->textInfo->text(); }
  // The ability level belongs to the squad and not to a character, so re-rolls on any member train
  // the same one.
  CharacterOptionLevel& Level() { return Squad().abilityLevel; }
  double Held(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }
};

TEST(CharacterOptionCostTest, SoulCostFollowsTheTable) {
  // The row is the number of lines minus one and the column the number of locked lines. Three
  // lines with one locked cost kTable[2][1], which is 20.
  const int32_t kTable[5][5] = {
      {5, 0, 0, 0, 0}, {10, 10, 0, 0, 0}, {15, 20, 25, 0, 0}, {20, 30, 50, 70, 0}, {25, 40, 75, 140, 190}};
  for (int32_t lines = 1; lines <= 5; ++lines)
    for (int32_t locked = 0; locked <= lines; ++locked) {
      SCOPED_TRACE(testing::Message() << lines << " lines, " << locked << " locked");
      // With every line locked there is nothing to roll, so the cost is 0. Testing for that first
      // also keeps the index in range: five lines with five locked would otherwise ask for a sixth
      // column.
      EXPECT_EQ(Panel_CharacterOption::SoulCost(lines, locked),
                locked == lines ? 0 : kTable[lines - 1][locked]);
    }
  EXPECT_EQ(Panel_CharacterOption::SoulCost(0, 0), 0);
}

TEST_F(CharacterOptionTest, BelowTheFirstThresholdEverySlotShowsTheLevelThatOpensIt) {
  // Level 19 is one short of the first threshold, so no slot has a line yet.
  panel->OpenPanel(&At(19));
  // The wallet is filled well beyond any cost, so the disabled button at the end can only come
  // from having no lines and not from a lack of money.
  Give(ItemCodes::Soul, 1e6);
  Give(ItemCodes::Coin, 1e8);
  panel->UpdateUI();
  const char* want[] = {"레벨 20 달성시 잠금 해제", "레벨 50 달성시 잠금 해제", "레벨 100 달성시 잠금 해제",
                        "레벨 200 달성시 잠금 해제", "레벨 500 달성시 잠금 해제"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LineText(i), want[i]);
    EXPECT_TRUE(panel->slot_Options[i]->PanelNull->activeSelf());
    EXPECT_EQ(panel->slot_Options[i]->textGrade->text(), "");
  }
  EXPECT_EQ(panel->soulCost.amount, 0);
  EXPECT_FALSE(panel->btnChangeOption->interactable());
}

TEST_F(CharacterOptionTest, CostsFollowTheOpenAndLockedLines) {
  Give(ItemCodes::Soul, 1e6);
  Give(ItemCodes::Coin, 1e8);
  panel->OpenPanel(&At(50));
  // Two open lines with none locked cost 10 souls. The coin cost is a hundred times the soul cost,
  // here 1000, and 19000 for the 190 souls further down.
  EXPECT_EQ(panel->soulCost, ItemAmount(ItemCodes::Soul, 10, false));
  EXPECT_EQ(panel->coinCost, ItemAmount(ItemCodes::Coin, 1000, false));
  EXPECT_TRUE(panel->btnChangeOption->interactable());
  EXPECT_FALSE(panel->slot_Options[1]->PanelNull->activeSelf());
  EXPECT_TRUE(panel->slot_Options[2]->PanelNull->activeSelf());

  // Five lines, four locked by hand (the empty catalogue gives no kind a tap could lock).
  Character& c = At(500);
  for (int i = 0; i < 4; ++i) {
    c.options.GetLine(i)->kind = 1;
    c.options.GetLine(i)->locked = true;
  }
  panel->UpdateUI();
  EXPECT_EQ(panel->soulCost.amount, 190);
  EXPECT_EQ(panel->coinCost.amount, 19000);
  EXPECT_TRUE(panel->slot_Options[0]->PanelLock->activeSelf());
  EXPECT_FALSE(panel->slot_Options[4]->PanelLock->activeSelf());
  // The balance is noted right before the click, so the check measures only what this one re-roll
  // takes.
  const double soul = Held(ItemCodes::Soul);
  const std::string locked_text = c.options.GetLine(0)->ToText();
  // Tier 3 is a marker. A re-roll from the empty catalogue gives tier 0, so reading 0 afterwards
  // proves that the line was really replaced, while the text of a locked line must be unchanged.
  c.options.GetLine(4)->tier = 3;
  panel->btnChangeOption->Click();
  EXPECT_EQ(Held(ItemCodes::Soul), soul - 190);
  EXPECT_EQ(c.options.GetLine(0)->ToText(), locked_text);
  EXPECT_EQ(c.options.GetLine(4)->tier, 0) << "the unlocked line rolled again";

  // Everything locked: nothing to pay, nothing to press.
  c.options.GetLine(4)->kind = 1;
  c.options.GetLine(4)->locked = true;
  panel->UpdateUI();
  EXPECT_EQ(panel->soulCost.amount, 0);
  EXPECT_FALSE(panel->btnChangeOption->interactable());
}

TEST_F(CharacterOptionTest, ShortWalletDisablesTheButtonAndMarksTheCost) {
  // One soul short of the cost of 10, with plenty of coins, so only the soul side can disable the
  // button. The cost text must still contain the 10 but differ from the affordable format.
  Give(ItemCodes::Soul, 9);
  Give(ItemCodes::Coin, 1e8);
  panel->OpenPanel(&At(50));
  EXPECT_FALSE(panel->btnChangeOption->interactable());
  EXPECT_NE(panel->textCost_Soul->text().find("10"), std::string::npos);
  EXPECT_NE(panel->textCost_Soul->text(),
            NumberFormat::FormatCost(ItemAmount(ItemCodes::Soul, 10, false), true, false));
  // Brings the wallet to exactly 10: a balance equal to the cost is enough.
  Give(ItemCodes::Soul, 1);
  panel->UpdateUI();
  EXPECT_TRUE(panel->btnChangeOption->interactable());
}

TEST_F(CharacterOptionTest, EveryRerollTrainsTheAbilityLevelAtMostOneLevelPerAddition) {
  Give(ItemCodes::Soul, 1e6);
  Give(ItemCodes::Coin, 1e8);
  // The souls spent are added as experience. From 990, the 25 of this re-roll make 1015, which
  // passes the 1000 the first level needs and leaves 15 towards the next 1400. The label counts
  // from 1, so stored level 1 reads as 2.
  Level().exp = 990;
  panel->OpenPanel(&At(500));
  ASSERT_EQ(panel->soulCost.amount, 25);
  panel->ChangeOptions();
  EXPECT_EQ(Level().GetLevel(), 1);
  EXPECT_EQ(Level().GetExp(), 15);
  EXPECT_EQ(panel->textLevel->text(), "어빌리티 레벨 2");
  EXPECT_EQ(panel->textSlider->text(), "15 / 1400");
  EXPECT_FLOAT_EQ(panel->sliderLevel->value(), 15.0f / 1400);
  EXPECT_EQ(panel->gradeRate->textRates[1]->text(), "8%");

  // Far more than the next level asks for, yet one re-roll raises the level by one step only, from
  // 1 to 2.
  Level().exp = 100000;
  panel->ChangeOptions();
  EXPECT_EQ(Level().GetLevel(), 2);
  EXPECT_EQ(panel->textLevel->text(), "어빌리티 레벨 3");
}

TEST_F(CharacterOptionTest, TheLastLevelShowsMaxLevelWithTheLastRowOfChances) {
  Level().level = CharacterOptionLevel::MaxLevel();
  // At the last level the leftover experience plays no part: the slider is full and its text shows
  // no numbers.
  Level().exp = 5;
  panel->OpenPanel(&At(20));
  EXPECT_EQ(panel->textLevel->text(), "어빌리티 레벨 25");
  EXPECT_EQ(panel->textSlider->text(), "MaxLevel");
  EXPECT_FLOAT_EQ(panel->sliderLevel->value(), 1);
  EXPECT_EQ(panel->gradeRate->textRates[4]->text(), "100%");
  EXPECT_EQ(panel->gradeRate->textRates[3]->text(), "0%");
}

TEST_F(CharacterOptionTest, WithTheEmptyCatalogueLinesReadUnsetCannotBeLockedAndStillCost) {
  Give(ItemCodes::Soul, 1e6);
  Give(ItemCodes::Coin, 1e8);
  Character& c = At(100);
  panel->OpenPanel(&c);
  panel->ChangeOptions();
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LineText(i), "어빌리티를 설정해 주세요");
    EXPECT_EQ(panel->slot_Options[i]->textGrade->text(), "");
  }
  // Three lines cost 15 souls, and those 15 arrive as experience even though the lines rolled
  // nothing.
  EXPECT_EQ(Level().GetExp(), 15);
  // A line without a kind refuses the lock, so the cost stays at the 15 for three unlocked lines.
  panel->slot_Options[0]->btnSlot->Click();
  EXPECT_FALSE(c.options.GetLine(0)->IsLocked());
  EXPECT_EQ(panel->soulCost.amount, 15);
  // A tap on a slot without a line changes nothing either.
  panel->slot_Options[4]->btnSlot->Click();
  EXPECT_EQ(c.options.LineCount(), 3);
}

TEST_F(CharacterOptionTest, AHiddenPanelNoLongerFollowsTheCharactersLines) {
  Character& c = At(20);
  // Other listeners may already be attached, so the test compares with this number instead of
  // expecting a fixed one.
  const size_t before = c.options.changed.Count();
  panel->OpenPanel(&c);
  EXPECT_EQ(c.options.changed.Count(), before + 1);
  // Hiding must drop the panel's listener. Otherwise a character would go on calling a panel
  // nobody sees, and opening it again would add another.
  panel->gameObject().SetActive(false);
  EXPECT_EQ(c.options.changed.Count(), before);
  // Opening without a character leaves the panel hidden.
  panel->OpenPanel(nullptr);
  EXPECT_FALSE(panel->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

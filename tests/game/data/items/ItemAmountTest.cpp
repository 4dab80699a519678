/*
 * Pins down the two value types the wallet works with: ItemAmount, which pairs a code and an
 * amount with a paid flag, and CurrencyValue, the entry that stores a balance. Equality and plain
 * text of an ItemAmount need no world, but its look-ups go through the inventory singleton and
 * therefore build one. Wallet entries are made directly through a small subclass, so they can
 * start from any stored value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/ItemRegistry.h"

namespace game {
namespace {

TEST(ItemAmountTest, NoneIsMinusOneMinusOneUnpaidAndEqualityTakesEveryField) {
  EXPECT_EQ(ItemAmount::None.itemCode, -1);
  EXPECT_EQ(ItemAmount::None.amount, -1);
  EXPECT_FALSE(ItemAmount::None.isPaid);
  EXPECT_EQ(ItemAmount(), ItemAmount::None);
  EXPECT_EQ(ItemAmount(-1, -1, false), ItemAmount::None);
  // The paid flag alone breaks equality, so setting it on a none value makes the value stop
  // comparing equal to None.
  EXPECT_NE(ItemAmount(-1, -1, true), ItemAmount::None);
  EXPECT_NE(ItemAmount(0, 0, false), ItemAmount::None);  // not "all zero"
  EXPECT_NE(ItemAmount(3, 10, false), ItemAmount(3, 10, true));
  EXPECT_NE(ItemAmount(3, 10, false), ItemAmount(4, 10, false));
}

// The inventory's refusal message carries this exact text, so a change in spacing breaks the log
// checks there as well. Amounts get no separators, and 1.5e15 turns to exponent form.
TEST(ItemAmountTest, TextForm) {
  EXPECT_EQ(ItemAmount(3, 0.5, false).ToString(), "ItemCode : 3 , Amount : 0.5 IsPaid : False");
  EXPECT_EQ(ItemAmount(0, 1500, true).ToString(), "ItemCode : 0 , Amount : 1500 IsPaid : True");
  EXPECT_EQ(ItemAmount(1, 1.5e15, false).ToString(), "ItemCode : 1 , Amount : 1.5E+15 IsPaid : False");
}

// The border is strict: 1000000000 still prints as 100.000a, one more prints as 100a. One "a" is
// ten million here, so 12345678 becomes 1.2345678 and is rounded to 1.235a.
TEST(ItemAmountTest, SlotTextUsesTheShortFormOnlyAboveOneBillion) {
  eng::TestWorld world;
  const struct {
    double amount;
    const char* want;
  } kCases[] = {
      {5, "x 5"},         {12345678, "x 1.235a"}, {1000000000, "x 100.000a"}, {1000000001, "x 100a"},
      {1.5e15, "x 150c"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(ItemAmount(0, c.amount, false).GetSlotText(), c.want);
  }
  // Set after the loop, because the cases above expect letter units. 123456789 shows two units and
  // drops the last 6789; above one billion just the leading unit remains.
  GameConfig::Get().useKoreanUnits = true;
  EXPECT_EQ(ItemAmount(0, 123456789, false).GetSlotText(), "x 1억 2345만");
  EXPECT_EQ(ItemAmount(0, 1234567890, false).GetSlotText(), "x 12억");
}

// The look-ups use the code and ignore the value's own amount: 10 of code 51 reports 0 held, and 1
// of code 3 reports the 40 in the wallet.
TEST(ItemAmountTest, TheWalletAnswersForCodesNeverHeld) {
  eng::TestWorld world;
  ItemRegistry::Register(3, "다이아", "Dia", 3);
  const ItemAmount never(51, 10, false);
  EXPECT_EQ(never.GetItemRef()->GetName(), "Unknown");
  EXPECT_EQ(never.GetHeldAmount(), 0);
  EXPECT_EQ(never.GetSlotColor(), eng::Color(1, 1, 1, 1));
  EXPECT_FALSE(InventoryManager::Instance().IsOwned(51));  // asked, made, still never owned
  InventoryManager::Instance().Insert(ItemAmount(3, 40, false));
  EXPECT_EQ(ItemAmount(3, 1, false).GetHeldAmount(), 40);
  EXPECT_EQ(ItemAmount(3, 1, false).GetSlotColor(), eng::Color(0.3372549f, 0.52156866f, 1, 1));
  EXPECT_EQ(ItemAmount(3, 1, false).GetItemRef(), InventoryManager::Instance().GetDefinition(3));
}

// A wallet entry on its own, with the amount as stored.
struct StoredEntry : CurrencyValue {
  // Hands the value straight to the base, so tests can hold -1 or 0.5, which an insert would not
  // produce.
  StoredEntry(double stored) : CurrencyValue(0, stored) {}
};

// An entry is known from 0 upwards, but reads as 0 until it reaches 1. A need of 0.5 is met even
// at -1, while negative and NaN needs are refused at any balance.
TEST(CurrencyValueTest, StoredValuesBelowOneReadAsZero) {
  const struct {
    double stored;
    double amount;
    bool known;
    bool enough1;
    bool enoughHalf;
  } kCases[] = {
      {-1, 0, false, false, true}, {0, 0, true, false, true},    {0.5, 0, true, false, true},
      {1, 1, true, true, true},    {100, 100, true, true, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    StoredEntry e(c.stored);
    EXPECT_EQ(e.GetAmount(), c.amount);
    EXPECT_EQ(e.IsKnown(), c.known);
    EXPECT_EQ(e.HasEnough(1), c.enough1);
    EXPECT_EQ(e.HasEnough(0.5), c.enoughHalf);
    EXPECT_FALSE(e.HasEnough(-0.5));
    EXPECT_FALSE(e.HasEnough(std::numeric_limits<double>::quiet_NaN()));
  }
}

// The entry holds 100 in all rows. The colour marks a need that is not met, and a negative need
// counts as such. The slash part appears just for a positive need in Slash style; 20000000
// shortens to 2a.
TEST(CurrencyValueTest, CostTexts) {
  eng::TestWorld world;
  StoredEntry e(100);
  const struct {
    double required;
    NumberStyle number;
    AmountTextStyle text;
    const char* want;
  } kCases[] = {
      {150, NumberStyle::Comma, AmountTextStyle::Slash, "<color=#CC4C4C>100</color>/150"},
      {100, NumberStyle::Comma, AmountTextStyle::Slash, "100/100"},
      {-5, NumberStyle::Comma, AmountTextStyle::Slash, "<color=#CC4C4C>100</color>"},
      {150, NumberStyle::Comma, AmountTextStyle::Normal, "<color=#CC4C4C>100</color>"},
      {0, NumberStyle::CommaGrade, AmountTextStyle::Slash, "100"},
      {20000000, NumberStyle::CommaGradeShort, AmountTextStyle::Slash, "<color=#CC4C4C>100</color>/2a"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(e.GetCostText(c.required, c.number, c.text), c.want);
  }
  EXPECT_EQ(StoredEntry(1234567).GetSlotText(), "1,234,567");
  EXPECT_EQ(StoredEntry(-1).GetSlotText(), "0");
}

}  // namespace
}  // namespace game

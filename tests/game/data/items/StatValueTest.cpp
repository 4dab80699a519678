/*
 * Checks how a stat's code and value become display text, and how an ad buff limits its value. A
 * StatValue looks its code up in the table of kinds; the kind supplies the name and the percent
 * sign, and the number's size selects its form. A code without a kind leaves optionInfo null,
 * which blanks the full text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/items/StatValue.h"

namespace game {
namespace {

struct StatValueTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(StatValueTest, TextIsTheKindNameAndTheValue) {
  const struct {
    int32_t code;
    double value;
    const char* want;
  } kCases[] = {
      {26, 12.5, "더블샷 확률 12.5%"}, {1, 250, "공격력 250"}, {3, 1500, "데미지 증가 1,500%"},
      {60, 0.333, "공격속도 0.33"},    {999, 1, ""},  // no such kind
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    EXPECT_EQ(StatValue(c.code, c.value).ToString(), c.want);
  }
  StatValue unknown(999, 12.5);
  EXPECT_EQ(unknown.optionInfo, nullptr);
  // The number can still be shown without a kind; it just has no percent sign.
  EXPECT_EQ(unknown.GetValueText(), "12.5");
  // Pointer equality: the value refers to the table's own entry, not to a copy.
  EXPECT_EQ(StatValue(26, 1).optionInfo, StatKinds::Find(26));
}

// Below 1000 the form is "0.##", from 1000 it is digits in groups, and from 10,000,000 it is a
// letter unit. The form is chosen before rounding, so 999.999 becomes "1000" without a comma.
// Halves round away from zero, as -5.125 to -5.13 shows, and zero takes a plus sign when one is
// asked for.
TEST_F(StatValueTest, FormatPicksTheFormByMagnitude) {
  const struct {
    double value;
    bool percent, plus;
    const char* want;
  } kCases[] = {
      {999.999, false, false, "1000"},  // "0.##" rounds up
      {1000, false, false, "1,000"},    {9999999, true, true, "+9,999,999%"}, {10000000, true, true, "+1a%"},
      {12345678, false, false, "1.2a"}, {0.5, true, false, "0.5%"},           {0, false, true, "+0"},
      {150, true, true, "+150%"},       {-5.125, false, false, "-5.13"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(StatValue::FormatStatValue(c.value, c.percent, c.plus), c.want);
  }
}

TEST_F(StatValueTest, NoneIsMinusOneAndKnowsNoKind) {
  const StatValue none = StatValue::None();
  EXPECT_EQ(none.OptionCode(), -1);
  EXPECT_EQ(none.Value(), -1);
  EXPECT_EQ(none.optionInfo, nullptr);
  EXPECT_EQ(none, StatValue(-1, -1));
  // Equality compares the value too, not the code alone.
  EXPECT_FALSE(none == StatValue(-1, 0));
  EXPECT_EQ(none.ToString(), "");
}

TEST_F(StatValueTest, AdBuffValueBelowOneIsLoggedAndHeldAtOne) {
  AdBuffInfo weak(70, "공격력 증가", "공격력이 5배가 됩니다", 0.5);
  EXPECT_EQ(weak.value, 1);
  EXPECT_EQ(world.log().Count("버프 Value는 1이상이여야 합니다 0.5"), 1);

  AdBuffInfo coins(71, "코인획득 증가", std::string("코인획득이 ") + "5" + "배가 됩니다", 5);
  EXPECT_EQ(coins.value, 5);
  EXPECT_EQ(coins.buffCode, 71);
  EXPECT_EQ(coins.description, "코인획득이 5배가 됩니다");
  // Exactly 1 is the lowest value accepted without a log entry, so the error count below stays at
  // the one from the first buff.
  AdBuffInfo exact(72, "이동속도 증가", "이동속도가 2배가 됩니다", 1);
  EXPECT_EQ(exact.value, 1);
  EXPECT_EQ(world.log().Texts(eng::LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace game

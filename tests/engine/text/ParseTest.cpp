/*
 * Feeds tables of text to the integer and floating-point parsers and compares the returned
 * optionals, with nullopt standing for refused text. Integers that do not fit their type are
 * refused, while floating-point text too large becomes infinity and text too small becomes zero.
 * NaN and negative zero are checked apart from the tables, because == cannot tell whether they
 * came out right.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/text/Parse.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}  // namespace

// Surrounding whitespace and one leading sign are accepted. Range must follow the value and not
// the digit count: "000000000012" has twelve digits and is still 12. The smallest value needs care
// too, as its magnitude 2147483648 does not fit a positive int32_t.
TEST(TextParseTest, Int32) {
  const struct {
    const char* text;
    std::optional<int32_t> want;
  } kCases[] = {
      {"42", 42},
      {" 42 ", 42},
      {"\t42\r\n", 42},
      {"+7", 7},
      {"-0", 0},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      // Nine digits and fewer are read without range checks; ten and more with them.
      {"999999999", 999999999},
      {"-999999999", -999999999},
      {"1000000000", 1000000000},
      {"000000000012", 12},
      {"-0000000002147483648", std::numeric_limits<int32_t>::min()},
      {"12a4", std::nullopt},
      {"1234567890a", std::nullopt},
      {"4 2", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e3", std::nullopt},
      {"1.0", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text='" << c.text << "'");
    // An empty optional equals only another empty one, so returning 0 for refused text would fail
    // here.
    EXPECT_EQ(eng::ParseInt32(c.text), c.want);
  }
}

TEST(TextParseTest, Int64AndUInt64) {
  EXPECT_EQ(eng::ParseInt64(" 9223372036854775807 "), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(eng::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(eng::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(eng::ParseInt64("-9223372036854775809"), std::nullopt);
  // Eighteen nines is the longest run of digits that fits whatever the digits are; with nineteen,
  // 9223372036854775807 fits and 9223372036854775808 does not.
  EXPECT_EQ(eng::ParseInt64("999999999999999999"), 999999999999999999);
  EXPECT_EQ(eng::ParseInt64("-999999999999999999"), -999999999999999999);
  EXPECT_EQ(eng::ParseInt64("99999999999999999x"), std::nullopt);
  EXPECT_EQ(eng::ParseInt64("2147483648"), 2147483648);

  // A minus sign is accepted only in front of zero. "-1" has to be refused, not wrapped round to
  // 18446744073709551615.
  const struct {
    const char* text;
    std::optional<uint64_t> want;
  } kCases[] = {
      {"18446744073709551615", std::numeric_limits<uint64_t>::max()},
      {"18446744073709551616", std::nullopt},
      {"+5", 5},
      {"-0", 0},
      {"-00", 0},
      {"-1", std::nullopt},
      {"", std::nullopt},
      {"1e3", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text='" << c.text << "'");
    EXPECT_EQ(eng::ParseUInt64(c.text), c.want);
  }
}

// Digits may be missing on one side of the point but not on both, and an exponent needs at least
// one digit. In the long "0.000...1e-300" case neither part is extreme alone, but together they
// fall below the smallest double, about 4.9e-324.
TEST(TextParseTest, Double) {
  const struct {
    const char* text;
    std::optional<double> want;
  } kCases[] = {
      {"1e3", 1000.0},
      {" 1.5 ", 1.5},
      {"+7", 7.0},
      {"-2.5E-3", -0.0025},
      {"1.", 1.0},
      {".5", 0.5},
      {"0.1", 0.1},
      {"999.9999720000001", 999.9999720000001},
      {"1e+308", 1e308},
      {"Infinity", kInf},
      {"-Infinity", -kInf},
      {"+infinity", kInf},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0.0},
      {"0.000000000000000000000000000000001e-300", 0.0},
      {"4 2", std::nullopt},
      {"1.5.2", std::nullopt},
      {"1,000", std::nullopt},
      {"1,5", std::nullopt},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {".", std::nullopt},
      {"-", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"inf", std::nullopt},
      {"0x1p3", std::nullopt},
      {"--1", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text='" << c.text << "'");
    EXPECT_EQ(eng::ParseDouble(c.text), c.want);
  }
  // NaN is unequal even to itself, so the table could not hold it. The fallback 0 makes a refused
  // text fail.
  EXPECT_TRUE(std::isnan(eng::ParseDouble("NaN").value_or(0)));
  EXPECT_TRUE(std::isnan(eng::ParseDouble(" nan ").value_or(0)));
  // -0.0 == 0.0 holds, so only the sign bit shows that the minus survived; the positive fallback 1
  // makes a refused text fail.
  EXPECT_TRUE(std::signbit(eng::ParseDouble("-1e-400").value_or(1)));
  EXPECT_TRUE(std::signbit(eng::ParseDouble("-0").value_or(1)));
}

// 16777217 is 2^24 + 1, halfway between two floats, and ties to the even 16777216. 3.5e38 lies
// above the largest float, about 3.4e38, and 1e-50 below the smallest.
TEST(TextParseTest, FloatRoundsOnceStraightFromTheText) {
  const struct {
    const char* text;
    std::optional<float> want;
  } kCases[] = {
      {"0.1", 0.1f},
      {"16777217", 16777216.0f},
      // Just above the midpoint between 1 and the next float: through a double it would tie to 1.
      {"1.0000000596046447755", 1.00000012f},
      {"3.5e38", std::numeric_limits<float>::infinity()},
      {"1e-50", 0.0f},
      {"1.5.2", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "text='" << c.text << "'");
    EXPECT_EQ(eng::ParseFloat(c.text), c.want);
  }
}

/*
 * Pins the exact text that values turn into, both through holes in a format string (Format,
 * FormatArgs) and one value at a time (ToText). Tables pair a value and its format with the
 * expected text, covering custom patterns, standard letter formats and the default text used
 * without a format. Malformed holes are checked for their output and for a logged error. The small
 * enums in namespace mine stand for game types, one with a name function and one without.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/Format.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

namespace mine {
enum class OreKind { Copper, Silver, Gold };
// No test calls this directly: Format finds it by argument-dependent lookup, so it must stay in
// the namespace of OreKind.
std::string EnumName(OreKind kind) {
  switch (kind) {
    case OreKind::Copper:
      return "Copper";
    case OreKind::Silver:
      return "Silver";
    case OreKind::Gold:
      return "Gold";
  }
  return "";  // not a named value: written as its number
}
// Has no EnumName, so its number is written. The uint8_t base must still give the digit "3", not
// the character with code 3.
enum Unnamed : uint8_t { kFirst = 3 };
}  // namespace mine

// A positive width pads on the left, a negative one on the right, and a width shorter than the
// text cuts nothing: {0,1} still gives "42". In "{{{0}}}" the outer pairs become single braces
// around the 7. The '#' placeholder writes no digit for zero, hence the empty text for 0.
TEST(TextFormatTest, CompositeTexts) {
  const struct {
    const char* fmt;
    std::vector<eng::FormatArg> args;
    const char* want;
  } kCases[] = {
      {"{0:#,###}", {1234567}, "1,234,567"},
      {"{0:#,###}", {0}, ""},
      {"{0:0.#}{1}", {12.34, "만"}, "12.3만"},
      {"{0:0.#}{1}", {3.0, "억"}, "3억"},
      {"{0:00}:{1:00}", {5, 7}, "05:07"},
      {"{0}:{1:00}:{2:00}", {25, 1, 1}, "25:01:01"},
      {"{0:0.00}%", {12.5}, "12.50%"},
      {"{0}%", {12.5}, "12.5%"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:F1}", {0.05}, "0.1"},  // 0.05 is 0.05000000000000000277...
      {"{0} {1}", {true, false}, "True False"},
      {"{0:0.##}", {true}, "True"},  // bools and texts ignore the format
      {"{{0}} {{{0}}}", {7}, "{0} {7}"},
      {"{1}{0}{1}", {"a", "b"}, "bab"},
      {"레벨 {0}", {std::string("만")}, "레벨 만"},
      {"[{0,5}|{0,-5}|{0,1}]", {42}, "[   42|42   |42]"},
      {"[{0,3}]", {"만"}, "[  만]"},  // pads by characters, not bytes
      {"[{0, 4:0.0}]", {1.25}, "[ 1.3]"},
      {"{0}", {'x'}, "x"},
      {"{0}", {uint8_t{200}}, "200"},
      {"{0}|{1}", {0.1f, 0.1}, "0.1|0.1"},
      {"no holes", {}, "no holes"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "fmt=" << c.fmt);
    EXPECT_EQ(eng::FormatArgs(c.fmt, c.args), c.want);
  }
}

TEST(TextFormatTest, VariadicTakesEveryArgumentType) {
  const std::string owned = "골드";
  const std::string_view view = "ore";
  // The integers are picked to overflow narrower types: -9000000000 does not fit 32 bits, and the
  // uint64_t maximum does not fit int64_t.
  EXPECT_EQ(eng::Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}", int32_t{-5}, int64_t{-9000000000},
                        uint64_t{18446744073709551615u}, owned, view, std::string("temp"), 2.5f),
            "-5|-9000000000|18446744073709551615|골드|ore|temp|2.5");
  // Doubled braces are reduced even when there are no arguments.
  EXPECT_EQ(eng::Format("{{}}"), "{}");
}

TEST(TextFormatTest, EnumsUseTheirNameWhenTheGameGivesOne) {
  EXPECT_EQ(eng::Format("{0}", mine::OreKind::Gold), "Gold");
  // D asks for the number in place of the name; Gold is the third enumerator, counted from 0.
  EXPECT_EQ(eng::Format("{0:D}", mine::OreKind::Gold), "2");
  EXPECT_EQ(eng::Format("{0}", static_cast<mine::OreKind>(9)), "9");
  EXPECT_EQ(eng::Format("{0}", mine::kFirst), "3");
}

// A bad hole does not stop the rest of the text: "{x}{0}" keeps "{x}" and still fills in the 7.
// Where only the format is unusable, the value is written as if it had none.
TEST(TextFormatTest, BadHolesAreLoggedAndKeptAsWritten) {
  const struct {
    const char* fmt;
    std::vector<eng::FormatArg> args;
    const char* want;
  } kCases[] = {
      {"{0}-{2}", {7, 8}, "7-{2}"},
      {"{0", {7}, "{0"},
      {"a}b{0}", {7}, "a}b7"},
      {"{x}{0}", {7}, "{x}7"},
      {"{-1}", {7}, "{-1}"},
      {"{0,}", {7}, "{0,}"},
      {"{0:0{1}}", {7, 8}, "{0:0{1}}"},
      {"{0:D2}", {1.5}, "1.5"},  // a format the value cannot take gives its default text
      {"{0:Q}", {5}, "5"},
      {"{0:X}", {0.5f}, "0.5"},
      {"{0:0.0}", {mine::OreKind::Silver}, "Silver"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "fmt=" << c.fmt);
    // Made anew for each row, before the call, so that an error logged by an earlier row cannot
    // satisfy this one's check.
    eng::LogCapture capture;
    EXPECT_EQ(eng::FormatArgs(c.fmt, c.args), c.want);
    EXPECT_THAT(capture.Texts(eng::LogLevel::Error), testing::Not(testing::IsEmpty()));
  }
}

// The 15-digit step decides ties: 1.005 is stored slightly below its decimal value, but reads
// 1.00500000000000 first and so gives 1.01, where "F2" gives 1.00. A comma after the last digit
// placeholder divides by 1000: 1234567 becomes 1234.567, then "1,235K". An empty negative section
// falls back to the first one and keeps the '-'. With exponents, rounding can carry: 99.99 is
// 9.999E1, which rounds to "1.0E2".
TEST(TextFormatTest, CustomNumericFormats) {
  const struct {
    eng::FormatArg value;
    const char* format;
    const char* want;
  } kCases[] = {
      // Rounded to 15 significant digits first, then half away from zero.
      {999.999, "0.##", "1000"},
      {0.125, "0.##", "0.13"},
      {1.005, "0.##", "1.01"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {0.45f, "0.0", "0.5"},  // 7 digits for a float: 0.4499999880... reads 0.4500000
      {123456789.123456789, "0.######", "123456789.123457"},
      // Integers keep every digit.
      {int64_t{123456789012345678}, "#,###", "123,456,789,012,345,678"},
      {1e20, "#,###", "100,000,000,000,000,000,000"},
      // No '-' on a result that is zero.
      {-0.001, "0.##", "0"},
      {-0.0, "0.##", "0"},
      {-1234.5, "#,##0.0", "-1,234.5"},
      // Placeholders.
      {1234567, "#,###", "1,234,567"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0, "#,###", ""},
      {0.4, "#,###", ""},
      {0, "###", ""},
      {0, "#,##0", "0"},
      {0, "0.0", "0.0"},
      {0.5, "0.#", "0.5"},
      {0.04, "0.#", "0"},
      {0.0566, "0.###", "0.057"},  // leading zeros after the point still count as places
      {-0.00065, "0.###", "-0.001"},
      {12, "00", "12"},
      {5, "00", "05"},
      {125, "00", "125"},
      {0.5, "#.00", ".50"},
      {1.5, "0.0#", "1.5"},
      {1234567890, "(###) ###-####", "(123) 456-7890"},
      // Scaling and literals.
      {0.125, "0.0%", "12.5%"},
      {1234567, "#,##0,K", "1,235K"},
      {5, "0'#'", "5#"},
      {5, "\\#0", "#5"},
      {5, "0 \"0.0\"", "5 0.0"},
      // Sections: positive; negative without its '-'; zero. Rounding to zero picks the zero section.
      {5, "0;(0)", "5"},
      {-5, "0;(0)", "(5)"},
      {-5, "0;;zero", "-5"},
      {0, "0;(0);zero", "zero"},
      {-0.01, "0.0;(0.0);zero", "zero"},
      // Exponents.
      {12345.0, "0.00E+00", "1.23E+04"},
      {0.00012, "0.0e0", "1.2e-4"},
      {99.99, "0.0E0", "1.0E2"},
      // Long formats: more pieces than a short format has.
      {5, "000000000000000000000000000000", "000000000000000000000000000005"},
      {1234567, "0 0 0 0 0 0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 1 2 3 4 5 6 7"},
      {0, "0;(0);zero;more", "zero;more"},
      // Not numbers: the format does not apply.
      {kNaN, "0.00", "NaN"},
      {-kInf, "#,###", "-Infinity"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "format=" << c.format << " want=" << c.want);
    EXPECT_EQ(eng::ToText(c.value, c.format), c.want);
  }
}

// Unlike custom patterns, F keeps the '-' on a result that rounds to zero: -0.001 gives "-0.00".
// Without a precision, F and N write 2 decimals and e writes 6. D5 counts digits only, so the sign
// comes on top. X shows a negative value at its type's own width: -1 has 8 digits as an int and 16
// as an int64_t. E writes at least three exponent digits, G at least two.
TEST(TextFormatTest, StandardNumericFormats) {
  const struct {
    eng::FormatArg value;
    const char* format;
    const char* want;
  } kCases[] = {
      // F and N round the exact binary value, ties away from zero.
      {2.675, "F2", "2.67"},  // 2.67499999999999982236431605997495353221893310546875
      {1.005, "F2", "1.00"},
      {0.125, "F2", "0.13"},
      {2.5, "F0", "3"},
      {-1.5, "F0", "-2"},
      {0.1f, "F9", "0.100000001"},
      {-0.001, "F2", "-0.00"},
      {5, "F2", "5.00"},
      {1234.5, "F", "1234.50"},
      {1234567.891, "N", "1,234,567.89"},
      {-1234.5, "n1", "-1,234.5"},
      {999.996, "N2", "1,000.00"},
      {0.125, "P1", "12.5 %"},
      // Integers.
      {42, "D5", "00042"},
      {-42, "D5", "-00042"},
      {std::numeric_limits<int64_t>::min(), "D", "-9223372036854775808"},
      {std::numeric_limits<uint64_t>::max(), "D", "18446744073709551615"},
      {255, "X", "FF"},
      {255, "x4", "00ff"},
      {-1, "X", "FFFFFFFF"},
      {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
      // Exponent and general.
      {1234.5678, "E2", "1.23E+003"},
      {-0.00012345, "e", "-1.234500e-004"},
      {12345.0, "G3", "1.23E+04"},
      {12345, "G3", "1.23E+04"},
      {0.5, "G3", "0.5"},
      {1e15, "R", "1E+15"},
      {1e15, "G", "1E+15"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "format=" << c.format << " want=" << c.want);
    EXPECT_EQ(eng::ToText(c.value, c.format), c.want);
  }
}

TEST(TextFormatTest, DefaultTextOfDouble) {
  const struct {
    double value;
    const char* want;
  } kCases[] = {
      {999.9999720000001, "999.9999720000001"},
      {100.0, "100"},
      {0.1, "0.1"},
      {-12.5, "-12.5"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1.5e15, "1.5E+15"},
      {1.2345e20, "1.2345E+20"},
      {9007199254740992.0, "9.007199254740992E+15"},  // exponent 15: exponent form
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {0.0, "0"},
      {-0.0, "-0"},
      {kNaN, "NaN"},
      {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "want=" << c.want);
    EXPECT_EQ(eng::ToText(c.value), c.want);
  }
}

// A float must be written from its own precision: widened to double first, 0.1f would read
// 0.10000000149011612. The switch to exponent form also comes earlier than for double, at 1E+07
// instead of 1E+15.
TEST(TextFormatTest, DefaultTextOfFloat) {
  const struct {
    float value;
    const char* want;
  } kCases[] = {
      {0.1f, "0.1"},
      {1.1f, "1.1"},
      {1234567.0f, "1234567"},
      {1e7f, "1E+07"},
      {12345678.0f, "1.2345678E+07"},  // exponent form from 1E+07 on, whatever the digits
      {16777216.0f, "1.6777216E+07"},
      {1.5e10f, "1.5E+10"},
      {0.0001f, "0.0001"},
      {1e-5f, "1E-05"},
      {std::numeric_limits<float>::max(), "3.4028235E+38"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "want=" << c.want);
    EXPECT_EQ(eng::ToText(c.value), c.want);
  }
}

TEST(TextFormatTest, DefaultTextOfIntegersAndBools) {
  // The minimum has no positive counterpart in its own type, so negating it before writing the
  // digits would overflow.
  EXPECT_EQ(eng::ToText(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(eng::ToText(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(eng::ToText(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(eng::ToText(0u), "0");
  // Bools are written capitalised, the same as in the holes of a format string.
  EXPECT_EQ(eng::ToText(true), "True");
  EXPECT_EQ(eng::ToText(false), "False");
}

/*
 * Pins how JSON values become text and how text becomes values, mostly through tables of inputs
 * with their expected results. The write tests cover escaping, replacement of invalid UTF-8 and
 * member order; the parse tests cover exact integers, limits and the error for each kind of bad
 * input. Problems are expected as logged warnings or error codes, not as exceptions. Several tests
 * write a parsed value back, so a loss on either side shows as changed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/text/Utf8.h"

namespace {

constexpr size_t kCap = 1 << 20;

// Nested(3) is "[[[]]]": the depth counts the arrays, including the innermost empty one.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonWriteTest, EscapesOnlyQuoteBackslashAndControlCharacters) {
  // The length given with the "nul" text keeps its zero byte; built from the bare literal, the
  // string would end before it. Byte 0x7f is expected to pass through unescaped, unlike the bytes
  // below 0x20.
  const struct {
    std::string text;
    std::string want;
  } kCases[] = {
      {"plain", R"("plain")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"a\\b", R"("a\\b")"},
      {"line\r\nnext\ttab", R"("line\r\nnext\ttab")"},
      {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
      {std::string("nul\0", 4), R"("nul\u0000")"},
      {"/ and \x7f stay", "\"/ and \x7f stay\""},
      {"파일이 너무 큽니다", "\"파일이 너무 큽니다\""},  // raw, never \u-escaped
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(eng::WriteJson(eng::JsonValue(c.text)), c.want);
  }
}

TEST(JsonWriteTest, InvalidUtf8IsReplacedAndLoggedNotThrown) {
  // Has to exist before the write whose warning it is meant to catch.
  eng::LogCapture log;
  eng::JsonValue v = eng::JsonValue::object();
  // 0xFF can never occur in UTF-8. 0xC3 opens a two-byte character, but "(" cannot continue it, so
  // only the 0xC3 is replaced and "(y" survives.
  v["bad\xFF"] = "x\xC3(y";
  std::string text;
  EXPECT_NO_THROW(text = eng::WriteJson(v));
  EXPECT_EQ(text, "{\"bad\xEF\xBF\xBD\":\"x\xEF\xBF\xBD(y\"}");
  EXPECT_TRUE(eng::utf8::IsValid(text));
  // Two replacements, one in the key and one in the value, yet a single warning for the whole
  // write.
  EXPECT_EQ(log.Texts(eng::LogLevel::Warning).size(), 1u);

  // Drops the warning from above, so the empty check speaks for the valid text alone.
  log.Clear();
  eng::WriteJson(eng::JsonValue("fine"));
  EXPECT_TRUE(log.Records().empty());
}

TEST(JsonWriteTest, KeepsInsertionOrderAndIsCompact) {
  eng::JsonValue v = eng::JsonValue::object();
  // "z" goes in before "a", so output sorted by key would fail the comparison.
  v["z"] = 1;
  v["a"] = eng::JsonValue::array({1, 2});
  v["m"] = eng::JsonValue::object();
  EXPECT_EQ(eng::WriteJson(v), R"({"z":1,"a":[1,2],"m":{}})");
}

TEST(JsonParseTest, SixtyFourBitIntegersAreExact) {
  // Non-negative numbers are expected as unsigned and negative ones as signed; both count as
  // integers.
  const struct {
    std::string text;
    bool is_unsigned;
  } kCases[] = {
      {"18446744073709551615", true},
      {"-9223372036854775808", false},
      {"9007199254740993", true},  // 2^53 + 1: not representable as a double
      {"-9007199254740993", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto r = eng::ParseJson(c.text, kCap);
    ASSERT_TRUE(r.ok()) << r.message;
    EXPECT_EQ(r.value.is_number_unsigned(), c.is_unsigned);
    EXPECT_TRUE(r.value.is_number_integer());
    // Comparing digits reveals a detour through double: 9007199254740993 would come back as
    // 9007199254740992.
    EXPECT_EQ(eng::WriteJson(r.value), c.text);
  }
  EXPECT_EQ(eng::ParseJson("18446744073709551615", kCap).value.get<uint64_t>(),
            std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(eng::ParseJson("-9223372036854775808", kCap).value.get<int64_t>(),
            std::numeric_limits<int64_t>::min());
}

TEST(JsonParseTest, KeepsMemberOrderAndRawKorean) {
  const std::string text = R"({"zeta":"광산","alpha":["가","나"],"mid":{"b":1,"a":2}})";
  const auto r = eng::ParseJson(text, kCap);
  ASSERT_TRUE(r.ok()) << r.message;
  // With sorted keys "alpha" would come first.
  EXPECT_EQ(r.value.begin().key(), "zeta");
  EXPECT_EQ(r.value["zeta"], "광산");
  EXPECT_EQ(eng::WriteJson(r.value), text);
}

TEST(JsonParseTest, AcceptsSurroundingWhitespaceAndEscapedText) {
  const auto r = eng::ParseJson(" \r\n{\"a\" : \"\\uD55C\\uAE00 \\\"q\\\"\"}\t\n", kCap);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(r.value["a"], "한글 \"q\"");
}

TEST(JsonParseTest, BadInputsFailWithoutThrowing) {
  using E = eng::JsonError;
  // Trailing text is reported only once a whole value has been read: "{} // note" has a complete
  // object before the comment, while "{'a':1}" fails inside its first value. In the object case
  // the object itself is a level, so kJsonMaxDepth arrays inside it are one too many.
  const struct {
    const char* name;
    std::string text;
    size_t cap;
    E want;
  } kCases[] = {
      {"empty", "", kCap, E::kSyntax},
      {"truncated object", R"({"a":"b")", kCap, E::kSyntax},
      {"truncated string", R"({"a":"b)", kCap, E::kSyntax},
      {"truncated after key", R"({"a":)", kCap, E::kSyntax},
      {"single quotes", "{'a':1}", kCap, E::kSyntax},
      {"comment", "{} // note", kCap, E::kTrailingText},
      {"trailing text", R"({"a":1} x)", kCap, E::kTrailingText},
      {"two values", "{}{}", kCap, E::kTrailingText},
      {"trailing after number", "12 3", kCap, E::kTrailingText},
      {"invalid UTF-8 in a string", "[\"\xFF\"]", kCap, E::kSyntax},
      {"too large", R"({"a":"0123456789"})", 10, E::kTooLarge},
      {"too deep", Nested(eng::kJsonMaxDepth + 1), kCap, E::kTooDeep},
      {"too deep in objects", R"({"a":)" + Nested(eng::kJsonMaxDepth) + "}", kCap, E::kTooDeep},
      {"duplicate key", R"({"a":1,"a":2})", kCap, E::kDuplicateKey},
      {"nested duplicate key", R"({"a":{"x":1,"y":2,"x":3}})", kCap, E::kDuplicateKey},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::JsonParseResult r;
    EXPECT_NO_THROW(r = eng::ParseJson(c.text, c.cap));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.error, c.want) << eng::JsonErrorName(r.error) << ": " << r.message;
    EXPECT_FALSE(r.message.empty());
    // No partial result is handed out, even for {"a":1} x, where the first value was complete.
    EXPECT_TRUE(r.value.is_null());
  }
}

TEST(JsonParseTest, LimitsAreInclusive) {
  // Exactly kJsonMaxDepth levels pass; BadInputsFailWithoutThrowing shows that one more fails.
  EXPECT_TRUE(eng::ParseJson(Nested(eng::kJsonMaxDepth), kCap).ok());
  const std::string text = R"({"a":"0123456789"})";
  // The text is 18 bytes long: a cap of 18 accepts it and 17 refuses it.
  EXPECT_TRUE(eng::ParseJson(text, text.size()).ok());
  EXPECT_EQ(eng::ParseJson(text, text.size() - 1).error, eng::JsonError::kTooLarge);
  // The same key in two different objects is no duplicate.
  EXPECT_TRUE(eng::ParseJson(R"({"a":{"k":1},"b":{"k":2},"k":[{"k":0}]})", kCap).ok());
}

}  // namespace

/*
 * Checks how TextUtil turns lists, flags, digit fields and times into text and back. Most tests
 * walk a table of inputs under SCOPED_TRACE, so a failure names the row that broke. Lists are
 * followed in both directions, from JoinList to ParseList, and the calls that hand out pieces one
 * by one or into an array are held against ParseList and Split, which return the whole list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <list>

#include "engine/core/Log.h"
#include "game/data/save/TextUtil.h"

using testing::ElementsAre;

namespace game {
namespace {

TEST(TextUtilTest, JoinListWritesBracesAndCommas) {
  EXPECT_EQ(TextUtil::JoinList(std::vector<int>{}), "{}");
  EXPECT_EQ(TextUtil::JoinList({7}), "{7}");
  EXPECT_EQ(TextUtil::JoinList({1, 2, 3}), "{1,2,3}");
  EXPECT_EQ(TextUtil::JoinList(std::vector<std::string>{"3", "10", "7"}), "{3,10,7}");
  EXPECT_EQ(TextUtil::JoinList(std::list<std::string>{"a"}), "{a}");
  // Floats take their own default text, not the double's.
  EXPECT_EQ(TextUtil::ListToText(std::vector<float>{0.1f, 2.5f, 100.0f}), "{0.1,2.5,100}");
  EXPECT_EQ(TextUtil::ListToText(std::vector<std::string>{}), "{}");
}

TEST(TextUtilTest, ParseListStripsEndBracesAndKeepsEmptyParts) {
  // A nullopt in want means no list at all, which is not the same as a list of empty parts: "{,}"
  // holds two empty strings, while "{}" has nothing left once its braces are stripped. Whole runs
  // of braces go from the ends, so "{{}}" is no list either, and text without braces is still
  // split.
  const struct {
    std::string text;
    std::optional<std::vector<std::string>> want;
  } kCases[] = {
      {"{a,,b}", std::vector<std::string>{"a", "", "b"}},
      {"{}", std::nullopt},
      {"", std::nullopt},
      {"{{}}", std::nullopt},
      {"{ a}", std::vector<std::string>{" a"}},
      {"{a}", std::vector<std::string>{"a"}},
      {"{,}", std::vector<std::string>{"", ""}},
      {"{{a{b}}}", std::vector<std::string>{"a{b"}},  // only the ends go
      {"1,2", std::vector<std::string>{"1", "2"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextUtil::ParseList(c.text), c.want);
  }
}

TEST(TextUtilTest, JoinedListsReadBackExceptTheEmptyOne) {
  // None of the values holds a comma or has a brace at an end. ParseList would split at the first
  // and could strip the second, so such values would not read back.
  const std::vector<std::string> values = {"1_2", "", "가나", "x"};
  EXPECT_EQ(TextUtil::ParseList(TextUtil::JoinList(values)), values);
  // The empty list is written as "{}" and read as nullopt, so a reader must accept nullopt as a
  // possible result of a normal write.
  EXPECT_EQ(TextUtil::ParseList(TextUtil::JoinList(std::vector<std::string>{})), std::nullopt);
}

TEST(TextUtilTest, FlagsAreOneAndZero) {
  for (bool flag : {true, false}) EXPECT_EQ(TextUtil::TextToFlag(TextUtil::FlagToText(flag)), flag);
  EXPECT_EQ(TextUtil::FlagToText(true), "1");
  EXPECT_EQ(TextUtil::FlagToText(false), "0");
  // Text other than "1" reads as false instead of being reported, even when it looks like a true
  // value.
  for (std::string_view text : {"true", "01", "", " 1", "True"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TextUtil::TextToFlag(text));
  }
  EXPECT_TRUE(TextUtil::CharToFlag('1'));
  EXPECT_FALSE(TextUtil::CharToFlag('0'));
  EXPECT_FALSE(TextUtil::CharToFlag('t'));
  EXPECT_TRUE(TextUtil::IntToFlag(1));
  // The number must equal 1; being nonzero is not enough.
  EXPECT_FALSE(TextUtil::IntToFlag(2));
  EXPECT_FALSE(TextUtil::IntToFlag(0));
}

TEST(TextUtilTest, SplitByWidthsReadsFixedFields) {
  // An empty error marks a row that succeeds. A failed split returns no values: "1x345" fails on
  // its second field, and the 1 already read is not handed out. Leading zeros are dropped, so
  // "007" gives 7.
  const struct {
    std::string text;
    std::vector<int32_t> widths;
    std::vector<int32_t> want;
    std::string_view error;
  } kCases[] = {
      {"12345", {1, 2, 2}, {1, 23, 45}, ""},
      {"123456789", {2, 2}, {12, 34}, ""},  // the rest is ignored
      {"0070", {3, 1}, {7, 0}, ""},
      {"12345", {3, 3}, {}, TextUtil::kInvalidDataLength},
      {"", {1}, {}, TextUtil::kInvalidDataLength},
      {"1x345", {1, 2, 2}, {}, TextUtil::kBadNumberField},
      {"12345", {}, {}, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto got = TextUtil::SplitByWidths(c.text, c.widths);
    EXPECT_EQ(got.values, c.want);
    EXPECT_EQ(got.error, c.error);
    EXPECT_EQ(got.ok(), c.error.empty());
  }
  // The sum is the least length a text needs for these widths: 5 characters do for {1, 2, 2},
  // while {3, 3} needs 6.
  EXPECT_EQ(TextUtil::SumWidths(std::vector<int32_t>{1, 2, 2}), 5);
}

TEST(TextUtilTest, SplitByUnitCutsEqualPiecesOrLogsTheMismatch) {
  eng::LogCapture log;
  EXPECT_THAT(TextUtil::SplitByUnit("abcdef", 2).value(), ElementsAre("ab", "cd", "ef"));
  EXPECT_THAT(TextUtil::SplitByUnit("가나다라", 2).value(),
              ElementsAre("가나", "다라"));  // counted in characters
  EXPECT_TRUE(log.Texts().empty());

  // The character count must be a nonzero multiple of the unit. Empty text is refused although 0
  // divides evenly by 2, and a unit of 0 is refused with the same message.
  const struct {
    std::string text;
    int32_t unit;
    std::string message;
  } kCases[] = {
      {"abcdef", 4, "단위가 맞지 않습니다\n글자 수 : 6 단위 : 4"},
      {"", 2, "단위가 맞지 않습니다\n글자 수 : 0 단위 : 2"},
      {"가나다", 2, "단위가 맞지 않습니다\n글자 수 : 3 단위 : 2"},
      {"abc", 0, "단위가 맞지 않습니다\n글자 수 : 3 단위 : 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.message);
    // Without the clear, the messages of earlier rows would still be there and the match on
    // exactly one error would fail.
    log.Clear();
    EXPECT_EQ(TextUtil::SplitByUnit(c.text, c.unit), std::nullopt);
    EXPECT_THAT(log.Texts(eng::LogLevel::Error), ElementsAre(c.message));
  }
}

TEST(TextUtilTest, ClockTextShowsHoursOnlyFromOneHour) {
  // Hours are not wrapped into days: 90061 is 25 * 3600 + 60 + 1, so it shows 25 hours.
  const struct {
    int32_t seconds;
    std::string want;
  } kCases[] = {
      {0, "0:00"},       {5, "0:05"},         {75, "1:15"},  {3599, "59:59"},
      {3600, "1:00:00"}, {90061, "25:01:01"}, {-5, "0:-05"},  // display only; the format's own sign
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TextUtil::ClockText(c.seconds), c.want);
  }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(TextUtilSplitTest, KeepsEveryPiece) {
  // Pieces number one more than the separators, so empty text still gives one empty piece.
  const struct {
    const char* text;
    std::vector<std::string> pieces;
  } kCases[] = {
      {"1_95", {"1", "95"}}, {"", {""}}, {"7", {"7"}}, {"a__b", {"a", "", "b"}}, {"_x_", {"", "x", ""}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    const auto views = TextUtil::Split(c.text, '_');
    EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), c.pieces);
  }
}

// The first pieces without a list are Split's first pieces, and none when Split gives fewer.
TEST(TextUtilSplitTest, FirstPiecesAreSplitsFirstPieces) {
  for (const char* text : {"1_95", "", "7", "7_", "a__b", "_x_", "1_2_3_4", "__"}) {
    SCOPED_TRACE(text);
    const auto views = TextUtil::Split(text, '_');
    std::array<std::string_view, 2> two;
    std::array<std::string_view, 3> three;
    // The size of the array says how many pieces are wanted, and further pieces do not make the
    // call fail. For "1_2_3_4" the second piece is "2", not the whole rest of the text.
    ASSERT_EQ(TextUtil::SplitFirst(text, '_', two), views.size() >= 2);
    ASSERT_EQ(TextUtil::SplitFirst(text, '_', three), views.size() >= 3);
    for (size_t i = 0; i < 2 && views.size() >= 2; ++i) EXPECT_EQ(two[i], views[i]);
    for (size_t i = 0; i < 3 && views.size() >= 3; ++i) EXPECT_EQ(three[i], views[i]);
  }
}

// Walking a list hands out ParseList's elements in order, and nothing where ParseList gives nothing.
TEST(TextUtilTest, WalkingAListMeetsParseListsElements) {
  for (const char* text : {"{1,2,3}", "{}", "", "{{a,,b}}", "x", "{,}", "}{"}) {
    SCOPED_TRACE(text);
    std::vector<std::string> met;
    // Each element is copied into a string, so the comparison below does not depend on how long
    // the view stays valid.
    const bool listed = TextUtil::ForEachInList(text, [&](std::string_view e) { met.emplace_back(e); });
    const auto parsed = TextUtil::ParseList(text);
    ASSERT_EQ(listed, parsed.has_value());
    if (parsed) {
      EXPECT_EQ(met, *parsed);
    }
  }
}

}  // namespace
}  // namespace game

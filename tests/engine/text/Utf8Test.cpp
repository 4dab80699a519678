/*
 * Checks UTF-8 decoding, encoding, repair and length counting, first on whole strings and then on
 * a stream cut into pieces. Ill-formed bytes turn into U+FFFD by one rule throughout, the one the
 * JSON writer also follows. The stream decoder holds back an unfinished sequence until the next
 * piece completes or breaks it, and Finish turns what is still held into a single replacement.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/text/Utf8.h"

namespace {

using eng::utf8::DecodeStatus;

const std::string kFffd = "\xEF\xBF\xBD";

// Makes raw bytes readable in failure messages: 0xC3 gives digits[12] and digits[3], so "C3 ". The
// loop variable is unsigned because a negative char would index before the digits.
std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
    out += ' ';
  }
  return out;
}

// For ill-formed input, length covers the bytes that could still have begun a valid sequence. E2
// 82 before "A" gives 2, but E0 80 80 gives 1, since 80 may not follow E0. kIncomplete is reserved
// for text that ends while the sequence could still be completed.
TEST(Utf8Test, DecodeAtTable) {
  const struct {
    std::string text;
    char32_t cp;
    size_t length;
    DecodeStatus status;
  } kCases[] = {
      {"A", U'A', 1, DecodeStatus::kOk},
      {"\xC3\xA9", 0xE9, 2, DecodeStatus::kOk},
      {"한", 0xD55C, 3, DecodeStatus::kOk},
      {"\xF0\x9F\x98\x80", 0x1F600, 4, DecodeStatus::kOk},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4, DecodeStatus::kOk},
      {"\x80", 0xFFFD, 1, DecodeStatus::kInvalid},              // stray continuation byte
      {"\xC0\x80", 0xFFFD, 1, DecodeStatus::kInvalid},          // overlong lead
      {"\xE0\x80\x80", 0xFFFD, 1, DecodeStatus::kInvalid},      // overlong three-byte form
      {"\xED\xA0\x80", 0xFFFD, 1, DecodeStatus::kInvalid},      // surrogate
      {"\xF4\x90\x80\x80", 0xFFFD, 1, DecodeStatus::kInvalid},  // past U+10FFFF
      {"\xFF", 0xFFFD, 1, DecodeStatus::kInvalid},
      {"\xE2\x82"
       "A",
       0xFFFD, 2, DecodeStatus::kInvalid},                 // cut short by another character
      {"\xED\x95", 0xFFFD, 2, DecodeStatus::kIncomplete},  // first two bytes of 한
      {"\xF0\x9F\x98", 0xFFFD, 3, DecodeStatus::kIncomplete},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    const auto d = eng::utf8::DecodeAt(c.text, 0);
    EXPECT_EQ(d.codePoint, c.cp);
    EXPECT_EQ(d.length, c.length);
    EXPECT_EQ(d.status, c.status);
  }
}

TEST(Utf8Test, SanitizeReplacesEachIllFormedPartLikeTheJsonWriter) {
  const struct {
    std::string text;
    std::string want;
  } kCases[] = {
      {"광부 abc", "광부 abc"},
      {"a\x80"
       "b",
       "a" + kFffd + "b"},
      {"\xE0\x80\x80", kFffd + kFffd + kFffd},
      {"\xE2\x82"
       "A",
       kFffd + "A"},
      {"광\xED\x95", "광" + kFffd},  // cut off at the end
      {"\xED\xA0\x80한", kFffd + kFffd + kFffd + "한"},
      {"\xF0\x9F\x98\xF0\x9F\x98\x80", kFffd + "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    EXPECT_EQ(eng::utf8::Sanitize(c.text), c.want);
    // Valid text is exactly the text Sanitize leaves alone, so a case needs no separate validity
    // column.
    EXPECT_EQ(eng::utf8::IsValid(c.text), c.text == c.want);
    // The JSON writer's replacement gives the same text.
    const std::string dumped =
        nlohmann::json(c.text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The replace handler matters, as the default one throws on ill-formed UTF-8. No case holds a
    // character JSON must escape, so adding quotes is enough.
    EXPECT_EQ(dumped, "\"" + c.want + "\"");
  }
}

// Code points above U+FFFF take two units and the others one: "a", the emoji and 한 give 1 + 2 + 1
// = 4.
TEST(Utf8Test, Utf16LengthTable) {
  const struct {
    std::string text;
    size_t units;
  } kCases[] = {
      {"", 0},
      {"saveFile", 8},
      {"가나다라마바사아자차", 10},  // a 10-unit coupon code
      {"\xF0\x9F\x98\x80", 2},       // a surrogate pair
      {"a\xF0\x9F\x98\x80한", 4},
      {"\xC3\xA9", 1},
      {"\xFF\xFE", 2},  // each ill-formed byte counts as its U+FFFD
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Hex(c.text));
    EXPECT_EQ(eng::utf8::Utf16Length(c.text), c.units);
  }
}

// 가 and 힣 are the first and last syllables, U+AC00 and U+D7A3. U+ABFF and U+D7A4 sit just outside,
// and ㄱ is a lone letter, not a syllable.
TEST(Utf8Test, HangulSyllablesByCodePoint) {
  const std::u32string cps =
      eng::utf8::DecodeAll("가힣A\xE3\x84\xB1\xEA\xAF\xBF\xED\x9E\xA4");  // ㄱ U+ABFF U+D7A4
  ASSERT_EQ(cps.size(), 6u);
  EXPECT_EQ(cps[0], 0xAC00u);
  EXPECT_EQ(cps[1], 0xD7A3u);
  const bool want[] = {true, true, false, false, false, false};
  for (size_t i = 0; i < cps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(eng::utf8::IsHangulSyllable(cps[i]), want[i]);
  }
}

TEST(Utf8Test, AppendEncodesAndRefusesSurrogates) {
  std::string out;
  for (char32_t c : {U'A', char32_t{0xE9}, char32_t{0xD55C}, char32_t{0x1F600}}) eng::utf8::Append(out, c);
  EXPECT_EQ(out, "A\xC3\xA9한\xF0\x9F\x98\x80");
  EXPECT_EQ(eng::utf8::DecodeAll(out), (std::u32string{U'A', 0xE9, 0xD55C, 0x1F600}));
  // A surrogate or a value past U+10FFFF is written as U+FFFD, so the output stays valid UTF-8.
  std::string bad;
  eng::utf8::Append(bad, 0xD800);
  eng::utf8::Append(bad, 0x110000);
  EXPECT_EQ(bad, kFffd + kFffd);
}

TEST(Utf8StreamDecoderTest, KoreanSplitAtEveryByteComesOutWhole) {
  const std::string text = "500\t선물이 도착 했습니다 \xF0\x9F\x98\x80*END";
  // Runs up to and including size(), so the first and the last cut each leave one piece empty.
  for (size_t cut = 0; cut <= text.size(); ++cut) {
    SCOPED_TRACE(cut);
    eng::utf8::StreamDecoder decoder;
    std::string out = decoder.Decode(std::string_view(text).substr(0, cut));
    // The first piece's output must not end inside a character, even when the cut does.
    EXPECT_TRUE(eng::utf8::IsValid(out));
    out += decoder.Decode(std::string_view(text).substr(cut));
    EXPECT_EQ(decoder.HeldBytes(), 0u);
    EXPECT_EQ(out + decoder.Finish(), text);
  }
}

TEST(Utf8StreamDecoderTest, OneByteAtATime) {
  const std::string text = "광산 \xF0\x9F\x98\x80 깊이";
  eng::utf8::StreamDecoder decoder;
  std::string out;
  // The view points at the loop's own copy of the byte, so the decoder must keep held bytes by
  // value and not by view.
  for (char c : text) out += decoder.Decode(std::string_view(&c, 1));
  EXPECT_EQ(out, text);
}

// ED alone may still begin a syllable such as 한 and is held. A0 then shows it to be a surrogate,
// so ED, A0 and 80 are replaced one by one. ED 95 is already a proper start, so when "A" breaks it
// both bytes become one replacement.
TEST(Utf8StreamDecoderTest, IllFormedBytesAcrossPiecesBecomeReplacements) {
  const struct {
    std::string first, second;
    std::string want;
    size_t held_after_first;
    std::string finish;
  } kCases[] = {
      {"\xED\x95", "A", kFffd + "A", 2, ""},               // a held start that the next piece breaks
      {"\xED", "\xA0\x80", kFffd + kFffd + kFffd, 1, ""},  // a surrogate only visible with the second piece
      {"a\x80", "b", "a" + kFffd + "b", 0, ""},
      {"\xF0\x9F", "\x98", "", 2, kFffd},  // still cut off at the end
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(Hex(c.first) + "| " + Hex(c.second));
    eng::utf8::StreamDecoder decoder;
    std::string out = decoder.Decode(c.first);
    EXPECT_EQ(decoder.HeldBytes(), c.held_after_first);
    out += decoder.Decode(c.second);
    EXPECT_EQ(out, c.want);
    EXPECT_EQ(decoder.Finish(), c.finish);
  }
}

TEST(Utf8StreamDecoderTest, FinishReplacesAHeldSequenceOnce) {
  eng::utf8::StreamDecoder decoder;
  EXPECT_EQ(decoder.Decode("가\xEB\x82"), "가");
  EXPECT_EQ(decoder.Finish(), kFffd);
  // Finish also clears what was held, so a second call has nothing to report and the decoder can
  // be used again.
  EXPECT_EQ(decoder.Finish(), "");
  EXPECT_EQ(decoder.Decode("나"), "나");
}

}  // namespace

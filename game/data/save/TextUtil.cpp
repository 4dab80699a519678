/*
 * Cuts saved texts into lists, fixed-width numbers and equal pieces, and writes seconds as a clock
 * text. Lengths are counted in two ways: SplitByWidths counts UTF-8 bytes, while SplitByUnit
 * converts to UTF-16, cuts there and converts each piece back.
 */
#include "game/data/save/TextUtil.h"

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "engine/text/Split.h"
#include "engine/text/Utf8.h"

namespace game {

// Either brace goes at either end, however many there are: "{{a}}" gives "a", and a text of braces
// alone gives an empty view.
std::string_view TextUtil::StripBraces(std::string_view text) {
  auto is_brace = [](char c) { return c == '{' || c == '}'; };
  while (!text.empty() && is_brace(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_brace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::vector<std::string>> TextUtil::ParseList(std::string_view text) {
  std::vector<std::string> parts;
  // The visitor gets views into the caller's text, so each part is copied to let the result
  // outlive it.
  if (!ForEachInList(text, [&](std::string_view part) { parts.emplace_back(part); })) return std::nullopt;
  return parts;
}

int64_t TextUtil::SumWidths(std::span<const int32_t> widths) {
  // Summed in 64 bits, so large widths do not overflow int32.
  int64_t sum = 0;
  for (int32_t w : widths) sum += w;
  return sum;
}

TextUtil::WidthsResult TextUtil::SplitByWidths(std::string_view text, std::span<const int32_t> widths) {
  WidthsResult result;
  for (int32_t w : widths) {
    // Checked before the sum: a negative width would lower the total and turn into a huge size_t
    // in substr.
    if (w < 0) {  // a negative width cannot be cut
      result.error = kInvalidDataLength;
      return result;
    }
  }
  if (static_cast<int64_t>(text.size()) < SumWidths(widths)) {
    result.error = kInvalidDataLength;
    return result;
  }
  size_t at = 0;
  for (int32_t w : widths) {
    // Widths 2 and 3 over "1234599" give 12 and 345; "99" stays unread.
    const std::optional<int32_t> value = eng::ParseInt32(text.substr(at, static_cast<size_t>(w)));
    if (!value) {
      // Drops the fields already read, so a failure carries no partial list.
      result.values.clear();
      result.error = kBadNumberField;
      return result;
    }
    result.values.push_back(*value);
    at += static_cast<size_t>(w);
  }
  return result;
}

namespace {

// UTF-16 units of the text, so that lengths and pieces count as the saved texts were counted.
std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  for (char32_t cp : eng::utf8::DecodeAll(text)) {
    // Above U+FFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and
    // 0xDE00.
    if (cp > 0xFFFF) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

// A surrogate cut off by the piece's edge becomes U+FFFD.
std::string ToUtf8(std::u16string_view units) {
  std::string out;
  for (size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      eng::utf8::Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      // The low half was used with the high one, so it is skipped.
      ++i;
    } else {
      eng::utf8::Append(out, u);  // a lone surrogate appends U+FFFD
    }
  }
  return out;
}

}  // namespace

std::optional<std::vector<std::string>> TextUtil::SplitByUnit(std::string_view text, int32_t unit) {
  const std::u16string units = ToUtf16(text);
  const int64_t length = static_cast<int64_t>(units.size());
  // A unit of 0 or less gives a count of 0, which avoids the division and fails below. Length 10
  // with unit 4 gives 2, and 2 * 4 is not 10, so it fails too.
  const int64_t count = unit > 0 ? length / unit : 0;
  if (count == 0 || count * unit != length) {
    eng::Log::Error(eng::Format("단위가 맞지 않습니다\n글자 수 : {0} 단위 : {1}", length, unit));
    return std::nullopt;
  }
  std::vector<std::string> pieces;
  pieces.reserve(static_cast<size_t>(count));
  const std::u16string_view view(units);
  for (int64_t i = 0; i < count; ++i)
    pieces.push_back(ToUtf8(view.substr(static_cast<size_t>(i * unit), static_cast<size_t>(unit))));
  return pieces;
}

std::string TextUtil::ClockText(int32_t seconds) {
  // For 3675 seconds the remainder 75 gives 1 minute, secs is 15, and the text is "1:01:15".
  const int32_t minutes = seconds % 3600 / 60;
  const int32_t secs = seconds % 60;
  if (seconds < 3600) return eng::Format("{0}:{1:D2}", minutes, secs);
  return eng::Format("{0}:{1:D2}:{2:D2}", seconds / 3600, minutes, secs);
}

std::vector<std::string_view> TextUtil::Split(std::string_view text, char separator) {
  return eng::Split(text, separator);
}

}  // namespace game

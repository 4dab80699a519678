#pragma once
// The small text codecs of the save format: list texts in braces, flags as "1" and "0", fixed-width
// number fields, and the clock text of a count of seconds. Their exact output is part of the saved
// data, so change nothing here without a data version.
//
// List texts are not escaped: an element whose text holds "," or starts or ends with a brace does not
// come back from ParseList; callers pick another separator for such elements.
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/Format.h"

namespace game {

namespace text_util_detail {
template <class T>
concept HasToString = requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
};

// An element's text form: texts as they are, numbers in their default text (floats as floats).
template <class T>
std::string ElementText(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T>) {
    return eng::ToText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return eng::ToText(static_cast<std::underlying_type_t<T>>(value));
  } else {
    static_assert(HasToString<T>, "list elements need a text form");
    return std::string(value.ToString());
  }
}
}  // namespace text_util_detail

class TextUtil {
 public:
  // "{a,b,c}" in list order; "{}" for an empty list.
  template <class Range>
  static std::string JoinList(const Range& values) {
    if (std::begin(values) == std::end(values)) return "{}";
    std::string text = "{";
    for (const auto& value : values) {
      text += text_util_detail::ElementText(value);
      text += ',';
    }
    text.back() = '}';
    return text;
  }
  template <class T>
  static std::string JoinList(std::initializer_list<T> values) {
    return JoinList<std::initializer_list<T>>(values);
  }
  // The same writer under the name the record screens use.
  template <class Range>
  static std::string ListToText(const Range& values) {
    return JoinList(values);
  }
  template <class T>
  static std::string ListToText(std::initializer_list<T> values) {
    return JoinList<std::initializer_list<T>>(values);
  }

  // Strips every brace from both ends, then splits at every "," (empty parts kept, nothing trimmed).
  // Nothing for an empty remainder: "{}" and "" give no list at all, so readers check before walking.
  static std::optional<std::vector<std::string>> ParseList(std::string_view text);
  // ParseList's elements handed one by one to `visit` as views into the text, nothing copied; false
  // where ParseList gives no list.
  template <class Visit>
  static bool ForEachInList(std::string_view text, Visit&& visit) {
    text = StripBraces(text);
    if (text.empty()) return false;
    for (size_t start = 0;;) {
      const size_t at = text.find(',', start);
      if (at == std::string_view::npos) {
        visit(text.substr(start));
        return true;
      }
      visit(text.substr(start, at - start));
      start = at + 1;
    }
  }
  // The text without the braces at both its ends.
  static std::string_view StripBraces(std::string_view text);

  static std::string FlagToText(bool flag) { return flag ? "1" : "0"; }
  // Only "1" is true ("true", "01" and "" are false).
  static bool TextToFlag(std::string_view text) { return text == "1"; }
  static bool CharToFlag(char c) { return c == '1'; }
  static bool IntToFlag(int32_t value) { return value == 1; }

  static int64_t SumWidths(std::span<const int32_t> widths);

  // The numbers of consecutive fixed-width fields, or the reason they could not be read.
  struct WidthsResult {
    std::vector<int32_t> values;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
  };
  static constexpr std::string_view kInvalidDataLength = "Invalid data length";
  static constexpr std::string_view kBadNumberField = "Input string was not in a correct format.";
  // Cuts the text from its start into fields of the given widths and reads each as a decimal
  // integer; characters after the last field are ignored. A text shorter than the widths' sum fails
  // with kInvalidDataLength, a field that is no integer with kBadNumberField.
  static WidthsResult SplitByWidths(std::string_view text, std::span<const int32_t> widths);
  static WidthsResult SplitByWidths(std::string_view text, std::initializer_list<int32_t> widths) {
    return SplitByWidths(text, std::span<const int32_t>(widths.begin(), widths.size()));
  }

  // Pieces of `unit` characters (UTF-16 units, as the text's length is counted). A text whose length
  // is 0 or not a multiple of the unit logs "단위가 맞지 않습니다\n글자 수 : <length> 단위 : <unit>" and
  // gives nothing.
  static std::optional<std::vector<std::string>> SplitByUnit(std::string_view text, int32_t unit);

  // Minutes and seconds below one hour ("1:15"), hours, minutes and seconds from one hour on
  // ("25:01:01"; hours are not wrapped into days).
  static std::string ClockText(int32_t seconds);

  // The pieces between every separator, empty ones kept ("a__b" gives "a", "", "b"; "" gives one
  // empty piece). The views point into the text.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // Split's first `N` pieces, without a list: false when the text has fewer.
  template <size_t N>
  static bool SplitFirst(std::string_view text, char separator, std::array<std::string_view, N>& pieces) {
    size_t start = 0;
    for (size_t i = 0; i < N; ++i) {
      if (start > text.size()) return false;
      const size_t at = text.find(separator, start);
      const size_t end = at == std::string_view::npos ? text.size() : at;
      pieces[i] = text.substr(start, end - start);
      start = end + 1;
    }
    return true;
  }
};

}  // namespace game

#pragma once
// Number and composite texts under fixed rules, so that shown and saved texts come out the same byte
// for byte on every machine. Invariant: nothing here reads the process locale.
//
//   eng::Format("{0:#,###}", 1234567)     -> "1,234,567"
//   eng::Format("{0:0.#}{1}", 12.34, "만") -> "12.3만"
//   eng::ToText(0.1f)                     -> "0.1"
//   eng::ToText(1234.5, "N1")             -> "1,234.5"
//
// Value formats (after ':' in a hole, or the second argument of ToText):
//   ""                 default text (see ToText below)
//   D<n>               integers only: at least n digits, zero padded, sign first
//   X<n> / x<n>        integers only: hexadecimal, two's complement for negatives, at least n digits
//   F<n>, N<n>         n decimals (default 2), N groups thousands with ','; rounds the exact binary value,
//                      ties away from zero (2.675 is 2.67499999... so "F2" gives "2.67"); floating values
//                      keep their sign when they round to zero ("-0.00")
//   E<n> / e<n>        d.ddddddE+ddd, n decimals (default 6)
//   G<n>, R            G and R without digits give the default text; G<n> n significant digits
//   P<n>               percent: times 100, n decimals (default 2), then " %"
//   (precisions above 999 are refused)
//   anything else      custom: 0 # . , % ‰ E0 E+0 E-0, 'quoted' and "quoted" text, \x, sections ';'
// Custom formats first round a double to 15 significant digits (a float to 7), then round half away
// from zero to the format's decimals; the '-' is dropped when the result is zero.
// NaN, Infinity and -Infinity ignore the format. Text and bool ignore the format. Enums take "", G or F
// (name) and D (integer).
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace eng {

namespace text_internal {
// Characters are not numbers here; signed and unsigned char (int8_t, uint8_t) are.
template <class T>
concept CharType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
    std::same_as<T, char16_t> || std::same_as<T, char32_t>;

template <class T>
concept PlainInteger = std::integral<T> && !std::same_as<T, bool> && !CharType<T>;

// The game names its enums with an ADL function `std::string EnumName(E)` declared next to the enum
// (declare it before the first Format of that enum).
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  {EnumName(e)};
  requires std::constructible_from<std::string, decltype(EnumName(e))>;
};
}  // namespace text_internal

// One argument of a composite format. Text arguments are viewed, not copied (a temporary std::string is
// kept): a FormatArg lives only as long as the call it is built for.
class FormatArg {
 public:
  enum class Kind : uint8_t { kInt32, kInt64, kUInt64, kFloat, kDouble, kBool, kText, kEnum };

  FormatArg(bool value) : kind_(Kind::kBool), int_(value ? 1 : 0) {}
  template <text_internal::PlainInteger T>
  FormatArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = sizeof(T) <= 4 ? Kind::kInt32 : Kind::kInt64;
      int_ = value;
    } else if constexpr (sizeof(T) < 4) {
      kind_ = Kind::kInt32;
      int_ = value;
    } else if constexpr (sizeof(T) == 4) {
      kind_ = Kind::kInt64;
      int_ = value;
    } else {
      kind_ = Kind::kUInt64;
      uint_ = value;
    }
  }
  FormatArg(float value) : kind_(Kind::kFloat), float_(value) {}
  FormatArg(double value) : kind_(Kind::kDouble), double_(value) {}
  FormatArg(std::string_view text) : kind_(Kind::kText), text_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::kText), text_(text) {}
  FormatArg(std::string&& text) : kind_(Kind::kText), name_(std::move(text)) {}  // a temporary dies first
  FormatArg(const char* text)
      : kind_(Kind::kText), text_(text ? std::string_view(text) : std::string_view()) {}
  FormatArg(char c) : kind_(Kind::kText), name_(1, c) {}
  // Formats as the game's name for the value, or as its integer when the enum has no EnumName or the
  // name given is empty (a value the game never named).
  template <class E>
  requires std::is_enum_v<E> FormatArg(E value) : kind_(Kind::kEnum) {
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
      int_ = static_cast<U>(value);
    } else {
      enum_unsigned_ = true;
      uint_ = static_cast<U>(value);
    }
    if constexpr (text_internal::NamedEnum<E>) name_ = std::string(EnumName(value));
  }

  Kind GetKind() const { return kind_; }
  int64_t Int() const { return int_; }     // kInt32, kInt64, kBool, signed kEnum
  uint64_t UInt() const { return uint_; }  // kUInt64, unsigned kEnum
  bool EnumUnsigned() const { return enum_unsigned_; }
  float Float() const { return float_; }
  double Double() const { return double_; }
  // kText, or the name of a kEnum (empty when it has none).
  std::string_view Text() const { return name_.empty() ? text_ : std::string_view(name_); }

 private:
  Kind kind_ = Kind::kInt32;
  bool enum_unsigned_ = false;
  int64_t int_ = 0;
  uint64_t uint_ = 0;
  float float_ = 0;
  double double_ = 0;
  std::string_view text_;
  std::string name_;
};

// Composite formatting: "{index[,alignment][:format]}", "{{" and "}}" for braces. A positive alignment
// pads on the left, a negative one on the right, counting code points. A bad hole (index past the
// arguments, malformed braces, a format the argument cannot take) is logged as an error and written as
// it stands, or as the value's default text for a bad format; nothing throws.
std::string FormatArgs(std::string_view fmt, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view fmt, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(fmt, std::span<const FormatArg>(list));
}

// Default texts. Doubles: the shortest digits that read back to the same double, in exponent form
// ("1.5E+15", "1E-05", "9.007199254740992E+15") when the decimal exponent is below -4, or 15 or
// more. Floats: the same with 7 in place of 15, and shortest as a float (0.1f gives "0.1").
// Integers are always written in full.
// "NaN", "Infinity", "-Infinity", and "-0" for negative zero. Bools: "True" / "False".
std::string ToText(double value);
std::string ToText(float value);
std::string ToText(bool value);
std::string ToText(int64_t value);
std::string ToText(uint64_t value);
template <text_internal::PlainInteger T>
std::string ToText(T value) {
  if constexpr (std::is_signed_v<T>)
    return ToText(static_cast<int64_t>(value));
  else
    return ToText(static_cast<uint64_t>(value));
}

// One value with a value format, as inside a hole: ToText(0.125, "0.##") -> "0.13". A format the value
// cannot take is logged as an error and gives the default text.
std::string ToText(const FormatArg& value, std::string_view format);

}  // namespace eng

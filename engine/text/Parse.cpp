/*
 * Turns text into numbers in much the same steps for integers and floating point: white space is
 * trimmed, one sign is taken off, and what remains must match the grammar to its last character.
 * Integers are built up as an unsigned 64-bit magnitude and negated at the end, while
 * floating-point text is scanned by hand and then converted by std::from_chars. Failure is
 * reported as nullopt, and no state is kept between calls.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace eng {
namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// Takes a leading '+' or '-'; true for '-'.
bool TakeSign(std::string_view& s) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
  const bool minus = s[0] == '-';
  s.remove_prefix(1);
  return minus;
}

// Digits only, at most `limit`.
std::optional<uint64_t> Magnitude(std::string_view s, uint64_t limit) {
  // Text that was blank or only a sign arrives here empty and is no number.
  if (s.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    const auto digit = static_cast<uint64_t>(c - '0');
    // Tests before multiplying, so value never passes limit and cannot wrap. With limit
    // 2147483647, "2147483648" reaches 214748364 and then fails because its last digit 8 is above
    // 7.
    if (value > limit / 10 || (value == limit / 10 && digit > limit % 10)) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  std::string_view s = Trim(text);
  const bool minus = TakeSign(s);
  // Up to digits10 digits always fit: no range checks (the common, short case).
  if (!s.empty() && s.size() <= static_cast<size_t>(std::numeric_limits<T>::digits10)) {
    uint64_t value = 0;
    for (const char c : s) {
      if (!IsDigit(c)) return std::nullopt;
      value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    // For "-5", 0 - 5 wraps to 2^64 - 5, which the cast turns into -5.
    return minus ? static_cast<T>(0 - value) : static_cast<T>(value);
  }
  const auto max = static_cast<uint64_t>(std::numeric_limits<T>::max());
  // The negative side reaches one further: for int32_t, 2147483648 passes only after a '-'.
  const auto magnitude = Magnitude(s, minus ? max + 1 : max);
  if (!magnitude) return std::nullopt;
  // Negate in unsigned arithmetic: the minimum has no positive counterpart.
  return minus ? static_cast<T>(0 - *magnitude) : static_cast<T>(*magnitude);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
  std::string_view s = Trim(text);
  const bool minus = TakeSign(s);
  // The sign is already gone, so "-nan" reads as NaN too.
  if (EqualsIgnoreCase(s, "nan")) return std::numeric_limits<T>::quiet_NaN();
  if (EqualsIgnoreCase(s, "infinity"))
    return minus ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();

  // Check the whole grammar first; std::from_chars alone would accept "inf", "nan(...)" and stop early.
  std::size_t i = 0;
  int digits = 0;
  long magnitude = 0;  // power of ten of the leading digit, roughly, to tell overflow from underflow
  bool nonzero = false;
  bool point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '.' && !point) {
      point = true;
    } else if (IsDigit(c)) {
      ++digits;
      // Set before the two tests below, so the leading digit counts itself while zeros in front of
      // it do not: "0012.5" gives 2, "0.001" gives -2.
      if (c != '0') nonzero = true;
      if (!point && nonzero) ++magnitude;
      if (point && !nonzero) --magnitude;
    } else {
      break;
    }
  }
  // Rejects "." and also "+-5": the second sign ends the scan at once, before std::from_chars
  // could accept the '-'.
  if (digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool exponent_minus = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_minus = s[j++] == '-';
    if (j >= s.size() || !IsDigit(s[j])) return std::nullopt;
    long exponent = 0;
    // The cap keeps the next step, at most 1000000009, inside a 32-bit long however many digits
    // follow.
    for (; j < s.size() && IsDigit(s[j]); ++j) exponent = std::min(exponent * 10 + (s[j] - '0'), 100000000L);
    magnitude += exponent_minus ? -exponent : exponent;
    i = j;
  }
  if (i != s.size()) return std::nullopt;

  T value = 0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // std::from_chars leaves value unchanged here, so magnitude decides: "1e400" gives 401 and
    // infinity, "1e-400" gives -399 and zero.
    value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
  } else if (result.ec != std::errc() || result.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  return minus ? -value : value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) { return ParseSigned<int32_t>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseSigned<int64_t>(text); }

std::optional<uint64_t> ParseUInt64(std::string_view text) {
  std::string_view s = Trim(text);
  const bool minus = TakeSign(s);
  // With a '-' the limit is 0, which lets nothing but zeros through.
  const auto magnitude = Magnitude(s, minus ? 0 : std::numeric_limits<uint64_t>::max());
  return magnitude;
}

std::optional<double> ParseDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseFloating<float>(text); }

}  // namespace eng

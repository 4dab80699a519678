/*
 * Splits a number into a sign, its decimal digits and a scale, which is the position of the
 * decimal point counted from the first digit: 123.45 is "12345" with scale 3, and 0.05 is "5" with
 * scale -1. Numbers built here pass through Trim, so their digits neither start nor end with a
 * zero, and zero is an empty string with scale 0. Floating-point input must be finite, since
 * std::to_chars writes infinities and NaN as words.
 */
#include "engine/text/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace eng::text_internal {
namespace {

void Trim(DecimalDigits& number) {
  std::string& d = number.digits;
  std::size_t first = d.find_first_not_of('0');
  if (first == std::string::npos) {
    d.clear();
    number.scale = 0;
    return;
  }
  d.erase(0, first);
  // Each leading zero dropped moves the point one place: "00120" with scale 4 becomes "12" with
  // scale 2, still 12. Trailing zeros leave the scale alone.
  number.scale -= static_cast<int>(first);
  d.erase(d.find_last_not_of('0') + 1);
}

// Reads what std::to_chars writes in scientific form: "d[.ddd]e(+|-)xx", with no sign.
DecimalDigits FromScientific(const char* first, const char* last, bool negative) {
  DecimalDigits number;
  number.negative = negative;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p)
    if (*p != '.') number.digits.push_back(*p);
  int exponent = 0;
  if (p != last) {
    ++p;
    // The sign is read by hand because std::from_chars does not accept a '+'.
    const bool minus = *p == '-';
    ++p;
    std::from_chars(p, last, exponent);
    if (minus) exponent = -exponent;
  }
  // Scientific form has one digit before the point, so 1.5e+02 gets scale 3, which is 150.
  number.scale = exponent + 1;
  Trim(number);
  return number;
}

template <class T, class... Rest>
DecimalDigits ScientificDigits(T value, Rest... precision) {
  char buf[64];
  // The sign bit is read instead of comparing with zero, so -0.0 stays negative.
  const bool negative = std::signbit(value);
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, precision...);
  return FromScientific(buf, result.ptr, negative);
}

}  // namespace

DecimalDigits DigitsOfInteger(uint64_t magnitude, bool negative) {
  DecimalDigits number;
  number.negative = negative && magnitude != 0;
  char buf[24];
  const auto result = std::to_chars(buf, buf + sizeof buf, magnitude);
  number.digits.assign(buf, result.ptr);
  number.scale = static_cast<int>(number.digits.size());
  Trim(number);
  return number;
}

DecimalDigits ShortestDigits(double value) { return ScientificDigits(value); }
DecimalDigits ShortestDigits(float value) { return ScientificDigits(value); }
// The precision counts digits after the point, one fewer than the significant ones, so count must
// be at least 1.
DecimalDigits SignificantDigits(double value, int count) { return ScientificDigits(value, count - 1); }
DecimalDigits SignificantDigits(float value, int count) { return ScientificDigits(value, count - 1); }

DecimalDigits ExactDigits(double value) {
  // A finite double is m * 2^e; with e < 0 it has exactly -e decimals once m is odd, so asking for
  // that many fixed decimals makes std::to_chars exact.
  int binary_exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &binary_exponent);
  // The fraction is zero or in [0.5, 1), so scaling it by 2^53 gives a whole number that holds
  // every bit of the value.
  auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  binary_exponent -= 53;
  while (mantissa != 0 && (mantissa & 1) == 0) {
    mantissa >>= 1;
    ++binary_exponent;
  }
  // For example, 0.375 is 3 * 2^-3 and gets three decimals.
  const int decimals = mantissa == 0 || binary_exponent >= 0 ? 0 : -binary_exponent;
  // 309 integer digits at most, 1074 decimals at most.
  char buf[1400];
  const auto result =
      std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed, decimals);
  DecimalDigits number;
  number.negative = std::signbit(value);
  for (const char* p = buf; p != result.ptr; ++p) {
    if (*p == '.')
      number.scale = static_cast<int>(number.digits.size());
    else
      number.digits.push_back(*p);
  }
  if (decimals == 0) number.scale = static_cast<int>(number.digits.size());
  Trim(number);
  return number;
}

void RoundDigits(DecimalDigits& number, int keep) {
  std::string& d = number.digits;
  if (keep >= static_cast<int>(d.size())) return;
  if (keep < 0) {
    d.clear();
    number.scale = 0;
    return;
  }
  // The first dropped digit alone decides, and a tie goes away from zero.
  const bool up = d[keep] >= '5';
  d.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d[i] == '9') --i;
    // All kept digits were nines, or none were kept: 9.99 cut to two digits becomes "1" with scale
    // 2, which is 10.
    if (i < 0) {
      d = "1";
      ++number.scale;
    } else {
      // The nines passed over would become zeros, so they are cut: "1299" cut to three digits
      // gives "13" with its scale unchanged.
      ++d[i];
      d.resize(i + 1);
    }
  }
  Trim(number);
}

}  // namespace eng::text_internal

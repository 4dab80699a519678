#pragma once
// Internal to engine/text: a number as a string of decimal digits, the common ground of every number text.
#include <cstdint>
#include <string>

namespace eng::text_internal {

// value = 0.d1 d2 d3 ... x 10^scale. Digits carry no leading or trailing zeros and are empty for zero.
// The sign is kept apart so that -0 survives.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int scale = 0;

  bool IsZero() const { return digits.empty(); }
};

DecimalDigits DigitsOfInteger(uint64_t magnitude, bool negative);
// Shortest digits that read back to the same value (as float for the float overload). Finite values only.
DecimalDigits ShortestDigits(double value);
DecimalDigits ShortestDigits(float value);
// The value correctly rounded to `count` significant digits (1..17). Finite values only.
DecimalDigits SignificantDigits(double value, int count);
DecimalDigits SignificantDigits(float value, int count);
// Every digit of the binary value, so that later rounding sees exact ties. Finite values only.
DecimalDigits ExactDigits(double value);

// Keeps the first `keep` digits (may be negative or past the end) and rounds half away from zero on the
// first dropped digit. Exact for exact digits; for already-shortened digits it is a second rounding, on
// purpose, since custom formats round that way.
void RoundDigits(DecimalDigits& number, int keep);

}  // namespace eng::text_internal

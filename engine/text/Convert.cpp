/*
 * Turns floating-point values into integers and rounds them to a number of decimals. Each integer
 * conversion deals with NaN, the infinities and values out of range before its cast, because C++
 * leaves the cast of such a value undefined. The decimal rounding functions share one scaling
 * helper and differ in the tie rule and the limits they hand to it.
 */
#include "engine/text/Convert.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Rounds to an integral value, ties to even, without depending on the floating-point environment.
template <class T>
T RoundEven(T x) {
  const T rounded = std::round(x);  // ties away from zero
  // Half of a tie is never a tie itself, so rounding the half and doubling it lands on the even
  // neighbour: 2.5 gives 1.25, 1, then 2, and 3.5 gives 1.75, 2, then 4.
  if (std::fabs(x - std::trunc(x)) == T(0.5)) return T(2) * std::round(x / T(2));
  return rounded;
}

template <class T>
T Power10(int digits) {
  T p = 1;
  for (int i = 0; i < digits; ++i) p *= 10;  // exact up to 1e15 in double, 1e6 in float
  return p;
}

template <class T, class RoundFn>
T RoundScaled(T value, int digits, int max_digits, T limit, RoundFn round) {
  digits = std::clamp(digits, 0, max_digits);
  // From these limits on the type holds only whole numbers (2^53 is about 9.0e15 and 2^24 is
  // 16777216), so there are no decimals to round.
  if (!(std::fabs(value) < limit)) return value;  // also NaN
  const T power = Power10<T>(digits);
  return round(value * power) / power;
}

}  // namespace

int32_t ToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) return std::numeric_limits<int32_t>::min();
  const double t = std::trunc(value);
  // The comparison follows the truncation, so 2147483647.9 has become 2147483647 and still
  // converts exactly.
  if (t >= 2147483648.0) return std::numeric_limits<int32_t>::max();
  if (t < -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(t);
}
int32_t ToInt32(float value) { return ToInt32(static_cast<double>(value)); }

int64_t ToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) return std::numeric_limits<int64_t>::min();
  const double t = std::trunc(value);
  // This is 2^63. INT64_MAX has no exact double and would round up to the same value, hence >= and
  // not >.
  if (t >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
  if (t < -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(t);
}
int64_t ToInt64(float value) { return ToInt64(static_cast<double>(value)); }

uint64_t ToUInt64(double value) {
  if (std::isnan(value) || std::isinf(value)) return 0;
  const double t = std::trunc(value);
  if (t >= 18446744073709551616.0) return std::numeric_limits<uint64_t>::max();
  if (t <= 0) return 0;
  return static_cast<uint64_t>(t);
}
uint64_t ToUInt64(float value) { return ToUInt64(static_cast<double>(value)); }

double RoundHalfEven(double value, int digits) {
  return RoundScaled(value, digits, 15, 1e16, RoundEven<double>);
}
float RoundHalfEven(float value, int digits) { return RoundScaled(value, digits, 6, 1e8f, RoundEven<float>); }
double RoundHalfAwayFromZero(double value, int digits) {
  return RoundScaled(value, digits, 15, 1e16, [](double x) { return std::round(x); });
}
float RoundHalfAwayFromZero(float value, int digits) {
  return RoundScaled(value, digits, 6, 1e8f, [](float x) { return std::round(x); });
}

int FloorToInt(float value) { return ToInt32(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return ToInt32(std::ceil(static_cast<double>(value))); }
int RoundToInt(float value) { return ToInt32(RoundEven(static_cast<double>(value))); }

int32_t WrapAdd(int32_t a, int32_t b) {
  // Unsigned arithmetic wraps modulo 2^32, where signed overflow would be undefined: INT32_MAX
  // plus 1 comes back as INT32_MIN.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

}  // namespace eng

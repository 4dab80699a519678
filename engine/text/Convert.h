#pragma once
// Conversions and rounding as pure functions, with fixed results for every edge case (saved values
// depend on them). No undefined behaviour for any input.
#include <cstdint>

namespace eng {

// Truncates toward zero. Finite values past a bound give that bound, NaN gives 0, and both infinities
// give INT32_MIN; saved values depend on it.
int32_t ToInt32(double value);
int32_t ToInt32(float value);
// The same rules: finite values saturate, NaN gives 0, both infinities give INT64_MIN.
int64_t ToInt64(double value);
int64_t ToInt64(float value);
// Finite values saturate (negatives give 0), NaN gives 0, both infinities give 0.
uint64_t ToUInt64(double value);
uint64_t ToUInt64(float value);

// Rounds to `digits` decimals (clamped to 0..15 for double, 0..6 for float) by scaling with 10^digits,
// rounding the scaled value and scaling back, in the argument's own precision. So 1.005 rounds to 1.0
// with 2 digits: 1.005 is 1.00499999999999989..., and 1.005 * 100 is 100.49999999999999. Values of
// 1e16 and more (1e8 for float) come back unchanged, as do NaN and the infinities.
double RoundHalfEven(double value, int digits = 0);
float RoundHalfEven(float value, int digits = 0);
double RoundHalfAwayFromZero(double value, int digits = 0);
float RoundHalfAwayFromZero(float value, int digits = 0);

// To the integer below, above, or nearest (ties to even), then through ToInt32's rules.
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);

// Two's complement 32-bit arithmetic that wraps instead of overflowing.
int32_t WrapAdd(int32_t a, int32_t b);
int32_t WrapSub(int32_t a, int32_t b);
int32_t WrapMul(int32_t a, int32_t b);

}  // namespace eng

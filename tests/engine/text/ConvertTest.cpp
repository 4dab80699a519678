/*
 * Pins how floating-point values become integers or rounded values, and how 32-bit arithmetic
 * wraps, where a plain C++ cast or signed overflow would be undefined. Tests run tables of input
 * and expected result, with single checks for edge values and float arguments. They share only the
 * limit constants below, so their order does not matter. The results differ by kind of input: too
 * large a finite value clamps, NaN gives 0, and infinities have a rule of their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/Convert.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr float kNaNf = std::numeric_limits<float>::quiet_NaN();
constexpr float kInff = std::numeric_limits<float>::infinity();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
}  // namespace

// Infinity does not clamp as a large finite value does: 3e9 gives kMax32, but both infinities give
// kMin32.
TEST(TextConvertTest, ToInt32TruncatesAndSaturates) {
  const struct {
    double value;
    int32_t want;
  } kCases[] = {
      {1.9, 1},      {-1.9, -1},     {-0.5, 0}, {2147483647.9, kMax32}, {-2147483648.9, kMin32},
      {3e9, kMax32}, {-3e9, kMin32}, {kNaN, 0}, {kInf, kMin32},         {-kInf, kMin32},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value);
    EXPECT_EQ(eng::ToInt32(c.value), c.want);
    // Casting a finite double beyond float's range (about 3.4e38) is undefined, so a row added
    // with such a value skips the float check.
    if (!std::isfinite(c.value) || std::fabs(c.value) < 3e38) {
      // Compared with the double overload on the same float, not with c.want, because narrowing
      // may change the value: 2147483647.9 becomes 2147483648.0f.
      EXPECT_EQ(eng::ToInt32(static_cast<float>(c.value)),
                eng::ToInt32(static_cast<double>(static_cast<float>(c.value))));
    }
  }
  EXPECT_EQ(eng::ToInt32(2147483520.0f), 2147483520);  // the largest float below 2^31
  EXPECT_EQ(eng::ToInt32(2147483648.0f), kMax32);
  EXPECT_EQ(eng::ToInt32(kNaNf), 0);
  EXPECT_EQ(eng::ToInt32(-kInff), kMin32);
}

// 9223372036854774784 is 2^63 - 1024, the largest double below 2^63, so it must convert exactly
// instead of clamping.
TEST(TextConvertTest, ToInt64AndToUInt64) {
  const struct {
    double value;
    int64_t want;
  } kSigned[] = {
      {-2.7, -2},       {9223372036854774784.0, 9223372036854774784},
      {9.3e18, kMax64}, {-9.3e18, kMin64},
      {kNaN, 0},        {kInf, kMin64},
      {-kInf, kMin64},
  };
  for (const auto& c : kSigned) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value);
    EXPECT_EQ(eng::ToInt64(c.value), c.want);
  }
  // 1.8e19 is above kMax64 but below 2^64, so it must not pass through a signed conversion.
  // Negative values give 0, and so do both infinities.
  const struct {
    double value;
    uint64_t want;
  } kUnsigned[] = {
      {-1.5, 0},
      {0.9, 0},
      {1.8e19, 18000000000000000000u},
      {2e19, std::numeric_limits<uint64_t>::max()},
      {kNaN, 0},
      {kInf, 0},
      {-kInf, 0},
  };
  for (const auto& c : kUnsigned) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value);
    EXPECT_EQ(eng::ToUInt64(c.value), c.want);
  }
  EXPECT_EQ(eng::ToInt64(kInff), kMin64);
  EXPECT_EQ(eng::ToUInt64(3.5f), 3u);
}

TEST(TextConvertTest, Rounding) {
  const struct {
    double value;
    int digits;
    double even;
    double away;
  } kCases[] = {
      {0.5, 0, 0.0, 1.0},
      {1.5, 0, 2.0, 2.0},
      {2.5, 0, 2.0, 3.0},
      {-2.5, 0, -2.0, -3.0},
      {-0.4, 0, -0.0, -0.0},
      {1.005, 2, 1.0, 1.0},    // 1.005 * 100 is 100.49999999999999
      {2.675, 2, 2.68, 2.68},  // the product rounds to 267.5 exactly, unlike "F2" which gives "2.67"
      {0.125, 2, 0.12, 0.13},  // an exact tie
      {0.375, 2, 0.38, 0.38},
      {1.23456, 20, 1.23456, 1.23456},  // digits past 15 are taken as 15
      {12345678901234567.0, 2, 12345678901234567.0, 12345678901234567.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value << " digits=" << c.digits);
    EXPECT_EQ(eng::RoundHalfEven(c.value, c.digits), c.even);
    EXPECT_EQ(eng::RoundHalfAwayFromZero(c.value, c.digits), c.away);
  }
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(eng::RoundHalfAwayFromZero(kNaN, 2)));
  EXPECT_EQ(eng::RoundHalfEven(-kInf, 3), -kInf);
  EXPECT_EQ(eng::RoundHalfAwayFromZero(2.5f), 3.0f);
  EXPECT_EQ(eng::RoundHalfEven(0.125f, 2), 0.12f);
  EXPECT_EQ(eng::RoundHalfAwayFromZero(0.125f, 2), 0.13f);
}

// Floor goes down, not toward zero (-2.5 gives -3), and RoundToInt takes ties to the even
// neighbour: 2.5 gives 2.
TEST(TextConvertTest, FloatToInt) {
  const struct {
    float value;
    int floor;
    int ceil;
    int round;
  } kCases[] = {
      {1.5f, 1, 2, 2},
      {2.5f, 2, 3, 2},
      {-2.5f, -3, -2, -2},
      {-0.5f, -1, 0, 0},
      {0.5f, 0, 1, 0},
      {3.7f, 3, 4, 4},
      {3e9f, kMax32, kMax32, kMax32},
      {-3e9f, kMin32, kMin32, kMin32},
      {kNaNf, 0, 0, 0},
      {kInff, kMin32, kMin32, kMin32},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "value=" << c.value);
    EXPECT_EQ(eng::FloorToInt(c.value), c.floor);
    EXPECT_EQ(eng::CeilToInt(c.value), c.ceil);
    EXPECT_EQ(eng::RoundToInt(c.value), c.round);
  }
}

TEST(TextConvertTest, WrappingArithmetic) {
  EXPECT_EQ(eng::WrapAdd(kMax32, 1), kMin32);
  EXPECT_EQ(eng::WrapAdd(kMin32, -1), kMax32);
  EXPECT_EQ(eng::WrapAdd(-3, 5), 2);
  EXPECT_EQ(eng::WrapSub(kMin32, 1), kMax32);
  EXPECT_EQ(eng::WrapSub(0, kMin32), kMin32);
  EXPECT_EQ(eng::WrapMul(65536, 65536), 0);
  // 46341 squared is 2147488281; less 2^32 that is -2147479015.
  EXPECT_EQ(eng::WrapMul(46341, 46341), -2147479015);
  // The true product, 2^31, is one past kMax32 and wraps back to kMin32.
  EXPECT_EQ(eng::WrapMul(-1, kMin32), kMin32);
  EXPECT_EQ(eng::WrapMul(-7, 6), -42);
}

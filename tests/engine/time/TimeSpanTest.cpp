/*
 * Pins down how TimeSpan, a signed 64-bit count of 100 ns ticks, is built, split, formatted and
 * combined. Most tests are tables whose rows state the expected ticks, components or text, and a
 * loop runs the same checks on each row under a trace that names it. Rows cluster around zero,
 * negative spans and both ends of the int64_t range, where rounding and overflow show first. The
 * overflow test also counts log records, because a saturated result is meant to come with exactly
 * one error.
 */
#include "engine/time/TimeSpan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace {

using eng::TimeSpan;

// Equals 10'000'000 ticks, as the 1.5 s row of 15'000'000 shows. It is int64_t, so products such
// as 64'000'000'000 * kSecond are computed in 64 bits without overflow.
constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;

// Each component is what remains after the larger units are taken out, and it carries the sign of
// the whole span. So -90 s is -1 minute and -30 seconds, not -2 minutes and +30 seconds, and a
// single negative tick gives zero everywhere. The INT64_MIN row matters because its magnitude does
// not fit in int64_t: code that negates first and splits afterwards would overflow there.
TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
  const struct {
    int64_t ticks;
    int days, hours, minutes, seconds, milliseconds;
  } kCases[] = {
      {TimeSpan(1, 2, 3, 4).Ticks(), 1, 2, 3, 4, 0},
      {90 * kSecond, 0, 0, 1, 30, 0},
      {-90 * kSecond, 0, 0, -1, -30, 0},
      {15 * kSecond / 10, 0, 0, 0, 1, 500},
      {-1, 0, 0, 0, 0, 0},
      {-TimeSpan(3, 23, 59, 59, 999).Ticks(), -3, -23, -59, -59, -999},
      {64'000'000'000 * kSecond, 740'740, 17, 46, 40, 0},  // ~6.4e10 s, twice the calendar
      {-64'000'000'000 * kSecond, -740'740, -17, -46, -40, 0},
      {eng::DateTime::kMaxTicks, 3'652'058, 23, 59, 59, 999},
      {INT64_MAX, 10'675'199, 2, 48, 5, 477},
      {INT64_MIN, -10'675'199, -2, -48, -5, -477},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ticks=" << c.ticks);
    const TimeSpan span(c.ticks);
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_EQ(span.Hours(), c.hours);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(span.Seconds(), c.seconds);
    EXPECT_EQ(span.Milliseconds(), c.milliseconds);
  }
}

// A total expresses the whole span in one unit, fraction included, whereas a component holds only
// its own share: 90 s is 1.5 total minutes, but its Minutes() is 1. EXPECT_DOUBLE_EQ allows 4
// ULPs, which the largest rows need, since kMaxTicks is far above 2^53 and cannot be held exactly
// in a double.
TEST(TimeSpanTest, TotalsDivideTicksByTheUnit) {
  const struct {
    int64_t ticks;
    double days, hours, minutes, seconds, milliseconds;
  } kCases[] = {
      {90 * kSecond, 90.0 / 86400, 0.025, 1.5, 90, 90'000},
      {-90 * kSecond, -90.0 / 86400, -0.025, -1.5, -90, -90'000},
      {1, 1e-7 / 86400, 1e-7 / 3600, 1e-7 / 60, 1e-7, 1e-4},
      {64'000'000'000 * kSecond, 6.4e10 / 86400, 6.4e10 / 3600, 6.4e10 / 60, 6.4e10, 6.4e13},
      {eng::DateTime::kMaxTicks, 3652058.99999999999884, 87649415.9999999999722, 5258964959.99999999833,
       315537897599.9999999, 315537897599999.9999},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ticks=" << c.ticks);
    const TimeSpan span(c.ticks);
    EXPECT_DOUBLE_EQ(span.TotalDays(), c.days);
    EXPECT_DOUBLE_EQ(span.TotalHours(), c.hours);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), c.minutes);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.seconds);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), c.milliseconds);
  }
  // Equality can be demanded here because 6.4e17 ticks, although above 2^53, is 2^22 * 5^16 and so
  // still has an exact double.
  EXPECT_EQ(TimeSpan::FromSeconds(6.4e10).TotalSeconds(), 6.4e10);  // exact, no lossy step in between
}

// Rounding is to the nearest tick in both directions: 0.4e-7 s is 0.4 of a tick and becomes 0,
// while 0.57 s must give 5'700'000 rather than the 5'699'999 that truncation would leave.
TEST(TimeSpanTest, FromUnitsRoundToTheNearestTick) {
  const struct {
    const char* name;
    TimeSpan got;
    int64_t want_ticks;
  } kCases[] = {
      {"FromDays(1)", TimeSpan::FromDays(1), TimeSpan::kTicksPerDay},
      {"FromDays(-0.5)", TimeSpan::FromDays(-0.5), -12 * TimeSpan::kTicksPerHour},
      {"FromHours(1.5)", TimeSpan::FromHours(1.5), 90 * TimeSpan::kTicksPerMinute},
      {"FromMinutes(0.5)", TimeSpan::FromMinutes(0.5), 30 * kSecond},
      {"FromSeconds(1.5)", TimeSpan::FromSeconds(1.5), 15'000'000},
      {"FromSeconds(0.57)", TimeSpan::FromSeconds(0.57), 5'700'000},  // 0.57 * 1e7 is 5699999.99...
      {"FromSeconds(-0.57)", TimeSpan::FromSeconds(-0.57), -5'700'000},
      {"FromSeconds(1e-7)", TimeSpan::FromSeconds(1e-7), 1},
      {"FromSeconds(0.4e-7)", TimeSpan::FromSeconds(0.4e-7), 0},
      {"FromSeconds(6.4e10)", TimeSpan::FromSeconds(6.4e10), 64'000'000'000 * kSecond},
      {"FromMilliseconds(0.57)", TimeSpan::FromMilliseconds(0.57), 5'700},
      {"FromMilliseconds(0.0001)", TimeSpan::FromMilliseconds(0.0001), 1},  // not rounded to whole ms
  };
  eng::LogCapture capture;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.got.Ticks(), c.want_ticks);
  }
  EXPECT_TRUE(capture.Records().empty());
}

// The number of arguments selects their meaning: three are hours, minutes and seconds, four put
// days in front, and five add milliseconds at the end. Parts are summed as signed amounts with no
// range check on each one, so -1500 milliseconds or 24 hours are valid.
TEST(TimeSpanTest, ConstructsFromParts) {
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).Ticks(), ((24 + 2) * 3600 + 3 * 60 + 4) * kSecond);
  EXPECT_EQ(TimeSpan(2, 3, 4), TimeSpan(0, 2, 3, 4));
  EXPECT_EQ(TimeSpan(0, 0, 0, 0, -1500), TimeSpan::FromSeconds(-1.5));
  EXPECT_EQ(TimeSpan(0, 1, -30, 0), TimeSpan::FromMinutes(30));  // mixed signs add up
  EXPECT_EQ(TimeSpan(-1, 24, 0, 0), TimeSpan::Zero());
}

// The shape is [-][d.]hh:mm:ss[.fffffff]. Days appear only when nonzero, and the fraction is
// either absent or all seven digits, so 1.5 s ends in .5000000. One leading minus covers the whole
// span. MinValue ends in 8 where MaxValue ends in 7, which a formatter that clamps or negates the
// tick count in int64_t would get wrong.
TEST(TimeSpanTest, WritesTheConstantFormat) {
  const struct {
    TimeSpan span;
    std::string_view want;
  } kCases[] = {
      {TimeSpan::Zero(), "00:00:00"},
      {TimeSpan(1, 2, 3, 4), "1.02:03:04"},
      {TimeSpan::FromSeconds(90), "00:01:30"},
      {TimeSpan::FromSeconds(-90), "-00:01:30"},
      {TimeSpan::FromSeconds(1.5), "00:00:01.5000000"},
      {TimeSpan(1), "00:00:00.0000001"},
      {TimeSpan(-1), "-00:00:00.0000001"},
      {TimeSpan(-1, -2, -3, -4, -5), "-1.02:03:04.0050000"},
      {TimeSpan(23, 59, 59), "23:59:59"},
      {TimeSpan(24, 0, 0), "1.00:00:00"},
      {TimeSpan::FromSeconds(6.4e10), "740740.17:46:40"},
      {TimeSpan(eng::DateTime::kMaxTicks), "3652058.23:59:59.9999999"},
      {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
      {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ticks=" << c.span.Ticks());
    EXPECT_EQ(c.span.ToString(), c.want);
  }
}

TEST(TimeSpanTest, ArithmeticAndComparisons) {
  const TimeSpan a = TimeSpan::FromSeconds(90);
  const TimeSpan b = TimeSpan::FromSeconds(30);
  EXPECT_EQ(a + b, TimeSpan::FromMinutes(2));
  EXPECT_EQ(b - a, TimeSpan::FromMinutes(-1));
  EXPECT_EQ(-a, TimeSpan::FromSeconds(-90));
  // Duration() is the absolute value, so the sign introduced by the negation disappears again.
  EXPECT_EQ((-a).Duration(), a);
  EXPECT_EQ(a.Negate().Negate(), a);
  TimeSpan c = a;
  c += b;
  c -= a;
  EXPECT_EQ(c, b);
  EXPECT_LT(b, a);
  EXPECT_GT(a, -a);
  EXPECT_LE(TimeSpan::MinValue(), TimeSpan::Zero());
  EXPECT_GE(TimeSpan::MaxValue(), a);
  EXPECT_NE(a, b);
}

// Results outside the range stick to the nearer limit instead of wrapping, and NaN, which has no
// nearer limit, becomes zero. INT32_MAX days saturates as well, because the range ends at about
// 10.7 million days.
TEST(TimeSpanTest, OverflowSaturatesWithAnError) {
  const struct {
    const char* name;
    // Held as a function, not a finished value, so that the operation runs inside the loop while
    // that row's capture is listening. A TimeSpan stored here would have logged its error while
    // the table was being built.
    TimeSpan (*op)();
    TimeSpan want;
  } kCases[] = {
      {"Max + 1", [] { return TimeSpan::MaxValue() + TimeSpan(1); }, TimeSpan::MaxValue()},
      {"Min - 1", [] { return TimeSpan::MinValue() - TimeSpan(1); }, TimeSpan::MinValue()},
      {"Max - Min", [] { return TimeSpan::MaxValue() - TimeSpan::MinValue(); }, TimeSpan::MaxValue()},
      {"-Min", [] { return -TimeSpan::MinValue(); }, TimeSpan::MaxValue()},
      {"Min.Duration()", [] { return TimeSpan::MinValue().Duration(); }, TimeSpan::MaxValue()},
      {"FromDays(1e300)", [] { return TimeSpan::FromDays(1e300); }, TimeSpan::MaxValue()},
      {"FromSeconds(-inf)", [] { return TimeSpan::FromSeconds(-HUGE_VAL); }, TimeSpan::MinValue()},
      {"FromMilliseconds(2^63 ticks)",
       [] { return TimeSpan::FromMilliseconds(9223372036854775808.0 / 10'000); }, TimeSpan::MaxValue()},
      {"FromHours(NaN)", [] { return TimeSpan::FromHours(std::nan("")); }, TimeSpan::Zero()},
      {"INT_MAX days", [] { return TimeSpan(INT32_MAX, 0, 0, 0); }, TimeSpan::MaxValue()},
      {"INT_MIN days", [] { return TimeSpan(INT32_MIN, 0, 0, 0); }, TimeSpan::MinValue()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row keeps the count at one; a shared one would add up the errors of
    // earlier rows.
    eng::LogCapture capture;
    EXPECT_EQ(c.op(), c.want);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 1u);
  }
  // These results land on or just inside the limits and must stay silent. The negative side
  // reaches one tick further: -2^63 ticks is exactly MinValue, while +2^63 in the table above is
  // one past MaxValue and saturates.
  eng::LogCapture capture;
  EXPECT_EQ(TimeSpan::MinValue() + TimeSpan::MaxValue(), TimeSpan(-1));
  EXPECT_EQ(-TimeSpan::MaxValue(), TimeSpan(INT64_MIN + 1));
  EXPECT_EQ(TimeSpan::FromMilliseconds(-9223372036854775808.0 / 10'000), TimeSpan::MinValue());
  EXPECT_TRUE(capture.Records().empty());
}

}  // namespace

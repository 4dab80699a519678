/*
 * Checks a calendar instant stored as a count of ticks from 0001-01-01: its fields, construction,
 * arithmetic, text output and exact parsing. Input that is out of range is handled in two ways.
 * FromParts and ParseExact return an empty optional, while the constructor and the arithmetic
 * clamp to a valid instant and log an error. Saturation errors are logged once per cause until
 * ResetDateRangeReports, so tests that count them reset first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/time/DateRangeReports.h"
#include "engine/time/DateTime.h"

namespace {

using eng::DateTime;
using eng::TimeSpan;

// One millisecond is 10,000 ticks, so an instant can carry a part finer than Millisecond() shows.
constexpr int64_t kMs = TimeSpan::kTicksPerMillisecond;

// Tick 0 is the first instant of year 1, and the row for kMaxTicks is the last of year 9999. Leap
// handling shows in the day of the year: 31 December is day 366 in 2024 and 2000, and 1 March 1900
// is day 60, where a leap year would give 61.
TEST(DateTimeFieldsTest, SplitsKnownInstants) {
  const struct {
    int64_t ticks;
    int year, month, day, hour, minute, second, millisecond, day_of_year;
  } kCases[] = {
      {0, 1, 1, 1, 0, 0, 0, 0, 1},
      {DateTime::kMaxTicks, 9999, 12, 31, 23, 59, 59, 999, 365},
      {621'355'968'000'000'000, 1970, 1, 1, 0, 0, 0, 0, 1},  // the Unix epoch
      {630'822'816'000'000'000, 2000, 1, 1, 0, 0, 0, 0, 1},
      {DateTime(2024, 2, 29, 12, 34, 56, 789).Ticks(), 2024, 2, 29, 12, 34, 56, 789, 60},
      {DateTime(2024, 12, 31, 23, 59, 59).Ticks(), 2024, 12, 31, 23, 59, 59, 0, 366},
      {DateTime(1900, 3, 1).Ticks(), 1900, 3, 1, 0, 0, 0, 0, 60},  // 1900 is not leap
      {DateTime(2000, 12, 31).Ticks(), 2000, 12, 31, 0, 0, 0, 0, 366},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "ticks=" << c.ticks);
    const DateTime at = DateTime::FromTicks(c.ticks);
    EXPECT_EQ(at.Ticks(), c.ticks);
    EXPECT_EQ(at.Year(), c.year);
    EXPECT_EQ(at.Month(), c.month);
    EXPECT_EQ(at.Day(), c.day);
    EXPECT_EQ(at.Hour(), c.hour);
    EXPECT_EQ(at.Minute(), c.minute);
    EXPECT_EQ(at.Second(), c.second);
    EXPECT_EQ(at.Millisecond(), c.millisecond);
    EXPECT_EQ(at.DayOfYear(), c.day_of_year);
  }
}

TEST(DateTimeFieldsTest, EveryDayOfTheCalendarRoundTrips) {
  // Walks all 3,652,059 days with an independent month/day counter.
  int year = 1, month = 1, day = 1, day_of_year = 1, day_of_week = 1;
  // The step past the last midnight gives kMaxTicks + 1, which is far below the int64_t limit, so
  // the loop ends without overflow.
  for (int64_t ticks = 0; ticks <= DateTime::kMaxTicks; ticks += TimeSpan::kTicksPerDay) {
    const DateTime at = DateTime::FromTicks(ticks);
    // Checks both directions, ticks to fields and fields to ticks. One plain if replaces six
    // expectations per day, and FAIL stops at the first bad day instead of reporting millions.
    if (at.Year() != year || at.Month() != month || at.Day() != day || at.DayOfYear() != day_of_year ||
        at.DayOfWeek() != day_of_week || DateTime(year, month, day).Ticks() != ticks) {
      FAIL() << "mismatch at " << year << "-" << month << "-" << day << ": got " << at;
    }
    // Sunday is 0. The counter starts at 1 because 0001-01-01 is a Monday in this calendar.
    day_of_week = (day_of_week + 1) % 7;
    ++day_of_year;
    // The counter relies on DaysInMonth for its month ends; LeapYearsAndMonthLengths checks that
    // function against fixed values.
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
        day_of_year = 1;
      }
    }
  }
  // The counter rolls over after 9999-12-31, so this value shows that the loop reached the last
  // day and went no further.
  EXPECT_EQ(year, 10000);
}

TEST(DateTimeFieldsTest, DayOfWeekCountsFromSunday) {
  const struct {
    int year, month, day, want;
  } kCases[] = {
      {2024, 3, 10, 0}, {1, 1, 1, 1},     {1970, 1, 1, 4},   {2000, 1, 1, 6},
      {2024, 3, 16, 6}, {2024, 2, 29, 4}, {9999, 12, 31, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    // The last second of the day is used so that a weekday rounded up to the next day would be
    // noticed.
    EXPECT_EQ(DateTime(c.year, c.month, c.day, 23, 59, 59).DayOfWeek(), c.want);
  }
}

TEST(DateTimeFieldsTest, DateAndTimeOfDaySplitTheInstant) {
  const DateTime at(2024, 3, 10, 15, 4, 5, 6);
  EXPECT_EQ(at.Date(), DateTime(2024, 3, 10));
  EXPECT_EQ(at.TimeOfDay(), TimeSpan(0, 15, 4, 5, 6));
  EXPECT_EQ(at.Date() + at.TimeOfDay(), at);
  // MaxValue is one tick short of the next midnight, so Date() has to cut the time off and not
  // round it.
  EXPECT_EQ(DateTime::MaxValue().Date(), DateTime(9999, 12, 31));
}

TEST(DateTimeFieldsTest, MondayWeekStartFromDayOfWeek) {
  const struct {
    DateTime at;
    DateTime week_start;
  } kCases[] = {
      {DateTime(2024, 3, 10, 15, 0, 0), DateTime(2024, 3, 4)},    // Sunday belongs to the week before
      {DateTime(2024, 3, 4, 0, 0, 0), DateTime(2024, 3, 4)},      // Monday itself
      {DateTime(2024, 3, 2, 23, 59, 59), DateTime(2024, 2, 26)},  // across a leap February
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.at);
    // (DayOfWeek + 6) % 7 is the number of days since Monday: Monday 1 gives 0, Sunday 0 gives 6.
    // Saturday 2024-03-02 gives (6 + 6) % 7 = 5, which leads back to 26 February.
    EXPECT_EQ(c.at.Date().AddDays(-((c.at.DayOfWeek() + 6) % 7)), c.week_start);
  }
}

// A century year is leap only when 400 divides it, hence 2000 but not 1900 or 2100.
TEST(DateTimeCalendarTest, LeapYearsAndMonthLengths) {
  const struct {
    int year, month, days;
    bool leap;
  } kCases[] = {
      {1900, 2, 28, false}, {2000, 2, 29, true}, {2023, 2, 28, false},  {2024, 2, 29, true},
      {2100, 2, 28, false}, {2024, 4, 30, true}, {2023, 12, 31, false}, {1, 1, 31, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
    EXPECT_EQ(DateTime::DaysInMonth(c.year, c.month), c.days);
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
  }
  // Created after the table, so the single error counted belongs to the call with month 13, which
  // answers 0.
  eng::LogCapture capture;
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
  EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 1u);
}

// Each row breaks the limits in one field, so a missing check shows up as its own failure. The day
// is judged against its month and year: 29 February is refused for 2023 and for 2100.
TEST(DateTimeConstructionTest, FromPartsRejectsOutOfRangeFields) {
  const struct {
    int year, month, day, hour, minute, second, millisecond;
  } kRejected[] = {
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0},   {2024, 0, 1, 0, 0, 0, 0},
      {2024, 13, 1, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},    {2024, 1, 32, 0, 0, 0, 0},
      {2023, 2, 29, 0, 0, 0, 0}, {2100, 2, 29, 0, 0, 0, 0},   {2024, 4, 31, 0, 0, 0, 0},
      {2024, 1, 1, 24, 0, 0, 0}, {2024, 1, 1, -1, 0, 0, 0},   {2024, 1, 1, 0, 60, 0, 0},
      {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000}, {2024, 1, 1, 0, 0, 0, -1},
  };
  eng::LogCapture capture;
  for (const auto& c : kRejected) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":"
                                    << c.minute << ":" << c.second << "." << c.millisecond);
    EXPECT_FALSE(DateTime::FromParts(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond));
  }
  EXPECT_TRUE(capture.Records().empty());  // rejecting is an answer, not an error

  EXPECT_EQ(DateTime::FromParts(2024, 2, 29), DateTime(2024, 2, 29));
  // The largest instant that can be written in whole milliseconds lies 9,999 ticks before
  // MaxValue, hence kMs - 1.
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 999), DateTime::MaxValue().AddTicks(-(kMs - 1)));
  EXPECT_EQ(DateTime::FromParts(1, 1, 1), DateTime::MinValue());
}

// The day is clamped to the length of the month that results from clamping year and month:
// 12345-06-31 becomes 9999-06-30, and 2024-13-40 becomes 2024-12-31. A call logs one error however
// many fields were wrong; the second row has six.
TEST(DateTimeConstructionTest, ConstructorClampsInvalidFieldsWithAnError) {
  const struct {
    // A function and not a value, so that the construction runs while the capture is listening and
    // not while the table is built.
    DateTime (*make)();
    DateTime want;
  } kCases[] = {
      {[] { return DateTime(2023, 2, 29); }, DateTime(2023, 2, 28)},
      {[] { return DateTime(2024, 13, 40, 25, 61, 61, 1000); }, DateTime(2024, 12, 31, 23, 59, 59, 999)},
      {[] { return DateTime(0, 0, 0, -1, -1, -1, -1); }, DateTime::MinValue()},
      {[] { return DateTime(12345, 6, 31); }, DateTime(9999, 6, 30)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "want " << c.want);
    eng::LogCapture capture;
    EXPECT_EQ(c.make(), c.want);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 1u);
  }
  // A new capture, since those in the loop ended with their iterations. Fields at their upper
  // limits must log nothing.
  eng::LogCapture capture;
  EXPECT_EQ(DateTime(2024, 2, 29, 23, 59, 59, 999).Millisecond(), 999);
  EXPECT_TRUE(capture.Records().empty());
}

// The amount is turned into milliseconds and rounded before it is added. 0.0025 s is 2.5 ms and
// gives 3, where rounding to even would give 2; -2.5 ms gives -3. AddDays(1e-9) is 0.0864 ms and
// gives 0. AddTicks takes whole ticks and is not rounded, so a single tick counts.
TEST(DateTimeArithmeticTest, FractionalAddsRoundToTheNearestMillisecondHalfAwayFromZero) {
  const DateTime base(2024, 3, 10, 12, 0, 0);
  const struct {
    const char* name;
    DateTime got;
    int64_t want_ticks;
  } kCases[] = {
      {"AddSeconds(0.0005)", base.AddSeconds(0.0005), 1 * kMs},
      {"AddSeconds(-0.0005)", base.AddSeconds(-0.0005), -1 * kMs},
      {"AddSeconds(0.0004)", base.AddSeconds(0.0004), 0},
      {"AddSeconds(-0.0004)", base.AddSeconds(-0.0004), 0},
      {"AddSeconds(0.0025)", base.AddSeconds(0.0025), 3 * kMs},  // not to even
      {"AddSeconds(1.5)", base.AddSeconds(1.5), 1500 * kMs},
      {"AddMilliseconds(0.5)", base.AddMilliseconds(0.5), 1 * kMs},
      {"AddMilliseconds(-2.5)", base.AddMilliseconds(-2.5), -3 * kMs},
      {"AddMilliseconds(0.0001)", base.AddMilliseconds(0.0001), 0},  // a tick's worth is lost
      {"AddMinutes(1.5)", base.AddMinutes(1.5), 90'000 * kMs},
      {"AddHours(-0.25)", base.AddHours(-0.25), -900'000 * kMs},
      {"AddDays(1.5)", base.AddDays(1.5), 36 * TimeSpan::kTicksPerHour},
      {"AddDays(1e-9)", base.AddDays(1e-9), 0},
      {"AddTicks(1)", base.AddTicks(1), 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Compares the distance from base and not the instant, so a failure shows the wrong amount
    // directly.
    EXPECT_EQ(c.got.Ticks() - base.Ticks(), c.want_ticks);
  }
}

TEST(DateTimeArithmeticTest, SpansAndDifferences) {
  const DateTime a(2024, 2, 28, 22, 0, 0);
  // With three arguments a TimeSpan starts at hours, with four at days: (4, 0, 0) is four hours,
  // while (29, 0, 0, 0) is 29 days.
  const TimeSpan four_hours(4, 0, 0);
  EXPECT_EQ(a + four_hours, DateTime(2024, 2, 29, 2, 0, 0));
  EXPECT_EQ(a - four_hours, DateTime(2024, 2, 28, 18, 0, 0));
  EXPECT_EQ(a.Add(four_hours), a + four_hours);
  EXPECT_EQ(a.Subtract(four_hours), a - four_hours);
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
  // The year from March 2023 to March 2024 contains 29 February 2024, so it has 366 days.
  EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2024, 3, 1), TimeSpan(-366, 0, 0, 0));
  EXPECT_EQ((DateTime::MaxValue() - DateTime::MinValue()).Ticks(), DateTime::kMaxTicks);
  // The widest difference in either direction is kMaxTicks, about 3.2e18, which fits an int64_t,
  // so subtracting two instants cannot overflow.
  EXPECT_EQ((DateTime::MinValue() - DateTime::MaxValue()).Ticks(), -DateTime::kMaxTicks);

  DateTime b = a;
  b += four_hours;
  b -= TimeSpan(1, 0, 0);
  EXPECT_EQ(b, DateTime(2024, 2, 29, 1, 0, 0));
}

TEST(DateTimeArithmeticTest, ComparisonsFollowTicks) {
  const DateTime early(2024, 3, 10, 12, 0, 0);
  // One tick is the smallest difference there is, and it is too small to show in Millisecond().
  const DateTime late = early.AddTicks(1);
  EXPECT_LT(early, late);
  EXPECT_LE(early, late);
  EXPECT_GT(late, early);
  EXPECT_GE(late, late);
  EXPECT_NE(early, late);
  EXPECT_EQ(early, DateTime(2024, 3, 10, 12, 0, 0));
  EXPECT_EQ(DateTime(), DateTime::MinValue());
}

// Range has to be tested without overflowing on the way: kMaxTicks plus INT64_MAX does not fit an
// int64_t, nor does an infinite number of hours. A fraction can leave the calendar too, as -0.5 ms
// rounds to -1 ms and falls before MinValue.
TEST(DateTimeArithmeticTest, ResultsBeyondTheCalendarSaturateWithAnError) {
  const DateTime max = DateTime::MaxValue();
  const DateTime min = DateTime::MinValue();
  const struct {
    const char* name;
    // Run later through this pointer, so its error falls after the reset and inside the capture.
    // The two FromTicks rows ignore their argument.
    DateTime (*op)(DateTime);
    DateTime from;
    DateTime want;
  } kCases[] = {
      {"max AddTicks(1)", [](DateTime t) { return t.AddTicks(1); }, max, max},
      {"max AddSeconds(1)", [](DateTime t) { return t.AddSeconds(1); }, max, max},
      {"min AddSeconds(-1)", [](DateTime t) { return t.AddSeconds(-1); }, min, min},
      {"min AddMilliseconds(-0.5)", [](DateTime t) { return t.AddMilliseconds(-0.5); }, min, min},
      {"2024 AddDays(1e10)", [](DateTime t) { return t.AddDays(1e10); }, DateTime(2024, 1, 1), max},
      {"2024 AddDays(-4e6)", [](DateTime t) { return t.AddDays(-4e6); }, DateTime(2024, 1, 1), min},
      {"2024 AddHours(inf)", [](DateTime t) { return t.AddHours(HUGE_VAL); }, DateTime(2024, 1, 1), max},
      {"2024 AddMinutes(-inf)", [](DateTime t) { return t.AddMinutes(-HUGE_VAL); }, DateTime(2024, 1, 1),
       min},
      {"min AddTicks(INT64_MIN)", [](DateTime t) { return t.AddTicks(INT64_MIN); }, min, min},
      {"max AddTicks(INT64_MAX)", [](DateTime t) { return t.AddTicks(INT64_MAX); }, max, max},
      {"min Subtract(MinValue span)", [](DateTime t) { return t - TimeSpan::MinValue(); }, min, max},
      {"max Add(MaxValue span)", [](DateTime t) { return t + TimeSpan::MaxValue(); }, max, max},
      {"max Subtract(-1 tick)", [](DateTime t) { return t - TimeSpan(-1); }, max, max},
      {"FromTicks(-1)", [](DateTime) { return DateTime::FromTicks(-1); }, min, min},
      {"FromTicks(max + 1)", [](DateTime) { return DateTime::FromTicks(DateTime::kMaxTicks + 1); }, min, max},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Several rows share a cause, for example AddTicks(1) and AddTicks(INT64_MAX) from the
    // maximum. Without the reset the later row would log nothing and fail the count below.
    eng::ResetDateRangeReports();  // each case as the first of its run
    eng::LogCapture capture;
    EXPECT_EQ(c.op(c.from), c.want);
    EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 1u);
    // The message must name the end that was reached, which is the same as the expected result.
    EXPECT_TRUE(capture.Contains(c.want == max ? "MaxValue" : "MinValue"));
  }
}

// A clock stuck at an end saturates on every tick: a run logs each cause (operation and end) once.
TEST(DateTimeArithmeticTest, EachSaturationCauseIsLoggedOncePerRun) {
  // Tests share one process, so causes reported by an earlier test would otherwise stay silent
  // here.
  eng::ResetDateRangeReports();
  eng::LogCapture capture;
  const DateTime max = DateTime::MaxValue();
  // Makes 1,500 saturations from three causes. AddSeconds counts twice, once for each end, and
  // AddTicks is separate from AddSeconds although both stop at MaxValue.
  for (int i = 0; i < 500; ++i) {
    EXPECT_EQ(max.AddSeconds(1), max);
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(-1e12), DateTime::MinValue());
    EXPECT_EQ(max.AddTicks(1), max);
  }
  EXPECT_THAT(capture.Texts(eng::LogLevel::Error),
              testing::UnorderedElementsAre("DateTime: AddSeconds is out of range, saturated to MaxValue",
                                            "DateTime: AddSeconds is out of range, saturated to MinValue",
                                            "DateTime: AddTicks is out of range, saturated to MaxValue"));
  // A new run (a world made) reports again.
  eng::ResetDateRangeReports();
  EXPECT_EQ(max.AddSeconds(1), max);
  // The same capture is still listening, so this counts one message from the loop and one from
  // after the reset.
  EXPECT_EQ(capture.Count("DateTime: AddSeconds is out of range, saturated to MaxValue"), 2);
}

// The ends themselves are valid instants, and saturation starts one tick beyond them. From
// 23:59:59 on the last day, 999 ms and then 9,999 ticks land exactly on MaxValue.
TEST(DateTimeArithmeticTest, ExactlyReachingTheEndsIsNoError) {
  eng::LogCapture capture;
  EXPECT_EQ(DateTime::MinValue().AddTicks(DateTime::kMaxTicks), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MaxValue().AddTicks(-DateTime::kMaxTicks), DateTime::MinValue());
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).AddMilliseconds(999).AddTicks(9999), DateTime::MaxValue());
  EXPECT_EQ(DateTime(1, 1, 1, 0, 0, 1).AddSeconds(-1), DateTime::MinValue());
  EXPECT_TRUE(capture.Records().empty());
}

// NaN gives no direction to saturate in, so the instant comes back unchanged and each of the two
// calls logs an error. Infinity has a direction and goes to an end instead.
TEST(DateTimeArithmeticTest, NaNIsIgnoredWithAnError) {
  const DateTime at(2024, 3, 10);
  eng::LogCapture capture;
  EXPECT_EQ(at.AddSeconds(std::nan("")), at);
  EXPECT_EQ(at.AddDays(-std::nan("")), at);
  EXPECT_EQ(capture.Texts(eng::LogLevel::Error).size(), 2u);
}

// Case tells tokens apart: MM is the month and mm the minute. Numbers are padded with zeros to the
// token's width, so 7 ms under fff is "007". Other characters, such as T or 년, are copied as they
// stand, and an empty pattern means the default one.
TEST(DateTimeFormatTest, WritesPatterns) {
  const DateTime at(2024, 3, 5, 7, 8, 9, 7);
  const struct {
    std::string_view pattern;
    std::string_view want;
  } kCases[] = {
      {"yyyy-MM-dd-HH-mm-ss", "2024-03-05-07-08-09"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 07:08:09"},
      {"dd/MM/yyyy", "05/03/2024"},
      {"yyyyMMddTHHmmss", "20240305T070809"},
      {"HH:mm:ss.fff", "07:08:09.007"},
      {"yyyy년 MM월 dd일", "2024년 03월 05일"},
      {"yyy M d", "yyy M d"},  // not tokens: literal text
      {"", "2024-03-05 07:08:09"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "pattern=\"" << c.pattern << "\"");
    EXPECT_EQ(at.ToString(c.pattern), c.want);
  }
  EXPECT_EQ(at.ToString(), "2024-03-05 07:08:09");
  EXPECT_EQ(DateTime::MinValue().ToString("yyyy-MM-dd-HH-mm-ss"), "0001-01-01-00-00-00");
  // Ticks below a millisecond are cut off; rounding MaxValue up would leave the calendar.
  EXPECT_EQ(DateTime::MaxValue().ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
}

// A repeated field is accepted when both places agree, as in "2024-03-05 2024"; the test for
// rejected texts has the case where they differ.
TEST(DateTimeParseTest, ReadsWhatItWrites) {
  const struct {
    std::string_view pattern;
    std::string_view text;
    DateTime want;
  } kCases[] = {
      {"yyyy-MM-dd-HH-mm-ss", "2024-03-05-07-08-09", DateTime(2024, 3, 5, 7, 8, 9)},
      {"yyyy-MM-dd HH:mm:ss", "2024-02-29 23:59:59", DateTime(2024, 2, 29, 23, 59, 59)},
      {"yyyy-MM-dd-HH-mm-ss", "0001-01-01-00-00-00", DateTime::MinValue()},
      {"yyyy-MM-dd HH:mm:ss.fff", "9999-12-31 23:59:59.999", DateTime(9999, 12, 31, 23, 59, 59, 999)},
      {"dd/MM/yyyy", "05/03/2024", DateTime(2024, 3, 5)},
      {"yyyy년 MM월 dd일", "2024년 03월 05일", DateTime(2024, 3, 5)},
      {"HH:mm", "07:08", DateTime(1, 1, 1, 7, 8, 0)},  // absent fields from 0001-01-01
      {"yyyy-MM-dd yyyy", "2024-03-05 2024", DateTime(2024, 3, 5)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" as \"" << c.pattern << "\"");
    const auto parsed = DateTime::ParseExact(c.text, c.pattern);
    // An assertion and not an expectation, because the lines below dereference the result.
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, c.want);
    EXPECT_EQ(parsed->ToString(c.pattern), c.text);
  }
}

// The step is 90 days, 29 minutes and 37.123 seconds, which gives about 40,000 instants. It is a
// whole number of milliseconds, so the fff pattern loses nothing and the parsed instant can be
// compared exactly.
TEST(DateTimeParseTest, RoundTripsAcrossTheCalendar) {
  // A step that is not a whole number of days, hours or seconds visits every field value.
  constexpr int64_t kStep = 7'777'777 * TimeSpan::kTicksPerSecond + 123 * kMs;
  for (int64_t ticks = 0; ticks <= DateTime::kMaxTicks; ticks += kStep) {
    const DateTime at = DateTime::FromTicks(ticks);
    const std::string text = at.ToString("yyyy-MM-dd-HH-mm-ss.fff");
    const auto parsed = DateTime::ParseExact(text, "yyyy-MM-dd-HH-mm-ss.fff");
    if (!parsed || *parsed != at) FAIL() << text;
  }
}

// The whole text must be used up, with full field widths, and the fields must form a real date. An
// empty pattern matches nothing here, not even an empty text, although ToString takes it as the
// default pattern.
TEST(DateTimeParseTest, RejectsTextThatDoesNotMatchExactly) {
  const struct {
    std::string_view text;
    std::string_view pattern;
  } kCases[] = {
      {"2024-13-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // month 13
      {"2024-00-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // month 0
      {"2023-02-29-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // not a leap year
      {"2024-04-31-07-08-09", "yyyy-MM-dd-HH-mm-ss"},
      {"2024-03-05-24-00-00", "yyyy-MM-dd-HH-mm-ss"},  // hour 24
      {"2024-03-05-07-60-09", "yyyy-MM-dd-HH-mm-ss"},
      {"2024-03-05-07-08-60", "yyyy-MM-dd-HH-mm-ss"},
      {"0000-03-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},   // year 0
      {"2024/03/05/07/08/09", "yyyy-MM-dd-HH-mm-ss"},   // slashes for dashes
      {"2024-03-05 07-08-09", "yyyy-MM-dd-HH-mm-ss"},   // space for a dash
      {" 2024-03-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // leading space
      {"2024-03-05-07-08-09 ", "yyyy-MM-dd-HH-mm-ss"},  // trailing space
      {"2024-03-05-07-08-09x", "yyyy-MM-dd-HH-mm-ss"},  // trailing text
      {"x2024-03-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // leading text
      {"2024-3-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},    // short month
      {"2024-03-05-7-08-09", "yyyy-MM-dd-HH-mm-ss"},    // short hour
      {"24-03-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},     // short year
      {"02024-03-05-07-08-09", "yyyy-MM-dd-HH-mm-ss"},  // long year
      {"2024-03-05-07-08-0", "yyyy-MM-dd-HH-mm-ss"},    // cut short
      {"2024-03-05-07-08", "yyyy-MM-dd-HH-mm-ss"},
      {"2024-03-05-07-08-+9", "yyyy-MM-dd-HH-mm-ss"},  // signs are not digits
      {"2024-03-05 -7:08:09", "yyyy-MM-dd HH:mm:ss"},
      {"2024-03-05 07:08:09", "yyyy-MM-dd-HH-mm-ss"},
      {"", "yyyy-MM-dd-HH-mm-ss"},
      {"2024-03-05", ""},
      {"", ""},
      {"2024-03-05 2025", "yyyy-MM-dd yyyy"},  // a repeated field that disagrees
      {"2024년 03월 05일", "yyyy년 MM월 dd 일"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "\"" << c.text << "\" as \"" << c.pattern << "\"");
    EXPECT_FALSE(DateTime::ParseExact(c.text, c.pattern).has_value());
  }
}

}  // namespace

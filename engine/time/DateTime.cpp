/*
 * Represents an instant as one tick count from 0001-01-01, kept within 0 to kMaxTicks, and derives
 * calendar fields from it on demand. Parts are turned into ticks by PartsToTicks and back by
 * SplitDate. Arithmetic checks its range before adding and ends in FromTicks or, outside the
 * calendar, in Saturate, which logs through a mutex-guarded set shared by all dates. Formatting
 * and exact parsing both read their pattern through TokenAt, so they agree on what counts as a
 * field.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/DateRangeReports.h"

namespace eng {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
// 400 * 365 days plus 97 leap days; a plain century has 24 leap days and four years have one.
constexpr int kDaysPer400Years = 146097;
constexpr int kDaysPer100Years = 36524;
constexpr int kDaysPer4Years = 1461;
// Beyond this many milliseconds any addition leaves the calendar whatever the start.
constexpr double kMaxMillis = static_cast<double>((DateTime::kMaxTicks + 1) / TimeSpan::kTicksPerMillisecond);

// Entry m is the number of days before month m + 1, so entry m minus entry m - 1 is the length of
// month m.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

struct DateParts {
  int year;
  int month;
  int day;
  int day_of_year;
};

// Splits the day count into 400-, 100-, 4- and 1-year cycles; the last year of a 100- or 4-year
// cycle is the one that may be a day longer.
DateParts SplitDate(int64_t ticks) {
  int n = static_cast<int>(ticks / kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4, one century too many.
  // Held at 3, it goes on as day 36524 of the fourth century and ends as 31 December of year 400.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  // The same case for day 1460 of a four-year cycle: it is day 365 of the fourth year, not the
  // start of a fifth.
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  // The fourth year of a cycle is leap except at the end of a century (y4 is 24), unless that
  // century is the fourth. For 1900 y100 is 2, so it is common; for 2000 y100 is 3, so it is leap.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days_to_month = leap ? kDaysToMonth366 : kDaysToMonth365;
  // Dividing by 32 cannot overshoot, since no month is longer than 31 days. Day 59 of a common
  // year guesses month 2, and the loop moves on to 3, giving 1 March.
  int month = (n >> 5) + 1;  // a first guess that is never past the real month
  while (n >= days_to_month[month]) ++month;
  return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - days_to_month[month - 1] + 1, n + 1};
}

bool ValidParts(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  // The month is tested before DaysInMonth is called, which would log an error for a bad one.
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60 && millisecond >= 0 && millisecond < 1000;
}

// Fields must be valid.
int64_t PartsToTicks(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  const int* days_to_month = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const int64_t y = year - 1;
  // Whole years before this one, their leap days, the months before this one, then the day counted
  // from 0. For 1 March of year 4 that is 1095 + 0 + 60 + 0 = 1155.
  const int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + days_to_month[month - 1] + day - 1;
  return days * kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
         second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

// The causes logged in this run. Dates are plain values used from any thread, so the set is guarded.
struct RangeReports {
  std::mutex mutex;
  // Keyed by the operation's text and the end reached (true for the maximum), so one operation can
  // be logged once for each end.
  std::set<std::pair<std::string, bool>> logged;
};

RangeReports& Reports() {
  // Built on first use, and the language makes that initialization thread-safe.
  static RangeReports reports;
  return reports;
}

DateTime Saturate(bool to_max, const char* what) {
  bool first = false;
  {
    RangeReports& reports = Reports();
    std::lock_guard lock(reports.mutex);
    // The second member is true only when the pair was not yet in the set. The lock ends with this
    // block, before logging, so the log call never runs with the mutex held.
    first = reports.logged.emplace(what, to_max).second;
  }
  if (first)
    Log::Error(std::string("DateTime: ") + what + " is out of range, saturated to " +
               (to_max ? "MaxValue" : "MinValue"));
  return to_max ? DateTime::MaxValue() : DateTime::MinValue();
}

// ParseExact uses these values as indexes into its arrays of eight, whose defaults follow this
// order. A new or moved field must be matched there.
enum class Field { kLiteral, kYear, kMonth, kDay, kHour, kMinute, kSecond, kMillisecond };

struct Token {
  Field field;
  int width;  // characters taken from the pattern, and digits in the text
};

// Matching is case-sensitive, so "MM" is the month and "mm" the minute. A run that is too short is
// literal text: "yyy" gives three single characters. The width is at least 1, so callers always
// move forward.
Token TokenAt(std::string_view pattern, size_t pos) {
  struct Known {
    std::string_view text;
    Field field;
  };
  static constexpr Known kKnown[] = {
      {"yyyy", Field::kYear}, {"fff", Field::kMillisecond}, {"MM", Field::kMonth}, {"dd", Field::kDay},
      {"HH", Field::kHour},   {"mm", Field::kMinute},       {"ss", Field::kSecond}};
  const std::string_view rest = pattern.substr(pos);
  for (const Known& known : kKnown)
    if (rest.starts_with(known.text)) return {known.field, static_cast<int>(known.text.size())};
  return {Field::kLiteral, 1};
}

constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";

}  // namespace

void ResetDateRangeReports() {
  RangeReports& reports = Reports();
  std::lock_guard lock(reports.mutex);
  reports.logged.clear();
}

// Bad parts never fail: they are logged and each is brought to its nearest valid value.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  if (ValidParts(year, month, day, hour, minute, second, millisecond)) {
    ticks_ = PartsToTicks(year, month, day, hour, minute, second, millisecond);
    return;
  }
  char text[160];
  std::snprintf(text, sizeof text, "DateTime: invalid parts %d-%d-%d %d:%d:%d.%d, clamped", year, month, day,
                hour, minute, second, millisecond);
  Log::Error(text);
  const int y = std::clamp(year, 1, 9999);
  const int m = std::clamp(month, 1, 12);
  // Year and month must be clamped first, because they decide the last day: 2023-2-30 becomes
  // 2023-02-28, and 2023-13-40 becomes 2023-12-31.
  const int d = std::clamp(day, 1, DaysInMonth(y, m));
  ticks_ = PartsToTicks(y, m, d, std::clamp(hour, 0, 23), std::clamp(minute, 0, 59),
                        std::clamp(second, 0, 59), std::clamp(millisecond, 0, 999));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  // Unlike the constructor, this neither logs nor clamps, so it suits text or other input that may
  // be wrong.
  if (!ValidParts(year, month, day, hour, minute, second, millisecond)) return std::nullopt;
  return FromTicks(PartsToTicks(year, month, day, hour, minute, second, millisecond));
}

DateTime DateTime::FromTicks(int64_t ticks) {
  // Callers that checked their range never saturate here, so the log names their own operation
  // instead of "FromTicks".
  if (ticks < 0) return Saturate(false, "FromTicks");
  if (ticks > kMaxTicks) return Saturate(true, "FromTicks");
  DateTime at;
  at.ticks_ = ticks;
  return at;
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) {
    Log::Error("DateTime: DaysInMonth of month " + std::to_string(month));
    // Returning 0 also keeps a bad month from indexing outside the tables.
    return 0;
  }
  const int* days_to_month = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days_to_month[month] - days_to_month[month - 1];
}

// Each of these date getters repeats the whole split; ToString does it once for all its fields.
int DateTime::Year() const { return SplitDate(ticks_).year; }
int DateTime::Month() const { return SplitDate(ticks_).month; }
int DateTime::Day() const { return SplitDate(ticks_).day; }
int DateTime::DayOfYear() const { return SplitDate(ticks_).day_of_year; }
// Days begin at multiples of kTicksPerDay, so the time fields need only division and remainder,
// without splitting the date.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
// Day 0 (0001-01-01) was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
// Ticks are never negative, so the remainder is the time since midnight and the result stays in
// range.
DateTime DateTime::Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::AddTicks(int64_t ticks) const {
  // ticks_ is within [0, kMaxTicks], so neither bound below can overflow.
  if (ticks > kMaxTicks - ticks_) return Saturate(true, "AddTicks");
  // Compares with -ticks_ rather than negating the argument, which would overflow for the smallest
  // int64_t.
  if (ticks < -ticks_) return Saturate(false, "AddTicks");
  return FromTicks(ticks_ + ticks);
}

DateTime DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

// Not written as AddTicks of the negated span: the smallest int64_t has no negation, and the log
// would name the wrong operation.
DateTime DateTime::Subtract(TimeSpan span) const {
  const int64_t ticks = span.Ticks();
  if (ticks > ticks_) return Saturate(false, "Subtract");
  // The right side is zero or negative, so only a negative span large enough to pass kMaxTicks
  // gets here.
  if (ticks < ticks_ - kMaxTicks) return Saturate(true, "Subtract");
  return FromTicks(ticks_ - ticks);
}

// Both counts lie within 0 to kMaxTicks, so the difference cannot overflow; it is negative when
// other is later.
TimeSpan DateTime::Subtract(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

DateTime DateTime::AddScaled(double value, int64_t milliseconds_per_unit, const char* what) const {
  // Must come first: NaN fails every comparison below and would reach the integer cast, which is
  // undefined for it.
  if (std::isnan(value)) {
    Log::Error(std::string("DateTime: ") + what + " of NaN ignored");
    return *this;
  }
  // Truncating after adding a half rounds half away from zero; the product is rounded to double first,
  // so results on a boundary are fixed (saved instants depend on them).
  const double millis = value * static_cast<double>(milliseconds_per_unit) + (value >= 0 ? 0.5 : -0.5);
  // These two tests must precede the cast, which is undefined for a double too large for int64_t.
  // They also catch infinities and bound the multiplication by ticks.
  if (millis >= kMaxMillis) return Saturate(true, what);
  if (millis <= -kMaxMillis) return Saturate(false, what);
  const int64_t ticks = static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond;
  // The amount alone now fits the calendar; this tests it against the actual start.
  if (ticks > kMaxTicks - ticks_) return Saturate(true, what);
  if (ticks < -ticks_) return Saturate(false, what);
  return FromTicks(ticks_ + ticks);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1, "AddMilliseconds"); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000, "AddSeconds"); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000, "AddMinutes"); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000, "AddHours"); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000, "AddDays"); }

std::string DateTime::ToString() const { return ToString(kDefaultPattern); }

std::string DateTime::ToString(std::string_view pattern) const {
  // An empty pattern means the default here, whereas ParseExact rejects it.
  if (pattern.empty()) pattern = kDefaultPattern;
  const DateParts date = SplitDate(ticks_);
  std::string out;
  out.reserve(pattern.size() + 8);
  char digits[8];
  for (size_t pos = 0; pos < pattern.size();) {
    const Token token = TokenAt(pattern, pos);
    int value = 0;
    switch (token.field) {
      case Field::kLiteral:
        out += pattern[pos];
        break;
      case Field::kYear:
        value = date.year;
        break;
      case Field::kMonth:
        value = date.month;
        break;
      case Field::kDay:
        value = date.day;
        break;
      case Field::kHour:
        value = Hour();
        break;
      case Field::kMinute:
        value = Minute();
        break;
      case Field::kSecond:
        value = Second();
        break;
      case Field::kMillisecond:
        value = Millisecond();
        break;
    }
    if (token.field != Field::kLiteral) {
      // Pads with zeros to the token's width: year 33 prints as "0033". The values never need more
      // digits than that, so the output is as long as the pattern.
      std::snprintf(digits, sizeof digits, "%0*d", token.width, value);
      out += digits;
    }
    pos += token.width;
  }
  return out;
}

// Reads text that must match the pattern character for character, with exactly as many digits as
// each field is wide. Fields the pattern lacks keep their defaults: "08:30" read with "HH:mm" is
// 08:30 on 0001-01-01.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return std::nullopt;
  // Indexed by Field; kLiteral's slot is unused.
  int values[8] = {0, 1, 1, 1, 0, 0, 0, 0};
  bool seen[8] = {};
  size_t at = 0;
  for (size_t pos = 0; pos < pattern.size();) {
    const Token token = TokenAt(pattern, pos);
    if (token.field == Field::kLiteral) {
      if (at >= text.size() || text[at] != pattern[pos]) return std::nullopt;
      ++at;
    } else {
      // at never passes text.size(), so this unsigned subtraction cannot wrap, and the digit loop
      // below stays inside the text.
      if (text.size() - at < static_cast<size_t>(token.width)) return std::nullopt;
      int value = 0;
      for (int i = 0; i < token.width; ++i) {
        const char c = text[at + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
      }
      const int slot = static_cast<int>(token.field);
      // A field may occur twice in the pattern if both agree: "dd/dd" accepts "05/05" and rejects
      // "05/06".
      if (seen[slot] && values[slot] != value) return std::nullopt;
      seen[slot] = true;
      values[slot] = value;
      at += token.width;
    }
    pos += token.width;
  }
  // Text left over after the pattern is an error, trailing spaces included.
  if (at != text.size()) return std::nullopt;
  // The digits may still name no real date, such as 30 February; FromParts turns that into
  // nullopt.
  return FromParts(values[static_cast<int>(Field::kYear)], values[static_cast<int>(Field::kMonth)],
                   values[static_cast<int>(Field::kDay)], values[static_cast<int>(Field::kHour)],
                   values[static_cast<int>(Field::kMinute)], values[static_cast<int>(Field::kSecond)],
                   values[static_cast<int>(Field::kMillisecond)]);
}

std::ostream& operator<<(std::ostream& out, DateTime at) {
  // Ticks finer than a millisecond are cut off, so different instants can print alike.
  return out << at.ToString("yyyy-MM-dd HH:mm:ss.fff");
}

}  // namespace eng

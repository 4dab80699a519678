#pragma once
// A calendar instant: int64 count of 100-ns ticks since 0001-01-01 00:00:00, proleptic Gregorian,
// no time zone.
//
// Nothing here throws. Arithmetic whose result falls outside [MinValue, MaxValue] saturates to the
// nearer end and logs an error, so a bad save value or a huge offline gap cannot stop the game.
//
// Patterns for ToString/ParseExact: "yyyy" (4-digit year), "MM", "dd", "HH" (00-23), "mm", "ss"
// (2 digits each) and "fff" (milliseconds, 3 digits). Tokens are matched case-sensitively, longest
// first; every other character is a literal (there is no quoting or escaping).
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/TimeSpan.h"

namespace eng {

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;  // MinValue
  // Out-of-range fields are clamped one by one (year to 1..9999, then month, then day within that
  // month, then the time fields) and an error is logged. Use FromParts to reject instead.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  // Empty if any field is out of range (month 13, 2023-02-29, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, int millisecond = 0);
  // Ticks outside [0, kMaxTicks] saturate with an error; saves round-trip through Ticks()/FromTicks().
  static DateTime FromTicks(int64_t ticks);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() {
    DateTime max;
    max.ticks_ = kMaxTicks;
    return max;
  }

  static bool IsLeapYear(int year);
  // 0 and an error for a month outside 1..12.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int DayOfWeek() const;  // Sunday = 0 ... Saturday = 6
  int DayOfYear() const;  // 1-based
  DateTime Date() const;  // the same day at midnight
  TimeSpan TimeOfDay() const;

  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const;
  DateTime Subtract(TimeSpan span) const;
  TimeSpan Subtract(DateTime other) const;
  // Fractional values are rounded to the nearest millisecond, half away from zero:
  // AddSeconds(0.0005) adds 1 ms, AddSeconds(0.0004) adds nothing. NaN leaves the instant unchanged.
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;

  DateTime& operator+=(TimeSpan span) { return *this = Add(span); }
  DateTime& operator-=(TimeSpan span) { return *this = Subtract(span); }
  friend DateTime operator+(DateTime at, TimeSpan span) { return at.Add(span); }
  friend DateTime operator-(DateTime at, TimeSpan span) { return at.Subtract(span); }
  friend TimeSpan operator-(DateTime a, DateTime b) { return a.Subtract(b); }

  constexpr auto operator<=>(const DateTime&) const = default;

  std::string ToString() const;  // "yyyy-MM-dd HH:mm:ss"
  // An empty pattern gives the default form above.
  std::string ToString(std::string_view pattern) const;
  // Exact and invariant: fixed digit counts, literals must match, no surrounding text or spaces,
  // fields range-checked. Fields absent from the pattern default to 0001-01-01 00:00:00.000 (there is no
  // "today" here). A field given twice must agree. An empty pattern never matches.
  static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

 private:
  DateTime AddScaled(double value, int64_t milliseconds_per_unit, const char* what) const;

  int64_t ticks_ = 0;
};

std::ostream& operator<<(std::ostream& out, DateTime at);

}  // namespace eng

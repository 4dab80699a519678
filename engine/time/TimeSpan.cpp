/*
 * Builds, combines and prints tick spans without wrapping around. Integer input is summed in 128
 * bits and narrowed by FromTicksChecked, while fractional input goes through Interval, which
 * checks the range as a double before casting. Both hand results that do not fit to Saturated,
 * whose text argument names the operation in the log.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/core/Log.h"

namespace eng {
namespace {

TimeSpan Saturated(bool positive, const char* what) {
  Log::Error(std::string("TimeSpan: ") + what + " overflows, saturated to " +
             (positive ? "MaxValue" : "MinValue"));
  return positive ? TimeSpan::MaxValue() : TimeSpan::MinValue();
}

TimeSpan FromTicksChecked(__int128 ticks, const char* what) {
  if (ticks > INT64_MAX) return Saturated(true, what);
  if (ticks < INT64_MIN) return Saturated(false, what);
  return TimeSpan(static_cast<int64_t>(ticks));
}

TimeSpan Interval(double value, int64_t ticks_per_unit, const char* what) {
  // NaN has to be caught first: it compares false with both limits below and would reach the
  // integer cast, which is undefined for it.
  if (std::isnan(value)) {
    Log::Error(std::string("TimeSpan: ") + what + " of NaN, using Zero");
    return TimeSpan::Zero();
  }
  const double ticks = std::round(value * static_cast<double>(ticks_per_unit));
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  constexpr double kLimit = 9223372036854775808.0;
  if (ticks >= kLimit) return Saturated(true, what);
  // Strictly less, unlike the upper test, because -2^63 itself fits in int64 while +2^63 does not.
  if (ticks < -kLimit) return Saturated(false, what);
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
  // Each factor is widened before multiplying, since the largest int in days is already far beyond
  // int64 ticks. Only the total is checked, so fields may exceed their usual range or differ in
  // sign: 90 minutes is 1.5 hours, and 1 hour with -30 minutes is half an hour.
  const __int128 total =
      static_cast<__int128>(days) * kTicksPerDay + static_cast<__int128>(hours) * kTicksPerHour +
      static_cast<__int128>(minutes) * kTicksPerMinute + static_cast<__int128>(seconds) * kTicksPerSecond +
      static_cast<__int128>(milliseconds) * kTicksPerMillisecond;
  ticks_ = FromTicksChecked(total, "constructor").Ticks();
}

TimeSpan TimeSpan::FromDays(double value) { return Interval(value, kTicksPerDay, "FromDays"); }
TimeSpan TimeSpan::FromHours(double value) { return Interval(value, kTicksPerHour, "FromHours"); }
TimeSpan TimeSpan::FromMinutes(double value) { return Interval(value, kTicksPerMinute, "FromMinutes"); }
TimeSpan TimeSpan::FromSeconds(double value) { return Interval(value, kTicksPerSecond, "FromSeconds"); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return Interval(value, kTicksPerMillisecond, "FromMilliseconds");
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
  return FromTicksChecked(static_cast<__int128>(ticks_) + other.ticks_, "Add");
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  return FromTicksChecked(static_cast<__int128>(ticks_) - other.ticks_, "Subtract");
}

// The negative of MinValue is 2^63, one more than int64 holds, so it becomes MaxValue with an
// error. Duration inherits this.
TimeSpan TimeSpan::Negate() const { return FromTicksChecked(-static_cast<__int128>(ticks_), "Negate"); }

TimeSpan TimeSpan::Duration() const { return ticks_ < 0 ? Negate() : *this; }

std::string TimeSpan::ToString() const {
  // Work on the magnitude as unsigned so MinValue prints without overflow.
  const uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  const uint64_t days = magnitude / kTicksPerDay;
  // The remainder strips whole days: 93,784 seconds hold 26 hours, which print as 1 day and 02.
  const unsigned hours = static_cast<unsigned>(magnitude / kTicksPerHour % 24);
  const unsigned minutes = static_cast<unsigned>(magnitude / kTicksPerMinute % 60);
  const unsigned seconds = static_cast<unsigned>(magnitude / kTicksPerSecond % 60);
  const unsigned fraction = static_cast<unsigned>(magnitude % kTicksPerSecond);

  std::string out;
  if (ticks_ < 0) out += '-';
  char buffer[48];
  if (days != 0) {
    std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
    out += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", hours, minutes, seconds);
  out += buffer;
  if (fraction != 0) {
    // Padded to seven digits because a tick is 10^-7 s: 5,000,000 prints as .5000000 and a single
    // tick as .0000001.
    std::snprintf(buffer, sizeof buffer, ".%07u", fraction);
    out += buffer;
  }
  return out;
}

std::ostream& operator<<(std::ostream& out, TimeSpan span) { return out << span.ToString(); }

}  // namespace eng

/*
 * Answers the current instant from one of three sources chosen by mode_. manual_ is the fixed time
 * in Manual and the starting point in FollowWorld, where the world clock's unscaled ticks since
 * follow_origin_ticks_ are added to it. Code that moves manual_ while following must therefore
 * move the origin as well.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace eng {

DateTime DeviceClock::Now() const {
  switch (mode_) {
    case Mode::Manual: return manual_;
    case Mode::FollowWorld:
      return manual_.AddTicks(world_clock_ ? world_clock_->UnscaledTicks() - follow_origin_ticks_ : 0);
    case Mode::System: {
      // Local civil time of the machine, to the millisecond.
      const auto now = std::chrono::system_clock::now();
      const std::time_t secs = std::chrono::system_clock::to_time_t(now);
      std::tm local{};
      localtime_r(&secs, &local);
      const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
      return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec, static_cast<int>(ms));
    }
  }
  return manual_;
}

void DeviceClock::Set(DateTime now) {
  mode_ = Mode::Manual;
  manual_ = now;
}

void DeviceClock::Advance(TimeSpan span) {
  manual_ = Now().Add(span);
  // Now() has already folded the elapsed ticks into manual_, so the origin restarts here;
  // otherwise that stretch would count twice.
  if (mode_ == Mode::FollowWorld && world_clock_) follow_origin_ticks_ = world_clock_->UnscaledTicks();
}

void DeviceClock::FollowWorld(DateTime start) {
  mode_ = Mode::FollowWorld;
  manual_ = start;
  follow_origin_ticks_ = world_clock_ ? world_clock_->UnscaledTicks() : 0;
}

void DeviceClock::UseSystemClock() { mode_ = Mode::System; }

}  // namespace eng

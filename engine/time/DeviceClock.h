#pragma once
// The phone's local clock. Tests set and advance it by hand; the app's fast-forward run lets it
// follow the world's real (unscaled) time from a start instant; the app's real-time mode reads the
// system clock. Nothing else in the engine reads the wall clock.
#include "engine/time/DateTime.h"
#include "engine/time/FrameClock.h"
#include "engine/time/TimeSpan.h"

namespace eng {

class DeviceClock {
 public:
  enum class Mode { Manual, FollowWorld, System };

  explicit DeviceClock(const FrameClock* world_clock) : world_clock_(world_clock) {}

  DateTime Now() const;
  Mode mode() const { return mode_; }

  // Manual: fixed at the given instant until set or advanced again.
  void Set(DateTime now);
  void Advance(TimeSpan span);
  // The given instant plus the world's real time from now on.
  void FollowWorld(DateTime start);
  void UseSystemClock();

 private:
  const FrameClock* world_clock_;
  Mode mode_ = Mode::Manual;
  DateTime manual_ = DateTime(2024, 1, 1, 9, 0, 0);
  int64_t follow_origin_ticks_ = 0;
};

}  // namespace eng

/*
 * Turns each frame's real length into unscaled time, scaled time and a budget of fixed steps.
 * After BeginFrame the caller loops over BeginFixedStep and EndFixedStep until the first returns
 * false. Between those two calls deltaTime and the scaled time reads report fixed-step values
 * instead of frame values.
 */
#include "engine/time/FrameClock.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace eng {

int64_t SecondsToTicks(double seconds) {
  // Written as a negated test so that NaN also gives 0 ticks, like zero and negative lengths.
  if (!(seconds > 0)) return 0;
  const double t = std::round(seconds * kTicksPerSecond);
  if (t >= 9.2e18) return INT64_MAX / 4;
  return static_cast<int64_t>(t);
}

void FrameClock::BeginFrame(double real_seconds) {
  ++frame_count_;
  unscaled_delta_ = SecondsToTicks(real_seconds);
  unscaled_time_ += unscaled_delta_;
  // At scale 0.5 a 3-tick frame gives 1.5: 1 tick is counted and 0.5 carried, so the next such
  // frame counts 2.
  const double scaled_exact = static_cast<double>(unscaled_delta_) * time_scale_ + scaled_carry_;
  if (scaled_exact >= static_cast<double>(maximum_delta_)) {
    scaled_delta_ = maximum_delta_;  // the rest of a long frame is dropped, its remainder with it
    scaled_carry_ = 0;
  } else {
    scaled_delta_ = static_cast<int64_t>(std::floor(scaled_exact));
    scaled_carry_ = scaled_exact - static_cast<double>(scaled_delta_);
  }
  scaled_time_ += scaled_delta_;
  // With the default step, a capped frame adds 3,333,333 ticks: 16 steps of 200,000 run and
  // 133,333 wait for the next frame.
  fixed_accumulator_ += scaled_delta_;
  recent_[recent_next_] = scaled_delta_;
  recent_next_ = (recent_next_ + 1) % static_cast<int>(recent_.size());
  if (recent_count_ < static_cast<int>(recent_.size())) ++recent_count_;
}

bool FrameClock::BeginFixedStep() {
  if (fixed_step_ <= 0 || fixed_accumulator_ < fixed_step_) return false;
  fixed_accumulator_ -= fixed_step_;
  fixed_time_ += fixed_step_;
  in_fixed_step_ = true;
  return true;
}

void FrameClock::EndFixedStep() { in_fixed_step_ = false; }

float FrameClock::deltaTime() const {
  return static_cast<float>(TicksToSeconds(in_fixed_step_ ? fixed_step_ : scaled_delta_));
}

float FrameClock::smoothDeltaTime() const {
  if (recent_count_ == 0) return 0.0f;
  int64_t sum = 0;
  for (int i = 0; i < recent_count_; ++i) sum += recent_[i];
  // Divides by the frames recorded so far, so unfilled slots do not pull down the early averages.
  return static_cast<float>(TicksToSeconds(sum / recent_count_));
}

void FrameClock::SetTimeScale(float scale) {
  float s = scale;
  if (!(s >= 0.0f)) s = 0.0f;  // also NaN
  if (s > 100.0f) s = 100.0f;
  if (s != scale) Log::Warning("time scale " + std::to_string(scale) + " is out of range [0, 100]; using " + std::to_string(s));
  time_scale_ = s;
}

void FrameClock::SetMaximumDeltaTime(double seconds) {
  const int64_t t = SecondsToTicks(seconds);
  if (t <= 0) {
    Log::Warning("maximum frame time must be positive");
    return;
  }
  maximum_delta_ = t;
}

void FrameClock::SetFixedDeltaTime(double seconds) {
  const int64_t t = SecondsToTicks(seconds);
  if (t <= 0) {
    Log::Warning("fixed step must be positive");
    return;
  }
  fixed_step_ = t;
}

}  // namespace eng

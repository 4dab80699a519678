#pragma once
// The world's clocks, counted in int64 100-ns ticks so that nothing drifts. A frame's length is
// rounded to the nearest tick; the scaled length carries its sub-tick remainder to the next frame.
// Game code reads float seconds.
//
// One frame advances the scaled clock by at most the maximum frame time (1/3 s by default), so a
// long frame runs at most that many seconds of fixed steps instead of making the next frame longer
// still. What a frame loses to the cap is dropped, never caught up later; the real (unscaled) clock
// always counts the whole frame.
#include <array>
#include <cstdint>

namespace eng {

constexpr int64_t kTicksPerSecond = 10'000'000;

int64_t SecondsToTicks(double seconds);
inline double TicksToSeconds(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

class FrameClock {
 public:
  // Advances by one frame of the given real length.
  void BeginFrame(double real_seconds);
  // Fixed steps: true while the scaled accumulator holds another step; enters the step.
  bool BeginFixedStep();
  void EndFixedStep();

  // Seconds of the current frame, scaled by the time scale (the fixed step inside a fixed step).
  float deltaTime() const;
  float unscaledDeltaTime() const { return static_cast<float>(TicksToSeconds(unscaled_delta_)); }
  float smoothDeltaTime() const;
  float fixedDeltaTime() const { return static_cast<float>(TicksToSeconds(fixed_step_)); }
  // Scaled seconds since the world began, at the start of this frame (the fixed time inside a step).
  float time() const { return static_cast<float>(TimeAsDouble()); }
  double TimeAsDouble() const { return TicksToSeconds(in_fixed_step_ ? fixed_time_ : scaled_time_); }
  float unscaledTime() const { return static_cast<float>(TicksToSeconds(unscaled_time_)); }
  float fixedTime() const { return static_cast<float>(TicksToSeconds(fixed_time_)); }
  double realtimeSinceStartup() const { return TicksToSeconds(unscaled_time_); }
  int64_t frameCount() const { return frame_count_; }
  bool inFixedTimeStep() const { return in_fixed_step_; }

  float timeScale() const { return time_scale_; }
  // Clamped to [0, 100]; out-of-range values are logged.
  void SetTimeScale(float scale);
  void SetFixedDeltaTime(double seconds);
  // The most scaled seconds one frame may advance; must be positive (else logged and ignored).
  float maximumDeltaTime() const { return static_cast<float>(TicksToSeconds(maximum_delta_)); }
  void SetMaximumDeltaTime(double seconds);

  int64_t ScaledTicks() const { return scaled_time_; }
  int64_t UnscaledTicks() const { return unscaled_time_; }
  int64_t FixedTicks() const { return fixed_time_; }
  int64_t ScaledDeltaTicks() const { return scaled_delta_; }
  int64_t UnscaledDeltaTicks() const { return unscaled_delta_; }
  int64_t FixedStepTicks() const { return fixed_step_; }

 private:
  int64_t frame_count_ = 0;
  int64_t unscaled_delta_ = 0;
  int64_t scaled_delta_ = 0;
  int64_t unscaled_time_ = 0;
  int64_t scaled_time_ = 0;
  double scaled_carry_ = 0;
  int64_t fixed_step_ = 200'000;       // 0.02 s
  int64_t maximum_delta_ = 3'333'333;  // 1/3 s
  int64_t fixed_time_ = 0;
  int64_t fixed_accumulator_ = 0;
  bool in_fixed_step_ = false;
  float time_scale_ = 1.0f;
  std::array<int64_t, 8> recent_{};
  int recent_count_ = 0;
  int recent_next_ = 0;
};

}  // namespace eng

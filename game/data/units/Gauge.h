#pragma once
// A current value bounded by a maximum, with an event for every write (what the mana pool uses).
#include "engine/event/Callback.h"
#include "game/data/events/ActionList.h"

namespace game {

class Gauge : public eng::Lifetime {
 public:
  // A full gauge.
  explicit Gauge(double maximum);
  ~Gauge() override = default;
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;

  // Stores the value, then raises onValueChanged with the requested value; the clamp runs first.
  void SetValue(double value);
  // Stores the maximum only: the value is not clamped and nothing is raised.
  void SetMax(double maximum) { max_ = maximum; }
  // value / max; 0 when the maximum is 0 or less or the value below 0.
  float GetProgress() const;

  double value() const { return value_; }
  double max() const { return max_; }

  ListenerEvent<double> onValueChanged;

 private:
  void ClampValue(double ignored);

  double value_ = 0;
  double max_ = 0;
};

}  // namespace game

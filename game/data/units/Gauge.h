#pragma once
// A current value bounded by a maximum, with events for every write, every damage taken, a depletion
// and a depletion from full by a single blow. The health of every unit and the mana pool are gauges.
//
// The clamp is the first listener of onValueChanged: later listeners get the value asked for (which
// may lie outside 0..max) while value() already holds the clamped one.
#include "engine/event/Callback.h"
#include "game/core/ActionList.h"

namespace game {

class Gauge : public eng::Lifetime {
 public:
  // A full, untouched gauge.
  explicit Gauge(double maximum);
  ~Gauge() override = default;
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;

  // Stores the value, then raises onValueChanged with the requested value; the clamp runs first.
  void SetValue(double value);
  // Stores the maximum only: the value is not clamped and nothing is raised.
  void SetMax(double maximum) { max_ = maximum; }
  // Full again (SetValue of the maximum) and untouched.
  void ResetGauge();
  // Takes the amount (of the maximum, in percent, when asked); 0 or less changes nothing. The gauge
  // stops being untouched before any event is raised. onDamaged always follows; onDepleted when the
  // value is at or below 0 afterwards, then onOneShot (amount / max: infinite for a maximum of 0,
  // 0 for one below 0) when the gauge was untouched before this blow. A listener of onDepleted may
  // fill the gauge again (ResetGauge): it then stays full and untouched.
  virtual void Damage(double amount, bool inPercent);
  // value / max; 0 when the maximum is 0 or less or the value below 0.
  float GetProgress() const;

  double value() const { return value_; }
  double max() const { return max_; }
  // True until the first blow, and again after ResetGauge.
  bool untouched() const { return untouched_; }

  ListenerEvent<double> onValueChanged;
  // With the amount taken.
  ListenerEvent<double> onDamaged;
  ActionList onDepleted;
  // With the blow's share of the maximum.
  ListenerEvent<double> onOneShot;

 private:
  void ClampValue(double ignored);
  // The blow's share of the maximum.
  double OneShotShare(double amount) const;

  double value_ = 0;
  double max_ = 0;
  bool untouched_ = true;
};

}  // namespace game

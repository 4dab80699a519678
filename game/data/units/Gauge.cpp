#include "game/data/units/Gauge.h"

#include <limits>

namespace game {

Gauge::Gauge(double maximum) {
  onValueChanged.AddListener(eng::Callback<double>::Bind<&Gauge::ClampValue>(this));
  max_ = maximum;
  SetValue(maximum);
  untouched_ = true;
}

void Gauge::SetValue(double value) {
  value_ = value;
  onValueChanged.Invoke(value);
}

void Gauge::ClampValue(double) {
  if (value_ < 0) value_ = 0;
  if (value_ > max_) value_ = max_;
}

void Gauge::ResetGauge() {
  SetValue(max_);
  untouched_ = true;
}

void Gauge::Damage(double amount, bool inPercent) {
  if (!(amount > 0)) return;
  if (inPercent) amount = max_ * amount * 0.01;
  // Taken before the events, so that a refill by a listener leaves the gauge untouched.
  const bool was_untouched = untouched_;
  untouched_ = false;
  SetValue(value_ - amount);
  onDamaged.Invoke(amount);
  if (value_ > 0) return;
  onDepleted.Invoke();
  if (was_untouched) onOneShot.Invoke(OneShotShare(amount));
}

double Gauge::OneShotShare(double amount) const {
  // Any blow is endless times a maximum of 0; a maximum below 0 has no share.
  if (max_ == 0) return std::numeric_limits<double>::infinity();
  return max_ > 0 ? amount / max_ : 0;
}

float Gauge::GetProgress() const {
  if (max_ <= 0 || value_ < 0) return 0;
  return static_cast<float>(value_ / max_);
}

}  // namespace game

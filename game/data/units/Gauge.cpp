#include "game/data/units/Gauge.h"

namespace game {

Gauge::Gauge(double maximum) {
  onValueChanged.AddListener(eng::Callback<double>::Bind<&Gauge::ClampValue>(this));
  max_ = maximum;
  SetValue(maximum);
}

void Gauge::SetValue(double value) {
  value_ = value;
  onValueChanged.Invoke(value);
}

void Gauge::ClampValue(double) {
  if (value_ < 0) value_ = 0;
  if (value_ > max_) value_ = max_;
}

float Gauge::GetProgress() const {
  if (max_ <= 0 || value_ < 0) return 0;
  return static_cast<float>(value_ / max_);
}

}  // namespace game

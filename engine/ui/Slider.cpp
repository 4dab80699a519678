/*
 * Turns pointer positions and numbers set from code into one clamped value. The public setters
 * here end in SetValue, which clamps, compares, stores and then notifies. A press or drag becomes
 * a fraction of the rect in SetFromPointer and goes on to the same setter. ScreenPointForValue
 * maps the other way, so the two direction switches must agree.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng {

float Slider::Clamp(float v) const {
  // The bounds are sorted, so a range may run downwards: with min 10 and max 0, 12 clamps to 10.
  const float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
  v = math::Clamp(v, lo, hi);
  if (whole_numbers_) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  const float c = Clamp(v);
  if (c == value_) return;
  value_ = c;
  onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  // The new bound must be stored first, as it can move the value: with value 5, a maximum of 3
  // sets it to 3 and notifies.
  SetValue(value_);
}

void Slider::SetMaxValue(float v) {
  max_ = v;
  SetValue(value_);
}

void Slider::SetWholeNumbers(bool v) {
  whole_numbers_ = v;
  SetValue(value_);
}

float Slider::normalizedValue() const {
  if (max_ == min_) return 0;
  return math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(math::LerpUnclamped(min_, max_, math::Clamp01(t))); }

Vector2 Slider::ScreenPointForValue(float v) const {
  const RectTransform& rt = RectTransform::Of(gameObject());
  const Rect r = rt.rect();
  const float t = max_ == min_ ? 0 : math::InverseLerp(min_, max_, Clamp(v));
  Vector2 local = r.center();
  switch (direction_) {
    case SliderDirection::LeftToRight:
      local.x = r.xMin() + t * r.width;
      break;
    case SliderDirection::RightToLeft:
      local.x = r.xMax() - t * r.width;
      break;
    case SliderDirection::BottomToTop:
      local.y = r.yMin() + t * r.height;
      break;
    case SliderDirection::TopToBottom:
      local.y = r.yMax() - t * r.height;
      break;
  }
  rt.SyncChain();
  const Vector3 w = transform().TransformPoint(Vector3(local));
  return {w.x, w.y};
}

void Slider::SetFromPointer(Vector2 screen_point) {
  const RectTransform& rt = RectTransform::Of(gameObject());
  Vector2 local;
  if (!rt.ScreenPointToLocal(screen_point, &local)) return;
  const Rect r = rt.rect();
  float t = 0;
  switch (direction_) {
    case SliderDirection::LeftToRight:
      // An empty rect gives 0 instead of a division by zero; fractions outside 0 to 1 are clamped
      // by SetNormalizedValue.
      t = r.width > 0 ? (local.x - r.xMin()) / r.width : 0;
      break;
    case SliderDirection::RightToLeft:
      t = r.width > 0 ? (r.xMax() - local.x) / r.width : 0;
      break;
    case SliderDirection::BottomToTop:
      t = r.height > 0 ? (local.y - r.yMin()) / r.height : 0;
      break;
    case SliderDirection::TopToBottom:
      t = r.height > 0 ? (r.yMax() - local.y) / r.height : 0;
      break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsPrimary(data) || !IsInteractable()) return;
  SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (!IsPrimary(data) || !IsInteractable()) return;
  SetFromPointer(data.position);
}

}  // namespace eng

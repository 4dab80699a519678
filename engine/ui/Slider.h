#pragma once
// Slider: a value between a minimum and a maximum (clamped; whole numbers when asked). Setting it
// from code notifies only when the value changes. A player's press on the slider, and a drag that
// started there, set the value from the pointer's place along the slider's rect.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  ENG_COMPONENT(Slider)

 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  void SetMinValue(float v);
  float maxValue() const { return max_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_numbers_; }
  void SetWholeNumbers(bool v);
  SliderDirection direction() const { return direction_; }
  void SetDirection(SliderDirection d) { direction_ = d; }

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value_ = Clamp(v); }
  // The value as a fraction of the range, in [0, 1].
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  // The screen point on the slider's rect that stands for a value (its middle across).
  Vector2 ScreenPointForValue(float v) const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vector2 screen_point);

  float min_ = 0;
  float max_ = 1;
  bool whole_numbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  float value_ = 0;
};

}  // namespace eng

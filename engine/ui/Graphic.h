#pragma once
// Graphic: what a UI element shows (an image, a text). Colour with alpha, and the raycast-target
// flag that decides whether pointer hit tests can land on it. Every graphic has a rect transform.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool v) { raycast_target_ = v; }

  RectTransform& rectTransform() const;
  // The nearest canvas at or above the graphic, or null.
  Canvas* canvas() const;

  void Awake() override;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
};

}  // namespace eng

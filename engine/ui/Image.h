#pragma once
// Image: a sprite (or none) shown in the element's rect, with the fill settings that code reads and
// writes. The UI never looks inside the sprite; it only keeps the shared handle.
#include <memory>

#include "engine/ui/Graphic.h"

namespace eng {

struct Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
  ENG_COMPONENT(Image)

 public:
  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }

  ImageType type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  bool preserveAspect() const { return preserve_aspect_; }
  void SetPreserveAspect(bool v) { preserve_aspect_ = v; }
  bool fillCenter() const { return fill_center_; }
  void SetFillCenter(bool v) { fill_center_ = v; }
  float pixelsPerUnitMultiplier() const { return pixels_per_unit_multiplier_; }
  void SetPixelsPerUnitMultiplier(float v) { pixels_per_unit_multiplier_ = v; }
  FillMethod fillMethod() const { return fill_method_; }
  void SetFillMethod(FillMethod m) { fill_method_ = m; }
  // Which edge or corner the fill starts from; its meaning depends on the method.
  int fillOrigin() const { return fill_origin_; }
  void SetFillOrigin(int origin) { fill_origin_ = origin; }
  // Clamped to [0, 1].
  float fillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = math::Clamp01(amount); }
  bool fillClockwise() const { return fill_clockwise_; }
  void SetFillClockwise(bool v) { fill_clockwise_ = v; }

 private:
  std::shared_ptr<const Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  bool preserve_aspect_ = false;
  bool fill_center_ = true;
  float pixels_per_unit_multiplier_ = 1.0f;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  float fill_amount_ = 1.0f;
  bool fill_clockwise_ = true;
};

}  // namespace eng

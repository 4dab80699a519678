#pragma once
// Screen-element helpers: the corners of a UI rectangle in world space, in the order bottom-left,
// top-left, top-right, bottom-right (the tutorial box places its pointing arrow with them).
#include <array>

#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct UiUtil {
  static std::array<eng::Vector3, 4> GetWorldCorners(const eng::RectTransform& rect) { return rect.GetWorldCorners(); }
};

}  // namespace game

#pragma once
// Screen-element helpers: the corners of a UI rectangle in world space, in the order bottom-left,
// top-left, top-right, bottom-right (the tutorial box places its pointing arrow with them), and the
// clock text of a count of seconds.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct UiUtil {
  static std::array<eng::Vector3, 4> GetWorldCorners(const eng::RectTransform& rect) { return rect.GetWorldCorners(); }

  // "59:59" below an hour, "1:00:00" from an hour on; a negative count reads as 0.
  static std::string ClockText(int32_t seconds) {
    const int64_t s = seconds < 0 ? 0 : seconds;
    if (s < 3600) return eng::Format("{0}:{1:D2}", s / 60, s % 60);
    return eng::Format("{0}:{1:D2}:{2:D2}", s / 3600, s / 60 % 60, s % 60);
  }
};

}  // namespace game

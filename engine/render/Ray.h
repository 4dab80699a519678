#pragma once
// A half-line in world space: from origin along direction (unit length when made by a camera).
#include "engine/core/Math.h"

namespace eng {

struct Ray {
  Vector3 origin, direction;
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng

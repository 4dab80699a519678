#pragma once
// A ray for physics queries: an origin and a direction (normalised by the queries).
#include "engine/core/Math.h"

namespace eng {

struct PhysicsRay {
  Vector3 origin;
  Vector3 direction;
  Vector3 GetPoint(float distance) const { return origin + direction.Normalized() * distance; }
};

}  // namespace eng

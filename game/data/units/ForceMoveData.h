#pragma once
// The argument of a unit's KnockBack and ForceMove: a push along a unit direction (or none) with a
// strength, a duration and a kind. direction × force is the push velocity. A plain value.
#include <cstdint>

#include "engine/core/Math.h"

namespace game {

struct ForceMoveData {
  // The direction is normalised; one of length 0.00001 or less becomes the zero vector.
  ForceMoveData(eng::Vector3 direction, float force, float duration, int32_t kind);
  // The direction from one point to the other.
  ForceMoveData(eng::Vector3 from, eng::Vector3 to, float force, float duration, int32_t kind);

  static eng::Vector3 Normalise(eng::Vector3 v);

  eng::Vector3 direction;
  float force;
  float duration;
  int32_t kind;
};

}  // namespace game

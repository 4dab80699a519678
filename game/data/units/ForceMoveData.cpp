/*
 * Reduces a push to a unit direction, so that its strength comes from force alone and not from how
 * far apart two points lie.
 */
#include "game/data/units/ForceMoveData.h"

#include <cmath>

namespace game {

eng::Vector3 ForceMoveData::Normalise(eng::Vector3 v) {
  const float length = v.Magnitude();
  // The threshold avoids dividing by a length near zero; (3, 0, 4) has length 5 and becomes (0.6,
  // 0, 0.8).
  return length > 0.00001f ? eng::Vector3{v.x / length, v.y / length, v.z / length} : eng::Vector3::Zero();
}

ForceMoveData::ForceMoveData(eng::Vector3 direction_, float force_, float duration_, int32_t kind_)
    : direction(Normalise(direction_)), force(force_), duration(duration_), kind(kind_) {}

ForceMoveData::ForceMoveData(eng::Vector3 from, eng::Vector3 to, float force_, float duration_, int32_t kind_)
    : ForceMoveData(to - from, force_, duration_, kind_) {}

}  // namespace game

#pragma once
// The units an area attack gathers around one centre point, each once.
#include <set>

#include "engine/core/Math.h"

namespace game {

class JUnit;

struct RangeGroup {
  explicit RangeGroup(eng::Vector3 center_) : center(center_) {}

  std::set<JUnit*> units;
  eng::Vector3 center;
};

}  // namespace game

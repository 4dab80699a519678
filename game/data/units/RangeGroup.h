#pragma once
// The units an area attack gathers around one centre point, each once, in the order they were
// gathered: the strikes walk them in that order, so a run does not depend on where the units lie in
// memory.
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class JUnit;

struct RangeGroup {
  explicit RangeGroup(eng::Vector3 center_) : center(center_) {}

  // False when the unit is in the group already.
  bool Add(JUnit* unit) {
    if (std::find(units.begin(), units.end(), unit) != units.end()) return false;
    units.push_back(unit);
    return true;
  }

  std::vector<JUnit*> units;
  eng::Vector3 center;
};

}  // namespace game

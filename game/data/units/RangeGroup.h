#pragma once
// The units an area attack gathers around one centre point, each once, in the order they were
// gathered: the strikes walk them in that order, so a run does not depend on where the units lie in
// memory. The list takes its storage from the allocator it is given (the shots' kept pool), so a
// group in a pooled range map allocates nothing once the pool has grown.
#include <algorithm>
#include <memory_resource>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace game {

class JUnit;

struct RangeGroup {
  using allocator_type = std::pmr::polymorphic_allocator<JUnit*>;

  explicit RangeGroup(eng::Vector3 center_, const allocator_type& alloc = {}) : units(alloc), center(center_) {}
  RangeGroup(const RangeGroup& other) = default;
  RangeGroup(RangeGroup&& other) = default;
  RangeGroup(const RangeGroup& other, const allocator_type& alloc) : units(other.units, alloc), center(other.center) {}
  RangeGroup(RangeGroup&& other, const allocator_type& alloc)
      : units(std::move(other.units), alloc), center(other.center) {}
  RangeGroup& operator=(const RangeGroup&) = default;
  RangeGroup& operator=(RangeGroup&&) = default;

  // False when the unit is in the group already.
  bool Add(JUnit* unit) {
    if (std::find(units.begin(), units.end(), unit) != units.end()) return false;
    units.push_back(unit);
    return true;
  }

  std::pmr::vector<JUnit*> units;
  eng::Vector3 center;
};

}  // namespace game

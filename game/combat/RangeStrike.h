#pragma once
// What the range-stepped shots of the guns share: the units a shot gathered, held so that a unit gone
// by the time its step comes is passed over, and the strike of one step (every living unit takes the
// same damage; the first result is the step's number).
//
// The units are kept in one flat list, sorted by address the first time one is looked up: a shot
// gathers hundreds of ore cubes, and a node per cube was most of what a shot allocated.
#include <cstddef>
#include <memory_resource>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/combat/JUnit.h"
#include "game/combat/WeaponObject.h"
#include "game/data/units/DamageData.h"
#include "game/data/units/RangeGroup.h"

namespace game {

class RangeStrike {
 public:
  void Reserve(size_t n) { live_.reserve(n); }
  void Add(JUnit* unit) {
    live_.emplace_back(unit, eng::Ref<JUnit>(unit));
    sorted_ = false;
  }
  // The unit while it lives in the world, else null.
  JUnit* Live(JUnit* unit) const;
  // Every living unit of the group takes the damage, none while damage is blocked; the first result,
  // or DamageData::Empty when nobody was struck.
  DamageData Strike(const RangeGroup& group, const DamageData& damage) const;

 private:
  // Only looked up by address, never walked in that order, so a run does not depend on memory layout.
  mutable std::pmr::vector<std::pair<JUnit*, eng::Ref<JUnit>>> live_{ShotMemory()};
  mutable bool sorted_ = true;
};

}  // namespace game

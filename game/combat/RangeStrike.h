#pragma once
// What the range-stepped shots of the guns share: the units a shot gathered, held so that a unit gone
// by the time its step comes is passed over, and the strike of one step (every living unit takes the
// same damage; the first result is the step's number).
#include <map>

#include "engine/core/Ref.h"
#include "game/combat/JUnit.h"
#include "game/combat/WeaponObject.h"
#include "game/data/units/DamageData.h"
#include "game/data/units/RangeGroup.h"

namespace game {

class RangeStrike {
 public:
  void Add(JUnit* unit) { live_.emplace(unit, eng::Ref<JUnit>(unit)); }
  // The unit while it lives in the world, else null.
  JUnit* Live(JUnit* unit) const;
  // Every living unit of the group takes the damage, none while damage is blocked; the first result,
  // or DamageData::Empty when nobody was struck.
  DamageData Strike(const RangeGroup& group, const DamageData& damage) const;

 private:
  std::map<JUnit*, eng::Ref<JUnit>> live_;
};

}  // namespace game

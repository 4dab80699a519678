#pragma once
// The argument of a character's ActivateSkill: a whole-number and a time parameter of the skill and
// the action the skill calls for each of its hits. A plain value.
#include <cstdint>

#include "engine/event/Callback.h"
#include "game/data/units/HitInfo.h"

namespace game {

struct SkillActivation {
  SkillActivation(float time_value_, int32_t number_, eng::Callback<HitInfo> on_hit_)
      : number(number_), timeValue(time_value_), onHit(std::move(on_hit_)) {}

  int32_t number;
  float timeValue;
  eng::Callback<HitInfo> onHit;
};

}  // namespace game

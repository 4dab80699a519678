#pragma once
// The argument of a character's ActivateSkill: a whole-number and a time parameter of the skill and
// the action the skill calls for each of its hits. A plain value.
#include <cstdint>

#include "engine/event/Callback.h"
#include "game/data/units/HitInfo.h"

namespace game {

struct SkillActivation {
  SkillActivation(float timeValue_, int32_t number_, eng::Callback<HitInfo> onHit_)
      : number(number_), timeValue(timeValue_), onHit(std::move(onHit_)) {}

  int32_t number;
  float timeValue;
  eng::Callback<HitInfo> onHit;
};

}  // namespace game

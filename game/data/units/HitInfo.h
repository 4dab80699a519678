#pragma once
// One contact of a hit object, handed to its hit listeners: the unit owning the hit, the unit touched
// (none when the contact was not a unit), where it happened and the hit's skill code. A plain value.
#include <string>

#include "engine/core/Math.h"

namespace game {

class JUnit;

struct HitInfo {
  HitInfo(JUnit* attacker_, JUnit* target_, std::string skill_code_, eng::Vector3 point_)
      : attacker(attacker_), target(target_), point(point_), skillCode(std::move(skill_code_)) {}

  JUnit* attacker;
  JUnit* target;
  eng::Vector3 point;
  std::string skillCode;
};

}  // namespace game

#pragma once
// The unit a navigating character aims at. When it holds none, or its unit is gone, the next read
// takes the unit nearest to the owner at any distance.
#include "engine/core/Ref.h"

namespace game {

class JCharacterController;
class JUnit;

class TargetController {
 public:
  TargetController() = default;

  // The held target, searched first when there is none.
  JUnit* GetTarget();

  JCharacterController* owner = nullptr;
  eng::Ref<JUnit> target;
};

}  // namespace game

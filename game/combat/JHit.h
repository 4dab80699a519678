#pragma once
// The hit objects (bullets, rockets, blasts) of the combat world. The world-wide switch IsBlockDamage
// stops units from taking damage while it is on; it is per world and off at the start.
#include "game/core/JObject.h"

namespace game {

class JHit : public JObject {
  ENG_COMPONENT(JHit)

 public:
  static bool IsBlockDamage();
  static void SetBlockDamage(bool block);
};

}  // namespace game

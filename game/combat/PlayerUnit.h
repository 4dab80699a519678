#pragma once
// The player's unit, which the weapons ask for every damage and name as the attacker of every hit:
// the squad plugs itself in when it is made, and the slot reads null without a squad and once it is
// gone. Weapons without a player fire, but deal and show nothing.
#include "game/combat/JUnit.h"
#include "game/core/OwnedSlot.h"

namespace game {

struct PlayerUnitTag;
using PlayerUnit = OwnedSlot<JUnit, PlayerUnitTag>;

}  // namespace game

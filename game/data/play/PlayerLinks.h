#pragma once
// What the data model reads of the player's squad: its depth counter (the moving controller's
// MoveAmountController) and its ability set. The squad plugs both in when it is set up; until then,
// and once it is gone, both read as null and the readers take their neutral values.
#include <cstdint>

#include "engine/event/Callback.h"

namespace game {

class AbilitySet;
class MoveAmountController;

class PlayerLinks {
 public:
  static MoveAmountController* Depth();
  static AbilitySet* Abilities();
  // The owner (the squad) makes both read null once it dies.
  static void Set(MoveAmountController* depth, AbilitySet* abilities, eng::CallbackOwner owner);
  static void Clear() { Set(nullptr, nullptr, {}); }

  // The value of one of the player's abilities, or `fallback` when there is no player or no such
  // ability.
  static double GetAbilityValue(int32_t code, double fallback);
};

}  // namespace game

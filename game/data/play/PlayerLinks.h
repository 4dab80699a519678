#pragma once
// What the data model reads of the player's squad: its depth counter (the moving controller's
// MoveAmountController), its ability set and its worn equipment. The squad plugs them in when it is
// set up; until then, and once it is gone, they read as null and the readers take their neutral
// values.
#include <cstdint>

#include "engine/event/Callback.h"

namespace game {

class AbilitySet;
class EquipItem;
class MoveAmountController;

// The player's worn equipment: one item or none per kind (1 the weapon, 2 to 7 the armour pieces).
class IEquippedItems {
 public:
  virtual ~IEquippedItems() = default;
  virtual const EquipItem* GetItem(int32_t kind) const = 0;
};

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

  // The item the player wears in the kind's slot; null without a player or an item there.
  static const EquipItem* GetEquippedItem(int32_t kind);
  // The weapon slot (kind 1).
  static const EquipItem* GetEquippedWeapon();
  // The owner makes the equipment read null once it dies.
  static void SetEquipment(const IEquippedItems* equipment, eng::CallbackOwner owner);
};

}  // namespace game

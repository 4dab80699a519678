#pragma once
// The game-wide events: units dying, damage dealt, item amounts changing, guide signals. One hub per
// world, made on first use.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/core/ActionList.h"
#include "game/data/core/KeyedEvent.h"
#include "game/data/items/ItemChange.h"

namespace game {

class JUnit;
struct DamageData;
class CurrencyValue;

class GameEvents {
 public:
  static GameEvents& Get();

  GameEvents();

  // Keyed by unit code: a unit whose health ran out with no life left.
  KeyedEvent<int, JUnit*> onUnitDied;
  // Keyed by unit code.
  KeyedEvent<int, JUnit*> onUnitHealthChanged;
  ListenerEvent<JUnit*> onUnitRevived;
  ListenerEvent<JUnit*> onUnitReady;
  // Keyed by the damage's key text; every hit a unit takes.
  KeyedEvent<std::string, DamageData> onDamage;
  // Keyed by item code; a listener that asks to be told at once gets the code's current state.
  KeyedEvent<int, ItemChange> onItemChanged;
  // The wallet entry of an item the player did not own before.
  ListenerEvent<std::shared_ptr<CurrencyValue>> onWalletEntryChanged;
  // Actions a guide step may wait for ("sell_equip", ...); empty for a plain action.
  ListenerEvent<std::string> onGuideSignal;
  // Not an event: a constant that nothing changes. Controlled characters change state only while it
  // is zero.
  eng::Vector3 moveDirection{0, 0, 1};
};

}  // namespace game

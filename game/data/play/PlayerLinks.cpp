/*
 * Gives game code access to the player's depth controller, abilities and equipment without owning
 * them. Set stores the first two as raw pointers beside one owner, and reads go through State,
 * which checks that owner; equipment has its own owned slot. Getters can return null, so callers
 * must check.
 */
#include "game/data/play/PlayerLinks.h"

#include "engine/scene/World.h"
#include "game/core/OwnedSlot.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

namespace {
struct PlayerLinkState {
  MoveAmountController* depth = nullptr;
  AbilitySet* abilities = nullptr;
  eng::CallbackOwner owner;
};

PlayerLinkState* State() {
  PlayerLinkState* state = Singleton<PlayerLinkState>::InstanceOrNull();
  // Both links share one owner, so they are dropped together when it is gone and no stale pointer
  // is handed out.
  if (state && !state->owner.Alive()) *state = {};
  return state;
}

}  // namespace

MoveAmountController* PlayerLinks::Depth() {
  PlayerLinkState* state = State();
  return state ? state->depth : nullptr;
}

AbilitySet* PlayerLinks::Abilities() {
  PlayerLinkState* state = State();
  return state ? state->abilities : nullptr;
}

void PlayerLinks::Set(MoveAmountController* depth, AbilitySet* abilities, eng::CallbackOwner owner) {
  PlayerLinkState& state = Singleton<PlayerLinkState>::Instance();
  state.depth = depth;
  state.abilities = abilities;
  // With both links null there is nothing to guard, so the passed owner is not kept.
  state.owner = depth || abilities ? std::move(owner) : eng::CallbackOwner{};
}

double PlayerLinks::GetAbilityValue(int32_t code, double fallback) {
  AbilitySet* set = Abilities();
  if (!set) return fallback;
  return set->GetValueOr(code, fallback);
}

const EquipItem* PlayerLinks::GetEquippedItem(int32_t kind) {
  const IEquippedItems* equipment = OwnedSlot<const IEquippedItems>::Get();
  return equipment ? equipment->GetItem(kind) : nullptr;
}

const EquipItem* PlayerLinks::GetEquippedWeapon() { return GetEquippedItem(1); }

void PlayerLinks::SetEquipment(const IEquippedItems* equipment, eng::CallbackOwner owner) {
  OwnedSlot<const IEquippedItems>::Set(equipment, std::move(owner));
}

}  // namespace game

#include "game/data/play/PlayerLinks.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

namespace {
struct PlayerLinkState {
  MoveAmountController* depth = nullptr;
  AbilitySet* abilities = nullptr;
  eng::CallbackOwner owner;
};

PlayerLinkState* State() {
  eng::World* world = eng::World::CurrentOrNull();
  if (!world) return nullptr;
  auto& state = world->Statics<PlayerLinkState>();
  if (!state.owner.Alive()) state = {};
  return &state;
}

struct EquipmentLinkState {
  const IEquippedItems* equipment = nullptr;
  eng::CallbackOwner owner;
};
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
  auto& state = eng::World::Current().Statics<PlayerLinkState>();
  state.depth = depth;
  state.abilities = abilities;
  state.owner = depth || abilities ? std::move(owner) : eng::CallbackOwner{};
}

double PlayerLinks::GetAbilityValue(int32_t code, double fallback) {
  AbilitySet* set = Abilities();
  if (!set) return fallback;
  return set->GetValueOr(code, fallback);
}

const EquipItem* PlayerLinks::GetEquippedItem(int32_t kind) {
  EquipmentLinkState* state = Singleton<EquipmentLinkState>::InstanceOrNull();
  if (!state || !state->equipment) return nullptr;
  if (!state->owner.Alive()) {
    *state = {};
    return nullptr;
  }
  return state->equipment->GetItem(kind);
}

const EquipItem* PlayerLinks::GetEquippedWeapon() { return GetEquippedItem(1); }

void PlayerLinks::SetEquipment(const IEquippedItems* equipment, eng::CallbackOwner owner) {
  EquipmentLinkState& state = Singleton<EquipmentLinkState>::Instance();
  state.equipment = equipment;
  state.owner = equipment ? std::move(owner) : eng::CallbackOwner{};
}

}  // namespace game

#include "game/data/equipment/EquipBoxViews.h"

#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {
struct EquipBoxViewState {
  IEquipBoxViews* views = nullptr;
  eng::CallbackOwner owner;
};
}  // namespace

IEquipBoxViews* EquipBoxViews::Get() {
  EquipBoxViewState* state = Singleton<EquipBoxViewState>::InstanceOrNull();
  if (!state || !state->views) return nullptr;
  if (!state->owner.Alive()) {
    *state = {};
    return nullptr;
  }
  return state->views;
}

void EquipBoxViews::Set(IEquipBoxViews* views, eng::CallbackOwner owner) {
  EquipBoxViewState& state = Singleton<EquipBoxViewState>::Instance();
  state.views = views;
  state.owner = views ? std::move(owner) : eng::CallbackOwner{};
}

bool EquipBoxViews::IsWeaponBoxDetailShowing() {
  const IEquipBoxViews* views = Get();
  return views && views->IsWeaponBoxDetailShowing();
}

}  // namespace game

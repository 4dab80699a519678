#pragma once
// A per-world pointer to something another part of the game plugs in (a screen, a server client, the
// squad's equipment), held with the owner whose death empties it. Get() is null when nothing is
// plugged in, once the owner is gone, and when no world exists. One slot per T and Tag.
#include <utility>

#include "engine/event/Callback.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

template <class T, class Tag = T>
class OwnedSlot {
 public:
  static T* Get() {
    State* state = Singleton<State>::InstanceOrNull();
    if (!state || !state->value) return nullptr;
    if (!state->owner.Alive()) {
      *state = {};
      return nullptr;
    }
    return state->value;
  }
  // A null value empties the slot.
  static void Set(T* value, eng::CallbackOwner owner) {
    State& state = Singleton<State>::Instance();
    state.value = value;
    state.owner = value ? std::move(owner) : eng::CallbackOwner{};
  }

 private:
  struct State {
    T* value = nullptr;
    eng::CallbackOwner owner;
  };
};

}  // namespace game

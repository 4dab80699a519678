/*
 * Builds the hub and gives its item event a hook.
 */
#include "game/data/core/GameEvents.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

GameEvents& GameEvents::Get() { return Singleton<GameEvents>::Instance(); }

namespace {
// Listeners added without notifyNow skip this and wait for the next Invoke.
void TellCurrentState(const int& itemCode, const eng::Callback<ItemChange>& listener) {
  listener(ItemChange(itemCode));
}
}  // namespace

GameEvents::GameEvents() : onItemChanged(&TellCurrentState) {}

}  // namespace game

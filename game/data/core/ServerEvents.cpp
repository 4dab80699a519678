/*
 * Hands callers the one shared event hub that the Singleton template holds.
 */
#include "game/data/core/ServerEvents.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

ServerEvents& ServerEvents::Get() { return Singleton<ServerEvents>::Instance(); }

}  // namespace game

#include "game/data/core/ServerEvents.h"

#include "engine/scene/World.h"

namespace game {

ServerEvents& ServerEvents::Get() { return eng::World::Current().Statics<ServerEvents>(); }

}  // namespace game

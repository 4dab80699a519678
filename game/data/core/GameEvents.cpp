#include "game/data/core/GameEvents.h"

#include "engine/scene/World.h"

namespace game {

GameEvents& GameEvents::Get() { return eng::World::Current().Statics<GameEvents>(); }

namespace {
void TellCurrentState(const int& itemCode, const eng::Callback<ItemChange>& listener) {
  listener(ItemChange(itemCode));
}
}  // namespace

GameEvents::GameEvents() : onItemChanged(&TellCurrentState) {}

}  // namespace game

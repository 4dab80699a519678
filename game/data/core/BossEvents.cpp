#include "game/data/core/BossEvents.h"

#include "engine/scene/World.h"

namespace game {

namespace {
struct BossEventsState {
  ActionList onBossCleared;
};
}  // namespace

ActionList& BossEvents::onBossCleared() {
  return eng::World::Current().Statics<BossEventsState>().onBossCleared;
}

}  // namespace game

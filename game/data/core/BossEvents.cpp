/*
 * Keeps the listener list in a file-local singleton, so whoever subscribes or raises reaches the
 * same list.
 */
#include "game/data/core/BossEvents.h"

#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {
struct BossEventsState {
  ActionList onBossCleared;
};
}  // namespace

ActionList& BossEvents::onBossCleared() {
  return Singleton<BossEventsState>::Instance().onBossCleared;
}

}  // namespace game

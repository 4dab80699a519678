/*
 * Each OnEnable starts a named task that waits, then deactivates the object.
 */
#include "game/core/JTools_AutoDisable.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/WaitCache.h"

namespace game {

void JTools_AutoDisable::OnEnable() { world().Tasks().Start(this, DisableAfter(), std::string(kRoutine)); }

eng::Task<> JTools_AutoDisable::DisableAfter() {
  // A change to `time` during the wait counts only from the next showing.
  const eng::Wait& wait = WaitCache::Instance().WaitSeconds(time);
  co_await wait;
  gameObject().SetActive(false);
}

}  // namespace game

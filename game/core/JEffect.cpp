/*
 * Shows a pooled effect for a set time: activation starts a timer task, Update runs the per-frame
 * action meanwhile, and the task ends by reporting and giving the effect back to its pool.
 */
#include "game/core/JEffect.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/ActionList.h"
#include "game/core/ComponentPool.h"
#include "game/core/WaitCache.h"

namespace game {

void JEffect::ActivateEffect(float duration, eng::Callback<JEffect*> onReturn, eng::Action perFrame) {
  actionOnReturn = std::move(onReturn);
  actionOnFixedUpdate = std::move(perFrame);
  gameObject().SetActive(true);
  world().Tasks().Start(this, ReturnAfter(duration));
}

JEffect& JEffect::SetSize(float x, float y, float z) {
  transform().SetLocalScale({x, y, z});
  return *this;
}

void JEffect::Update() {
  if (!actionOnFixedUpdate) return;
  // The call runs on a copy, so the action may replace or clear the field while it runs.
  const eng::Action current = actionOnFixedUpdate;
  detail::CallContained([&] { current(); });
}

eng::Task<> JEffect::ReturnAfter(float duration) {
  co_await WaitCache::Instance().WaitSeconds(duration);
  actionOnFixedUpdate = {};
  if (actionOnReturn) {
    const eng::Callback<JEffect*> current = std::move(actionOnReturn);
    actionOnReturn = {};
    detail::CallContained([&] { current(this); });
  }
  // This comes last because returning deactivates the object and queues it for the next taker.
  ComponentPool<JEffect>::Instance().ReturnObject(this);
}

}  // namespace game

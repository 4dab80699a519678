/*
 * Raises events with a growing step while the button is held. HoldRoutine resets step and sends
 * the first event, then starts two routines side by side: RepeatRoutine sends step, and
 * AccelerateRoutine raises it. The shared step field is their only link.
 */
#include "game/ui/buttons/JBtnPressed_Increase.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/task/TaskScheduler.h"
#include "game/core/WaitCache.h"

namespace game {

void JBtnPressed_Increase::Awake() { repeat_wait_ = &WaitCache::Instance().WaitSeconds(kRepeatSeconds); }

void JBtnPressed_Increase::OnDisable() { world().Tasks().StopAll(this); }

void JBtnPressed_Increase::OnPointerDown(const eng::PointerEventData&) {
  world().Tasks().Start(this, HoldRoutine(), {}, "HoldRoutine");
}

void JBtnPressed_Increase::OnPointerUp(const eng::PointerEventData&) { world().Tasks().StopAll(this); }

eng::Task<> JBtnPressed_Increase::HoldRoutine() {
  step = 1;
  onPressed.Invoke(step);
  co_await WaitCache::Instance().WaitSeconds(kHoldDelay);
  if (gameObject().activeInHierarchy()) world().Tasks().Start(this, RepeatRoutine(), {}, "RepeatRoutine");
  if (gameObject().activeInHierarchy())
    world().Tasks().Start(this, AccelerateRoutine(), {}, "AccelerateRoutine");
}

eng::Task<> JBtnPressed_Increase::RepeatRoutine() {
  for (;;) {
    onPressed.Invoke(step);
    co_await *repeat_wait_;
  }
}

eng::Task<> JBtnPressed_Increase::AccelerateRoutine() {
  if (step >= kMaxStep) co_return;
  for (;;) {
    co_await WaitCache::Instance().WaitSeconds(kGrowSeconds);
    // Counted from the press, step becomes 10 at about 3.7 s, 100 at 6.7 s, 1000 at 9.7 s and
    // 10000 at 12.7 s; then this routine ends while the repeat goes on.
    step *= 10;
    if (step >= kMaxStep) co_return;
  }
}

}  // namespace game

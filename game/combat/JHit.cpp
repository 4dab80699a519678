/*
 * Runs one use of a hit from arming to its end. Activate stores the listener and limits, runs the
 * activation hooks and may start the timer; subclasses feed contacts to ProcessHit, which filters
 * them, calls the listener and spends a life. The timer, a spent life or a contact without a unit
 * leads to DeActivate. That clears the per-use setup, so the chained setters have to be called
 * again before each Activate.
 */
#include "game/combat/JHit.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/LogFailed.h"
#include "game/core/WaitCache.h"

namespace game {

namespace {
struct HitSwitches {
  bool blockDamage = false;
};
}  // namespace

// Asking does not create the switches; while nobody has set them, damage is not blocked.
bool JHit::IsBlockDamage() {
  HitSwitches* switches = Singleton<HitSwitches>::InstanceOrNull();
  return switches && switches->blockDamage;
}

void JHit::SetBlockDamage(bool block) { Singleton<HitSwitches>::Instance().blockDamage = block; }

JHit& JHit::SetSpeed(float value) {
  speed = value;
  return *this;
}

JHit& JHit::SetSize(float s) {
  transform().SetLocalScale({s, s, s});
  return *this;
}

JHit& JHit::SetAngle(float value) {
  angle = value;
  return *this;
}

JHit& JHit::SetRotation(eng::Vector3 v) {
  // A vector shorter than about a millionth has no usable direction. Reset passes the zero vector
  // to get the unrotated state.
  if (v.SqrMagnitude() < 1e-12f) {
    transform().SetRotation(eng::Quaternion::Identity());
  } else {
    transform().SetRotation(eng::Quaternion::FromToRotation(eng::Vector3::Up(), v));
  }
  return *this;
}

JHit& JHit::SetRotation(const eng::Transform& t) {
  transform().SetRotation(t.rotation());
  return *this;
}

JHit& JHit::SetActionOnActivate(HitAction action) {
  actionOnActivate = std::move(action);
  return *this;
}

JHit& JHit::SetActionOnDeActivate(HitAction action) {
  actionOnDeActivate = std::move(action);
  return *this;
}

JHit& JHit::SetActionBeforeAutoReturn(HitAction action, float seconds) {
  actionBeforeAutoReturn = std::move(action);
  timeBeforeAutoReturn = seconds;
  return *this;
}

JHit& JHit::SetExceptionJUnitList(std::shared_ptr<JUnitList> list) {
  exception_junit_list_ = std::move(list);
  return *this;
}

// After SetExceptionJUnitList the unit goes into the shared list, so the other hits holding that
// list spare it too.
JHit& JHit::AddExceptionJUnit(JUnit& unit) {
  if (!exception_junit_list_) exception_junit_list_ = std::make_shared<JUnitList>();
  exception_junit_list_->push_back(&unit);
  return *this;
}

void JHit::Run(const HitAction& action, const char* what) {
  if (!action) return;
  // The copy keeps the callable alive if it clears or replaces its own field while running, as a
  // call to DeActivate from inside it would.
  const HitAction current = action;
  eng::Contained([&] { current(this); }, LogFailed(what));
}

void JHit::Activate(JUnit* attacker, eng::Callback<HitInfo> onHit, int32_t life_, float life_time_,
                    bool de_activate_on_non_unit_) {
  if (!trails_cached_) {
    // Looked up once per hit, inactive children included; a trail added later is not cleared.
    for (eng::TrailRenderer* trail : gameObject().GetComponentsInChildren<eng::TrailRenderer>(true)) {
      trails_.push_back(trail);
    }
    trails_cached_ = true;
  }
  // A reused hit may have been moved since its last use; without clearing, its trail could streak
  // across from the old place.
  for (auto& trail : trails_) {
    if (trail) trail->Clear();
  }
  Attacker = attacker;
  actionOnHit = std::move(onHit);
  // Marks a new arming, so a listener running right now is not put back over this one.
  ++on_hit_generation_;
  lifeTime = life_time_;
  life = life_;
  deActivateOnNonUnit = de_activate_on_non_unit_;
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  Run(actionOnActivate, "JHit.actionOnActivate");
  OnActivated();
  // The hooks above may already have hidden the hit, in which case no timer is started.
  if (lifeTime > 0 && gameObject().activeInHierarchy())
    world().Tasks().Start(this, AutoReturnAfter(lifeTime));
}

eng::Task<> JHit::AutoReturnAfter(float t) {
  // With t 3 and a lead of 1, it waits 2, runs the early action, then waits 1 more. A lead of 0,
  // or one longer than t, skips both the action and the hook.
  if (timeBeforeAutoReturn > 0 && timeBeforeAutoReturn <= t) {
    co_await WaitCache::Instance().WaitSeconds(t - timeBeforeAutoReturn);
    Run(actionBeforeAutoReturn, "JHit.actionBeforeAutoReturn");
    OnBeforeAutoReturn();
    co_await WaitCache::Instance().WaitSeconds(timeBeforeAutoReturn);
  } else {
    co_await WaitCache::Instance().WaitSeconds(t);
  }
  DeActivate();
}

void JHit::ProcessHit(const HitInfo& info) {
  if (!info.target) {
    if (deActivateOnNonUnit) DeActivate();
    return;
  }
  JUnit* target = info.target;
  if (target->HP().isDead()) return;
  if (Attacker && Attacker.Get() == target) return;
  if (exception_junit_list_) {
    const auto& list = *exception_junit_list_;
    if (std::any_of(list.begin(), list.end(), [&](const eng::Ref<JUnit>& u) { return u.Get() == target; })) {
      return;
    }
  }
  if (ArmedOnHit()) RunOnHit(info);
  // A negative life is unlimited. A life of 3 lasts three accepted contacts; 1 and 0 both end at
  // the first. Rejected contacts returned earlier and cost nothing.
  if (life >= 0) {
    life -= 1;
    if (life <= 0) DeActivate();
  }
}

const eng::Callback<HitInfo>& JHit::ArmedOnHit() const {
  // While the listener runs, actionOnHit is empty unless Activate has refilled it, so the
  // generation decides which of the two counts.
  return running_on_hit_ && on_hit_generation_ == running_generation_ ? *running_on_hit_ : actionOnHit;
}

void JHit::RunOnHit(const HitInfo& info) {
  // The listener may re-arm this hit with a new one while it runs, so it runs from a local: moved
  // out and back (no copy of its closure), unless it was replaced meanwhile. A hit processed again
  // inside it calls a copy of whichever listener is armed then.
  if (running_on_hit_) {
    const eng::Callback<HitInfo> current = ArmedOnHit();
    eng::Contained([&] { current(info); }, LogFailed("JHit.actionOnHit"));
    return;
  }
  eng::Callback<HitInfo> current = std::move(actionOnHit);
  actionOnHit = {};
  running_on_hit_ = &current;
  running_generation_ = on_hit_generation_;
  eng::Contained([&] { current(info); }, LogFailed("JHit.actionOnHit"));
  running_on_hit_ = nullptr;
  // If arming 4 was running and the listener called Activate, the count is now 5: actionOnHit
  // already holds the new listener and the old one is dropped.
  if (on_hit_generation_ == running_generation_) actionOnHit = std::move(current);
}

// Spends lives without a contact or a listener call: from 3, using 2 leaves 1, and using 1 more
// ends the hit.
void JHit::UseLife(int32_t n) {
  if (life < 0) return;
  life -= n;
  if (life < 1) DeActivate();
}

// The callback and the hook come before Reset, which would clear the callback and the setup they
// may read. A hit with a lifetime goes back to the pool; one without is only hidden.
void JHit::DeActivate() {
  Run(actionOnDeActivate, "JHit.actionOnDeActivate");
  OnDeActivated();
  Reset();
  if (lifeTime > 0) {
    ComponentPool<JHit>::Instance().ReturnObject(this);
  } else {
    gameObject().SetActive(false);
  }
}

// Leaves lifeTime alone, because DeActivate still reads it afterwards. The attacker, listener and
// life also stay until the next Activate overwrites them; speed stays until it is set again.
void JHit::Reset() {
  actionOnDeActivate = {};
  actionBeforeAutoReturn = {};
  actionOnActivate = {};
  timeBeforeAutoReturn = 0;
  SetRotation(eng::Vector3{0, 0, 0});
  SetSize(1);
  angle = -1;
  exception_junit_list_.reset();
}

}  // namespace game

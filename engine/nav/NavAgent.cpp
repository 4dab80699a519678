/*
 * SetDestination and Stop only store a target, and Update later turns it into a transform change,
 * so nothing moves between frames. Velocity is an output, rebuilt from each step.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// Closer than this counts as there, so float steps never leave a sliver for one more frame.
constexpr float kArrived = 1e-4f;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

bool NavAgent::SetDestination(Vector3 target) {
  if (!isActiveAndEnabled() || IsDestroying()) {
    Log::Warning("SetDestination can only be called on an active agent: '" + gameObject().Path() + "'");
    return false;
  }
  destination_ = target;
  return true;
}

Vector3 NavAgent::destination() const { return destination_ ? *destination_ : transform().position(); }

float NavAgent::remainingDistance() const {
  if (!destination_) return 0;
  return Flat(*destination_ - transform().position()).Magnitude();
}

void NavAgent::Stop() {
  // The destination stays set, so hasDestination() remains true afterwards.
  destination_ = transform().position();
  velocity_ = Vector3::Zero();
}

void NavAgent::Update() {
  const float dt = world().Clock().deltaTime();
  // Cleared before the early returns, so an agent that does not walk reports zero.
  velocity_ = Vector3::Zero();
  if (!destination_ || is_stopped_ || dt <= 0) return;
  Transform& t = transform();
  const Vector3 here = t.position();
  const Vector3 offset = Flat(*destination_ - here);
  const float distance = offset.Magnitude();
  const float to_go = distance - stopping_distance_;
  // The stopping distance is never negative, so past this line distance is above zero and can
  // divide.
  if (to_go <= kArrived) return;
  const Vector3 dir = offset / distance;
  const float step = std::min(speed_ * dt, to_go);
  Vector3 next = here + dir * step;
  if (to_go - step <= kArrived) next = here + dir * to_go;
  t.SetPosition(next);
  // A shortened last step shows here: 0.2 left at speed 3.5 and dt 0.1 gives 2, not 3.5.
  velocity_ = dir * (step / dt);
  if (angular_speed_ > 0) {
    const Quaternion goal = Quaternion::LookRotation(dir, Vector3::Up());
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), goal, angular_speed_ * dt));
  }
}

}  // namespace eng

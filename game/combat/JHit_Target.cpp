/*
 * Flies a hit toward an aim point stored once, in two phases told apart by elapsed. SetTarget
 * stores the point, OnActivated launches the body, and Steer then turns the transform on each
 * physics step and rewrites the velocity from its new forward axis.
 */
#include "game/combat/JHit_Target.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/JUnit.h"

namespace game {

void JHit_Target::Awake() {
  JHit::Awake();
  body = gameObject().GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* b = body.Get()) b->SetUseGravity(false);
}

void JHit_Target::OnEnable() {
  JHit::OnEnable();
  elapsed = 0;
  currentSpeed = startSpeed;
}

void JHit_Target::Reset() {
  JHit::Reset();
  eng::Rigidbody* b = body.Get();
  if (!b) return;
  b->SetAngularVelocity({0, 0, 0});
  b->SetVelocity({0, 0, 0});
  elapsed = 0;
  currentSpeed = startSpeed;
  targetPos = {0, 0, 0};
}

JHit_Target& JHit_Target::SetTarget(JUnit& target) {
  Target = &target;
  // The point is a snapshot, so later movement of the unit is not followed. A unit at (2, 0, 10)
  // gives (2, 1, 14).
  targetPos = target.transform().position() + eng::Vector3{0, 1, 0} + eng::Vector3{0, 0, 1} * 4;
  return *this;
}

void JHit_Target::OnActivated() {
  if (eng::Rigidbody* b = body.Get()) b->SetVelocity(transform().forward() * startSpeed);
}

void JHit_Target::Steer() {
  eng::Rigidbody* b = body.Get();
  if (!b) return;
  const float dt = world().Clock().fixedDeltaTime();
  elapsed += dt;
  eng::Transform& t = transform();
  if (elapsed < kLaunchTime) {
    // From level flight this aims about 18 degrees down; it is rebuilt from the current forward
    // axis, so the nose keeps dropping.
    const eng::Vector3 w = t.forward() * 3 + eng::Vector3{0, -1, 0};
    // At elapsed 0.1 with a step of 0.02 the fraction is 0.02 × 6 = 0.12. The cap at 1 keeps the
    // unclamped slerp from turning past its goal.
    const float fraction = std::min(1.0f, dt * (elapsed * 10 + 5));
    t.SetRotation(eng::Quaternion::SlerpUnclamped(t.rotation(), eng::Quaternion::LookRotation(w), fraction));
    b->SetVelocity(t.forward() * currentSpeed);
  } else {
    if (targetPos.x == 0 && targetPos.y == 0 && targetPos.z == 0) return;
    const eng::Vector3 to = targetPos - t.position();
    const float length = to.Magnitude();
    const eng::Vector3 w = length > 0.00001f ? to / length : eng::Vector3{0, 0, 0};
    const float fraction = std::min(1.0f, dt * (elapsed * 10 + 5) * 1.5f);
    t.SetRotation(eng::Quaternion::SlerpUnclamped(t.rotation(), eng::Quaternion::LookRotation(w), fraction));
    // The factor applies on top of currentSpeed, so at maxSpeed 35 the homing velocity is 52.5.
    b->SetVelocity(t.forward() * (currentSpeed * 1.5f));
  }
  // From 15 the speed goes 17.25, 19.84 and so on, and meets the cap on the seventh step.
  currentSpeed = std::min(currentSpeed * 1.15f, maxSpeed);
  if ((t.position() - targetPos).SqrMagnitude() < kReachSquared) {
    ProcessHit(HitInfo(Attacker.Get(), nullptr, SkillCode, targetPos));
  }
}

}  // namespace game

/*
 * Gathers the pushes given to a 3D body and turns them into motion of its object's transform, one
 * fixed step at a time. Force and Acceleration inputs wait in accumulators that Integrate spends
 * and zeroes, while Impulse and VelocityChange alter the velocities at once. Integrate updates
 * velocity before position, so a push already shows in the same step's movement. Awake registers
 * the body with the world's physics system, and OnDestroy removes it.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
constexpr float kMinMass = 1e-7f;

void Freeze(Vector3& v, RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
            RigidbodyConstraints z) {
  if (HasAny(c, x)) v.x = 0;
  if (HasAny(c, y)) v.y = 0;
  if (HasAny(c, z)) v.z = 0;
}
}  // namespace

void Rigidbody::SetMass(float mass) {
  // The negated test also catches NaN, which mass <= 0 would let through; mass_ is a divisor
  // everywhere below.
  if (!(mass > 0)) {
    Log::Warning("mass must be above zero: '" + name() + "'");
    mass = kMinMass;
  }
  mass_ = mass;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (is_kinematic_) return;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      acceleration_ += force;
      break;
    case ForceMode::Impulse:
      velocity_ += force / mass_;
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
  if (is_kinematic_) return;
  // The inertia about every axis is the mass.
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:
      angular_acceleration_ += torque;
      break;
    case ForceMode::Impulse:
      angular_velocity_ += torque / mass_;
      break;
    case ForceMode::VelocityChange:
      angular_velocity_ += torque;
      break;
  }
}

Vector3 Rigidbody::position() const { return transform().position(); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::Integrate(float dt, Vector3 gravity) {
  Transform& t = transform();
  const bool moved = move_position_.has_value();
  const bool turned = move_rotation_.has_value();
  // Applied ahead of the kinematic return, because this is how a kinematic body moves. Constraints
  // are not consulted here.
  if (move_position_) t.SetPosition(*move_position_);
  if (move_rotation_) t.SetRotation(*move_rotation_);
  move_position_.reset();
  move_rotation_.reset();
  if (is_kinematic_) {
    // Drops pushes gathered before the body became kinematic; kept, they would all act once it
    // turns dynamic again.
    force_ = acceleration_ = torque_ = angular_acceleration_ = Vector3::Zero();
    return;
  }
  velocity_ += (force_ / mass_ + acceleration_) * dt;
  force_ = acceleration_ = Vector3::Zero();
  if (use_gravity_) velocity_ += gravity * dt;
  // The floor of zero lets strong drag stop the body but not reverse it: drag 60 at dt 0.02 gives
  // 1 - 1.2, taken as 0.
  velocity_ *= std::max(0.0f, 1.0f - drag_ * dt);
  // Comes after forces, gravity and drag so that none of them moves a frozen axis.
  Freeze(velocity_, constraints_, RigidbodyConstraints::FreezePositionX,
         RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ);
  if (!moved) t.SetPosition(t.position() + velocity_ * dt);

  angular_velocity_ += (torque_ / mass_ + angular_acceleration_) * dt;
  torque_ = angular_acceleration_ = Vector3::Zero();
  angular_velocity_ *= std::max(0.0f, 1.0f - angular_drag_ * dt);
  Freeze(angular_velocity_, constraints_, RigidbodyConstraints::FreezeRotationX,
         RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ);
  const float w = angular_velocity_.Magnitude();
  // Multiplying on the left turns about world axes. A zero spin has no axis to turn about, so it
  // is skipped.
  if (!turned && w > 0)
    t.SetRotation(Quaternion::AngleAxis(w * dt * kRad2Deg, angular_velocity_) * t.rotation());
}

void Rigidbody::Awake() { PhysicsSystem::Of(world()).Add(*this); }

// The physics steps only the bodies it was told are enabled.
void Rigidbody::OnEnable() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->SetBodyEnabled(*this, true);
}

void Rigidbody::OnDisable() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->SetBodyEnabled(*this, false);
}

void Rigidbody::OnDestroy() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace eng

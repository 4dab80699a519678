/*
 * Steps a body in the x-y plane, keeping its object's z position. Forces and torques wait until
 * Integrate spends and zeroes them, while impulses change the velocities at once. A pending
 * MovePosition replaces only the linear movement of that step; the spin still applies unless the
 * body is kinematic.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

void Rigidbody2D::SetMass(float mass) {
  if (!(mass > 0)) {
    Log::Warning("mass must be above zero: '" + name() + "'");
    mass = 1e-7f;
  }
  mass_ = mass;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (is_kinematic_) return;
  // With mass 2, an impulse of 6 adds 3 to the velocity now; a force of 6 adds 0.06 in a step of
  // 0.02.
  if (mode == ForceMode2D::Force)
    force_ += force;
  else
    velocity_ += force / mass_;
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (is_kinematic_) return;
  if (mode == ForceMode2D::Force)
    torque_ += torque;
  else
    angular_velocity_ += torque / mass_;
}

Vector2 Rigidbody2D::position() const {
  const Vector3 p = transform().position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  // The angle is read from where the local right axis points, so it wraps at a half turn: 270
  // degrees reads as -90.
  const Vector3 right = transform().rotation() * Vector3::Right();
  return std::atan2(right.y, right.x) * kRad2Deg;
}

void Rigidbody2D::Integrate(float dt, Vector2 gravity) {
  Transform& t = transform();
  const bool moved = move_position_.has_value();
  if (move_position_) {
    t.SetPosition({move_position_->x, move_position_->y, t.position().z});
    move_position_.reset();
  }
  if (is_kinematic_) {
    // Pending pushes are discarded, but the stored velocities stay and take effect again if the
    // body turns dynamic.
    force_ = Vector2::Zero();
    torque_ = 0;
    return;
  }
  velocity_ += force_ / mass_ * dt;
  force_ = Vector2::Zero();
  velocity_ += gravity * gravity_scale_ * dt;
  velocity_ *= std::max(0.0f, 1.0f - drag_ * dt);
  if (!moved) {
    const Vector3 p = t.position();
    t.SetPosition({p.x + velocity_.x * dt, p.y + velocity_.y * dt, p.z});
  }
  angular_velocity_ += torque_ / mass_ * dt;
  torque_ = 0;
  angular_velocity_ *= std::max(0.0f, 1.0f - angular_drag_ * dt);
  // Clears the stored spin too, so lifting the freeze does not bring it back.
  if (freeze_rotation_) angular_velocity_ = 0;
  if (angular_velocity_ != 0)
    t.SetRotation(Quaternion::AngleAxis(angular_velocity_ * dt, Vector3::Forward()) * t.rotation());
}

void Rigidbody2D::Awake() { PhysicsSystem::Of(world()).Add(*this); }

// The physics steps only the bodies it was told are enabled.
void Rigidbody2D::OnEnable() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->SetBodyEnabled(*this, true);
}

void Rigidbody2D::OnDisable() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->SetBodyEnabled(*this, false);
}

void Rigidbody2D::OnDestroy() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

}  // namespace eng

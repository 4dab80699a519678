#pragma once
// A body of the 3D world. It moves its object's transform in the fixed step: velocity, gravity and
// drag only, no collision response. Its colliders are those on its object and on descendants that
// have no body of their own. Angular velocity is in radians per second about world axes; the
// inertia about every axis equals the mass.
#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ForceMode {
  Force,           // mass-scaled, applied over the next fixed step
  Acceleration,    // applied over the next fixed step, mass ignored
  Impulse,         // mass-scaled, applied at once
  VelocityChange,  // applied at once, mass ignored
};

enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = 0b000111,
  FreezeRotation = 0b111000,
  FreezeAll = 0b111111,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints bits) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(bits)) != 0;
}

// Stored for the game; nothing renders between steps.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
  ENG_COMPONENT(Rigidbody)

 public:
  Rigidbody() = default;

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v) { velocity_ = v; }
  Vector3 angularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(Vector3 w) { angular_velocity_ = w; }
  float speed() const { return velocity_.Magnitude(); }

  float mass() const { return mass_; }
  // Values at or below zero are logged and replaced by a tiny positive mass.
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float drag) { angular_drag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return use_gravity_; }
  void SetUseGravity(bool on) { use_gravity_ = on; }
  // A kinematic body ignores forces, gravity and its velocity; it moves by MovePosition only.
  bool isKinematic() const { return is_kinematic_; }
  void SetIsKinematic(bool on) { is_kinematic_ = on; }
  RigidbodyInterpolation interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints c) { constraints_ = c; }
  bool freezeRotation() const { return HasAny(constraints_, RigidbodyConstraints::FreezeRotation); }
  CollisionDetectionMode collisionDetectionMode() const { return detection_; }
  void SetCollisionDetectionMode(CollisionDetectionMode mode) { detection_ = mode; }

  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

  // The object's world position and rotation.
  Vector3 position() const;
  Quaternion rotation() const;
  // Puts the body there in the next fixed step (instead of moving it by its velocity in that step).
  void MovePosition(Vector3 position) { move_position_ = position; }
  void MoveRotation(Quaternion rotation) { move_rotation_ = rotation; }

  // One fixed step of motion (the physics system calls it).
  void Integrate(float dt, Vector3 gravity);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Vector3 velocity_;
  Vector3 angular_velocity_;
  Vector3 force_;         // mass-scaled, waiting for the next step
  Vector3 acceleration_;  // waiting for the next step
  Vector3 torque_;
  Vector3 angular_acceleration_;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  bool use_gravity_ = true;
  bool is_kinematic_ = false;
  RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
  std::optional<Vector3> move_position_;
  std::optional<Quaternion> move_rotation_;
};

}  // namespace eng

#pragma once
// A body of the 2D world (x-y plane). Same step as the 3D body: velocity, gravity scaled by the
// gravity scale, drag; no collision response. Angular velocity is in degrees per second about z.
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ForceMode2D {
  Force,    // mass-scaled, applied over the next fixed step
  Impulse,  // mass-scaled, applied at once
};

class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)

 public:
  Rigidbody2D() = default;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  float angularVelocity() const { return angular_velocity_; }
  void SetAngularVelocity(float degrees_per_second) { angular_velocity_ = degrees_per_second; }
  float speed() const { return velocity_.Magnitude(); }

  float mass() const { return mass_; }
  void SetMass(float mass);
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angular_drag_; }
  void SetAngularDrag(float drag) { angular_drag_ = drag < 0 ? 0 : drag; }
  float gravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale) { gravity_scale_ = scale; }
  // Ignores forces, gravity and its velocity; moves by MovePosition only.
  bool isKinematic() const { return is_kinematic_; }
  void SetIsKinematic(bool on) { is_kinematic_ = on; }
  bool freezeRotation() const { return freeze_rotation_; }
  void SetFreezeRotation(bool on) { freeze_rotation_ = on; }

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  Vector2 position() const;
  // Turn about z in degrees.
  float rotation() const;
  // Puts the body there in the next fixed step (instead of moving it by its velocity in that step).
  void MovePosition(Vector2 position) { move_position_ = position; }

  void Integrate(float dt, Vector2 gravity);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Vector2 velocity_;
  float angular_velocity_ = 0;
  Vector2 force_;
  float torque_ = 0;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angular_drag_ = 0.05f;
  float gravity_scale_ = 1.0f;
  bool is_kinematic_ = false;
  bool freeze_rotation_ = false;
  std::optional<Vector2> move_position_;
};

}  // namespace eng

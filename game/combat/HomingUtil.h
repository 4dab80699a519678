#pragma once
// Shared steering of the self-guided 2D projectiles (they move in the x-y plane; a unit lies above a
// point when its y is larger): find a target, face it, turn toward it at a bounded rate, push a body
// with a speed cap or floor, measure distances. Stateless.
#include "engine/core/Math.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace game {

class JUnit;

class HomingUtil {
 public:
  // (to - from) in x and y, z 0; not normalised.
  static eng::Vector3 DirectionTo(const eng::Transform& from, const eng::Transform& to);
  // Forward stays the world forward; the up axis points at the target in the x-y plane.
  static void FaceTarget(eng::Transform& self, const eng::Transform& target);
  // Turns at most turnSpeed × frame time degrees toward the goal, landing on it when nearer.
  static void TurnTowards(eng::Transform& self, const eng::Transform& target, float turnSpeed);
  static void TurnTowards(eng::Transform& self, eng::Vector3 direction, float turnSpeed);
  // The same step over a given frame time.
  static void TurnTowards(eng::Transform& self, eng::Vector3 direction, float turnSpeed, float frameTime);
  // The nearest live unit strictly above self's position plus the offset (x, y), other than exclude.
  static eng::Transform* FindNearestUnitAbove(const eng::Transform& self, eng::Vector3 offset, float range,
                                              const eng::Transform* exclude);
  static JUnit* FindNearestUnit(const JUnit& unit, float range, const JUnit* exclude);
  // The first collider on the layer "Enemy" along world up from self (x, y) within the distance.
  static eng::Transform* RaycastEnemyAhead(const eng::Transform& self, float distance);
  // An impulse along the direction; the velocity is held to maxSpeed once at or above it.
  static eng::Rigidbody2D& AccelerateCapped(eng::Rigidbody2D& body, eng::Vector3 direction, float force,
                                            float maxSpeed);
  // A force along the direction; the velocity is raised to minSpeed while at or below it.
  static eng::Rigidbody2D& PushWithMinSpeed(eng::Rigidbody2D& body, eng::Vector3 direction, float force,
                                            float minSpeed);
  static float DistanceBetween(const JUnit& a, const JUnit& b);

 private:
  static eng::Vector2 UnitDirection(eng::Vector3 d);
  static float FrameTime(const eng::Transform& any);
};

}  // namespace game

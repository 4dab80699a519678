/*
 * Works out steering from transforms and writes it to a rotation or a body. The TurnTowards
 * overloads narrow down to the one with an explicit frame time; the two push methods share
 * UnitDirection and scale their force by the frame time of the body's world. Searches go through
 * the unit manager or the physics system and give null when nothing is found.
 */
#include "game/combat/HomingUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/JUnit.h"
#include "game/combat/JUnitManager.h"

namespace game {

eng::Vector3 HomingUtil::DirectionTo(const eng::Transform& from, const eng::Transform& to) {
  const eng::Vector3 a = from.position(), b = to.position();
  return {b.x - a.x, b.y - a.y, 0};
}

void HomingUtil::FaceTarget(eng::Transform& self, const eng::Transform& target) {
  self.SetRotation(eng::Quaternion::LookRotation(eng::Vector3::Forward(), DirectionTo(self, target)));
}

float HomingUtil::FrameTime(const eng::Transform& any) {
  return any.gameObject().world().Clock().deltaTime();
}

void HomingUtil::TurnTowards(eng::Transform& self, const eng::Transform& target, float turnSpeed) {
  TurnTowards(self, DirectionTo(self, target), turnSpeed);
}

void HomingUtil::TurnTowards(eng::Transform& self, eng::Vector3 direction, float turnSpeed) {
  TurnTowards(self, direction, turnSpeed, FrameTime(self));
}

void HomingUtil::TurnTowards(eng::Transform& self, eng::Vector3 direction, float turnSpeed, float frameTime) {
  const eng::Quaternion current = self.rotation();
  const eng::Quaternion goal = eng::Quaternion::LookRotation(eng::Vector3::Forward(), direction);
  // q and -q are the same rotation, hence the absolute value; the cap at 1 keeps rounding from
  // handing acos a value outside its domain.
  const float x = std::min(std::fabs(eng::Quaternion::Dot(current, goal)), 1.0f);
  // Within about 0.16 degrees the goal is taken directly, which keeps a vanishing angle out of the
  // division below.
  if (x > 0.999999f) {
    self.SetRotation(goal);
    return;
  }
  const float angle = std::acos(x) * 2.0f * 57.29578f;
  if (angle == 0) {
    self.SetRotation(goal);
    return;
  }
  // The share of the remaining angle allowed this frame: 90 degrees to go at speed 180 over 0.1 s
  // gives 18 / 90 = 0.2. Without the limit of 1 the unclamped slerp would turn past the goal.
  self.SetRotation(eng::Quaternion::SlerpUnclamped(current, goal, std::min(1.0f, frameTime * turnSpeed / angle)));
}

eng::Transform* HomingUtil::FindNearestUnitAbove(const eng::Transform& self, eng::Vector3 offset, float range,
                                                 const eng::Transform* exclude) {
  JUnitManager* units = JUnitManager::Instance();
  if (!units) return nullptr;
  const eng::Vector3 p = self.position() + offset;
  JUnit* found = units->GetNearlistJUnit2D_UP({p.x, p.y}, range, exclude);
  return found ? &found->transform() : nullptr;
}

JUnit* HomingUtil::FindNearestUnit(const JUnit& unit, float range, const JUnit* exclude) {
  JUnitManager* units = JUnitManager::Instance();
  return units ? units->GetNearlistJUnit(unit, range, exclude) : nullptr;
}

eng::Transform* HomingUtil::RaycastEnemyAhead(const eng::Transform& self, float distance) {
  auto& physics = eng::PhysicsSystem::Of(self.gameObject().world());
  const eng::LayerMask mask = physics.layers().GetMask({"Enemy"});
  if (mask == 0) return nullptr;
  const eng::Vector3 p = self.position();
  auto hit = physics.Raycast2D({p.x, p.y}, eng::Vector2::Up(), distance, mask);
  return hit && hit->collider ? &hit->transform() : nullptr;
}

eng::Vector2 HomingUtil::UnitDirection(eng::Vector3 d) {
  // z counts in the length but is dropped from the result: (3, 4, 0) gives (0.6, 0.8), while (0,
  // 3, 4) gives (0, 0.6).
  const float n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return n > 0.00001f ? eng::Vector2{d.x / n, d.y / n} : eng::Vector2::Zero();
}

eng::Rigidbody2D& HomingUtil::AccelerateCapped(eng::Rigidbody2D& body, eng::Vector3 direction, float force,
                                               float maxSpeed) {
  const eng::Vector2 u = UnitDirection(direction);
  body.AddForce(u * (force * FrameTime(body.transform())), eng::ForceMode2D::Impulse);
  // The old heading is replaced, not just shortened; a zero direction therefore halts a body that
  // is at the cap.
  if (body.speed() >= maxSpeed) body.SetVelocity(u * maxSpeed);
  return body;
}

eng::Rigidbody2D& HomingUtil::PushWithMinSpeed(eng::Rigidbody2D& body, eng::Vector3 direction, float force,
                                               float minSpeed) {
  const eng::Vector2 u = UnitDirection(direction);
  body.AddForce(u * (force * FrameTime(body.transform())), eng::ForceMode2D::Force);
  // A body this slow is set moving outright: direction (3, 4, 0) with minSpeed 10 gives the
  // velocity (6, 8).
  if (body.speed() <= minSpeed) body.SetVelocity(u * minSpeed);
  return body;
}

float HomingUtil::DistanceBetween(const JUnit& a, const JUnit& b) {
  // z counts here, unlike in DirectionTo.
  return (a.transform().position() - b.transform().position()).Magnitude();
}

}  // namespace game

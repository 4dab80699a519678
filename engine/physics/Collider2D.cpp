/*
 * Flattens the object's 3D transform into a centre, an angle and a scale in the x-y plane, from
 * which circle and box build their shapes. Shapes and body lookups are worked out anew on every
 * call, so setters have no cache to clear and only notify the physics system.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody2D>(true);
}

int Collider2D::layer() const { return gameObject().layer(); }

bool Collider2D::IsLive() const {
  return IsRegistered() && enabled() && !IsDestroying() && gameObject().activeInHierarchy() &&
         !gameObject().IsDestroying();
}

Vector2 Collider2D::ClosestPoint(Vector2 point) const { return shapes::ClosestPoint(WorldShape(), point); }

// The angle is that of the rotated x axis seen in the plane: a quarter turn about z takes it to
// (0, 1), giving pi/2. Scale loses its sign, so mirroring leaves sizes positive.
void Collider2D::Pose(Vector2* center, float* angle, Vector2* scale) const {
  const Transform& t = transform();
  const Vector3 c = t.TransformPoint(Vector3(offset_));
  const Vector3 right = t.rotation() * Vector3::Right();
  const Vector3 s = t.lossyScale();
  *center = {c.x, c.y};
  *angle = std::atan2(right.y, right.x);
  *scale = {std::fabs(s.x), std::fabs(s.y)};
}

void Collider2D::ShapeChanged() {
  if (!IsRegistered()) return;  // not in a world yet
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->ShapeChanged(*this);
}

void Collider2D::Awake() { PhysicsSystem::Of(world()).Add(*this); }

void Collider2D::OnDestroy() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

shapes::Shape2 CircleCollider2D::WorldShape() const {
  Vector2 c, s;
  float angle;
  Pose(&c, &angle, &s);
  // The larger axis scale applies, so the circle stays round.
  return shapes::Circle{c, std::fabs(radius_) * std::max(s.x, s.y)};
}

shapes::Shape2 BoxCollider2D::WorldShape() const {
  Vector2 c, s;
  float angle;
  Pose(&c, &angle, &s);
  // Half extents: size (2, 1) at scale (3, -2) gives (3, 1).
  return shapes::Box2{c, {std::fabs(size_.x) * 0.5f * s.x, std::fabs(size_.y) * 0.5f * s.y}, angle};
}

}  // namespace eng

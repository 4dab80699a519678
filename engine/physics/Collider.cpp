/*
 * Turns a collider's own values and its object's transform into a world-space shape, and tells the
 * physics system when to look again. Awake adds the collider to the system and OnDestroy takes it
 * out. In between, setters and enabling report through ShapeChanged, while shape queries go
 * through one cache that calls the subclass's ComputeWorldShape when stale.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float MaxOf(Vector3 v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
  // Asked for every collider at every physics step: the walk up the hierarchy is made again only
  // once the world's objects or components have changed.
  const uint64_t version = world().StructureVersion();
  if (!body_cache_.valid || body_cache_.version != version) {
    // A null answer is kept too, so a collider without a body does not repeat the walk.
    body_cache_.body = gameObject().GetComponentInParent<Rigidbody>(true);
    body_cache_.version = version;
    body_cache_.valid = true;
  }
  return body_cache_.body;
}

int Collider::layer() const { return gameObject().layer(); }

bool Collider::IsLive() const {
  return IsRegistered() && enabled() && !IsDestroying() && gameObject().activeInHierarchy() &&
         !gameObject().IsDestroying();
}

Vector3 Collider::ClosestPoint(Vector3 point) const { return shapes::ClosestPoint(WorldShape(), point); }

// Moves show up in the pose count, changed values in the cleared valid flag. The returned
// reference is to the cache itself, which the next rebuild overwrites.
const Collider::ShapeCache& Collider::KeptShape() const {
  const Transform& t = transform();
  if (!shape_cache_.valid || shape_cache_.pose_changes != t.PoseChanges()) {
    shape_cache_.shape = ComputeWorldShape();
    shape_cache_.center = shapes::CenterOf(shape_cache_.shape);
    shape_cache_.bound = shapes::BoundingRadius(shape_cache_.shape);
    shape_cache_.pose_changes = t.PoseChanges();
    shape_cache_.valid = true;
  }
  return shape_cache_;
}

shapes::Shape Collider::WorldShape() const { return KeptShape().shape; }

void Collider::WorldShapeWithBounds(shapes::Shape& shape, Vector3& center, float& bound) const {
  const ShapeCache& kept = KeptShape();
  shape = kept.shape;
  center = kept.center;
  bound = kept.bound;
}

// Reads the transform directly: ComputeWorldShape calls this while the cache is being rebuilt, so
// going through KeptShape would recurse.
Vector3 Collider::WorldCenter() const { return transform().TransformPoint(center_); }

void Collider::ShapeChanged() {
  // Dropped before the registration check, so a value set early also counts, and before the
  // physics is told.
  shape_cache_.valid = false;
  if (!IsRegistered()) return;  // not in a world yet
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->ShapeChanged(*this);
}

void Collider::Awake() { PhysicsSystem::Of(world()).Add(*this); }

// While off, the physics does not follow the collider's moves: it reads the shape again now.
void Collider::OnEnable() {
  // The cache needs no reset, since a move made while off has changed the pose count.
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->ShapeChanged(*this);
}

void Collider::OnDestroy() {
  if (auto* physics = world().FindSystem<PhysicsSystem>()) physics->Remove(*this);
}

shapes::Shape SphereCollider::ComputeWorldShape() const {
  // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
  return shapes::Sphere{WorldCenter(), radius() * MaxOf(Abs(transform().lossyScale()))};
}

shapes::Shape BoxCollider::ComputeWorldShape() const {
  const Vector3 half = Vector3::Scale(size_ * 0.5f, Abs(transform().lossyScale()));
  // The second Abs covers a negative size: size (2, -4, 1) at scale (1, 1, -2) gives half extents
  // (1, 2, 1).
  return shapes::Box{WorldCenter(), Abs(half), transform().rotation()};
}

shapes::Shape CapsuleCollider::ComputeWorldShape() const {
  const Vector3 s = Abs(transform().lossyScale());
  const float r = std::fabs(radius_) * std::max(s.x, s.z);
  const float h = std::fabs(height_) * s.y;
  // Radius 0.5 and height 2 unscaled leave 0.5 each way. At scale (3, 1, 1) the radius is 1.5, the
  // difference is negative, and the clamp makes both ends meet in a sphere.
  const float half_segment = std::max(0.0f, h * 0.5f - r);
  const Vector3 c = WorldCenter();
  const Vector3 up = transform().rotation() * Vector3::Up();
  return shapes::Capsule{c - up * half_segment, c + up * half_segment, r};
}

}  // namespace eng

#pragma once
// Colliders of the 3D world: sphere, box and capsule (its height along the object's y axis). Pose
// from the object's transform (position, rotation, lossy scale) plus a centre offset in the object's
// own space; layer from the object. A collider takes part while it is enabled and its object is
// active; it belongs to the body on its object or on the nearest ancestor.
#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody;

class Collider : public Component {
 public:
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
  }
  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }

  // The body this collider moves with, or null.
  Rigidbody* attachedRigidbody() const;
  int layer() const;
  // Enabled, object active, not being destroyed.
  bool IsLive() const;
  // Stable identity for ordering: creation order within the world.
  uint64_t id() const { return Serial(); }

  // The shape in world space, from the transform as it is now. It is kept while neither the
  // transform's pose (see Transform::PoseChanges) nor the collider's own values change.
  shapes::Shape WorldShape() const;
  // The same shape with its centre and bounding radius, kept along with it (the physics step asks for
  // all three of every collider).
  void WorldShapeWithBounds(shapes::Shape& shape, Vector3& center, float& bound) const;
  // The point of the collider nearest to point; point itself when it lies inside.
  Vector3 ClosestPoint(Vector3 point) const;
  // World centre of the shape.
  Vector3 WorldCenter() const;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  Collider(const Collider&) = default;
  virtual shapes::Shape ComputeWorldShape() const = 0;
  // A value the shape is made from changed.
  void ShapeChanged();

 private:
  // The last body lookup and the world's structure version it was made at; a copy looks again.
  struct BodyCache {
    BodyCache() = default;
    BodyCache(const BodyCache&) {}
    BodyCache& operator=(const BodyCache&) {
      valid = false;
      return *this;
    }
    bool valid = false;
    uint64_t version = 0;
    Rigidbody* body = nullptr;
  };

  // The last world shape and the transform's pose count it was made at; a copy makes it again.
  struct ShapeCache {
    ShapeCache() = default;
    ShapeCache(const ShapeCache&) {}
    ShapeCache& operator=(const ShapeCache&) {
      valid = false;
      return *this;
    }
    bool valid = false;
    uint64_t pose_changes = 0;
    shapes::Shape shape;
    Vector3 center;
    float bound = 0;
  };

  Vector3 center_;
  bool is_trigger_ = false;
  mutable BodyCache body_cache_;
  mutable ShapeCache shape_cache_;
  // The kept shape, made again when the pose or a value of the collider changed.
  const ShapeCache& KeptShape() const;
};

class SphereCollider : public Collider {
  ENG_COMPONENT(SphereCollider)

 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }

 protected:
  shapes::Shape ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider : public Collider {
  ENG_COMPONENT(BoxCollider)

 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size) : size_(size) {}
  // Full edge lengths in the object's own space.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
  }

 protected:
  shapes::Shape ComputeWorldShape() const override;

 private:
  Vector3 size_ = Vector3::One();
};

class CapsuleCollider : public Collider {
  ENG_COMPONENT(CapsuleCollider)

 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height) : radius_(radius), height_(height) {}
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  // End to end, caps included; below twice the radius the capsule is a sphere.
  float height() const { return height_; }
  void SetHeight(float height) {
    height_ = height;
    ShapeChanged();
  }

 protected:
  shapes::Shape ComputeWorldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace eng

#pragma once
// Colliders of the 2D world, which lies in the x-y plane: circle and box. The pose comes from the
// object's transform (x, y, the turn about z, lossy scale) plus an offset in the object's own space;
// the layer from the object. Same taking part and body rules as the 3D colliders.
#include "engine/core/Math.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Component.h"

namespace eng {

class Rigidbody2D;

class Collider2D : public Component {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
  }
  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger) { is_trigger_ = trigger; }

  Rigidbody2D* attachedRigidbody() const;
  int layer() const;
  bool IsLive() const;
  uint64_t id() const { return Serial(); }

  virtual shapes::Shape2 WorldShape() const = 0;
  Vector2 ClosestPoint(Vector2 point) const;

  void Awake() override;
  void OnDestroy() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D&) = default;
  // A value the shape is made from changed.
  void ShapeChanged();
  // Centre of the shape and its turn in radians, from the transform.
  void Pose(Vector2* center, float* angle, Vector2* scale) const;

 private:
  Vector2 offset_;
  bool is_trigger_ = false;
};

class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)

 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
  }
  shapes::Shape2 WorldShape() const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)

 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size) : size_(size) {}
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    ShapeChanged();
  }
  shapes::Shape2 WorldShape() const override;

 private:
  Vector2 size_ = Vector2::One();
};

}  // namespace eng

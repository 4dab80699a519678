#pragma once
// What a contact step tells a component, and the interfaces that receive it. A component takes
// contacts by deriving from ContactHandler (3D) or ContactHandler2D and overriding what it needs.
// Pointers in a report are valid during the call.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
class SceneObject;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // from the other collider toward this one
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;        // the other collider
  Rigidbody* rigidbody = nullptr;      // the other collider's body, if any
  SceneObject* gameObject = nullptr;   // the other body's object, else the other collider's
  Transform* transform = nullptr;      // of gameObject: the struck object's position
  std::vector<ContactPoint> contacts;  // at least one on enter, none on exit
  Vector3 relativeVelocity;            // the other's velocity minus this one's
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

struct ContactPoint2D {
  Vector2 point;
  Vector2 normal;  // from the other collider toward this one
  float separation = 0;
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this one
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this one
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  SceneObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::vector<ContactPoint2D> contacts;
  Vector2 relativeVelocity;
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint2D& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

class ContactHandler2D {
 public:
  virtual ~ContactHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace eng

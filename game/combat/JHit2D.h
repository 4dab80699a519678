#pragma once
// The hit of the 2D play field: a JHit carried by a 2D body. It turns the physics contact reports into
// HitInfo records for the base's judgement and moves nothing itself (a plain JHit2D is a blast or a
// hit zone); its subclasses give it a motion. A contact is taken only while the hit is active and only
// with a unit on the other collider's own object, so contacts without a unit never end a 2D hit.
#include "engine/core/Ref.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/JHit.h"

namespace game {

class JHit2D : public JHit, public eng::ContactHandler2D {
  ENG_COMPONENT(JHit2D)

 public:
  JHit2D() = default;
  static void Fields(eng::FieldList<Self> f) { JHit::Fields(f); }

  void Awake() override;
  void Reset() override;

  void OnTriggerEnter2D(eng::Collider2D& other) final { OnTriggerContact(other); }
  void OnCollisionEnter2D(const eng::Collision2D& collision) final { OnSolidContact(collision); }

  // The body on the hit's own object; may be absent.
  eng::Ref<eng::Rigidbody2D> body;

 protected:
  // A trigger reports the unit's own position; a solid contact the first contact point with z 0.
  virtual void OnTriggerContact(eng::Collider2D& other);
  virtual void OnSolidContact(const eng::Collision2D& collision);
  // The up axis in the play plane.
  eng::Vector2 Up2D() const;
};

// A boundary: any hit touching it goes straight back to the hit pool, with no callback, hook or reset.
class JHit_Remover : public eng::Component, public eng::ContactHandler2D {
  ENG_COMPONENT(JHit_Remover)

 public:
  void OnTriggerEnter2D(eng::Collider2D& other) override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;

 private:
  void Remove(eng::Collider2D* other);
};

}  // namespace game

#pragma once
// The hit of the 3D world. Every contact, trigger or solid, becomes one HitInfo for the base's
// judgement, also a contact without a unit (the base ends the hit then when asked to). A trigger
// reports the unit's x and z at the hit's own height; a solid contact the first contact point (the
// struck object's position when the report has none), or the hit's own position without a unit. With
// an angle above 0 a solid contact whose horizontal direction lies more than half the angle off the
// facing is dropped. The body's gravity is switched off on creation.
//   JHit3D_Velocity  launched along its forward axis at the base's speed and raised back to it on
//                    every physics step it is slower (never braked).
#include "engine/core/Ref.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/JHit.h"

namespace game {

class JHit3D : public JHit, public eng::ContactHandler {
  ENG_COMPONENT(JHit3D)

 public:
  JHit3D() = default;
  static void Fields(eng::FieldList<Self> f) { JHit::Fields(f); }

  void Awake() override;
  void Reset() override;

  void OnTriggerEnter(eng::Collider& other) final { OnTriggerContact(other); }
  void OnCollisionEnter(const eng::Collision& collision) final { OnSolidContact(collision); }

  eng::Ref<eng::Rigidbody> body;

 protected:
  virtual void OnSolidContact(const eng::Collision& collision);
  virtual void OnTriggerContact(eng::Collider& other);
};

class JHit3D_Velocity : public JHit3D {
  ENG_COMPONENT(JHit3D_Velocity)

 public:
  JHit3D_Velocity() = default;
  static void Fields(eng::FieldList<Self> f) { JHit3D::Fields(f); }

  void FixedUpdate() override { HoldSpeed(); }

 protected:
  void OnActivated() override;
  void HoldSpeed();
};

}  // namespace game

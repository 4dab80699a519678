/*
 * Turns the contacts of a 3D hit into HitInfo records for ProcessHit and drives the launched
 * variant. Awake looks up the body that Reset and the velocity code use later; each use tests the
 * reference, so a hit without a Rigidbody still judges contacts. OnActivated gives the launch
 * velocity and HoldSpeed restores it on later physics steps.
 */
#include "game/combat/JHit3D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/JUnit.h"

namespace game {

void JHit3D::Awake() {
  JHit::Awake();
  body = gameObject().GetComponent<eng::Rigidbody>();
  if (eng::Rigidbody* b = body.Get()) b->SetUseGravity(false);
}

void JHit3D::Reset() {
  JHit::Reset();
  if (eng::Rigidbody* b = body.Get()) {
    b->SetAngularVelocity({0, 0, 0});
    b->SetVelocity({0, 0, 0});
  }
}

void JHit3D::OnTriggerContact(eng::Collider& other) {
  if (!gameObject().activeSelf()) return;
  JUnit* unit = other.gameObject().GetComponent<JUnit>();
  const eng::Vector3 own = transform().position();
  eng::Vector3 point = own;
  if (unit) {
    const eng::Vector3 at = unit->transform().position();
    point = {at.x, own.y, at.z};
  }
  ProcessHit(HitInfo(Attacker.Get(), unit, SkillCode, point));
}

void JHit3D::OnSolidContact(const eng::Collision& collision) {
  if (!gameObject().activeSelf()) return;
  const eng::Vector3 own = transform().position();
  const eng::Vector3 struck = collision.transform ? collision.transform->position() : own;
  // The angle is the full width of the cone: with 90, a contact measured at 40 degrees passes and
  // one at 50 is dropped, since 50 > 45.
  if (angle > 0) {
    const eng::Vector3 d{struck.x - own.x, 0, struck.z - own.z};
    const eng::Vector3 f = transform().forward();
    const double den = std::sqrt(static_cast<double>(d.SqrMagnitude()) * f.SqrMagnitude());
    // A zero-length direction, such as a collision without a transform where struck equals own,
    // stays at 0 degrees and so passes. The clamp stops rounding from taking the cosine beyond 1,
    // where acos returns NaN.
    float measured = 0;
    if (den >= 1e-15) {
      const double c = std::clamp((d.x * f.x + d.y * f.y + d.z * f.z) / den, -1.0, 1.0);
      measured = static_cast<float>(std::acos(c) * 57.29578);
    }
    if (measured > angle * 0.5f) return;
  }
  JUnit* unit = collision.collider ? collision.collider->gameObject().GetComponent<JUnit>() : nullptr;
  eng::Vector3 point = own;
  if (unit) point = collision.contacts.empty() ? struck : collision.contacts[0].point;
  ProcessHit(HitInfo(Attacker.Get(), unit, SkillCode, point));
}

void JHit3D_Velocity::OnActivated() {
  if (eng::Rigidbody* b = body.Get()) b->SetVelocity(transform().forward() * speed);
}

void JHit3D_Velocity::HoldSpeed() {
  eng::Rigidbody* b = body.Get();
  if (!b) return;
  // Only the magnitude is compared, so a body deflected at full speed keeps its new direction,
  // while a slower one is turned back to the facing.
  if (b->velocity().SqrMagnitude() < speed * speed) b->SetVelocity(transform().forward() * speed);
}

}  // namespace game

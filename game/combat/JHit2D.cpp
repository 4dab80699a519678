/*
 * Turns a trigger or solid contact into a HitInfo and passes it to ProcessHit, which decides
 * whether it counts. Reset also stills the body, so a reused hit does not start with its old
 * motion. JHit_Remover bypasses this path and returns the touching hit to the pool directly.
 */
#include "game/combat/JHit2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"

namespace game {

void JHit2D::Awake() {
  JHit::Awake();
  body = gameObject().GetComponent<eng::Rigidbody2D>();
}

void JHit2D::Reset() {
  JHit::Reset();
  if (eng::Rigidbody2D* b = body.Get()) {
    b->SetAngularVelocity(0);
    b->SetVelocity({0, 0});
  }
}

void JHit2D::OnTriggerContact(eng::Collider2D& other) {
  // Several contacts can arrive in one physics step; once one has ended the hit, the others are
  // dropped here.
  if (!gameObject().activeInHierarchy()) return;
  JUnit* unit = other.gameObject().GetComponent<JUnit>();
  if (!unit) return;
  ProcessHit(HitInfo(Attacker.Get(), unit, SkillCode, unit->transform().position()));
}

void JHit2D::OnSolidContact(const eng::Collision2D& collision) {
  if (!gameObject().activeInHierarchy() || !collision.collider) return;
  JUnit* unit = collision.collider->gameObject().GetComponent<JUnit>();
  if (!unit) return;
  eng::Vector3 point = unit->transform().position();
  // Without contact points the unit's own position stands in.
  if (!collision.contacts.empty()) point = {collision.contacts[0].point.x, collision.contacts[0].point.y, 0};
  ProcessHit(HitInfo(Attacker.Get(), unit, SkillCode, point));
}

eng::Vector2 JHit2D::Up2D() const {
  const eng::Vector3 up = transform().up();
  return {up.x, up.y};
}

void JHit_Remover::OnTriggerEnter2D(eng::Collider2D& other) { Remove(&other); }

void JHit_Remover::OnCollisionEnter2D(const eng::Collision2D& collision) { Remove(collision.collider); }

void JHit_Remover::Remove(eng::Collider2D* other) {
  if (!other || !gameObject().activeInHierarchy()) return;
  if (JHit* hit = other->gameObject().GetComponent<JHit>()) ComponentPool<JHit>::Instance().ReturnObject(hit);
}

}  // namespace game

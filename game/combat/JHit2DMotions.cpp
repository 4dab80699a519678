/*
 * Gives 2D hits their motion, either through the body's velocity or, for the drifting hit, by
 * moving the transform directly each physics step.
 */
#include "game/combat/JHit2DMotions.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

void JHit2D_Velocity::OnActivated() {
  if (eng::Rigidbody2D* b = body.Get()) b->SetVelocity(Up2D() * Speed);
}

void JHit2D_Velocity_Steady::OnActivated() {
  if (eng::Rigidbody2D* b = body.Get()) b->SetVelocity(Up2D() * Speed);
}

void JHit2D_Velocity_Steady::FixedUpdate() {
  eng::Rigidbody2D* b = body.Get();
  if (!b) return;
  const eng::Vector2 v = b->velocity();
  const float m = v.Magnitude();
  if (m == Speed) return;
  // Velocity (3, 4) at Speed 25 becomes (15, 20). Near zero speed the direction is set to zero,
  // which avoids the division.
  const eng::Vector2 direction = m > 0.00001f ? v / m : eng::Vector2{0, 0};
  b->SetVelocity(direction * Speed);
}

void JHit2D_Drag::FixedUpdate() {
  const float dt = world().Clock().fixedDeltaTime();
  transform().Translate({driftVelocity.x * dt, driftVelocity.y * dt, 0}, eng::Space::Self);
  // With a step of 0.02 and Duration 2, each step keeps 99% of the drift.
  if (Duration > 0) driftVelocity = driftVelocity - driftVelocity * (dt / Duration);
}

void JHit2D_Drag::OnTriggerContact(eng::Collider2D& other) {
  JHit2D::OnTriggerContact(other);
  const int wall = eng::PhysicsSystem::Of(world()).layers().NameToLayer("WallForEnemy");
  // Tested apart from the base call, which ignores colliders without a unit, as a wall may be.
  if (wall >= 0 && other.gameObject().layer() == wall) driftVelocity.x = -driftVelocity.x;
}

}  // namespace game

/*
 * Drives one projectile through its component callbacks: Start places the muzzle copy, Update
 * moves the transform itself, and a collision ends the flight. Both effects go through ShowEffect,
 * which makes the copy and schedules its removal together.
 */
#include "game/combat/ProjectileMove.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace game {

void ProjectileMove::Start() {
  if (const eng::SceneObject* muzzle = muzzleTemplate.Get()) {
    eng::SceneObject& copy = ShowEffect(*muzzle, transform().position(), eng::Quaternion::Identity());
    copy.transform().SetRotation(eng::Quaternion::LookRotation(transform().forward()));
  }
}

void ProjectileMove::Update() {
  if (speed == 0) {
    eng::Log::Info("No Speed");
    return;
  }
  transform().Translate(transform().forward() * (speed * world().Clock().deltaTime()), eng::Space::World);
}

void ProjectileMove::OnCollisionEnter(const eng::Collision& collision) {
  // From here Update moves the projectile no further, should it run again before the object is
  // gone.
  speed = 0;
  // A collision without contact points shows no impact, yet still destroys the projectile.
  if (const eng::SceneObject* effect = hitTemplate.Get(); effect && !collision.contacts.empty()) {
    const eng::ContactPoint& contact = collision.contacts[0];
    ShowEffect(*effect, contact.point, eng::Quaternion::FromToRotation(eng::Vector3::Up(), contact.normal));
  }
  world().Destroy(&gameObject());
}

eng::SceneObject& ProjectileMove::ShowEffect(const eng::SceneObject& effect, eng::Vector3 at,
                                             eng::Quaternion rotation) {
  eng::SceneObject& copy = world().Instantiate(effect, at, rotation);
  const eng::ParticleSystem* particles = copy.GetComponent<eng::ParticleSystem>();
  // Particles on a later or deeper child are not looked for, so such a copy gets a delay of 0.
  if (!particles && !copy.children().empty())
    particles = copy.children()[0]->GetComponent<eng::ParticleSystem>();
  world().Destroy(&copy, particles ? particles->main.duration : 0);
  return copy;
}

}  // namespace game

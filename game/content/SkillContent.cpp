// The player's four skills with their guns and aircraft, beside the squad; the pools of every weapon
// record's bullet and effects get a sample of each when none is registered under its name.
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/CharacterController.h"
#include "game/combat/JHit3D.h"
#include "game/combat/PlayerController.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/Skills.h"
#include "game/combat/SniperRifle.h"
#include "game/content/Content.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/data/stats/WeaponEffectTable.h"

namespace game::content {

namespace {

constexpr float kBulletRadius = 0.2f;

// A sample under the name unless the pool knows it already; kept inactive under the holder.
template <class T, class Make>
void Sample(eng::World& w, eng::SceneObject& holder, const std::string& name, Make make) {
  if (name.empty() || ComponentPool<T>::Instance().ContainsObject(name)) return;
  eng::SceneObject& o = w.CreateObject(name, &holder);
  T& sample = make(o);
  ComponentPool<T>::Instance().RegistObject(name, sample, 0);
}

// A flying bullet: a body without gravity and a small trigger sphere, so it strikes what it passes. The
// body sweeps its step: a bullet covers more than a cube's depth in one physics step.
JHit& BulletSample(eng::SceneObject& o) {
  auto& body = o.AddComponent<eng::Rigidbody>();
  body.SetUseGravity(false);
  body.SetCollisionDetectionMode(eng::CollisionDetectionMode::Continuous);
  auto& collider = o.AddComponent<eng::SphereCollider>();
  collider.SetRadius(kBulletRadius);
  collider.SetIsTrigger(true);
  return o.AddComponent<JHit3D_Velocity>();
}

// Every weapon record's bullet and effects: the squad's guns of every grade and the skills fire them.
void RegisterWeaponSamples(eng::World& w, eng::SceneObject& holder) {
  for (const WeaponEffect& info : WeaponEffectTable::all()) {
    Sample<JHit>(w, holder, info.bullet, BulletSample);
    Sample<JEffect>(w, holder, info.fireEffect,
                    [](eng::SceneObject& o) -> JEffect& { return o.AddComponent<JEffect>(); });
    Sample<JEffect>(w, holder, info.hitEffect,
                    [](eng::SceneObject& o) -> JEffect& { return o.AddComponent<JEffect>(); });
  }
}

// A weapon object on a child with one fire point ahead of it.
template <class T>
T& Weapon(eng::World& w, eng::SceneObject& parent, const std::string& name, eng::Vector3 at) {
  eng::SceneObject& o = w.CreateObject(name, &parent);
  o.transform().SetLocalPosition(at);
  T& weapon = o.AddComponent<T>();
  eng::SceneObject& fire = w.CreateObject("trFire", &o);
  fire.transform().SetLocalPosition({0, 0, 0.8f});
  weapon.trFires.push_back(&fire.transform());
  return weapon;
}

}  // namespace

Skills& BuildSkills(eng::World& w, PlayerController& player) {
  // The weapons take the layer of their targets when they are made.
  EnemyLayer(w);
  eng::SceneObject& root = w.CreateObject("Skills", &player.gameObject());
  root.SetActive(false);
  eng::SceneObject& samples = w.CreateObject("WeaponSamples", &root);
  samples.SetActive(false);
  RegisterWeaponSamples(w, samples);
  CharacterController* main = player.trCharacters.empty() ? nullptr : player.trCharacters[0].Get();

  auto& skills = root.AddComponent<Skills>();
  eng::SceneObject& machinegun = w.CreateObject("Skill_Machinegun", &root);
  skills.Skill_Machinegun = &machinegun.AddComponent<Skill_Machinegun>();
  skills.Skill_Machinegun->CharacterController_Main = main;
  skills.Skill_Machinegun->machinegun = &Weapon<AssaultRifle>(w, machinegun, "Machinegun", {0, 1, 0.5f});

  eng::SceneObject& shotgun = w.CreateObject("Skill_ShotGun", &root);
  skills.Skill_ShotGun = &shotgun.AddComponent<Skill_ShotGun>();
  skills.Skill_ShotGun->shotGun_Left = &Weapon<ShotGun>(w, shotgun, "ShotGun_Left", {-0.6f, 1, 0.5f});
  skills.Skill_ShotGun->shotGun_Right = &Weapon<ShotGun>(w, shotgun, "ShotGun_Right", {0.6f, 1, 0.5f});

  eng::SceneObject& desperado = w.CreateObject("Skill_Desperado", &root);
  skills.Skill_Desperado = &desperado.AddComponent<Skill_Desperado>();
  skills.Skill_Desperado->CharacterController_Main = main;
  skills.Skill_Desperado->sniper = &Weapon<SniperRifle>(w, desperado, "Sniper", {0, 1, 0.5f});

  eng::SceneObject& airstrike = w.CreateObject("Skill_AirStrike", &root);
  auto& strike = airstrike.AddComponent<Skill_AirStrike>();
  skills.Skill_AirStrike = &strike;
  eng::SceneObject& aircraft = w.CreateObject("AirBody", &airstrike);
  auto& body = aircraft.AddComponent<eng::Rigidbody>();
  body.SetUseGravity(false);
  strike.airBody = &body;
  for (float x : {-2.0f, 2.0f}) {
    eng::SceneObject& fire = w.CreateObject("trFire", &aircraft);
    fire.transform().SetLocalPosition({x, -1, 0});
    strike.trFires.push_back(&fire.transform());
  }
  strike.rocket = &Weapon<RocketLauncher>(w, airstrike, "Rocket", {0, 0, 0});

  root.SetActive(true);
  return skills;
}

}  // namespace game::content

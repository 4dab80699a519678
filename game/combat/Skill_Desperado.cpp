/*
 * ActiveSkill holds the slot-0 weapon, shows the rifle and starts one coroutine that calls Fire
 * three times; DeActiveSkill undoes the first two and stops the tasks. Fire aims before it reads
 * the fire point, so the muzzle effect, the bullet and the hit come after the turn. The rifle
 * lends its transform, effect entry and box hit; its own FireAction is not used.
 */
#include "game/combat/Skill_Desperado.h"

#include <limits>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/CharacterController.h"
#include "game/combat/JHit.h"
#include "game/combat/JUnit.h"
#include "game/combat/JUnitManager.h"
#include "game/combat/SkillAttack.h"
#include "game/combat/SniperRifle.h"
#include "game/core/ComponentPool.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"

namespace game {

void Skill_Desperado::Awake() {
  SniperRifle* rifle = sniper.Get();
  if (!rifle) return;
  rifle->SetBulletInfo(WeaponEffectTable::Desperado());
  rifle->damageTag = "Desperado";
  SkillAttack::TopUpPools(rifle->BulletInfo(), 4, 4, 60);
}

void Skill_Desperado::ActiveSkill() {
  SkillAttack::HoldFire(true);
  if (SniperRifle* rifle = sniper.Get()) rifle->gameObject().SetActive(true);
  world().Tasks().Start(this, FireRoutine());
}

void Skill_Desperado::DeActiveSkill() {
  SkillAttack::HoldFire(false);
  if (SniperRifle* rifle = sniper.Get()) rifle->gameObject().SetActive(false);
  world().Tasks().StopAll(this);
}

void Skill_Desperado::TargetEnemy() {
  // While the skill's object is inactive, the model and the rifle keep their rotation.
  if (!gameObject().activeInHierarchy()) return;
  const eng::Vector3 at = transform().position();
  JUnit* unit = nullptr;
  // Measuring from 15 ahead favours units in front: one 10 ahead is 5 away from that point, one 6
  // behind is 21 away. The maximum float leaves the search without a distance limit.
  if (JUnitManager* units = JUnitManager::Find())
    unit = units->GetNearlistJUnit(at + eng::Vector3::Forward() * 15, std::numeric_limits<float>::max(),
                                   nullptr);
  eng::Transform* model = CharacterController_Main ? CharacterController_Main->trCharacter.Get() : nullptr;
  SniperRifle* rifle = sniper.Get();
  // The parent's up axis keeps the rifle's roll in line with what carries it.
  const eng::Vector3 up =
      rifle && rifle->transform().parent() ? rifle->transform().parent()->up() : eng::Vector3::Up();
  eng::Vector3 model_forward = eng::Vector3::Forward();
  eng::Vector3 rifle_forward = eng::Vector3::Forward();
  if (unit) {
    const eng::Vector3 target = unit->transform().position();
    model_forward = target - at;
    // Measured from the rifle itself and levelled to y 0, unlike the model's direction, which
    // starts at the skill and keeps the height difference.
    if (rifle) {
      const eng::Vector3 from = rifle->transform().position();
      rifle_forward = {target.x - from.x, 0, target.z - from.z};
    }
  }
  if (model) model->SetRotation(eng::Quaternion::LookRotation(model_forward));
  if (rifle) rifle->transform().SetRotation(eng::Quaternion::LookRotation(rifle_forward, up));
}

// Ends after the third shot; the rifle stays shown and the hold stays on until DeActiveSkill.
eng::Task<> Skill_Desperado::FireRoutine() {
  Fire(1.7f);
  co_await WaitCache::Instance().WaitSeconds(0.7f);
  Fire(1.7f);
  co_await WaitCache::Instance().WaitSeconds(1.1f);
  Fire(2.5f);
}

// One scale drives the whole shot. At 1.7 the fire effect is 7.65, the bullet 10.2 in size and
// 0.51 s in flight, the damage factor 5.1, and the box gets 11.9 and 85.
void Skill_Desperado::Fire(float scale) {
  TargetEnemy();
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(kSound, 1);
  SniperRifle* rifle = sniper.Get();
  if (!rifle) return;
  SkillAttack::ShowFireEffect(*rifle, scale * 4.5f);
  const WeaponEffect& info = rifle->BulletInfo();
  if (eng::Transform* fire = rifle->trFire()) {
    // Seen only: it deals no damage.
    if (JHit* bullet = ComponentPool<JHit>::Instance().GetObjectToTransform(info.bullet, *fire)) {
      bullet->SetSpeed(350);
      bullet->SetSize(scale * 6);
      bullet->Activate(nullptr, {}, std::numeric_limits<int32_t>::max(), scale * 0.3f, true);
    }
  }
  rifle->ActionHit_Box_DelayHit(info.hitEffect, SkillAttack::Damage(3.0 * scale), 10, 10, scale * 7,
                                scale * 50, 150);
}

}  // namespace game

#include "game/combat/Skill_ShotGun.h"

#include "engine/scene/World.h"
#include "game/combat/SkillAttack.h"
#include "game/managers/WaitCache.h"
#include "game/ui/sound/JSoundManager.h"

namespace game {

void Skill_ShotGun::VisitRefs(eng::RefVisitor& v) {
  v(shotGun_Left);
  v(shotGun_Right);
}

void Skill_ShotGun::Awake() {
  for (WeaponObject* gun : {shotGun_Left.Get(), shotGun_Right.Get()}) {
    if (!gun) continue;
    gun->SetBulletInfo(WeaponEffectTable::ShotGunSkill());
    gun->damageTag = "ShotGun";
  }
  SkillAttack::TopUpPools(WeaponEffectTable::ShotGunSkill(), 3, 4, 85);
}

void Skill_ShotGun::ActiveSkill() {
  SkillAttack::HoldFire(true);
  if (WeaponObject* gun = shotGun_Left.Get()) gun->gameObject().SetActive(true);
  if (WeaponObject* gun = shotGun_Right.Get()) gun->gameObject().SetActive(true);
  leftNext = true;
  world().Tasks().Start(this, FireRoutine());
}

void Skill_ShotGun::DeActiveSkill() {
  SkillAttack::HoldFire(false);
  if (WeaponObject* gun = shotGun_Left.Get()) gun->gameObject().SetActive(false);
  if (WeaponObject* gun = shotGun_Right.Get()) gun->gameObject().SetActive(false);
  world().Tasks().StopAll(this);
}

eng::Task<> Skill_ShotGun::FireRoutine() {
  for (int shot = 0; shot < kShots; ++shot) {
    WeaponObject* gun = leftNext ? shotGun_Left.Get() : shotGun_Right.Get();
    if (gun) Fire(*gun);
    leftNext = !leftNext;
    co_await WaitCache::Instance().WaitSeconds(kShotWait);
  }
}

void Skill_ShotGun::Fire(WeaponObject& gun) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotCoolTime(kSound, 0.1f, 0.5f);
  SkillAttack::ShowFireEffect(gun);
  gun.ActionHit_Sector_DelayHit(gun.BulletInfo().hitEffect, SkillAttack::Damage(4), 20, 40, 60, 30, 100);
}

}  // namespace game

/*
 * One coroutine alternates between two guns that share the same effect entry and settings. Fire
 * plays the sound and muzzle effect, then hands the cone to the gun, which does the gathering and
 * damage. The guns are shown and the slot-0 weapon held until DeActiveSkill.
 */
#include "game/combat/Skill_ShotGun.h"

#include "engine/scene/World.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SkillAttack.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"

namespace game {

void Skill_ShotGun::Awake() {
  for (ShotGun* gun : {shotGun_Left.Get(), shotGun_Right.Get()}) {
    if (!gun) continue;
    gun->SetBulletInfo(WeaponEffectTable::ShotGunSkill());
    gun->SetPelletCount(9);
    gun->damageTag = "ShotGun";
    gun->isSkill = true;
  }
  // Topped up once, since both guns draw on the same entry.
  SkillAttack::TopUpPools(WeaponEffectTable::ShotGunSkill(), 3, 4, 85);
}

void Skill_ShotGun::ActiveSkill() {
  SkillAttack::HoldFire(true);
  if (ShotGun* gun = shotGun_Left.Get()) gun->gameObject().SetActive(true);
  if (ShotGun* gun = shotGun_Right.Get()) gun->gameObject().SetActive(true);
  // Restores left-first order after a burst stopped on an odd shot.
  leftNext = true;
  world().Tasks().Start(this, FireRoutine());
}

void Skill_ShotGun::DeActiveSkill() {
  SkillAttack::HoldFire(false);
  if (ShotGun* gun = shotGun_Left.Get()) gun->gameObject().SetActive(false);
  if (ShotGun* gun = shotGun_Right.Get()) gun->gameObject().SetActive(false);
  world().Tasks().StopAll(this);
}

eng::Task<> Skill_ShotGun::FireRoutine() {
  for (int shot = 0; shot < kShots; ++shot) {
    ShotGun* gun = leftNext ? shotGun_Left.Get() : shotGun_Right.Get();
    if (gun) Fire(*gun);
    // A missing gun loses its shot but keeps its turn and wait.
    leftNext = !leftNext;
    co_await WaitCache::Instance().WaitSeconds(kShotWait);
  }
}

void Skill_ShotGun::Fire(ShotGun& gun) {
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShotCoolTime(kSound, 0.1f, 0.5f);
  SkillAttack::ShowFireEffect(gun);
  // Range 30 at the default step of 3 spans ten steps; the pellets fan over 0.9 × 60 = 54 degrees.
  gun.ActionShotgun_Sector_DelayHit(SkillAttack::Damage(4), 20, 40, 60, 30, 100);
}

}  // namespace game

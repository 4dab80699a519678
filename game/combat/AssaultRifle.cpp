/*
 * Fires explosive bullets, singly or as a timed burst, and turns a strike into damage over a
 * sphere. FireAction picks the mode, FireOne moves to the next fire point and rents a bullet, and
 * KeepShot stores that bullet's damage and radius in shots_. The bullet's listener carries the
 * entry's index, through which the hit finds those values again for OnBulletHit.
 */
#include "game/combat/AssaultRifle.h"

#include "engine/scene/World.h"
#include "game/combat/JHit.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"

namespace game {

void AssaultRifle::FireAction(double damage, float explodeRange, JUnit*) {
  if (!IsThreeShot) {
    FireOne(damage, explodeRange);
    return;
  }
  world().Tasks().Start(this, FireBurst(damage, explodeRange));
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShotCoolTime(kShotSound, 0.1f, 0.6f);
}

eng::Task<> AssaultRifle::FireBurst(double damage, float explodeRange) {
  for (int shot = 0; shot < 3; ++shot) {
    FireOne(damage, explodeRange);
    // The wait follows the third shot too, so the routine outlives the last bullet's start by one
    // interval.
    co_await WaitCache::Instance().WaitSeconds(kBurstInterval);
  }
}

void AssaultRifle::FireOne(double damage, float explodeRange) {
  NextFirePoint();
  eng::Transform* fire = trFire();
  JHit* bullet = FlashAndRentBullet(fire ? *fire : transform(), false);
  if (!bullet) return;
  const float radius = ExplosionRadius(explodeRange);
  // Stored before Activate, because the listener reads the entry by this index when the bullet
  // strikes.
  const uint32_t slot = KeepShot(*bullet, damage, radius);
  bullet->SetSize(bulletInfo.factor1).SetSpeed(kShotSpeed);
  bullet->Activate(Player(),
                   eng::Callback<HitInfo>(
                       eng::CallbackKey{},
                       [this, slot](HitInfo hit) {
                         const BulletShot shot = shots_[slot];  // a hit inside may fire and grow the list
                         OnBulletHit(hit, shot.bullet, shot.damage, shot.radius);
                       },
                       eng::CallbackOwner::Of(this)),
                   1, kShotLifeTime, true);
}

// Returns the entry for the bullet: its own from an earlier shot, else the first whose bullet is
// gone, else a new one at the end. With entries A, gone, C, firing C again gives 2, a new D gives
// 1 and a further E gives 3. Entries are overwritten in place and not erased, so an index held by
// a listener stays in range.
uint32_t AssaultRifle::KeepShot(JHit& bullet, double damage, float radius) {
  const eng::Ref<JHit> ref = &bullet;
  size_t slot = shots_.size();
  for (size_t i = 0; i < shots_.size(); ++i) {
    if (shots_[i].bullet == ref) {
      slot = i;
      break;
    }
  }
  if (slot == shots_.size()) {
    // A bullet not fired before takes the entry of one that is gone, if any.
    for (size_t i = 0; i < shots_.size(); ++i) {
      if (shots_[i].bullet.IsEmpty()) {
        slot = i;
        break;
      }
    }
  }
  if (slot == shots_.size()) shots_.emplace_back();
  shots_[slot] = BulletShot{ref, damage, radius};
  return static_cast<uint32_t>(slot);
}

void AssaultRifle::OnBulletHit(const HitInfo& hit, const eng::Ref<JHit>& bullet, double damage,
                               float radius) {
  // The target only decides whether the strike counts; the damage itself goes to the sphere around
  // the hit point.
  if (JHit::IsBlockDamage() || !hit.target || hit.target->HP().isDead()) return;
  if (GameConfig::Get().showEffects && !bulletInfo.hitEffect.empty())
    if (JHit* shot = bullet.Get())
      if (JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(
              bulletInfo.hitEffect, shot->transform().position()))
        effect->SetSize(radius).ActivateEffect(kEffectTime);
  ActionHit_Sphere(hit.point, damage, radius);
}

}  // namespace game

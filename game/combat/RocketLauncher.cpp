/*
 * Fires a rocket and turns its end into an explosion that spreads ring by ring. FireAction rents
 * the rocket and hangs Explode on its deactivation. Explode gathers the enemies into rings at
 * once, packs all the explosion needs into a Blast and hands it to the ExplodeRings coroutine,
 * which strikes one ring per wait. The coroutine reads its data from the Blast, not from the
 * weapon, and asks for the player anew at each ring.
 */
#include "game/combat/RocketLauncher.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JHit.h"
#include "game/combat/QueryScratch.h"
#include "game/core/ComponentPool.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JEffect.h"
#include "game/core/JSoundManager.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"

namespace game {

namespace {

// One rocket's explosion, from its centre outwards.
struct Blast {
  RangeMap rings{ShotMemory()};
  RangeStrike units;
  int32_t maxRing = 0;
  eng::Vector3 centre;
  double damage = 0;
  float radius = 0;
  std::string damageTag;
  std::string hitEffect;
  std::array<eng::Vector3, 6> offsets;
};

eng::Task<> ExplodeRings(Blast blast) {
  JUnit* player = WeaponObject::Player();
  int32_t penetrate_count = 0;
  // The kind -1 rolls the tier here; each ring then passes that tier back in, so that no ring
  // rolls its own. Without a player it stays 0.
  const int32_t tier = player ? player->GetDamage(blast.damageTag, blast.damage, -1).critical : 0;
  // A maxRing of 5 puts the outer numbers at ring 4. A maxRing of 2 gives ring 1, which takes the
  // centre branch below, so no hexagon appears.
  const int32_t show_ring = blast.maxRing - 1;
  const GameConfig& config = GameConfig::Get();
  for (int32_t i = 1; i <= blast.maxRing; ++i) {
    DamageData ring_text = DamageData::Empty;
    // The player can go during a wait, so a pointer from the ring before must not be reused.
    // Without a player the ring deals nothing and its text stays empty.
    player = WeaponObject::Player();
    if (auto ring = blast.rings.find(i); ring != blast.rings.end() && !ring->second.units.empty() && player) {
      const double rate = WeaponObject::RangeStepFactor(RocketLauncher::kDecreasePercent,
                                                        RocketLauncher::kMinPercent, penetrate_count);
      ring_text =
          blast.units.Strike(ring->second, player->GetDamage(blast.damageTag, rate * blast.damage, tier));
    }
    if (i == 1) {
      if (config.showEffects && !blast.hitEffect.empty())
        if (JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(
                blast.hitEffect, blast.centre + eng::Vector3::Up()))
          effect->SetSize(blast.radius).ActivateEffect(RocketLauncher::kExplosionEffectTime);
      if (config.showDamageNumbers)
        DamageTextPool::Instance().ShowDamage(ring_text, blast.centre + eng::Vector3::Up() * 2, 1.4f);
    } else {
      if (i == show_ring && config.showDamageNumbers)
        for (const eng::Vector3& offset : blast.offsets)
          DamageTextPool::Instance().ShowDamage(
              ring_text, blast.centre + eng::Vector3::Up() + offset * static_cast<float>(i), 0.8f);
      // Ring 1 does not count, so rings 1 and 2 are struck with 0, ring 3 with 1 and ring 4 with
      // 2. Rings without enemies count too.
      ++penetrate_count;
    }
    co_await WaitCache::Instance().WaitSeconds(WeaponObject::kStepWait);
  }
}

}  // namespace

void RocketLauncher::FireAction(double damage, float explodeRange, JUnit*) {
  eng::Transform* fire = trFire();
  JHit* rocket = FlashAndRentBullet(fire ? *fire : transform(), false);
  if (!rocket) return;
  const float radius = ExplosionRadius(explodeRange);
  rocket->SetSpeed(kRocketSpeed).SetSize(bulletInfo.factor1);
  // A hit and the end of the lifetime both deactivate the rocket, so one callback serves both. It
  // runs after FireAction has returned, hence the captures by value.
  rocket->SetActionOnDeActivate(JHit::HitAction(
      eng::CallbackKey{},
      [this, damage, radius](JHit* bullet) {
        if (bullet) Explode(bullet->transform().position(), damage, radius);
      },
      eng::CallbackOwner::Of(this)));
  rocket->Activate(Player(), {}, 1, kRocketLifeTime, true);
}

void RocketLauncher::Explode(eng::Vector3 bulletPosition, double damage, float radius) {
  if (JHit::IsBlockDamage()) return;
  Blast blast;
  // ExplodeRings adds 1 up again, which puts the effect back at the rocket's own height.
  blast.centre = bulletPosition + eng::Vector3{0, -1, 0};
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShotCoolTime(kHitSound, 0.2f, 0.7f);
  // The rings hold bare pointers; blast.units holds the references that Strike checks them
  // against, so the two must be filled together and travel together.
  blast.rings = CollectRings(blast.centre, radius, kRingWidth, blast.units);
  blast.maxRing = GetRangeIndex(radius * radius, kRingWidth);
  blast.damage = damage;
  blast.radius = radius;
  blast.damageTag = damageTag;
  blast.hitEffect = bulletInfo.hitEffect;
  blast.offsets = damageTextOffsets;
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutine(ExplodeRings(std::move(blast)));
}

RangeMap RocketLauncher::CollectRings(eng::Vector3 centre, float radius, float ringWidth,
                                      RangeStrike& units) const {
  RangeMap rings{ShotMemory()};
  auto& physics = eng::PhysicsSystem::Of(world());
  ColliderScratch scratch;
  physics.OverlapSphereInto(scratch.list(), centre, radius, enemyLayer);
  units.Reserve(scratch.list().size());
  for (eng::Collider* collider : scratch.list()) {
    JUnit* unit = collider ? collider->gameObject().GetComponent<JUnit>() : nullptr;
    if (!unit) continue;
    // Measured to the collider's nearest point, so a large enemy counts by its near edge, not its
    // middle.
    const float sqr = (collider->ClosestPoint(centre) - centre).SqrMagnitude();
    AddToRange(GetRangeIndex(sqr, ringWidth), ringWidth, unit, rings);
    units.Add(unit);
  }
  return rings;
}

}  // namespace game

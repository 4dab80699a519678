/*
 * Gathers a shot's units once, then strikes them step by step over time. FireAction derives the
 * line's size, plays the sound, shows the muzzle effect and the bullet, and calls
 * ActionHit_Sniper_DelayHit. That fills a LineShot through CollectLine and moves it into
 * LineRoutine on the coroutine manager. From there the wave runs on its own data and looks up the
 * player again as it goes, without touching the rifle.
 */
#include "game/combat/SniperRifle.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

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

// Everything one shot needs across its waits. The routine holds it by value, so changing the
// rifle's tag or effect entry in mid-wave doesn't alter a shot already fired.
struct LineShot {
  RangeMap rangeEnemyList{ShotMemory()};
  RangeStrike units;
  int32_t maxRangeIndex = 0;
  double damageRate = 0;
  double decreaseDamageRate = 0;
  double minDamageRate = 0;
  float width = 0;
  std::string damageTag;
  std::string hitEffect;
};

eng::Task<> LineRoutine(LineShot shot) {
  int32_t penetrate_count = 0;
  JUnit* player = WeaponObject::Player();
  // The critical tier is drawn once, with -1 in the tier's place, and then passed to each later
  // GetDamage call, so the steps of one shot share a tier. Without a player it is 0.
  const int32_t tier = player ? player->GetDamage(shot.damageTag, shot.damageRate, -1).critical : 0;
  for (int32_t range_index = 1; range_index <= shot.maxRangeIndex; ++range_index) {
    auto group = shot.rangeEnemyList.find(range_index);
    if (group != shot.rangeEnemyList.end()) {
      // Looked up again because the player may be gone after a wait; the step then deals nothing,
      // but the trail goes on.
      player = WeaponObject::Player();
      if (!group->second.units.empty() && player) {
        // The count rises with struck steps, not with distance: units in steps 2 and 5 are struck
        // with counts 0 and 1, so the empty steps between them cost no damage.
        const double factor =
            WeaponObject::RangeStepFactor(shot.decreaseDamageRate, shot.minDamageRate, penetrate_count);
        const DamageData text = shot.units.Strike(
            group->second, player->GetDamage(shot.damageTag, factor * shot.damageRate, tier));
        // One number for the whole step, shown 1 above the centre of its bucket.
        if (GameConfig::Get().showDamageNumbers)
          DamageTextPool::Instance().ShowDamage(text, group->second.center + eng::Vector3::Up(), 1);
        ++penetrate_count;
      }
      if (range_index >= 3 && GameConfig::Get().showEffects && !shot.hitEffect.empty())
        if (JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(
                shot.hitEffect, group->second.center + eng::Vector3::Up()))
          effect->SetSize(shot.width).ActivateEffect(WeaponObject::kEffectTime);
    }
    co_await WaitCache::Instance().WaitSeconds(SniperRifle::kStepWait);
  }
}

}  // namespace

void SniperRifle::FireAction(double attackDamage, float explodeRange, JUnit*) {
  const float width = LineWidth(explodeRange);
  const float length = LineLength(explodeRange);
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShotCoolTime(kShotSound, 0.2f, 0.4f);
  eng::Transform* fire = trFire();
  eng::Transform& from = fire ? *fire : transform();
  if (GameConfig::Get().showFireEffects && !bulletInfo.fireEffect.empty())
    if (JEffect* effect =
            ComponentPool<JEffect>::Instance().GetObjectToTransform(bulletInfo.fireEffect, from))
      effect->SetSize(2.3f).ActivateEffect(kEffectTime);
  if (!bulletInfo.bullet.empty())
    if (JHit* bullet = ComponentPool<JHit>::Instance().GetObjectToTransform(bulletInfo.bullet, from)) {
      bullet->SetSpeed(bulletSpeed).SetSize(width * 0.8f);
      // The flight time is the distance over the speed, so the bullet covers 76.8 % of the line at
      // whatever speed: for length 33 at speed 150, about 25.3 units in 0.17 s.
      bullet->Activate(Player(), {}, std::numeric_limits<int32_t>::max(), length * 0.768f / bulletSpeed,
                       true);
    }
  ActionHit_Sniper_DelayHit(attackDamage, 10, 10, width, length);
}

void SniperRifle::ActionHit_Sniper_DelayHit(double damage, double decreaseDamageRate, double minDamageRate,
                                            float width, float length) {
  LineShot shot;
  // Gathered at the moment of firing: a unit that steps into the line later is not struck by this
  // shot.
  shot.maxRangeIndex = CollectLine(shot.rangeEnemyList, shot.units, width, length);
  shot.damageRate = damage;
  shot.decreaseDamageRate = decreaseDamageRate;
  shot.minDamageRate = minDamageRate;
  shot.width = width;
  shot.damageTag = damageTag;
  shot.hitEffect = bulletInfo.hitEffect;
  // Without a coroutine manager the gathered shot is dropped and deals no damage.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutine(LineRoutine(std::move(shot)));
}

int32_t SniperRifle::CollectLine(RangeMap& map, RangeStrike& units, float width, float length) const {
  const eng::Vector3 origin = FirePosition();
  const eng::Vector3 forward = FireForward();
  const eng::Vector3 flat{forward.x, 0, forward.z};
  // Only the heading turns the box, so it stays upright when the rifle tilts. Forward along +z
  // gives 0 and along +x gives 90 degrees; a vertical forward has no heading and falls back to 0.
  const float yaw = flat.SqrMagnitude() > 0 ? std::atan2(flat.x, flat.z) * eng::kRad2Deg : 0;
  auto& physics = eng::PhysicsSystem::Of(world());
  ColliderScratch scratch;
  std::vector<eng::Collider*>& colliders = scratch.list();
  physics.OverlapBoxInto(colliders, origin + forward * (length / 2), {width / 2, 0.5f, length / 2},
                         eng::Quaternion::Euler(0, yaw, 0), enemyLayer);
  units.Reserve(colliders.size());
  // GetRangeIndex takes a squared distance, which spares a square root for each collider; the
  // line's length is squared to match.
  const int32_t count = GetRangeIndex(length * length, rangeStep);
  for (eng::Collider* collider : colliders) {
    JUnit* unit = collider ? collider->gameObject().GetComponent<JUnit>() : nullptr;
    if (!unit) continue;
    const float sqr = (collider->gameObject().transform().position() - origin).SqrMagnitude();
    AddToRange(GetRangeIndex(sqr, rangeStep), rangeStep, unit, map);
    units.Add(unit);
  }
  // Adds the steps that hold no unit, so LineRoutine finds a bucket, and with it a centre for the
  // trail effect, at each step.
  for (int32_t index = 1; index <= count; ++index) EnsureRange(index, rangeStep, map);
  return count;
}

}  // namespace game

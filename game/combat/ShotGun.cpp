/*
 * Fires a fan of pellets and strikes the enemies of a sector in steps of distance. FireAction
 * plays the sound and muzzle effect, then ActionShotgun_Sector_DelayHit spawns the pellets and
 * sorts the enemies into range steps at the moment of firing. Both go into a Shot, which
 * ShotRoutine owns and works through from near to far. The pellets' positions at each step decide
 * where its numbers and effects appear.
 */
#include "game/combat/ShotGun.h"

#include <algorithm>
#include <initializer_list>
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

// One shot, from its pellets to its last range step.
struct Shot {
  // Held as references because the routine outlasts the call that spawned the pellets; one that is
  // gone reads null and is passed over.
  std::pmr::vector<eng::Ref<JHit>> bulletList{ShotMemory()};
  RangeMap rangeEnemyList{ShotMemory()};
  RangeStrike units;
  int32_t maxRangeIndex = 0;
  double damageRate = 0;
  double decreaseDamageRate = 0;
  double minDamageRate = 0;
  bool isSkill = false;
  std::string damageTag;
  std::string hitEffect;
};

// Null for an index outside the list as well as for a pellet that is gone, so callers may name
// fixed indices: with 6 pellets, index 7 is simply skipped.
JHit* Pellet(const Shot& shot, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= shot.bulletList.size()) return nullptr;
  return shot.bulletList[static_cast<size_t>(index)].Get();
}

void ShowPelletDamage(const DamageData& text, const JHit& pellet, float size) {
  const eng::Transform& t = pellet.transform();
  DamageTextPool::Instance().ShowDamage(text, t.position() + t.forward() * 4 + eng::Vector3::Up(), size);
}

// The pellets that show a step's number, by how deep the shot has gone.
void ShowStepNumber(const Shot& shot, const DamageData& text, int32_t penetrate_count) {
  const auto n = static_cast<int32_t>(shot.bulletList.size());
  if (penetrate_count <= 1) {
    // The middle pellet: 7 pellets give index 3. An empty list gives index 0, for which Pellet
    // returns null.
    if (JHit* pellet = Pellet(shot, n / 2))
      ShowPelletDamage(text, *pellet, penetrate_count == 0 ? 1.2f : 1.4f);
    return;
  }
  // Counts 2 and 3 use the odd pellets, later counts the even ones. With 7 pellets that is 1, 3, 5
  // and then 0, 2, 4, 6, so neighbouring numbers keep a gap.
  const bool odd = penetrate_count <= 3;
  for (int32_t i = odd ? 1 : 0; i < n; i += 2)
    if (JHit* pellet = Pellet(shot, i)) ShowPelletDamage(text, *pellet, odd ? 1.05f : 0.9f);
}

void PelletEffects(const Shot& shot, std::initializer_list<int32_t> pellets, float distance, float size) {
  if (shot.hitEffect.empty()) return;
  for (int32_t i : pellets) {
    const JHit* pellet = Pellet(shot, i);
    if (!pellet) continue;
    const eng::Transform& t = pellet->transform();
    if (JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(
            shot.hitEffect, t.position() + t.forward() * distance))
      effect->SetSize(size).ActivateEffect(WeaponObject::kEffectTime);
  }
}

// The impact effects at the end of a step, before penetrateCount moves on.
void StepEffects(const Shot& shot, int32_t range_index, int32_t penetrate_count) {
  const auto p = static_cast<float>(penetrate_count);
  if (!shot.isSkill) {
    // Effects grow with depth: step 5 arrives with a count of 1 and gives 1.8, step 7 with 3 and
    // gives 2.4.
    const float size = p * 0.3f + 1.5f;
    if (range_index == 4)
      PelletEffects(shot, {1, 5}, 1, size);
    else if (range_index >= 5 && range_index % 2 == 1)
      PelletEffects(shot, {1, 3, 5}, 5, size);
    return;
  }
  const float size = p * 0.5f + 2;
  if (range_index == 5)
    PelletEffects(shot, {2, 6}, 5, size);
  else if (range_index == 7)
    PelletEffects(shot, {1, 4, 7}, 5, size);
  else if (range_index == 9 || range_index == 11)
    PelletEffects(shot, {1, 3, 5, 7}, 5, size);
}

// Takes the shot by value, so the lists live in the coroutine until it ends. The inner loop runs
// the steps of one frame; the outer one adds effects and the wait between frames.
eng::Task<> ShotRoutine(Shot shot) {
  int32_t penetrate_count = 0;
  JUnit* player = WeaponObject::Player();
  // One roll for the whole shot: the tier found here is passed to each step's GetDamage.
  const int32_t tier = player ? player->GetDamage(shot.damageTag, shot.damageRate, -1).critical : 0;
  int32_t range_index = 1;
  while (true) {
    // One frame's steps: up to step 3 at once, then one a frame while impact effects are shown.
    while (true) {
      // The only way out. A shot with a maxRangeIndex of 2 ends here in its first pass, before any
      // StepEffects or wait.
      if (range_index > shot.maxRangeIndex) co_return;
      // Looked up again at each step, since the player may have gone during the wait. Without one
      // the step deals nothing, but the routine still walks on.
      player = WeaponObject::Player();
      if (auto group = shot.rangeEnemyList.find(range_index); group != shot.rangeEnemyList.end() && player) {
        const double factor =
            WeaponObject::RangeStepFactor(shot.decreaseDamageRate, shot.minDamageRate, penetrate_count);
        const DamageData text = shot.units.Strike(
            group->second, player->GetDamage(shot.damageTag, factor * shot.damageRate, tier));
        if (GameConfig::Get().showDamageNumbers) ShowStepNumber(shot, text, penetrate_count);
      }
      // With effects off this break is never taken, and the remaining steps run through without a
      // wait.
      if (range_index >= 3 && GameConfig::Get().showEffects) break;
      ++range_index;
    }
    StepEffects(shot, range_index, penetrate_count);
    // Set after the strike, so it counts for the next step: step 4 is still struck with 0, step 5
    // with 1 and step 6 with 2.
    penetrate_count = std::max(range_index - 3, 0);
    co_await WaitCache::Instance().WaitSeconds(ShotGun::kStepWait);
    ++range_index;
  }
}

// The point of the line through origin along direction nearest to the position.
eng::Vector3 ProjectOnLine(eng::Vector3 origin, eng::Vector3 direction, eng::Vector3 position) {
  // A direction too short to normalise becomes zero, and the check on dd then returns the origin
  // instead of dividing by zero.
  const eng::Vector3 d = direction.Magnitude() > 1e-5f ? direction.Normalized() : eng::Vector3{};
  const float dd = eng::Vector3::Dot(d, d);
  if (dd == 0) return origin;
  return origin + d * (eng::Vector3::Dot(position - origin, d) / dd);
}

}  // namespace

void ShotGun::FireAction(double attackDamage, float explodeRange, JUnit*) {
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShotCoolTime(kShotSound, 0.2f, 0.5f);
  eng::Transform* fire = trFire();
  eng::Transform& from = fire ? *fire : transform();
  if (GameConfig::Get().showFireEffects && !bulletInfo.fireEffect.empty())
    if (JEffect* effect =
            ComponentPool<JEffect>::Instance().GetObjectToTransform(bulletInfo.fireEffect, from))
      effect->ActivateEffect(kEffectTime);
  // An explodeRange of 5 gives a sector 48 degrees wide and 19 long. The 10 and 50 are the loss
  // per step and the floor that RangeStepFactor receives.
  ActionShotgun_Sector_DelayHit(attackDamage, 10, 50, explodeRange * 6 + 18, explodeRange * 0.6f + 16,
                                bulletSpeed);
}

void ShotGun::ActionShotgun_Sector_DelayHit(double damage, double decreaseDamageRate, double minDamageRate,
                                            float angle, float range, float speed) {
  Shot shot;
  // The fan is a tenth narrower and shorter than the sector that is struck.
  SpawnPellets(shot.bulletList, pelletCount, angle * 0.9f, range * 0.9f, speed);
  // Fills the groups and the unit references together; Strike finds a group's unit only if it was
  // added to shot.units.
  shot.maxRangeIndex = CollectSector(shot.rangeEnemyList, shot.units, angle, range);
  shot.damageRate = damage;
  shot.decreaseDamageRate = decreaseDamageRate;
  shot.minDamageRate = minDamageRate;
  shot.isSkill = isSkill;
  shot.damageTag = damageTag;
  shot.hitEffect = bulletInfo.hitEffect;
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->StartCoroutine(ShotRoutine(std::move(shot)));
}

void ShotGun::SpawnPellets(std::pmr::vector<eng::Ref<JHit>>& pellets, int32_t count, float spread,
                           float reach, float speed) const {
  if (bulletInfo.bullet.empty()) return;
  const eng::Transform* fire = trFire();
  const eng::Transform& from = fire ? *fire : transform();
  for (int32_t i = 0; i < count; ++i) {
    JHit* pellet = ComponentPool<JHit>::Instance().GetObjectToPosition(bulletInfo.bullet, from.position());
    // A pellet the pool cannot supply is left out, so the list can be shorter than count.
    if (!pellet) continue;
    pellet->SetSpeed(speed * 1.25f).SetSize(bulletInfo.factor1);
    pellets.push_back(pellet);
    // A single pellet flies straight ahead.
    const float turn =
        count > 1 ? spread / static_cast<float>(count - 1) * static_cast<float>(i) - spread / 2 : 0;
    // A spread of 36 over 7 pellets turns them from -18 to 18 in steps of 6. Multiplying from the
    // left turns about the world's up axis, whatever the muzzle's tilt.
    pellet->transform().SetRotation(eng::Quaternion::AngleAxis(turn, eng::Vector3::Up()) * from.rotation());
    // The speed cancels out: 1.25 × 0.768 makes the flight 0.96 of reach, so a faster pellet lives
    // shorter but gets equally far.
    pellet->Activate(Player(), {}, std::numeric_limits<int32_t>::max(), reach * 0.768f / speed, false);
  }
}

// The sphere query finds the candidates, the angle test cuts them down to the sector, and the
// distance picks the step.
int32_t ShotGun::CollectSector(RangeMap& map, RangeStrike& units, float angle, float range) const {
  const eng::Vector3 origin = FirePosition();
  const eng::Vector3 forward = FireForward();
  const int32_t max = GetRangeIndex(range * range, rangeStep);
  auto& physics = eng::PhysicsSystem::Of(world());
  ColliderScratch scratch;
  physics.OverlapSphereInto(scratch.list(), origin, range, enemyLayer);
  units.Reserve(scratch.list().size());
  for (eng::Collider* collider : scratch.list()) {
    JUnit* unit = collider ? collider->gameObject().GetComponent<JUnit>() : nullptr;
    if (!unit) continue;
    const eng::Vector3 on_line =
        ProjectOnLine(origin, forward, collider->gameObject().transform().position());
    // The angle is tested at the collider's point nearest to the aim line, so a wide enemy that
    // reaches into the sector counts even when its centre lies outside.
    const eng::Vector3 nearest_to_line = collider->ClosestPoint(on_line);
    // Height is dropped, so an enemy's offset above or below the muzzle does not widen its angle.
    const eng::Vector3 flat{nearest_to_line.x - origin.x, 0, nearest_to_line.z - origin.z};
    // The angle spans both sides of the aim: 48 allows 24 to each side.
    if (eng::Vector3::Angle(forward, flat) > angle / 2) continue;
    const eng::Vector3 nearest = collider->ClosestPoint(origin);
    // The step comes from the point nearest to the muzzle, not from the one used for the angle.
    // The cap matters because ShotRoutine stops after max: a unit filed beyond it would never be
    // struck.
    const int32_t index = std::min(max, GetRangeIndex((origin - nearest).SqrMagnitude(), rangeStep));
    AddToRange(index, rangeStep, unit, map);
    units.Add(unit);
  }
  // Returned even when nobody was found, so the routine still walks the full range and shows its
  // effects.
  return max;
}

}  // namespace game

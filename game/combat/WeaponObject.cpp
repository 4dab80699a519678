/*
 * Carries out a weapon's hits: a pooled bullet that opens a blast on contact, an instant sphere,
 * and delayed hits that spread outward in steps. A delayed hit queries the colliders once, sorts
 * their units into a map by range index and moves that map with its figures into a coroutine,
 * which strikes and erases one entry after another until the map is empty. The coroutine reads
 * nothing from the weapon object, so the hit must be filled in completely before it starts. Damage
 * comes from the player, and the range maps draw on one shared memory pool.
 */
#include "game/combat/WeaponObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/World.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JHit.h"
#include "game/combat/JUnit.h"
#include "game/combat/PlayerUnit.h"
#include "game/combat/QueryScratch.h"
#include "game/combat/RangeStrike.h"
#include "game/core/ComponentPool.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JEffect.h"
#include "game/core/WaitCache.h"
#include "game/data/core/GameConfig.h"

namespace game {

namespace {

// Compared with squared distances: 16 stands for a radius of 4.
constexpr float kSpotRadiusSqr = 16;
constexpr float kSphereCentreEffectTime = 4;
constexpr float kSphereUnitEffectTime = 2;
// Range indices stop here, so a tiny step cannot overflow them.
constexpr int32_t kMaxRangeIndex = 1 << 20;

bool IsLive(JUnit* unit) { return unit && !unit->HP().isDead(); }

JEffect* ShowEffect(const std::string& name, eng::Vector3 position, float size, float seconds) {
  if (name.empty()) return nullptr;
  JEffect* effect = ComponentPool<JEffect>::Instance().GetObjectToPosition(name, position);
  if (!effect) return nullptr;
  effect->SetSize(size).ActivateEffect(seconds);
  return effect;
}

// One blast of the base shot: what it deals and the number it shows.
struct Explosion {
  // One instance is shared by all contacts of a blast, so the first result and the shown flag
  // carry over from one unit to the next.
  std::string damageTag;
  double attackDamage = 0;
  float explodeRange = 0;
  bool isFirstHit = true;
  DamageData damageDataForText = DamageData::Empty;
  eng::Vector3 bulletPos;
};

void OnExplosionHit(const std::shared_ptr<Explosion>& blast, const HitInfo& info) {
  if (JHit::IsBlockDamage() || !info.target) return;
  JUnit* player = WeaponObject::Player();
  if (!player) return;
  // Read before the hit, so a result is stored only while none has been kept; later units do not
  // replace the number.
  const bool no_text_yet = blast->damageDataForText == DamageData::Empty;
  const DamageData damage = player->GetDamage(blast->damageTag, blast->attackDamage, -1);
  const DamageData result = info.target->OnHitDamage(damage);
  if (no_text_yet) blast->damageDataForText = result;
  if (GameConfig::Get().showDamageNumbers && blast->isFirstHit) {
    DamageTextPool::Instance().ShowDamage(blast->damageDataForText,
                                          blast->bulletPos + eng::Vector3::Up() * WeaponObject::kNumberHeight,
                                          blast->explodeRange);
    // Cleared only once a number has been shown, so a blast shows one number however many units it
    // touches.
    blast->isFirstHit = false;
  }
}

// Copied into the bullet's callback, so a bullet in flight keeps the figures it was fired with
// even if the weapon gets new ones.
struct BaseShot {
  std::string damageTag;
  double attackDamage = 0;
  float explodeRange = 0;
  std::string hitEffect;
};

void OnBulletHit(const BaseShot& shot, const HitInfo& info) {
  if (JHit::IsBlockDamage() || !IsLive(info.target)) return;
  // Held by a shared pointer because the blast's callback outlives this function and its copies
  // must see the same state.
  auto blast = std::make_shared<Explosion>();
  blast->damageTag = shot.damageTag;
  blast->attackDamage = shot.attackDamage;
  blast->explodeRange = shot.explodeRange;
  blast->bulletPos = info.point;
  // The bullet itself deals no damage; the struck unit is hurt through the blast opened at the
  // contact point. Without a pooled blast only the hit effect shows.
  if (JHit* hit = ComponentPool<JHit>::Instance().GetObjectToPosition(WeaponObject::kBlastName, info.point)) {
    hit->SetSize(shot.explodeRange);
    hit->Activate(
        WeaponObject::Player(), [blast](HitInfo contact) { OnExplosionHit(blast, contact); },
        std::numeric_limits<int32_t>::max(), WeaponObject::kBlastLifeTime, false);
  }
  ShowEffect(shot.hitEffect, info.point, shot.explodeRange, WeaponObject::kEffectTime);
}

// What a delayed hit carries from its throw to its last range step.
struct DelayHit {
  // The spot list has to come from the weapon: a fresh one would not know the spots of earlier
  // shots, and effects would pile up on the same place.
  explicit DelayHit(const PositionCooldownList& spots) : hitEffectSpots(spots) {}

  std::string damageTag;
  double damageRate = 0;
  RangeMap ranges{ShotMemory()};
  // The units by address, to see which are gone by the time their step comes.
  RangeStrike live;
  double decreaseDamageRate = 0;
  double minDamageRate = 0;
  float effectSize = 0;
  bool damageEffectSizeUP = false;
  std::string code_effectHit;
  eng::Vector3 hitPosition;
  // Shares the weapon's recent spots (the list shares its storage with its copies).
  PositionCooldownList hitEffectSpots;
};

// The groups hold plain pointers gathered before the waits, and a unit may be gone when its step
// comes. Pass each one through here before using it.
JUnit* LiveUnit(const DelayHit& hit, JUnit* unit) { return hit.live.Live(unit); }

// Deals one range step's damage to its units; the first result that is not empty.
template <class PerUnit>
DamageData StrikeRange(const DelayHit& hit, const RangeGroup& group, const DamageData& damage,
                       PerUnit per_unit) {
  DamageData text = DamageData::Empty;
  for (JUnit* listed : group.units) {
    JUnit* unit = LiveUnit(hit, listed);
    // The block and the unit's life are checked again for each unit, because both may have changed
    // since the units were gathered.
    if (JHit::IsBlockDamage() || !IsLive(unit)) continue;
    const DamageData result = unit->OnHitDamage(damage);
    if (text == DamageData::Empty) text = result;
    per_unit(*unit);
  }
  return text;
}

DamageData RangeDamage(const DelayHit& hit, int32_t penetrate_count, int32_t tier) {
  JUnit* player = WeaponObject::Player();
  if (!player) return DamageData::Empty;
  // With damage 200, a decrease of 20 and a floor of 30, the third occupied step (count 2) has the
  // factor 0.8² = 0.64 and deals from 128. The result is worked out once per step and shared by
  // its units.
  const double factor =
      WeaponObject::RangeStepFactor(hit.decreaseDamageRate, hit.minDamageRate, penetrate_count);
  return player->GetDamage(hit.damageTag, factor * hit.damageRate, tier);
}

// Rolled once before the first step and handed to each RangeDamage call, so all steps of one hit
// share the same critical value; 0 without a player.
int32_t RollTier(const DelayHit& hit) {
  JUnit* player = WeaponObject::Player();
  return player ? player->GetDamage(hit.damageTag, hit.damageRate, -1).critical : 0;
}

float NumberSize(const DelayHit& hit, int32_t penetrate_count) {
  // The number grows by half for each occupied step already struck: 1, 1.5, 2, and so on.
  return hit.damageEffectSizeUP ? static_cast<float>(penetrate_count) * 0.5f + 1 : 1;
}

// The hit is taken by value so that it lives in the coroutine's frame; a reference to the caller's
// local would dangle after the first wait.
eng::Task<> DirectionalRoutine(DelayHit hit) {
  int32_t range_index = 1;
  int32_t penetrate_count = 0;
  const int32_t tier = RollTier(hit);
  while (!hit.ranges.empty()) {
    // Empty steps still cost a wait but do not raise penetrate_count: units in steps 1, 4 and 5
    // are struck with the powers 0, 1 and 2. Indices start at 1, so the walk reaches every entry
    // and the loop ends.
    if (auto group = hit.ranges.find(range_index); group != hit.ranges.end()) {
      const DamageData damage = RangeDamage(hit, penetrate_count, tier);
      auto per_unit = [&hit](JUnit& unit) {
        const eng::Vector3 at = unit.transform().position();
        // A spot within 4 units of a recent one gets no new effect, which thins out the effects in
        // a crowd. The damage has already been dealt by then.
        if (hit.hitEffectSpots.IsNear(at, kSpotRadiusSqr)) return;
        hit.hitEffectSpots.AddPosition(at, WeaponObject::kEffectTime);
        if (GameConfig::Get().showEffects) {
          ShowEffect(hit.code_effectHit, at + eng::Vector3::Up() * WeaponObject::kNumberHeight,
                     hit.effectSize, WeaponObject::kEffectTime);
        }
      };
      const DamageData text = StrikeRange(hit, group->second, damage, per_unit);
      if (GameConfig::Get().showDamageNumbers) {
        DamageTextPool::Instance().ShowDamage(
            text, group->second.center + eng::Vector3::Up() * WeaponObject::kNumberHeight,
            NumberSize(hit, penetrate_count));
      }
      // Erased last, because the number above still reads the group's centre; the erasing is also
      // what brings the loop to its end.
      hit.ranges.erase(group);
      ++penetrate_count;
    }
    ++range_index;
    co_await WaitCache::Instance().WaitSeconds(WeaponObject::kStepWait);
  }
}

// Differs from the directional routine in its display: one number for the whole hit, at the
// centre, and a unit effect only when effectSize is above 0.
eng::Task<> SphereRoutine(DelayHit hit) {
  int32_t range_index = 1;
  int32_t penetrate_count = 0;
  bool show_damage = true;
  const int32_t tier = RollTier(hit);
  while (!hit.ranges.empty()) {
    if (auto group = hit.ranges.find(range_index); group != hit.ranges.end()) {
      const DamageData damage = RangeDamage(hit, penetrate_count, tier);
      auto per_unit = [&hit](JUnit& unit) {
        if (hit.effectSize > 0 && GameConfig::Get().showEffects) {
          ShowEffect(hit.code_effectHit, unit.transform().position(), hit.effectSize, kSphereUnitEffectTime);
        }
      };
      const DamageData text = StrikeRange(hit, group->second, damage, per_unit);
      if (show_damage) {
        if (GameConfig::Get().showDamageNumbers) {
          DamageTextPool::Instance().ShowDamage(
              text, hit.hitPosition + eng::Vector3::Up() * WeaponObject::kNumberHeight,
              NumberSize(hit, penetrate_count));
        }
        // Cleared even when numbers are switched off, so the first occupied step is the only one
        // that can show a number. Its count is 0, so the number has size 1.
        show_damage = false;
      }
      hit.ranges.erase(group);
      ++penetrate_count;
    }
    ++range_index;
    // Ends at once after the last group instead of waiting one more step.
    if (hit.ranges.empty()) co_return;
    co_await WaitCache::Instance().WaitSeconds(WeaponObject::kStepWait);
  }
}

void StartRoutine(eng::Task<> routine) {
  if (JCoroutineManager* manager = JCoroutineManager::Instance()) manager->StartCoroutine(std::move(routine));
}

}  // namespace

std::pmr::memory_resource* ShotMemory() {
  // Never freed: shots still held by a world torn down at exit give their storage back to it.
  static std::pmr::memory_resource* const pool = [] {
    // Blocks up to 65,536 bytes are to be kept in the pools for reuse; larger requests go on to
    // the upstream resource.
    std::pmr::pool_options options;
    options.largest_required_pool_block = size_t{1} << 16;  // a group of a few thousand units
    // The synchronized kind may be used from several threads at once.
    return new std::pmr::synchronized_pool_resource(options);
  }();
  return pool;
}

// Worked out from the layer name, replacing any value the field list has loaded. The area hits
// query with this mask, so they need Awake to have run.
void WeaponObject::Awake() { enemyLayer = eng::PhysicsSystem::Of(world()).layers().GetMask({kEnemyLayer}); }

JUnit* WeaponObject::Player() { return PlayerUnit::Get(); }

eng::Transform* WeaponObject::trFire() const {
  if (trFires.empty()) return nullptr;
  // A single fire point is used whatever fireIndex says; with more, an index out of range gives
  // null and the callers fall back to the weapon's own transform.
  if (trFires.size() == 1) return trFires.front().Get();
  if (fireIndex < 0 || static_cast<size_t>(fireIndex) >= trFires.size()) return nullptr;
  return trFires[static_cast<size_t>(fireIndex)].Get();
}

eng::Vector3 WeaponObject::FirePosition() const {
  const eng::Transform* fire = trFire();
  return fire ? fire->position() : transform().position();
}

eng::Vector3 WeaponObject::FireForward() const {
  const eng::Transform* fire = trFire();
  return (fire ? fire->forward() : transform().forward()).Normalized();
}

void WeaponObject::NextFirePoint() {
  if (trFires.size() < 2) return;
  ++fireIndex;
  // With three points the index runs 0, 1, 2, 0. The range test also brings back an index left too
  // high by a shortened list.
  if (fireIndex < 0 || static_cast<size_t>(fireIndex) >= trFires.size()) fireIndex = 0;
}

// The flash does not depend on the bullet: it is shown even when the record names no bullet and
// null is returned.
JHit* WeaponObject::FlashAndRentBullet(eng::Transform& from, bool flash_follows_barrel) const {
  if (GameConfig::Get().showFireEffects && !bulletInfo.fireEffect.empty()) {
    ComponentPool<JEffect>& effects = ComponentPool<JEffect>::Instance();
    if (JEffect* effect = flash_follows_barrel ? effects.GetObjectToChild(bulletInfo.fireEffect, from)
                                               : effects.GetObjectToTransform(bulletInfo.fireEffect, from))
      effect->ActivateEffect(kEffectTime);
  }
  if (bulletInfo.bullet.empty()) return nullptr;
  return ComponentPool<JHit>::Instance().GetObjectToTransform(bulletInfo.bullet, from);
}

void WeaponObject::FireAction(double attackDamage, float explodeRange, JUnit* target) {
  // Only stored here: the bullet starts from the fire point's transform, so aiming has to be done
  // before the shot.
  Target = target;
  eng::Transform* fire = trFire();
  if (JHit* bullet = FlashAndRentBullet(fire ? *fire : transform(), true)) {
    BaseShot shot{damageTag, attackDamage, explodeRange, bulletInfo.hitEffect};
    bullet->SetSpeed(kBulletSpeed);
    bullet->Activate(
        Player(), [shot](HitInfo info) { OnBulletHit(shot, info); }, 1, kBulletLifeTime, true);
  }
  // Moves on even when no bullet could be taken, so the order of the barrels stays regular.
  NextFirePoint();
}

void WeaponObject::ActionHit_Sphere(eng::Vector3 position, double damage, float radius) {
  auto& physics = eng::PhysicsSystem::Of(world());
  ColliderScratch scratch;
  std::vector<eng::Collider*>& colliders = scratch.list();
  physics.OverlapSphereInto(colliders, position, radius, enemyLayer);
  JUnit* player = Player();
  if (!player) return;
  // The first call supplies a critical value and the second passes it back in, so the damage is
  // worked out for that value and is the same for all units struck.
  const int32_t kind = player->GetDamage(damageTag, damage, -1).critical;
  const DamageData dmg = player->GetDamage(damageTag, damage, kind);
  DamageData text = DamageData::Empty;
  for (eng::Collider* collider : colliders) {
    JUnit* unit = collider ? collider->gameObject().GetComponent<JUnit>() : nullptr;
    if (!unit || JHit::IsBlockDamage() || unit->HP().isDead()) continue;
    const DamageData result = unit->OnHitDamage(dmg);
    if (text == DamageData::Empty) text = result;
  }
  if (GameConfig::Get().showDamageNumbers) {
    DamageTextPool::Instance().ShowDamage(text, position + eng::Vector3::Up() * kNumberHeight, 1);
  }
}

namespace {

// The units of the colliders, each sorted into its range step by its distance from the origin.
DelayHit GatherRanges(const WeaponObject& weapon, const std::vector<eng::Collider*>& colliders,
                      eng::Vector3 origin, float step) {
  // The hit starts with the weapon's spot list and its sorted units; the caller still has to set
  // the damage, the decrease and the effect before starting a routine.
  DelayHit hit(weapon.hitEffectSpots);
  hit.live.Reserve(colliders.size());
  for (eng::Collider* collider : colliders) {
    JUnit* unit = collider ? collider->gameObject().GetComponent<JUnit>() : nullptr;
    if (!unit) continue;
    // Measured from the origin to the unit's own position, height included, not to the point where
    // its collider was touched.
    const float sqr = (unit->transform().position() - origin).SqrMagnitude();
    weapon.AddToRange(WeaponObject::GetRangeIndex(sqr, step), step, unit, hit.ranges);
    // Must go with AddToRange: the routines look up each listed unit in this record before they
    // strike it.
    hit.live.Add(unit);
  }
  return hit;
}

}  // namespace

void WeaponObject::ActionHit_Sphere_DelayHit(eng::Vector3 position, double damage, double decreaseDamageRate,
                                             double minDamageRate, float radius, float speed) {
  auto& physics = eng::PhysicsSystem::Of(world());
  // Speed 120 gives steps of 2 units: a unit 5 units away falls into step 3 and is struck after
  // two waits.
  const float step = speed / 60;
  ColliderScratch scratch;
  physics.OverlapSphereInto(scratch.list(), position, radius, enemyLayer);
  DelayHit hit = GatherRanges(*this, scratch.list(), position, step);
  if (GameConfig::Get().showEffects) {
    ShowEffect(bulletInfo.hitEffect, position + eng::Vector3::Up(), radius, kSphereCentreEffectTime);
  }
  hit.damageTag = damageTag;
  hit.damageRate = damage;
  hit.decreaseDamageRate = decreaseDamageRate;
  hit.minDamageRate = minDamageRate;
  // Size 0 keeps SphereRoutine from showing an effect on each unit; the one effect at the centre
  // is shown above, even when no unit was found.
  hit.effectSize = 0;
  hit.damageEffectSizeUP = true;
  hit.code_effectHit = bulletInfo.hitEffect;
  hit.hitPosition = position;
  StartRoutine(SphereRoutine(std::move(hit)));
}

void WeaponObject::ActionHit_Box_DelayHit(const std::string& effect, double damage, double decreaseDamageRate,
                                          double minDamageRate, float width, float length, float speed) {
  auto& physics = eng::PhysicsSystem::Of(world());
  const eng::Vector3 origin = FirePosition();
  const eng::Vector3 forward = FireForward();
  const eng::Vector3 flat{forward.x, 0, forward.z};
  // Only the turn about the up axis is kept, so the box stays level: a forward axis of (1, 0, 0)
  // gives 90 degrees. An axis pointing straight up or down has no such turn and gives 0.
  const float yaw = flat.SqrMagnitude() > 0 ? std::atan2(flat.x, flat.z) * eng::kRad2Deg : 0;
  // The query takes a centre and half sizes, so the box is moved half its length forward to begin
  // at the fire point. Width 4 and length 10 give half sizes of 2, 0.5 and 5.
  const eng::Vector3 centre = origin + forward * (length / 2);
  ColliderScratch scratch;
  physics.OverlapBoxInto(scratch.list(), centre, {width / 2, 0.5f, length / 2},
                         eng::Quaternion::Euler(0, yaw, 0), enemyLayer);
  const float step = speed * 1.3f * 0.03f;
  DelayHit hit = GatherRanges(*this, scratch.list(), origin, step);
  hit.damageTag = damageTag;
  hit.damageRate = damage;
  hit.decreaseDamageRate = decreaseDamageRate;
  hit.minDamageRate = minDamageRate;
  hit.effectSize = width / 3;
  hit.damageEffectSizeUP = false;
  hit.code_effectHit = effect;
  StartRoutine(DirectionalRoutine(std::move(hit)));
}

void WeaponObject::ActionHit_Sector_DelayHit(const std::string& effect, double damage,
                                             double decreaseDamageRate, double minDamageRate, float angle,
                                             float range, float speed) {
  auto& physics = eng::PhysicsSystem::Of(world());
  const eng::Vector3 origin = FirePosition();
  const eng::Vector3 forward = FireForward();
  ColliderScratch found;
  // A second list is needed because the found colliders are still being read while the ones inside
  // the cone are collected.
  ColliderScratch inside_scratch;
  std::vector<eng::Collider*>& inside = inside_scratch.list();
  physics.OverlapSphereInto(found.list(), origin, range, enemyLayer);
  for (eng::Collider* collider : found.list()) {
    if (!collider) continue;
    const eng::Vector3 offset = collider->gameObject().transform().position() - origin;
    // The angle is the full opening, so half counts to either side: 60 lets in units up to 30
    // degrees off the forward axis.
    if (eng::Vector3::Angle(forward, {offset.x, 0, offset.z}) <= angle / 2) inside.push_back(collider);
  }
  const float step = speed * 0.03f;
  DelayHit hit = GatherRanges(*this, inside, origin, step);
  hit.damageTag = damageTag;
  hit.damageRate = damage;
  hit.decreaseDamageRate = decreaseDamageRate;
  hit.minDamageRate = minDamageRate;
  hit.effectSize = 1;
  hit.damageEffectSizeUP = true;
  hit.code_effectHit = effect;
  StartRoutine(DirectionalRoutine(std::move(hit)));
}

int32_t WeaponObject::GetRangeIndex(float sqrDistance, float step) {
  // Written as negated tests so that a NaN also ends here with step 1. A step of 0 or less puts
  // all units into the first step, and they are struck together.
  if (!(step > 0) || !(sqrDistance > 0)) return 1;
  const double distance = std::sqrt(static_cast<double>(sqrDistance));
  const double guess = std::floor(distance / step) + 1;
  // Checked before the cast, since converting a value too large for int32_t is undefined; infinity
  // and NaN end here too.
  if (!(guess < kMaxRangeIndex)) return kMaxRangeIndex;
  auto n = static_cast<int32_t>(guess);
  // The guess in doubles can miss the float comparison by one either way.
  auto below = [&](int32_t k) {
    const float edge = static_cast<float>(k) * step;
    return sqrDistance < edge * edge;
  };
  while (n > 1 && below(n - 1)) --n;
  while (!below(n) && n < kMaxRangeIndex) ++n;
  return n;
}

eng::Vector3 WeaponObject::RangePosition(int32_t index, float step) const {
  // This is the far edge of the step: index 3 with step 2 lies 6 units ahead, while its units
  // stand from 4 to just under 6 units away.
  return FirePosition() + FireForward() * (step * static_cast<float>(index));
}

void WeaponObject::EnsureRange(int32_t index, float step, RangeMap& map) const {
  // The position is fixed when the first unit of the step is gathered, so the number appears there
  // even if the weapon turns before the step is struck.
  if (map.count(index) == 0) map.emplace(index, RangeGroup(RangePosition(index, step)));
}

void WeaponObject::AddToRange(int32_t index, float step, JUnit* unit, RangeMap& map) const {
  EnsureRange(index, step, map);
  // The lookup cannot fail, because EnsureRange has just made the entry if it was missing.
  map.at(index).Add(unit);
}

double WeaponObject::RangeStepFactor(double decreaseDamageRate, double minDamageRate,
                                     int32_t penetrateCount) {
  // A decrease of 30 with a floor of 40 gives 1, 0.7, 0.49 and then 0.4, since 0.343 lies below
  // the floor. Count 0 gives the power 1, so the first occupied step takes full damage.
  return std::max(std::pow((100 - decreaseDamageRate) / 100, penetrateCount), minDamageRate / 100);
}

}  // namespace game

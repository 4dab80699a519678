#pragma once
// The gun a mercenary holds: fire points, the effects of its bullet and the layer of its targets. The
// base shot fires a bullet that explodes where it strikes; weapon kinds replace FireAction. It also
// carries the area hits of the weapons and skills: an instant sphere and three delayed hits (sphere,
// box, sector) that gather units once, sort them into range steps by distance and strike one step
// after another, each further occupied step dealing less (down to a floor). Delayed hits run on the
// framework's task manager, so they finish when the weapon is hidden or changed meanwhile.
#include <cstdint>
#include <map>
#include <memory_resource>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/data/stats/WeaponEffectTable.h"
#include "game/data/units/PositionCooldownList.h"
#include "game/data/units/RangeGroup.h"
#include "game/data/units/WeaponType.h"

namespace game {

class JHit;
class JUnit;

// Range steps of one delayed hit, by range index (from 1).
using RangeMap = std::pmr::map<int32_t, RangeGroup>;

// The kept pool the shots' range maps and unit lists take their storage from (give it to each one a
// shot makes): a steady shot allocates nothing once it has grown. It lives as long as the program.
std::pmr::memory_resource* ShotMemory();

class WeaponObject : public eng::Component {
  ENG_COMPONENT(WeaponObject)

 public:
  static constexpr const char* kEnemyLayer = "Enemy";
  static constexpr const char* kBlastName = "JHit_3D";
  static constexpr float kBulletSpeed = 100;
  static constexpr float kBulletLifeTime = 0.23f;
  static constexpr float kBlastLifeTime = 0.1f;
  static constexpr float kEffectTime = 1;
  // Height of a shown number above the point it belongs to.
  static constexpr float kNumberHeight = 2;
  static constexpr float kStepWait = 0.016f;

  WeaponObject() = default;
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::trFires, &Self::damageTag, &Self::enemyLayer, &Self::bulletInfo, &Self::unitType, &Self::grade);
  }

  // The current fire point: none without fire points, the only one, or the one at fireIndex.
  eng::Transform* trFire() const;
  const WeaponEffect& BulletInfo() const { return bulletInfo; }
  void SetBulletInfo(const WeaponEffect& info) { bulletInfo = info; }

  // One shot at the target: the muzzle effect (effects option), a bullet whose contact opens a blast
  // of the explosion range, then the next fire point.
  virtual void FireAction(double attackDamage, float explodeRange, JUnit* target);

  // Every unit within the radius takes one damage of one roll; one number, the first result.
  void ActionHit_Sphere(eng::Vector3 position, double damage, float radius);
  // Range steps of speed / 60 around the position; the hit effect at the centre (4 s); the number
  // of the lowest step at the centre.
  void ActionHit_Sphere_DelayHit(eng::Vector3 position, double damage, double decreaseDamageRate,
                                 double minDamageRate, float radius, float speed);
  // Range steps of speed × 1.3 × 0.03 along a box of width × length ahead of the fire point.
  void ActionHit_Box_DelayHit(const std::string& effect, double damage, double decreaseDamageRate,
                              double minDamageRate, float width, float length, float speed);
  // Range steps of speed × 0.03 in a flat cone of the angle and range ahead of the fire point.
  void ActionHit_Sector_DelayHit(const std::string& effect, double damage, double decreaseDamageRate,
                                 double minDamageRate, float angle, float range, float speed);

  // The player: the attacker of every bullet and the source of every damage (null without a squad).
  static JUnit* Player();
  // With two or more fire points the index moves on, wrapping to 0.
  void NextFirePoint();
  // The smallest n >= 1 with sqrDistance < (n × step)²; 1 for a step of 0 or less.
  static int32_t GetRangeIndex(float sqrDistance, float step);
  // Fire point + its forward axis (zero when shorter than 1e-5) × step × index.
  eng::Vector3 RangePosition(int32_t index, float step) const;
  // A bucket at the index (at RangePosition) unless one is there.
  void EnsureRange(int32_t index, float step, RangeMap& map) const;
  void AddToRange(int32_t index, float step, JUnit* unit, RangeMap& map) const;
  // max(((100 − decrease) / 100) ^ penetrateCount, min / 100).
  static double RangeStepFactor(double decreaseDamageRate, double minDamageRate, int32_t penetrateCount);

  void Awake() override;

  std::vector<eng::Ref<eng::Transform>> trFires;
  std::string damageTag;
  int32_t fireIndex = 0;
  eng::LayerMask enemyLayer = 0;
  eng::Ref<JUnit> Target;
  WeaponEffect bulletInfo{"", "", "", 1, 1, 1};
  WeaponType unitType = WeaponType::AssaultRifle;
  int32_t grade = 0;
  PositionCooldownList hitEffectSpots;

 protected:
  // The fire point's position and unit forward axis (none: the weapon's own transform).
  eng::Vector3 FirePosition() const;
  eng::Vector3 FireForward() const;
  // The muzzle flash at the transform (when fire effects are on; made its child when it follows the
  // barrel) and the record's bullet taken from its pool there; null without a bullet in the record or
  // in the pool.
  JHit* FlashAndRentBullet(eng::Transform& from, bool flash_follows_barrel) const;
};

// One weapon kind's objects, by grade.
class WeaponObjects : public eng::Component {
  ENG_COMPONENT(WeaponObjects)

 public:
  WeaponObjects() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::unitType, &Self::gradeObjects); }

  WeaponType unitType = WeaponType::AssaultRifle;
  std::vector<eng::Ref<WeaponObject>> gradeObjects;
};

}  // namespace game

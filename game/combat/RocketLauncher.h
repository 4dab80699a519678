#pragma once
// The rocket launcher: one rocket that explodes where it strikes (or after a second), in rings of 1.3
// spreading outwards one per frame. The rings share one critical roll; rings 1 and 2 take the full
// damage, each later ring 10 % less, never below 70 %. One number in the centre, and a hexagon of six
// at the second-to-last ring.
#include <array>

#include "engine/core/Math.h"
#include "game/combat/RangeStrike.h"
#include "game/combat/WeaponObject.h"

namespace game {

class JHit;

class RocketLauncher : public WeaponObject {
  ENG_COMPONENT(RocketLauncher)

 public:
  static constexpr float kRocketSpeed = 80;
  static constexpr float kRocketLifeTime = 1.0f;
  static constexpr float kRingWidth = 1.3f;
  static constexpr double kDecreasePercent = 10;
  static constexpr double kMinPercent = 70;
  static constexpr int32_t kHitSound = 65;  // rocketHit
  static constexpr float kExplosionEffectTime = 2;
  // The explosion radius of an explosion range.
  static float ExplosionRadius(float explodeRange) { return explodeRange * 0.85f + 3.0f; }

  RocketLauncher() = default;
  static void Fields(eng::FieldList<Self> f) {
    WeaponObject::Fields(f);
    f(&Self::explodePosition2, &Self::range2, &Self::damageTextOffsets);
  }

  void FireAction(double damage, float explodeRange, JUnit* target) override;
  // The rocket's end where it stands: its rings gathered 1 below it and struck one a frame, on the task
  // manager (so the explosion outlives the rocket and the weapon).
  void Explode(eng::Vector3 bulletPosition, double damage, float radius);
  // The rings of every enemy collider overlapping the sphere, by the distance of its nearest point.
  RangeMap CollectRings(eng::Vector3 centre, float radius, float ringWidth, RangeStrike& units) const;

  eng::Vector3 explodePosition2;
  float range2 = 5;
  // Six points 60° apart on a circle of 1.3: where the outer numbers stand, times the ring index.
  std::array<eng::Vector3, 6> damageTextOffsets{
      eng::Vector3{1.3f, 0, 0},  eng::Vector3{0.65f, 0, 1.1258248f},   eng::Vector3{-0.65f, 0, 1.1258248f},
      eng::Vector3{-1.3f, 0, 0}, eng::Vector3{-0.65f, 0, -1.1258248f}, eng::Vector3{0.65f, 0, -1.1258248f}};
};

}  // namespace game

#pragma once
// The assault rifle: a burst of three bullets 0.1 s apart from successive fire points (one shot when
// IsThreeShot is off), each exploding in a small sphere where it strikes. The burst plays the shot
// sound once; it runs on the rifle, so hiding the rifle ends it.
#include "engine/task/Task.h"
#include "game/combat/WeaponObject.h"

namespace game {

struct HitInfo;
class JHit;

class AssaultRifle : public WeaponObject {
  ENG_COMPONENT(AssaultRifle)

 public:
  static constexpr float kShotSpeed = 100;
  static constexpr float kShotLifeTime = 0.35f;
  static constexpr float kBurstInterval = 0.1f;
  static constexpr int32_t kShotSound = 60;  // arShot
  static float ExplosionRadius(float explodeRange) { return explodeRange * 0.45f + 1.3f; }

  AssaultRifle() = default;
  AssaultRifle(const AssaultRifle& other) : WeaponObject(other), IsThreeShot(other.IsThreeShot) {}

  void FireAction(double damage, float explodeRange, JUnit* target) override;
  // One bullet from the next fire point.
  void FireOne(double damage, float explodeRange);

  bool IsThreeShot = true;

 private:
  eng::Task<> FireBurst(double damage, float explodeRange);
  void OnBulletHit(const HitInfo& hit, const eng::Ref<JHit>& bullet, double damage, float radius);
};

}  // namespace game

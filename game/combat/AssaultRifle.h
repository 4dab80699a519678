#pragma once
// The assault rifle: a burst of three bullets 0.1 s apart from successive fire points (one shot when
// IsThreeShot is off), each exploding in a small sphere where it strikes. The burst plays the shot
// sound once; it runs on the rifle, so hiding the rifle ends it.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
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
  static void Fields(eng::FieldList<Self> f) {
    WeaponObject::Fields(f);
    f(&Self::IsThreeShot);
  }

  void FireAction(double damage, float explodeRange, JUnit* target) override;
  // One bullet from the next fire point.
  void FireOne(double damage, float explodeRange);

  bool IsThreeShot = true;

 private:
  eng::Task<> FireBurst(double damage, float explodeRange);
  void OnBulletHit(const HitInfo& hit, const eng::Ref<JHit>& bullet, double damage, float radius);

  // What a bullet in flight strikes with, one entry per bullet this rifle has fired (re-firing a
  // pooled bullet overwrites its entry): the bullet's listener holds only the entry's index, so its
  // closure fits in the callback without a heap block.
  struct BulletShot {
    eng::Ref<JHit> bullet;
    double damage = 0;
    float radius = 0;
  };
  uint32_t KeepShot(JHit& bullet, double damage, float radius);
  std::vector<BulletShot> shots_;

 public:
  // Entries kept for bullets fired so far.
  size_t KeptShots() const { return shots_.size(); }
};

}  // namespace game

#pragma once
// The shotgun: a fan of pellets and a wave of damage through a flat cone ahead of the fire point. The
// units in the cone are sorted into range steps of 3 by their nearest point; with the hit-effects
// option on, steps 1 to 3 are struck at once and each later step a frame after the one before, with
// damage falling off from step 5 on; with it off, every step is struck at once at full damage. The
// pellets are for show: numbers stand ahead of chosen pellets and impact effects bloom along them.
#include <cstdint>
#include <memory_resource>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/combat/RangeStrike.h"
#include "game/combat/WeaponObject.h"

namespace game {

class JHit;

class ShotGun : public WeaponObject {
  ENG_COMPONENT(ShotGun)

 public:
  static constexpr int32_t kShotSound = 63;
  static constexpr float kStepWait = 0.01666f;

  ShotGun() = default;
  static void Fields(eng::FieldList<Self> f) {
    WeaponObject::Fields(f);
    f(&Self::pelletCount, &Self::isSkill, &Self::bulletSpeed, &Self::rangeStep);
  }

  void FireAction(double attackDamage, float explodeRange, JUnit* target) override;
  // Pellets spread over 0.9 × the angle, the cone gathered and its routine started on the task manager.
  void ActionShotgun_Sector_DelayHit(double damage, double decreaseDamageRate, double minDamageRate,
                                     float angle, float range, float speed);
  int32_t PelletCount() const { return pelletCount; }
  void SetPelletCount(int32_t count) { pelletCount = count; }

  // The units of the cone sorted into range steps (by the nearest point, never beyond the last step of
  // the range); the number of the last step.
  int32_t CollectSector(RangeMap& map, RangeStrike& units, float angle, float range) const;

  int32_t pelletCount = 7;
  bool isSkill = false;
  float bulletSpeed = 100;
  float rangeStep = 3;

 private:
  // Adds the shot's pellets, fired, to the list.
  void SpawnPellets(std::pmr::vector<eng::Ref<JHit>>& pellets, int32_t count, float spread, float reach,
                    float speed) const;
};

}  // namespace game

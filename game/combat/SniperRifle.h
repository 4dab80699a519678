#pragma once
// The sniper rifle: a shot that pierces a straight line. A narrow box ahead of the fire point is cut
// into range steps of 3.75, struck one a frame from the muzzle outward; each occupied step deals 10 %
// less than the one before (never below 10 %), and from step 3 on a trail of impact effects follows
// the line, empty steps too. A visual bullet flies along it.
#include <cstdint>

#include "game/combat/RangeStrike.h"
#include "game/combat/WeaponObject.h"

namespace game {

class SniperRifle : public WeaponObject {
  ENG_COMPONENT(SniperRifle)

 public:
  static constexpr int32_t kShotSound = 61;
  static constexpr float kStepWait = 0.01666f;
  static float LineWidth(float explodeRange) { return explodeRange * 0.55f + 1; }
  static float LineLength(float explodeRange) { return explodeRange * 5 + 23; }

  SniperRifle() = default;
  static void Fields(eng::FieldList<Self> f) {
    WeaponObject::Fields(f);
    f(&Self::bulletSpeed, &Self::rangeStep);
  }

  void FireAction(double attackDamage, float explodeRange, JUnit* target) override;
  // The line gathered and its routine started on the task manager.
  void ActionHit_Sniper_DelayHit(double damage, double decreaseDamageRate, double minDamageRate, float width,
                                 float length);
  // The units of the box sorted into range steps by their object's distance (not capped), and a
  // bucket for every step of the line; the number of steps.
  int32_t CollectLine(RangeMap& map, RangeStrike& units, float width, float length) const;

  float bulletSpeed = 150;
  float rangeStep = 3.75f;
};

}  // namespace game

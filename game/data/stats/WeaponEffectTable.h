#pragma once
// What a shot shows: the effect at the muzzle, the bullet that flies and hits, and the effect where it
// lands, each the key of a template in the component pools (effects, hit objects). One record per
// weapon grade and per firing skill. The first factor is the bullet's scale; all three travel with the
// record. A record is a value: whoever takes one has a copy of their own.
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct WeaponEffect {
  WeaponEffect(std::string fireEffect, std::string bullet, std::string hitEffect, float factor1,
               float factor2, float factor3)
      : fireEffect(std::move(fireEffect)),
        bullet(std::move(bullet)),
        hitEffect(std::move(hitEffect)),
        factor1(factor1),
        factor2(factor2),
        factor3(factor3) {}

  friend bool operator==(const WeaponEffect&, const WeaponEffect&) = default;

  std::string fireEffect;
  std::string bullet;
  std::string hitEffect;
  float factor1;
  float factor2;
  float factor3;
};

// A record with the rate at which the weapon effect test component fires it.
struct WeaponEffectSample {
  explicit WeaponEffectSample(WeaponEffect effect, float rate = 1) : effect(std::move(effect)), rate(rate) {}

  WeaponEffect effect;
  float rate;
};

// The 26 records, made on first use and never changed.
class WeaponEffectTable {
 public:
  // Rows of the records that are asked for by use.
  static constexpr int32_t kShotGunSkill = 0;
  static constexpr int32_t kDesperado = 1;
  static constexpr int32_t kMachineGunSkill = 2;
  static constexpr int32_t kTestSample = 3;
  // First rows (grade 0) of the weapon kinds' five grades.
  static constexpr int32_t kAssaultRifle = 4;
  static constexpr int32_t kSniperRifle = 9;
  static constexpr int32_t kShotGun = 14;
  static constexpr int32_t kRocketLauncher = 19;
  static constexpr int32_t kAirStrike = 24;
  static constexpr int32_t kRowCount = 26;

  // Every record in row order.
  static const std::vector<WeaponEffect>& all();

  static const WeaponEffect& ShotGunSkill() { return all()[kShotGunSkill]; }
  static const WeaponEffect& Desperado() { return all()[kDesperado]; }
  static const WeaponEffect& MachineGunSkill() { return all()[kMachineGunSkill]; }
  static const WeaponEffect& TestSample() { return all()[kTestSample]; }
  static const WeaponEffect& AirStrike() { return all()[kAirStrike]; }

  // The record of a weapon kind (its grade-0 row) for a grade: the row + grade for grades 1 to 4, the
  // grade-0 row for grade 0 and every other grade. A row outside the table reads the assault rifle's
  // grade-0 row.
  static const WeaponEffect& ForGrade(int32_t firstRow, int32_t grade);
};

}  // namespace game

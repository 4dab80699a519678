/*
 * Holds the stat curves as fixed tables and computes a stat's value from grade, item level and
 * quality roll. A lookup takes a stat code, searches a table from the front and returns a pointer
 * into it; GetValue on that curve then works out the number. GetWeaponFactor is a separate lookup
 * whose result GetValue does not apply, so the caller has to multiply it in. All tables sit in one
 * object built on the first lookup.
 */
#include "game/data/equipment/EquipStatCurve.h"

#include "game/data/core/RandomUtil.h"

namespace game {

namespace {

using Row = EquipStatCurve::GradeRow;

// Writes out all ten entries, because a shorter list would leave the remaining grades at 0.
constexpr Row Uniform(float value) {
  return {value, value, value, value, value, value, value, value, value, value};
}

// The five small percent options share one curve shape, as do the two larger ones.
constexpr Row kSmallPercentBase = {0, 0.5f, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5};
// Steps count per point of roll: a roll of 9 adds 0.72 for grades 0 to 4 and 0.9 from grade 5 on.
constexpr Row kSmallPercentStep = {0.08f, 0.08f, 0.08f, 0.08f, 0.08f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
constexpr Row kLargePercentBase = {0, 2, 4, 7, 10, 13, 16, 20, 25, 30};
constexpr Row kLargePercentStep = {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 0.7f, 0.7f, 0.7f, 0.7f, 0.7f};
constexpr Row kChanceBase = {2, 4, 6, 8, 10, 12, 14, 16, 18, 20};

struct Tables {
  EquipStatCurve::CurveTable weaponCurves;
  EquipStatCurve::CurveTable optionCurves;
  EquipStatCurve::FactorTable attackSpeedFactors;
  EquipStatCurve::FactorTable explodeRangeFactors;

  Tables() {
    // Code 1 also stands among the option curves with other numbers, so a weapon and a piece of
    // armour get different values for it. Codes 60 and 61 have no option curve.
    weaponCurves = {
        {1, EquipStatCurve(5, 10, {1, 4, 8, 16, 30, 60, 120, 240, 500, 1000},
                           {0.3f, 0.3f, 0.4f, 0.5f, 0.8f, 1.5f, 3, 6, 12, 20})},
        {60,
         EquipStatCurve(0.6f, 0, {0, 0.25f, 0.5f, 0.8f, 1.1f, 1.4f, 1.7f, 2, 2.3f, 2.65f}, Uniform(0.1f))},
        {61, EquipStatCurve(1, 0, {0, 1, 1.5f, 2, 2.3f, 2.6f, 2.9f, 3.1f, 3.3f, 3.5f}, Uniform(0.1f))},
    };
    attackSpeedFactors = {{WeaponType::AssaultRifle, 1.2f},
                          {WeaponType::ShotGun, 0.856f},
                          {WeaponType::SniperRifle, 0.924f},
                          {WeaponType::RocketLauncher, 0.8f}};
    explodeRangeFactors = {{WeaponType::AssaultRifle, 0.9f},
                           {WeaponType::ShotGun, 1.5f},
                           {WeaponType::SniperRifle, 1.25f},
                           {WeaponType::RocketLauncher, 1.7f}};
    // Each row gives base value, level rate, grade bases, grade steps. For code 26 the first two
    // are 0, so its values run from 2 (grade 0, roll 0) to 20 + 0.2 * 9 = 21.8 (grade 9, roll 9).
    optionCurves = {
        {1, EquipStatCurve(2, 3.5f, {1, 4, 8, 14, 24, 40, 70, 120, 200, 340},
                           {0.2f, 0.2f, 0.3f, 0.4f, 0.5f, 0.8f, 1.4f, 2.5f, 4, 7})},
        {2, EquipStatCurve(1, 2.8f, {1, 4, 7, 12, 20, 34, 60, 100, 170, 300},
                           {0.2f, 0.2f, 0.3f, 0.3f, 0.4f, 0.7f, 1.2f, 2, 3.5f, 6})},
        {11, EquipStatCurve(1, 0.5f, {0, 1.5f, 3, 5, 7.5f, 10, 13.5f, 17.5f, 22.5f, 27.5f},
                            {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.15f, 0.15f, 0.15f, 0.15f, 0.2f})},
        {50, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {51, EquipStatCurve(5, 0, kLargePercentBase, kLargePercentStep)},
        {25, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {66, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {3, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {13, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {67, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {4, EquipStatCurve(5, 0, kLargePercentBase, kLargePercentStep)},
        {9, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {83, EquipStatCurve(1, 0, kSmallPercentBase, kSmallPercentStep)},
        {26, EquipStatCurve(0, 0, kChanceBase, Uniform(0.2f))},
        {27, EquipStatCurve(0, 0, kChanceBase, Uniform(0.2f))},
    };
  }
};

// Read-only after construction, so one set serves every world.
const Tables& GetTables() {
  // Callers keep pointers and references into these vectors, which stay valid because nothing adds
  // to or reorders them after the constructor.
  static const Tables tables;
  return tables;
}

const EquipStatCurve* Find(const EquipStatCurve::CurveTable& table, int32_t code) {
  // Bound by reference, since the address returned must be that of the stored curve and not of a
  // loop copy.
  for (const auto& [key, curve] : table)
    if (key == code) return &curve;
  return nullptr;
}

// The empty result keeps "no factor for this kind" apart from a factor of 1, which leaves a value
// unchanged.
std::optional<float> Find(const EquipStatCurve::FactorTable& table, WeaponType kind) {
  for (const auto& [key, factor] : table)
    if (key == kind) return factor;
  return std::nullopt;
}

}  // namespace

// The level rate is the second argument but the last member; the initialisers follow the order of
// the members.
EquipStatCurve::EquipStatCurve(float base_value_, float level_rate_, const GradeRow& grade_base_,
                               const GradeRow& grade_step_)
    : baseValue(base_value_), gradeBase(grade_base_), gradeStep(grade_step_), levelRate(level_rate_) {}

float EquipStatCurve::GetGradeValue(int32_t grade, int32_t roll) const {
  // Keeps the index inside both rows: grade 12 reads entry 9, grade -1 entry 0. The roll is not
  // limited here.
  const size_t index = grade < 0 ? 0 : grade < kGradeCount ? static_cast<size_t>(grade) : kGradeCount - 1;
  return gradeBase[index] + gradeStep[index] * static_cast<float>(roll);
}

float EquipStatCurve::GetValue(int32_t grade, int32_t level, int32_t roll) const {
  // Without a level rate the level plays no part: code 60 at grade 2 and roll 3 gives 0.6 + 0.5 +
  // 0.1 * 3 = 1.4 at any level.
  if (levelRate == 0) return baseValue + GetGradeValue(grade, roll);
  // Level 1 leaves the graded part as it is, and the base value never grows with the level. Weapon
  // code 1 at grade 4, roll 5, level 11: 5 + (30 + 0.8 * 5) * (1 + 10 * 10) = 5 + 34 * 101 = 3439.
  return baseValue + GetGradeValue(grade, roll) * (1.0f + levelRate * static_cast<float>(level - 1));
}

const EquipStatCurve* EquipStatCurve::GetWeaponCurve(int32_t code) {
  // The weapon table has to be asked first, or code 1 would find the option curve.
  if (const EquipStatCurve* curve = Find(GetTables().weaponCurves, code)) return curve;
  return GetOptionCurve(code);
}

const EquipStatCurve* EquipStatCurve::GetOptionCurve(int32_t code) {
  return Find(GetTables().optionCurves, code);
}

std::optional<float> EquipStatCurve::GetWeaponFactor(WeaponType kind, int32_t code) {
  if (code == kAttackSpeed) return Find(GetTables().attackSpeedFactors, kind);
  if (code == kExplodeRange) return Find(GetTables().explodeRangeFactors, kind);
  return 1.0f;
}

// The upper bound is exclusive, so 10 never comes up.
int32_t EquipStatCurve::RollQuality() { return RandomUtil::Range(0, 10); }

const EquipStatCurve::CurveTable& EquipStatCurve::weaponCurves() { return GetTables().weaponCurves; }
const EquipStatCurve::CurveTable& EquipStatCurve::optionCurves() { return GetTables().optionCurves; }
const EquipStatCurve::FactorTable& EquipStatCurve::attackSpeedFactors() {
  return GetTables().attackSpeedFactors;
}
const EquipStatCurve::FactorTable& EquipStatCurve::explodeRangeFactors() {
  return GetTables().explodeRangeFactors;
}

}  // namespace game

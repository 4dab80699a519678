#pragma once
// The value curves of equipment stats. A curve turns an item's grade (0 = D .. 9 = Z), item level
// (from 1) and quality roll (0..9) for one stat into the stat's value, in single precision:
//   baseValue + (gradeBase[grade] + gradeStep[grade] * roll) * (1 + levelRate * (level - 1)).
// Weapons read the three weapon curves (attack 1, attack speed 60, explode range 61) and fall back to
// the option curves for every other stat; armour reads the option curves only. Attack speed and
// explode range of a weapon are then scaled by its weapon kind.
//
// The tables are made on first use and never change. There is no default row: a code without a curve
// gives null, and so does a factor of 60 or 61 for a kind without one (Main, or no kind at all).
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/units/WeaponType.h"

namespace game {

class EquipStatCurve {
 public:
  static constexpr int32_t kGradeCount = 10;
  using GradeRow = std::array<float, kGradeCount>;

  // Stat codes with a weapon factor.
  static constexpr int32_t kAttackSpeed = 60;   // "공격속도"
  static constexpr int32_t kExplodeRange = 61;  // "폭발범위"

  EquipStatCurve(float baseValue, float levelRate, const GradeRow& gradeBase, const GradeRow& gradeStep);

  // The graded part. Grades above Z read the Z entries; a negative grade reads grade D.
  float GetGradeValue(int32_t grade, int32_t roll) const;
  float GetValue(int32_t grade, int32_t level, int32_t roll) const;

  // The weapon curve of the code, else its option curve; null when it has neither.
  static const EquipStatCurve* GetWeaponCurve(int32_t code);
  static const EquipStatCurve* GetOptionCurve(int32_t code);
  // 60 and 61: the kind's factor, or nothing for a kind without one; every other code: 1, whatever
  // the kind.
  static std::optional<float> GetWeaponFactor(WeaponType kind, int32_t code);
  // A quality roll: a whole number 0 to 9, uniformly drawn from the game's generator.
  static int32_t RollQuality();

  // The tables in the order they were filled.
  using CurveTable = std::vector<std::pair<int32_t, EquipStatCurve>>;
  using FactorTable = std::vector<std::pair<WeaponType, float>>;
  static const CurveTable& weaponCurves();
  static const CurveTable& optionCurves();
  static const FactorTable& attackSpeedFactors();
  static const FactorTable& explodeRangeFactors();

  float baseValue;
  GradeRow gradeBase;
  GradeRow gradeStep;
  float levelRate;
};

}  // namespace game

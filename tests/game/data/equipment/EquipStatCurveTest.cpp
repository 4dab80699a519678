/*
 * Checks the curves that turn grade, level and roll into an option value, and the factors that
 * adapt weapon values to the weapon type. Weapons look in a small table of their own first and
 * fall back to the option curves, which armour reads directly. The tables need no world; only the
 * quality rolls at the end draw from one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/EquipStatCurve.h"

using testing::ElementsAre;

namespace game {
namespace {

// A value is the base plus the grade value times 1 + rate * (level - 1), where the grade value
// grows with the roll. For grade Z, level 2, roll 9 that is 5 + (1000 + 180) * 11 = 12985. Without
// a level rate the bracket is 1 at every level, even 0.
TEST(EquipStatCurveTest, ValuesByGradeLevelAndRoll) {
  const EquipStatCurve& attack = *EquipStatCurve::GetWeaponCurve(1);
  const EquipStatCurve& critDamage = *EquipStatCurve::GetOptionCurve(51);
  const struct {
    const char* name;
    const EquipStatCurve* curve;
    int32_t grade, level, roll;
    float want;
  } kCases[] = {
      {"weapon attack D, level 3", &attack, 0, 3, 0, 26},  // 5 + 1 * (1 + 10 * 2)
      {"weapon attack D, level 1", &attack, 0, 1, 0, 6},
      {"weapon attack Z, level 2, roll 9", &attack, 9, 2, 9, 5 + (1000 + 20 * 9.0f) * 11},
      {"no level rate, level 1", &critDamage, 9, 1, 9, 41.3f},
      {"no level rate, level 40", &critDamage, 9, 40, 9, 41.3f},
      {"no level rate, level 0", &critDamage, 9, 0, 9, 41.3f},
      {"grades above Z read Z", &critDamage, 12, 1, 9, 41.3f},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.curve->GetValue(c.grade, c.level, c.roll), c.want);
  }
}

// Grades are held within the table at both ends: negative ones read D, as those above Z read Z in
// the test before.
TEST(EquipStatCurveTest, ANegativeGradeReadsGradeD) {
  for (const auto& [code, curve] : EquipStatCurve::optionCurves()) {
    SCOPED_TRACE(code);
    EXPECT_FLOAT_EQ(curve.GetGradeValue(-1, 4), curve.GetGradeValue(0, 4));
    EXPECT_FLOAT_EQ(curve.GetValue(-7, 3, 4), curve.GetValue(0, 3, 4));
  }
}

TEST(EquipStatCurveTest, WeaponStatsFallBackToOptionCurves) {
  EXPECT_FLOAT_EQ(EquipStatCurve::GetWeaponCurve(1)->baseValue, 5);
  EXPECT_FLOAT_EQ(EquipStatCurve::GetOptionCurve(1)->baseValue, 2);
  // Compares addresses: the fallback hands out the very same curve, not an equal one.
  EXPECT_EQ(EquipStatCurve::GetWeaponCurve(26), EquipStatCurve::GetOptionCurve(26));
  EXPECT_EQ(EquipStatCurve::GetWeaponCurve(27), EquipStatCurve::GetOptionCurve(27));
  EXPECT_NE(EquipStatCurve::GetWeaponCurve(60), nullptr);
  // No default row.
  EXPECT_EQ(EquipStatCurve::GetOptionCurve(60), nullptr);
  EXPECT_EQ(EquipStatCurve::GetOptionCurve(99), nullptr);
  EXPECT_EQ(EquipStatCurve::GetWeaponCurve(0), nullptr);
}

// The tables iterate in the order in which they were filled, not by code: 25 and 66 come before 3.
TEST(EquipStatCurveTest, TablesInTheirFillingOrder) {
  std::vector<int32_t> weapon, option;
  for (const auto& [code, curve] : EquipStatCurve::weaponCurves()) weapon.push_back(code);
  for (const auto& [code, curve] : EquipStatCurve::optionCurves()) option.push_back(code);
  EXPECT_THAT(weapon, ElementsAre(1, 60, 61));
  EXPECT_THAT(option, ElementsAre(1, 2, 11, 50, 51, 25, 66, 3, 13, 67, 4, 9, 83, 26, 27));
  EXPECT_EQ(EquipStatCurve::attackSpeedFactors().size(), 4u);
  EXPECT_EQ(EquipStatCurve::explodeRangeFactors().size(), 4u);
}

// Only codes 60 and 61 depend on the weapon type; any other code gives 1, even for a type number
// outside the table. For those two codes a type without a row gives no factor at all, which
// callers must tell apart from 1.
TEST(EquipStatCurveTest, WeaponFactors) {
  const struct {
    WeaponType kind;
    int32_t code;
    std::optional<float> want;
  } kCases[] = {
      {WeaponType::ShotGun, 60, 0.856f},     {WeaponType::AssaultRifle, 60, 1.2f},
      {WeaponType::SniperRifle, 60, 0.924f}, {WeaponType::RocketLauncher, 60, 0.8f},
      {WeaponType::AssaultRifle, 61, 0.9f},  {WeaponType::ShotGun, 61, 1.5f},
      {WeaponType::SniperRifle, 61, 1.25f},  {WeaponType::RocketLauncher, 61, 1.7f},
      {WeaponType::Main, 1, 1.0f},           {WeaponType::Main, 26, 1.0f},
      {static_cast<WeaponType>(7), 2, 1.0f}, {WeaponType::Main, 60, std::nullopt},
      {WeaponType::Main, 61, std::nullopt},  {static_cast<WeaponType>(5), 60, std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << EnumName(c.kind) << " " << c.code);
    EXPECT_EQ(EquipStatCurve::GetWeaponFactor(c.kind, c.code), c.want);
  }
}

TEST(EquipStatCurveTest, QualityRollsStayWithinZeroToNine) {
  eng::TestWorld world;
  world->Random().Script({0, 0xFFFFFFFF});
  EXPECT_EQ(EquipStatCurve::RollQuality(), 0);
  // 0xFFFFFFFF * 10 / 2^32 is just below 10 and is cut to 9.
  EXPECT_EQ(EquipStatCurve::RollQuality(), 9);  // the highest draw
  std::set<int32_t> seen;
  // With 2000 draws the chance of missing one of the ten digits is negligible, so the set
  // comparison is stable although the draws are free.
  for (int i = 0; i < 2000; ++i) seen.insert(EquipStatCurve::RollQuality());
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
}  // namespace game

/*
 * Fixes the order and content of the weapon effect table. The named effects and ForGrade are tied
 * to row positions, so a row that is inserted or moved changes what they return. Each weapon has
 * five rows in sequence, its first row followed by those for grades one to four. The last test
 * shows that a holder can change its copy without touching the shared table.
 */
#include <gtest/gtest.h>

#include "game/data/stats/WeaponEffectTable.h"

namespace game {
namespace {

TEST(WeaponEffectTableTest, AllHoldsTheRecordsInRowOrder) {
  const std::vector<WeaponEffect>& all = WeaponEffectTable::all();
  ASSERT_EQ(all.size(), 26u);
  EXPECT_EQ(all.front().bullet,
            "Bullet_Tarwen_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile");
  EXPECT_EQ(all.back().hitEffect, "JEffect_Quellwork_Toon_Projectiles_2_Hit10_Hit");
  // A sample of rows is compared as whole records, including the three factors, which are 1 in
  // many rows but not in all.
  const struct {
    int32_t row;
    const char *fire, *bullet, *hit;
    float factor1, factor2, factor3;
  } kRows[] = {
      {1, "JEffect_Lumenpack_RedSwordBeamMuzzle_Fire", "Bullet_Lumenpack_RedSwordBeam",
       "JEffect_Lumenpack_RedSwordBeamHit_Hit", 1, 1, 1},
      {2, "JEffect_Lumenpack_SmallEnergyMuzzle_Fire", "Bullet_Lumenpack_SmallEnergyBullet",
       "JEffect_Lumenpack_SmallEnergyBulletHit_Hit", 1.5f, 1, 1},
      {3, "JEffect_MachingunFire", "Bullet_MachineGun", "JEffect_Explosion", 1, 1, 1},
      {8, "JEffect_Fire_Gold", "Bullet_ShotGun_Gold", "JEffect_Impact_Circle_Gold", 1, 1, 1},
      {9, "JEffect_Fire_White", "Bullet_Sniper_White", "JEffect_Impact_Circle_White", 2, 1, 1},
      {14, "JEffect_Fire_White", "Bullet_ShotGun_White", "JEffect_Impact_Shotgun_White", 1, 2, 2},
      {18, "JEffect_Fire_Gold", "Bullet_ShotGun_Gold", "JEffect_Impact_Shotgun_Yellow", 2, 1, 1},
      {22, "JEffect_Fire_Violet", "Bullet_RocketLauncher_Violet", "JEffect_Impact_RocketLauncher_A", 2, 1, 1},
      {24, "JEffect_Quellwork_Toon_Projectiles_2_Flash6_Fire",
       "Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode", "JEffect_Explosion_AirDrop", 1, 1, 1},
  };
  for (const auto& r : kRows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(all[static_cast<size_t>(r.row)],
              WeaponEffect(r.fire, r.bullet, r.hit, r.factor1, r.factor2, r.factor3));
  }
  // These lines tie each named effect to its row, so a new row belongs behind the existing ones
  // unless the names are moved along with it.
  EXPECT_EQ(WeaponEffectTable::ShotGunSkill(), all[0]);
  EXPECT_EQ(WeaponEffectTable::Desperado(), all[1]);
  EXPECT_EQ(WeaponEffectTable::MachineGunSkill(), all[2]);
  EXPECT_EQ(WeaponEffectTable::TestSample(), all[3]);
  EXPECT_EQ(WeaponEffectTable::AirStrike(), all[24]);
}

TEST(WeaponEffectTableTest, GradesOneToFourHaveRowsOfTheirOwn) {
  // Grades 1 to 4 are added to the first row: the sniper rifle starts at 9, so grade 4 gives 9 + 4
  // = 13. Other grades, negative ones included, fall back to the first row. Without that, grade 5
  // would reach row 14, which belongs to the shotgun. A first row outside the table gives the
  // assault rifle's first row, and the grade is then ignored.
  const struct {
    int32_t firstRow, grade, want;
  } kCases[] = {
      {WeaponEffectTable::kSniperRifle, 0, 9},     {WeaponEffectTable::kSniperRifle, 1, 10},
      {WeaponEffectTable::kSniperRifle, 4, 13},    {WeaponEffectTable::kSniperRifle, 5, 9},
      {WeaponEffectTable::kSniperRifle, 7, 9},     {WeaponEffectTable::kSniperRifle, -1, 9},
      {WeaponEffectTable::kAssaultRifle, 3, 7},    {WeaponEffectTable::kShotGun, 2, 16},
      {WeaponEffectTable::kRocketLauncher, 4, 23}, {WeaponEffectTable::kRocketLauncher, 7, 19},
      {40, 1, WeaponEffectTable::kAssaultRifle},  // a row outside the table
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.firstRow << " grade " << c.grade);
    // Addresses are compared because two rows could hold equal values; this way the result must be
    // the very row in the table.
    EXPECT_EQ(&WeaponEffectTable::ForGrade(c.firstRow, c.grade),
              &WeaponEffectTable::all()[static_cast<size_t>(c.want)]);
  }
}

TEST(WeaponEffectTableTest, ACopyIsTheHoldersOwn) {
  // ForGrade gives access to the shared row itself, so the copy is made by declaring a value here
  // and not a reference.
  WeaponEffect copy = WeaponEffectTable::ForGrade(WeaponEffectTable::kSniperRifle, 4);
  copy.bullet = "Bullet_Changed";
  copy.factor1 = 9;
  EXPECT_EQ(WeaponEffectTable::all()[13].bullet, "Bullet_Sniper_Gold");
  EXPECT_FLOAT_EQ(WeaponEffectTable::all()[13].factor1, 2);

  const WeaponEffectSample sample(WeaponEffectTable::TestSample());
  // The rate was not given, so this is its default.
  EXPECT_FLOAT_EQ(sample.rate, 1);
  EXPECT_EQ(sample.effect.bullet, "Bullet_MachineGun");
}

}  // namespace
}  // namespace game

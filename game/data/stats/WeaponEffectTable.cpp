/*
 * Holds the effect and bullet keys of the shots in one table and picks a row by weapon kind and
 * grade. The row constants in the header are plain positions in this list, and the five grades of
 * a weapon kind must lie next to each other in rising order. A row inserted anywhere but at the
 * end shifts the ones after it, so the constants have to move along. The lookups return references
 * into the table; a caller that wants to change a record needs a copy.
 */
#include "game/data/stats/WeaponEffectTable.h"

namespace game {

// Built on the first call and kept until the program ends, so references to the rows stay valid.
// Keys repeat between rows, as the sniper rifle shares its muzzle effects with the assault rifle,
// so a key does not identify a record.
const std::vector<WeaponEffect>& WeaponEffectTable::all() {
  // Read-only after construction, so one table serves every world.
  static const std::vector<WeaponEffect> rows = {
      {"JEffect_Tarwen_Unique_ToonProjectiles_Volume_1_vfx_ToonMuzzle_BallBlue_Mobile_Fire",
       "Bullet_Tarwen_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile",
       "JEffect_Tarwen_Unique_ToonProjectiles_Volume_1_vfx_ToonHit_BallBlue_Mobile_Hit", 1, 1, 1},
      {"JEffect_Lumenpack_RedSwordBeamMuzzle_Fire", "Bullet_Lumenpack_RedSwordBeam",
       "JEffect_Lumenpack_RedSwordBeamHit_Hit", 1, 1, 1},
      {"JEffect_Lumenpack_SmallEnergyMuzzle_Fire", "Bullet_Lumenpack_SmallEnergyBullet",
       "JEffect_Lumenpack_SmallEnergyBulletHit_Hit", 1.5f, 1, 1},
      {"JEffect_MachingunFire", "Bullet_MachineGun", "JEffect_Explosion", 1, 1, 1},
      // Assault rifle, grades 0 to 4.
      {"JEffect_Fire_White", "Bullet_ShotGun_White", "JEffect_Impact_Circle_White", 1, 1, 1},
      {"JEffect_Fire_Green", "Bullet_ShotGun_Green", "JEffect_Impact_Circle_Green", 1, 1, 1},
      {"JEffect_Fire_Blue", "Bullet_ShotGun_Blue", "JEffect_Impact_Circle_Blue", 1, 1, 1},
      {"JEffect_Fire_Violet", "Bullet_ShotGun_Violet", "JEffect_Impact_Circle_Violet", 1, 1, 1},
      {"JEffect_Fire_Gold", "Bullet_ShotGun_Gold", "JEffect_Impact_Circle_Gold", 1, 1, 1},
      // Sniper rifle.
      {"JEffect_Fire_White", "Bullet_Sniper_White", "JEffect_Impact_Circle_White", 2, 1, 1},
      {"JEffect_Fire_Green", "Bullet_Sniper_Green", "JEffect_Impact_Circle_Green", 2, 1, 1},
      {"JEffect_Fire_Blue", "Bullet_Sniper_Blue", "JEffect_Impact_Circle_Blue", 2, 1, 1},
      {"JEffect_Fire_Violet", "Bullet_Sniper_Violet", "JEffect_Impact_Circle_Violet", 2, 1, 1},
      {"JEffect_Fire_Gold", "Bullet_Sniper_Gold", "JEffect_Impact_Circle_Gold", 2, 1, 1},
      // Shotgun.
      {"JEffect_Fire_White", "Bullet_ShotGun_White", "JEffect_Impact_Shotgun_White", 1, 2, 2},
      {"JEffect_Fire_Green", "Bullet_ShotGun_Green", "JEffect_Impact_Shotgun_Green", 2, 1, 1},
      {"JEffect_Fire_Blue", "Bullet_ShotGun_Blue", "JEffect_Impact_Shotgun_Blue", 2, 1, 1},
      {"JEffect_Fire_Violet", "Bullet_ShotGun_Violet", "JEffect_Impact_Shotgun_Violet", 2, 1, 1},
      {"JEffect_Fire_Gold", "Bullet_ShotGun_Gold", "JEffect_Impact_Shotgun_Yellow", 2, 1, 1},
      // Rocket launcher.
      {"JEffect_Fire_White", "Bullet_RocketLauncher_White", "JEffect_Impact_RocketLauncher_D", 2, 1, 1},
      {"JEffect_Fire_Green", "Bullet_RocketLauncher_Green", "JEffect_Impact_RocketLauncher_C", 2, 1, 1},
      {"JEffect_Fire_Blue", "Bullet_RocketLauncher_Blue", "JEffect_Impact_RocketLauncher_B", 2, 1, 1},
      {"JEffect_Fire_Violet", "Bullet_RocketLauncher_Violet", "JEffect_Impact_RocketLauncher_A", 2, 1, 1},
      {"JEffect_Fire_Gold", "Bullet_RocketLauncher_Gold", "JEffect_Impact_RocketLauncher_S", 2, 1, 1},
      // Air strike skill, then a record nothing asks for by use.
      {"JEffect_Quellwork_Toon_Projectiles_2_Flash6_Fire",
       "Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode", "JEffect_Explosion_AirDrop", 1, 1, 1},
      {"JEffect_Quellwork_Toon_Projectiles_2_Flash10_Fire",
       "Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode",
       "JEffect_Quellwork_Toon_Projectiles_2_Hit10_Hit", 1, 1, 1},
  };
  return rows;
}

// Expects one of the first-row constants of the five-grade weapons. Another row is not refused:
// row 1 with grade 2 simply reads row 3, which belongs to a different use.
const WeaponEffect& WeaponEffectTable::ForGrade(int32_t firstRow, int32_t grade) {
  // Sniper rifle, grade 3: 9 + 3 = 12, the violet sniper record. Grade 7 falls back to row 9, the
  // white one.
  int32_t row = grade >= 1 && grade <= 4 ? firstRow + grade : firstRow;
  // Checked after the grade was added, so a sum past the end is caught too: 24 + 4 = 28 becomes
  // row 4. The bound is kRowCount, not the size of the list, so the two must be kept equal.
  if (row < 0 || row >= kRowCount) row = kAssaultRifle;
  return all()[static_cast<size_t>(row)];
}

}  // namespace game

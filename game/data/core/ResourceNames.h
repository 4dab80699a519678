/*
 * Holds the pool names as compile-time constants, so that a misspelt constant is a compile error
 * rather than a failed lookup at run time. Each constant's text repeats its identifier exactly.
 * The views point at string literals, which live as long as the program, so copies of them stay
 * valid. The array at the end gathers the same constants so that they can be walked in a loop.
 */
#pragma once
// Names of the objects the game makes by name from its pools (the object pool, the effect pool and
// the hit pool): names beginning with Bullet_ are projectiles, JEffect_ are effects (muzzle flashes
// end in Fire, impacts end in Hit or hold Impact). The pools key their templates by these names.
#include <array>
#include <string_view>

namespace game {

// Adding a name takes three edits: the constant, its entry in All and the array's size of 57. An
// entry beyond the size does not compile, but a size larger than the list compiles and leaves
// empty views at the end. A constant left out of All still works by itself and is only missed by
// loops over the array.
struct ResourceNames {
  static constexpr std::string_view MapTile = "MapTile";
  static constexpr std::string_view Player = "Player";
  static constexpr std::string_view OreCube = "OreCube";
  // The related effect names below have ToonHit or ToonMuzzle where this one has ToonProjectile,
  // and they add _Hit or _Fire, so swapping the prefix alone does not lead from one to the other.
  static constexpr std::string_view
      Bullet_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile =
          "Bullet_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile";
  static constexpr std::string_view Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode =
      "Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode";
  static constexpr std::string_view Bullet_MachineGun = "Bullet_MachineGun";
  static constexpr std::string_view Bullet_Lumenpack_RedSwordBeam = "Bullet_Lumenpack_RedSwordBeam";
  static constexpr std::string_view Bullet_Lumenpack_SmallEnergyBullet = "Bullet_Lumenpack_SmallEnergyBullet";
  // The launcher bullets differ by colour, but the rocket impacts below are told apart by A, B, C,
  // D and S. A colour therefore cannot be pasted into an impact name; the pairing has to be spelt
  // out.
  static constexpr std::string_view Bullet_RocketLauncher_Blue = "Bullet_RocketLauncher_Blue";
  static constexpr std::string_view Bullet_RocketLauncher_Gold = "Bullet_RocketLauncher_Gold";
  static constexpr std::string_view Bullet_RocketLauncher_Green = "Bullet_RocketLauncher_Green";
  static constexpr std::string_view Bullet_RocketLauncher_Violet = "Bullet_RocketLauncher_Violet";
  static constexpr std::string_view Bullet_RocketLauncher_White = "Bullet_RocketLauncher_White";
  // ShotGun has a capital G here, while the impact names spell it Shotgun. Comparing string_views
  // is case-sensitive, so the two spellings are not interchangeable.
  static constexpr std::string_view Bullet_ShotGun_Blue = "Bullet_ShotGun_Blue";
  static constexpr std::string_view Bullet_ShotGun_Gold = "Bullet_ShotGun_Gold";
  static constexpr std::string_view Bullet_ShotGun_Green = "Bullet_ShotGun_Green";
  static constexpr std::string_view Bullet_ShotGun_Violet = "Bullet_ShotGun_Violet";
  static constexpr std::string_view Bullet_ShotGun_White = "Bullet_ShotGun_White";
  static constexpr std::string_view Bullet_Sniper_Blue = "Bullet_Sniper_Blue";
  static constexpr std::string_view Bullet_Sniper_Gold = "Bullet_Sniper_Gold";
  static constexpr std::string_view Bullet_Sniper_Green = "Bullet_Sniper_Green";
  static constexpr std::string_view Bullet_Sniper_Violet = "Bullet_Sniper_Violet";
  static constexpr std::string_view Bullet_Sniper_White = "Bullet_Sniper_White";
  // Begins with neither Bullet_ nor JEffect_, so code that sorts names by prefix has to treat this
  // one separately, like the first three.
  static constexpr std::string_view JHit_3D = "JHit_3D";
  // Here the colour comes last and Fire stands in the middle, so a test for names ending in Fire
  // misses these five, though it matches JEffect_MachingunFire.
  static constexpr std::string_view JEffect_Fire_Blue = "JEffect_Fire_Blue";
  static constexpr std::string_view JEffect_Fire_Gold = "JEffect_Fire_Gold";
  static constexpr std::string_view JEffect_Fire_Green = "JEffect_Fire_Green";
  static constexpr std::string_view JEffect_Fire_Violet = "JEffect_Fire_Violet";
  static constexpr std::string_view JEffect_Fire_White = "JEffect_Fire_White";
  // Spelt differently from Bullet_MachineGun. The text is a lookup key, so changing it here alone
  // would stop it matching a template stored under this spelling.
  static constexpr std::string_view JEffect_MachingunFire = "JEffect_MachingunFire";
  static constexpr std::string_view JEffect_Impact_Circle_Blue = "JEffect_Impact_Circle_Blue";
  static constexpr std::string_view JEffect_Impact_Circle_Gold = "JEffect_Impact_Circle_Gold";
  static constexpr std::string_view JEffect_Impact_Circle_Green = "JEffect_Impact_Circle_Green";
  static constexpr std::string_view JEffect_Impact_Circle_Violet = "JEffect_Impact_Circle_Violet";
  static constexpr std::string_view JEffect_Impact_Circle_White = "JEffect_Impact_Circle_White";
  static constexpr std::string_view JEffect_Impact_RocketLauncher_A = "JEffect_Impact_RocketLauncher_A";
  static constexpr std::string_view JEffect_Impact_RocketLauncher_B = "JEffect_Impact_RocketLauncher_B";
  static constexpr std::string_view JEffect_Impact_RocketLauncher_C = "JEffect_Impact_RocketLauncher_C";
  static constexpr std::string_view JEffect_Impact_RocketLauncher_D = "JEffect_Impact_RocketLauncher_D";
  static constexpr std::string_view JEffect_Impact_RocketLauncher_S = "JEffect_Impact_RocketLauncher_S";
  static constexpr std::string_view JEffect_Impact_Shotgun_Blue = "JEffect_Impact_Shotgun_Blue";
  static constexpr std::string_view JEffect_Impact_Shotgun_Green = "JEffect_Impact_Shotgun_Green";
  static constexpr std::string_view JEffect_Impact_Shotgun_Violet = "JEffect_Impact_Shotgun_Violet";
  static constexpr std::string_view JEffect_Impact_Shotgun_White = "JEffect_Impact_Shotgun_White";
  // Yellow stands where the shotgun bullets have Gold. Building an impact name from a bullet's
  // colour works for Blue, Green, Violet and White, but Gold would give a name that is not in this
  // list.
  static constexpr std::string_view JEffect_Impact_Shotgun_Yellow = "JEffect_Impact_Shotgun_Yellow";
  // This name and the two explosions contain none of Fire, Hit or Impact, so the word rule does
  // not sort them. JEffect_Explosion is also the beginning of JEffect_Explosion_AirDrop, so match
  // whole names, not prefixes.
  static constexpr std::string_view JEffect_CrashRock = "JEffect_CrashRock";
  static constexpr std::string_view JEffect_Explosion = "JEffect_Explosion";
  static constexpr std::string_view JEffect_Explosion_AirDrop = "JEffect_Explosion_AirDrop";
  static constexpr std::string_view
      JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonHit_BallBlue_Mobile_Hit =
          "JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonHit_BallBlue_Mobile_Hit";
  static constexpr std::string_view
      JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonMuzzle_BallBlue_Mobile_Fire =
          "JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonMuzzle_BallBlue_Mobile_Fire";
  // Flash6 has no projectile or hit of its number in this list, while number 10 has all three:
  // Projectile_10, Flash10 and Hit10.
  static constexpr std::string_view JEffect_Quellwork_Toon_Projectiles_2_Flash6_Fire =
      "JEffect_Quellwork_Toon_Projectiles_2_Flash6_Fire";
  static constexpr std::string_view JEffect_Quellwork_Toon_Projectiles_2_Flash10_Fire =
      "JEffect_Quellwork_Toon_Projectiles_2_Flash10_Fire";
  static constexpr std::string_view JEffect_Quellwork_Toon_Projectiles_2_Hit10_Hit =
      "JEffect_Quellwork_Toon_Projectiles_2_Hit10_Hit";
  static constexpr std::string_view JEffect_Lumenpack_RedSwordBeamHit_Hit =
      "JEffect_Lumenpack_RedSwordBeamHit_Hit";
  static constexpr std::string_view JEffect_Lumenpack_RedSwordBeamMuzzle_Fire =
      "JEffect_Lumenpack_RedSwordBeamMuzzle_Fire";
  // Keeps the word Bullet from its projectile's name, while the muzzle name below drops it. The
  // RedSwordBeam pair above keeps the projectile's whole word in both.
  static constexpr std::string_view JEffect_Lumenpack_SmallEnergyBulletHit_Hit =
      "JEffect_Lumenpack_SmallEnergyBulletHit_Hit";
  static constexpr std::string_view JEffect_Lumenpack_SmallEnergyMuzzle_Fire =
      "JEffect_Lumenpack_SmallEnergyMuzzle_Fire";

  // Every name, in the order above.
  static constexpr std::array<std::string_view, 57> All = {
      MapTile,
      Player,
      OreCube,
      Bullet_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonProjectile_BallBlue_Mobile,
      Bullet_Quellwork_Toon_Projectiles_2_Projectile_10_explode,
      Bullet_MachineGun,
      Bullet_Lumenpack_RedSwordBeam,
      Bullet_Lumenpack_SmallEnergyBullet,
      Bullet_RocketLauncher_Blue,
      Bullet_RocketLauncher_Gold,
      Bullet_RocketLauncher_Green,
      Bullet_RocketLauncher_Violet,
      Bullet_RocketLauncher_White,
      Bullet_ShotGun_Blue,
      Bullet_ShotGun_Gold,
      Bullet_ShotGun_Green,
      Bullet_ShotGun_Violet,
      Bullet_ShotGun_White,
      Bullet_Sniper_Blue,
      Bullet_Sniper_Gold,
      Bullet_Sniper_Green,
      Bullet_Sniper_Violet,
      Bullet_Sniper_White,
      JHit_3D,
      JEffect_Fire_Blue,
      JEffect_Fire_Gold,
      JEffect_Fire_Green,
      JEffect_Fire_Violet,
      JEffect_Fire_White,
      JEffect_MachingunFire,
      JEffect_Impact_Circle_Blue,
      JEffect_Impact_Circle_Gold,
      JEffect_Impact_Circle_Green,
      JEffect_Impact_Circle_Violet,
      JEffect_Impact_Circle_White,
      JEffect_Impact_RocketLauncher_A,
      JEffect_Impact_RocketLauncher_B,
      JEffect_Impact_RocketLauncher_C,
      JEffect_Impact_RocketLauncher_D,
      JEffect_Impact_RocketLauncher_S,
      JEffect_Impact_Shotgun_Blue,
      JEffect_Impact_Shotgun_Green,
      JEffect_Impact_Shotgun_Violet,
      JEffect_Impact_Shotgun_White,
      JEffect_Impact_Shotgun_Yellow,
      JEffect_CrashRock,
      JEffect_Explosion,
      JEffect_Explosion_AirDrop,
      JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonHit_BallBlue_Mobile_Hit,
      JEffect_Vesmar_Unique_ToonProjectiles_Volume_1_vfx_ToonMuzzle_BallBlue_Mobile_Fire,
      JEffect_Quellwork_Toon_Projectiles_2_Flash6_Fire,
      JEffect_Quellwork_Toon_Projectiles_2_Flash10_Fire,
      JEffect_Quellwork_Toon_Projectiles_2_Hit10_Hit,
      JEffect_Lumenpack_RedSwordBeamHit_Hit,
      JEffect_Lumenpack_RedSwordBeamMuzzle_Fire,
      JEffect_Lumenpack_SmallEnergyBulletHit_Hit,
      JEffect_Lumenpack_SmallEnergyMuzzle_Fire,
  };
};

}  // namespace game

/*
 * Gives the text name of a weapon type; a number outside the enum, possible through a cast, gives
 * an empty string.
 */
#include "game/data/units/WeaponType.h"

namespace game {

std::string EnumName(WeaponType type) {
  switch (type) {
    case WeaponType::Main:
      return "Main";
    case WeaponType::AssaultRifle:
      return "AssaultRifle";
    case WeaponType::ShotGun:
      return "ShotGun";
    case WeaponType::SniperRifle:
      return "SniperRifle";
    case WeaponType::RocketLauncher:
      return "RocketLauncher";
  }
  return {};
}

}  // namespace game

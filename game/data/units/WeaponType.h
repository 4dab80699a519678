#pragma once
// The weapon a mercenary unit carries. Main is the player's own character. Saved as its number (in
// unit codes and in equipment save codes), so the values never change.
#include <cstdint>
#include <string>

namespace game {

enum class WeaponType : int32_t {
  Main = 0,
  AssaultRifle = 1,
  ShotGun = 2,
  SniperRifle = 3,
  RocketLauncher = 4,
};

inline int32_t ToNumber(WeaponType type) { return static_cast<int32_t>(type); }

std::string EnumName(WeaponType type);

}  // namespace game

#pragma once
// Item codes of the basic items. Rewards, prices and the item registry refer to these numbers; they
// are saved, so they never change.
#include <cstdint>

namespace game {

struct ItemCodes {
  static constexpr int32_t Coin = 0;            // "코인"
  static constexpr int32_t Gem = 1;             // "젬스톤"
  static constexpr int32_t Soul = 2;            // "소울스톤"
  static constexpr int32_t Dia = 3;             // "다이아": boss wins pay it, boxes cost it
  static constexpr int32_t WeaponBox = 4;       // "장비상자"
  static constexpr int32_t ReinforceStone = 5;  // "강화석"
  static constexpr int32_t Timer = 8;           // "타이머"
  static constexpr int32_t Bolt = 9;            // "볼트"
  static constexpr int32_t Item28 = 28;         // has no registered name
  // Entry energy of the side modes; only the last one has a registered name ("에너지").
  static constexpr int32_t EnergyInfiniteMine = 51;
  static constexpr int32_t EnergyGoldenTemple = 52;
  static constexpr int32_t EnergyBlock = 53;
  static constexpr int32_t Energy = 54;
};

}  // namespace game

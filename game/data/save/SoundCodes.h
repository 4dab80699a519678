#pragma once
// The numbers of the game's sounds, named after the clips the sound manager registers under them.
// 1 to 3 are the pickup sounds, played at random; 6, 10 and 100 have no clip.
#include <array>
#include <cstdint>

namespace game {

struct SoundCodes {
  static constexpr int32_t ItemPop1 = 1;
  static constexpr int32_t ItemPop2 = 2;
  static constexpr int32_t ItemPop3 = 3;
  static constexpr int32_t Gem = 4;
  static constexpr int32_t Cash = 5;
  static constexpr int32_t Sound6 = 6;
  static constexpr int32_t JewelryParts = 7;
  static constexpr int32_t BoxOpen = 8;
  static constexpr int32_t RewardItem = 9;
  static constexpr int32_t Sound10 = 10;
  static constexpr int32_t UiClicked = 11;
  static constexpr int32_t CountDown = 12;
  static constexpr int32_t ReBorn = 13;
  static constexpr int32_t UiResult = 14;
  static constexpr int32_t RewardsDouble = 15;
  static constexpr int32_t RewardsDaily = 16;
  static constexpr int32_t BoxOpening = 20;
  static constexpr int32_t BoxOpenFinish = 21;
  static constexpr int32_t BoxOpenRare = 22;
  static constexpr int32_t EquipItem = 23;
  static constexpr int32_t ReinforceIng = 25;
  static constexpr int32_t JewelryParts2 = 26;
  static constexpr int32_t Fail = 27;
  static constexpr int32_t PetEnergy = 28;
  static constexpr int32_t OnBoost = 31;
  static constexpr int32_t ArShot = 60;
  static constexpr int32_t SrShot = 61;
  static constexpr int32_t RocketShot = 62;
  static constexpr int32_t SgShot = 63;
  static constexpr int32_t ArHit = 64;
  static constexpr int32_t RocketHit = 65;
  static constexpr int32_t MachineGun5 = 66;
  static constexpr int32_t Lose = 92;
  static constexpr int32_t RelicDrop = 95;
  static constexpr int32_t Sound100 = 100;
  static constexpr int32_t BgmMine = 101;
  static constexpr int32_t BgmDungeon = 102;

  // clang-format off
  // Every code above, in value order.
  static constexpr std::array<int32_t, 37> All = {
      ItemPop1,  ItemPop2,      ItemPop3,    Gem,         Cash,       Sound6,     JewelryParts, BoxOpen,
      RewardItem, Sound10,      UiClicked,   CountDown,   ReBorn,     UiResult,   RewardsDouble, RewardsDaily,
      BoxOpening, BoxOpenFinish, BoxOpenRare, EquipItem,  ReinforceIng, JewelryParts2, Fail,    PetEnergy,
      OnBoost,   ArShot,        SrShot,      RocketShot,  SgShot,     ArHit,      RocketHit,    MachineGun5,
      Lose,      RelicDrop,     Sound100,    BgmMine,     BgmDungeon};
  // clang-format on

  // The sounds of collecting; one is played at random.
  static constexpr std::array<int32_t, 3> pickupSounds = {ItemPop1, ItemPop2, ItemPop3};
};

}  // namespace game

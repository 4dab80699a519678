/*
 * Fixes an int32 number for each kind of saved text and repeats the numbers in one compile-time
 * array, All, for code that must go through them. An owner uses a constant as it stands, or adds
 * its own number to a base. The numbers are written by hand and nothing here stops two names from
 * sharing one, so a new value has to be checked against the existing keys and the ranges above the
 * bases.
 */
#pragma once
// The keys under which saved objects keep their texts in the save-file registry. The values are the
// save format and never change; 70, 150, 160 and 200 are bases to which the owner adds a number.
// 10 to 13, 80, 90 and 503 are reserved: declared, written by no owner.
#include <array>
#include <cstdint>

namespace game {

// Adding a key takes three edits: the constant, its entry in All at the place its value gives, and
// the size of All. With 56 entries and a size of 55 the build fails; with 55 entries and a size of
// 56 it compiles, and the last element is 0, which is no key.
struct SaveKeys {
  static constexpr int32_t Inventory = 1;
  static constexpr int32_t InventoryPaid = 3;
  static constexpr int32_t Gift = 4;
  static constexpr int32_t TutorialCounters = 5;
  static constexpr int32_t TutorialCompleted = 6;
  static constexpr int32_t MoveAmount = 7;
  static constexpr int32_t MoveFloor = 8;
  static constexpr int32_t Record = 9;
  static constexpr int32_t Reserved10 = 10;
  static constexpr int32_t Reserved11 = 11;
  static constexpr int32_t Reserved12 = 12;
  static constexpr int32_t Reserved13 = 13;
  static constexpr int32_t Characters = 14;
  static constexpr int32_t CharacterOptionLevel = 15;
  static constexpr int32_t SoulStats = 16;
  static constexpr int32_t FloorRecords = 17;
  static constexpr int32_t Units = 18;
  static constexpr int32_t GemStats = 19;
  static constexpr int32_t AttendanceMonth = 20;
  static constexpr int32_t PassRewards = 21;
  static constexpr int32_t AutoBonus = 22;
  static constexpr int32_t RewardsEnd = 23;
  static constexpr int32_t RewardsEndCount = 24;
  static constexpr int32_t AttendanceNew = 25;
  static constexpr int32_t InfiniteMine = 31;
  static constexpr int32_t GoldenTemple = 32;
  static constexpr int32_t BlockMode = 33;
  static constexpr int32_t BossMode = 34;
  static constexpr int32_t AutoBox = 35;
  static constexpr int32_t EquipBox = 36;
  static constexpr int32_t EquipBoxPending = 37;
  static constexpr int32_t EquipBoxData = 38;
  static constexpr int32_t EquipLevel = 39;
  static constexpr int32_t ProductAdsSkip = 40;
  static constexpr int32_t ProductAutoBonus = 41;
  static constexpr int32_t ProductPass1 = 45;
  static constexpr int32_t ProductPass2 = 46;
  // Leaves room for added numbers 0 to 5: 70 + 6 is 76, the key of UnitBox.
  static constexpr int32_t SupplyBoxBase = 70;
  static constexpr int32_t UnitBox = 76;
  static constexpr int32_t Reserved80 = 80;
  static constexpr int32_t Reserved90 = 90;
  static constexpr int32_t AdsTimer = 101;
  static constexpr int32_t AdsBuff = 102;
  // Added numbers must stay within 0 to 9, since 150 + 10 is already SupplyEquippedBase.
  static constexpr int32_t SupplyItemsBase = 150;
  // Ten places here too: 160 + 10 would land on SupplySlotCount.
  static constexpr int32_t SupplyEquippedBase = 160;
  static constexpr int32_t SupplySlotCount = 170;
  // Added numbers 0 to 299 fit before 200 + 300 meets Options. All holds the base alone, so a sum
  // such as 203 is not found in it.
  static constexpr int32_t EquipItemBase = 200;
  static constexpr int32_t Options = 500;
  static constexpr int32_t Sound = 501;
  static constexpr int32_t Review = 502;
  static constexpr int32_t Reserved503 = 503;
  static constexpr int32_t UnitUpgrade = 504;
  static constexpr int32_t RebornUpgrade = 505;
  static constexpr int32_t SpecialShop = 506;
  static constexpr int32_t WeaponEnhance = 507;

  // clang-format off
  // Every key above, in value order.
  static constexpr std::array<int32_t, 55> All = {
      Inventory,       InventoryPaid,      Gift,          TutorialCounters, TutorialCompleted, MoveAmount,
      MoveFloor,       Record,             Reserved10,    Reserved11,       Reserved12,        Reserved13,
      Characters,      CharacterOptionLevel, SoulStats,   FloorRecords,     Units,             GemStats,
      AttendanceMonth, PassRewards,        AutoBonus,     RewardsEnd,       RewardsEndCount,   AttendanceNew,
      InfiniteMine,    GoldenTemple,       BlockMode,     BossMode,         AutoBox,           EquipBox,
      EquipBoxPending, EquipBoxData,       EquipLevel,    ProductAdsSkip,   ProductAutoBonus,  ProductPass1,
      ProductPass2,    SupplyBoxBase,      UnitBox,       Reserved80,       Reserved90,        AdsTimer,
      AdsBuff,         SupplyItemsBase,    SupplyEquippedBase, SupplySlotCount, EquipItemBase, Options,
      Sound,           Review,             Reserved503,   UnitUpgrade,      RebornUpgrade,     SpecialShop,
      WeaponEnhance};
  // clang-format on
};

}  // namespace game

#pragma once
// UnitAbilitySet: the ability set of a combat unit; a unit never lacks an ability the game knows, so a
// missing one is made on first request from its stat kind. PlayerAbilitySet: the player's set, with the
// built-in base values under source 0 and the main abilities linked to their multiplier layers.
#include <array>
#include <cstdint>
#include <utility>

#include "game/data/stats/AbilitySet.h"

namespace game {

class UnitAbilitySet : public AbilitySet {
 public:
  UnitAbilitySet() = default;
  // Makes the ability from its stat kind when the set has none; null for a code no kind has.
  Ability* GetAbility(int32_t code) override;
  // Adds through GetAbility, so a missing ability is made first.
  void AddStat(const StatValue& value, int32_t source) override;
};

class PlayerAbilitySet : public UnitAbilitySet {
 public:
  // Contribution sources.
  static constexpr int32_t kSourceBase = 0;
  static constexpr int32_t kSourceSoulStat = 1;
  static constexpr int32_t kSourceEquipment = 2;
  static constexpr int32_t kSource3 = 3;
  static constexpr int32_t kSource4 = 4;
  static constexpr int32_t kSource5 = 5;
  static constexpr int32_t kSource6 = 6;
  static constexpr int32_t kSourceFever = 7;
  static constexpr int32_t kSource8 = 8;
  static constexpr int32_t kSourceCharacter = 9;
  static constexpr int32_t kSourceAdsBuff = 10;
  static constexpr int32_t kSourceSupplyItem = 11;
  static constexpr int32_t kSourceWeaponBox = 12;
  static constexpr int32_t kSourceGemStat = 13;

  struct MultiplierLink {
    int32_t main;
    std::array<int32_t, 5> layers;
    int layerCount;
  };
  // Each layer is a percent ability with a base of 100 %; no layer is itself a main ability.
  static constexpr std::array<MultiplierLink, 6> multiplierLinks{{
      {3, {85, 30, 40, 81}, 4},
      {2, {87, 70}, 2},
      {11, {71, 86, 82, 31, 41}, 5},
      {13, {72}, 1},
      {97, {32, 42}, 2},
      {51, {33, 43}, 2},
  }};
  // Base contributions under source 0, in the order the abilities are made (a 0 only makes it).
  static constexpr std::array<std::pair<int32_t, double>, 35> baseValues{{
      {13, 100}, {60, 0},   {25, 100}, {66, 100}, {3, 100},  {61, 0},   {2, 100},  {4, 100},  {50, 0},
      {51, 150}, {11, 100}, {9, 0},    {26, 0},   {27, 0},   {85, 100}, {86, 100}, {87, 100}, {30, 100},
      {31, 100}, {32, 100}, {33, 100}, {40, 100}, {41, 100}, {42, 100}, {43, 100}, {80, 0},   {81, 100},
      {82, 100}, {83, 100}, {53, 200}, {55, 200}, {70, 100}, {71, 100}, {72, 100}, {97, 100},
  }};

  PlayerAbilitySet();
  // Links the main abilities to their layers in any set; codes the set does not hold are skipped and
  // a second call changes nothing.
  static void LinkMultipliers(AbilitySet& set);
};

}  // namespace game

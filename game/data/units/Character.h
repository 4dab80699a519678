#pragma once
// One of the squad's nine character slots (index 0 to 8): whether it is still locked, the mercenary
// unit placed in it, two upgrade levels (soul stones and coins, each up to MaxLevel) and its option
// lines. It turns the unit's base damage into its own through the two levels and estimates the damage
// per second the screens show. The unit belongs to the unit manager; the character only refers to it.
//
// Saved text "{soulLevel}#{coinLevel}#{locked}#{unit code or -1}#{options}" ("0#0#1#-1#" when new). The
// text is outside input: levels are 32-bit decimals held to 0..MaxLevel, an unknown unit code places no
// unit, and a text that cannot be read (fewer than five fields, a field that is no number) is logged
// and leaves the character reset.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "game/core/ActionList.h"
#include "game/data/units/CharacterOptionList.h"
#include "game/data/units/WeaponType.h"

namespace game {

class AbilitySet;
class CharacterOptionLevel;
class EquipItem;
class UnitItem;
class UnitManager;

class Character : public eng::Lifetime {
 public:
  // The highest soul level and the highest coin level.
  static constexpr int32_t MaxLevel = 10000;

  // Both levels 0, locked, no unit, no option lines. The option lines roll with the grade weights of
  // the given ability level (that of level 0 when there is none); it must outlive the character.
  explicit Character(int32_t index, const CharacterOptionLevel* optionLevel = nullptr);
  Character(const Character&) = delete;
  Character& operator=(const Character&) = delete;

  int32_t GetSoulLevel() const { return soulLevel; }
  int32_t GetCoinLevel() const { return coinLevel; }
  // False for every character while testMaxValues of GameConfig is on.
  bool IsLocked() const;
  // Fires nothing.
  void SetLocked(bool value) { locked = value; }
  // Add n, then fire `changed`; the caller has paid and kept the level within MaxLevel.
  void AddSoulLevel(int32_t n);
  void AddCoinLevel(int32_t n);
  // Stores the unit (null for none), then fires `unitChanged`.
  void SetUnit(UnitItem* value);
  // Both levels 0, locked, options reset, no unit (unitChanged), then `changed`.
  void Reset();

  // 0 when locked or without a unit; else the unit's damage × M(soulLevel) × M(coinLevel).
  double GetAttackDamage() const;
  // The damage per second with the abilities (normally the player's) and an equipment item a screen
  // compares (or null); 0 when locked or without a unit.
  double GetDps(AbilitySet& abilities, const EquipItem* previewWeapon) const;

  std::string ToText() const;
  // Units are looked up by code in `units` (none without one). False when the text could not be read
  // and the character was reset. Fires `changed` at the end either way.
  bool LoadText(std::string_view text, UnitManager* units);

  // L(n): 20 below level 20, else 20 × q + 1.02142^q with q = n / 20 rounded down.
  static double LevelRate(int32_t n);
  // M(n): 1 below level 1, else L(n) × 0.01 × n + 1 (M(1) 1.2, M(10) 3, M(20) 5.204).
  static double LevelMultiplier(int32_t n);
  // The value divided by the weapon type's constant (1.2, 0.856, 0.924, 0.8 for the assault rifle,
  // shotgun, sniper rifle and rocket launcher); unchanged for any other type.
  static double AttackSpeedTypeFactor(WeaponType type, double value);
  // The same with 0.9, 1.5, 1.25 and 1.7.
  static double ExplodeRangeTypeFactor(WeaponType type, double value);

  const CharacterOptionLevel* optionLevel() const { return option_level_; }

  const int32_t index;
  int32_t soulLevel = 0;
  int32_t coinLevel = 0;
  bool locked = true;
  UnitItem* unit = nullptr;
  // After a level or the whole state changed.
  ActionList changed;
  // After the unit was replaced.
  ActionList unitChanged;
  // Asks the character's weapon to run its timers forward by the seconds.
  ListenerEvent<float> advanceWeapon;
  // Asks the character's weapon to stop (true) or resume (false) firing.
  ListenerEvent<bool> holdFire;
  // Made after the events, so that it can listen to `changed`.
  CharacterOptionList options;

 private:
  const CharacterOptionLevel* option_level_;
};

}  // namespace game

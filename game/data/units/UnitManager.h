#pragma once
// The player's collection of mercenary units: one unit for each grade 0..4, each squad weapon type and
// each level 0..3 (80 kinds, codes 1 to 434), made at construction and kept for the whole game, plus
// the player's own unit (code 0), which every code ending in 0 finds and which is never saved.
//
// Saved under key 18 as one list text of code, count pairs in the collection's order:
// "{1,0,11,0,21,0,31,0,2,0,...,434,0}". Loading is total: an item that is no 32-bit number skips its
// pair, a dangling last code is skipped, a code outside the collection or read before is skipped with
// its count, and every kind the text did not set gets 0.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/save/ISaveFile.h"
#include "game/data/units/UnitItem.h"

namespace game {

class UnitManager : public ISaveFile {
 public:
  static constexpr std::array<WeaponType, 4> UnitWeaponTypes{
      WeaponType::AssaultRifle, WeaponType::ShotGun, WeaponType::SniperRifle, WeaponType::RocketLauncher};
  static constexpr int32_t kUnitCount = 80;

  UnitManager();

  // The player's unit for every code whose remainder modulo 10 is 0; else the collection's unit of
  // the code, or null.
  UnitItem* GetUnit(int32_t code);
  const UnitItem* GetUnit(int32_t code) const;
  // Adds each amount to its unit's count, in the given order. A code outside the collection is
  // skipped (logged).
  void AddUnits(const std::vector<std::pair<int32_t, int32_t>>& amounts);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "UnitManager"; }

  // The collection in its order: grade (outermost), weapon type, level (innermost).
  const std::vector<std::unique_ptr<UnitItem>>& units() const { return units_; }
  UnitItem& mainUnit() { return *main_unit_; }
  const UnitItem& mainUnit() const { return *main_unit_; }

 private:
  void AddGrade(int32_t grade, WeaponType type);
  UnitItem* FindInCollection(int32_t code) const;

  std::vector<std::unique_ptr<UnitItem>> units_;
  std::map<int32_t, UnitItem*> by_code_;
  std::unique_ptr<UnitItem> main_unit_;
};

}  // namespace game

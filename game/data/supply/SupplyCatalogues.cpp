/*
 * Gives two supply kinds their item names and equip values. Each class passes its own `names`
 * table to the shared NameAt, while both take the equip value from TableValue with the same grade
 * and index.
 */
#include "game/data/supply/SupplyCatalogues.h"

namespace game {

CombatSupplies::CombatSupplies() : SupplyItemKind(LocalizedName("전투용품", "Combats"), 87) {}

std::string CombatSupplies::GetItemName(int32_t grade, int32_t index) const {
  return NameAt(names, grade, index);
}

int32_t CombatSupplies::GetEquipValue(int32_t grade, int32_t index) const { return TableValue(grade, index); }

ConsumableSupplies::ConsumableSupplies() : SupplyItemKind(LocalizedName("소모품", "Consumables"), 97) {}

std::string ConsumableSupplies::GetItemName(int32_t grade, int32_t index) const {
  return NameAt(names, grade, index);
}

int32_t ConsumableSupplies::GetEquipValue(int32_t grade, int32_t index) const {
  return TableValue(grade, index);
}

}  // namespace game

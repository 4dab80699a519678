/*
 * Fills a row by building each cell's unit code from grade, cell index and weapon type.
 */
#include "game/ui/units/Bundle_Slot_Unit.h"

#include "game/data/units/UnitManager.h"

namespace game {

void Bundle_Slot_Unit::SetBundle(UnitManager& units, int32_t grade, WeaponType type,
                                 const std::function<void(Slot_Unit&)>& onSlot) {
  for (std::size_t j = 0; j < Slots.size(); ++j) {
    Slot_Unit* cell = Slots[j].Get();
    // A missing cell still uses up its index, so the cells after it keep their levels.
    if (!cell) continue;
    cell->SetSlot(units.GetUnit(UnitItem::MakeCode(grade, static_cast<int32_t>(j), type)));
    cell->UpdateAmount();
    if (onSlot) onSlot(*cell);
  }
}

}  // namespace game

#include "game/ui/units/Panel_Unit_Equiped.h"

namespace game {

void Panel_Unit_Equiped::ActionSlot(const std::function<void(Slot_EquipedUnit*)>& action) const {
  if (!action) return;
  for (const auto& slot : slots)
    if (Slot_EquipedUnit* s = slot.Get()) action(s);
}

}  // namespace game

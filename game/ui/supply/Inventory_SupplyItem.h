#pragma once
// The list of one supply kind's items: higher grades first and, within a grade, lower tiers first, so
// in a full kind the slot of (grade, tier) is (4 - grade) x 5 + tier. The owning screen redraws the
// slots and wires their taps.
#include <vector>

#include "game/ui/supply/Slot_SupplyItem.h"
#include "game/ui/widgets/JUI_Inventory.h"

namespace game {

class Inventory_SupplyItem : public JUI_Inventory<Slot_SupplyItem> {
  ENG_COMPONENT(Inventory_SupplyItem)

 public:
  // Sorts the list in place, shows one slot per entry and hands slot i entry i; no list does nothing.
  void SetItems(std::vector<SupplyItem*>* items);
};

}  // namespace game

/*
 * Sorts the caller's own list and fills the slots from it in that order.
 */
#include "game/ui/supply/Inventory_SupplyItem.h"

#include <algorithm>

#include "game/data/supply/SupplyItem.h"

namespace game {

void Inventory_SupplyItem::SetItems(std::vector<SupplyItem*>* items) {
  if (!items) return;
  // Grade 4 index 0 gives 40, grade 4 index 4 gives 36 and grade 3 index 0 gives 30, so grades do
  // not mix while the index stays below 10. Null entries sink to the end.
  auto order = [](const SupplyItem* item) { return item ? item->grade * 10 - item->index : -1000; };
  std::stable_sort(items->begin(), items->end(),
                   [&order](const SupplyItem* a, const SupplyItem* b) { return order(a) > order(b); });
  SetSlotCount(static_cast<int>(items->size()));
  for (std::size_t i = 0; i < items->size(); ++i)
    if (Slot_SupplyItem* slot = GetSlot(static_cast<int>(i))) slot->SetItem((*items)[i]);
}

}  // namespace game

/*
 * Fills the slots in item order, hides those left over and shows the panel; items beyond the last
 * slot are not shown.
 */
#include "game/ui/UI_Notice_Result.h"

namespace game {

void UI_Notice_Result::Notice(std::span<const ItemAmount> items) {
  // An empty list leaves the panel untouched, whether hidden or still showing earlier items.
  if (items.empty()) return;
  for (size_t i = 0; i < slot_Items.size(); ++i) {
    if (!slot_Items[i]) continue;
    if (i < items.size()) {
      slot_Items[i]->UpdateUI(&items[i]);
    } else {
      slot_Items[i]->gameObject().SetActive(false);
    }
  }
  gameObject().SetActive(true);
}

}  // namespace game

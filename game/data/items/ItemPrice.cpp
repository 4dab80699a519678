/*
 * Charges one cost to the inventory. Pay leaves the decision to Use and stores its answer in
 * succeeded before the one-frame wait, so the result is set when the task ends.
 */
#include "game/data/items/ItemPrice.h"

#include "engine/task/Waits.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"

namespace game {

std::string ItemPrice::GetLabel() const { return NumberFormat::FormatCost(cost, false, false); }

bool ItemPrice::CanPay() const { return InventoryManager::Instance().HasEnough(cost); }

eng::Task<> ItemPrice::Pay() {
  succeeded = InventoryManager::Instance().Use(cost);
  co_await eng::NextFrame();
}

}  // namespace game

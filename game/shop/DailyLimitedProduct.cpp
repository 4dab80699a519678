/*
 * Sells one reward until the day's count reaches maxCount. Grant raises the count, which
 * IsAvailable and the price text read, and ResetCount clears it. Both change only memory; the
 * stored text follows when SaveData runs.
 */
#include "game/shop/DailyLimitedProduct.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemRef.h"
#include "game/managers/SaveManager.h"

namespace game {

DailyLimitedProduct::DailyLimitedProduct(std::string name, ItemAmount reward, int32_t maxCount,
                                         std::shared_ptr<PurchaseMethod> payment, int32_t saveKey)
    : ShopProduct(std::move(payment)),
      name(std::move(name)),
      reward(reward),
      maxCount(maxCount),
      saveKey(saveKey) {}

std::string DailyLimitedProduct::GetPriceText() const {
  // With maxCount 3 and one purchase made, the method's label is followed by " (2)".
  return ShopProduct::GetPriceText() + " (" + std::to_string(maxCount - purchaseCount) + ")";
}

std::string DailyLimitedProduct::GetDescription() const { return NumberFormat::FormatComma(reward.amount); }

std::string DailyLimitedProduct::GetProductSlotText() const {
  const auto ref = reward.GetItemRef();
  return ref ? ref->GetDescription() : std::string();
}

// Does not check the limit itself; that is the part of IsAvailable.
void DailyLimitedProduct::Grant() {
  InventoryManager::Instance().Insert(reward);
  ++purchaseCount;
}

void DailyLimitedProduct::ResetCount() { purchaseCount = 0; }

void DailyLimitedProduct::SaveData() {
  SaveManager::Instance().registry.SetText(saveKey, std::to_string(purchaseCount));
}

void DailyLimitedProduct::LoadData() {
  const std::string text = SaveManager::Instance().registry.GetText(saveKey);
  int32_t count = 0;
  if (!text.empty()) {
    if (const auto read = eng::ParseInt32(text)) {
      count = *read;
    } else {
      eng::Log::Error("DailyLimitedProduct " + name + ": unreadable count, read as 0");
    }
  }
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed. With maxCount 3, a saved 9 becomes 3 and the product is sold out.
  purchaseCount = std::clamp(count, 0, std::max(maxCount, 0));
}

}  // namespace game

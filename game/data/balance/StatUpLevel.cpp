/*
 * Prices levels with a stepped quadratic formula and sells them against one wallet entry held
 * since construction. A purchase checks the cap and the held amount, takes the payment, and only
 * then stores the level, which fires levelChanged. BuyMax repeats that purchase singly, so each
 * step is priced at the level just reached.
 */
#include "game/data/balance/StatUpLevel.h"

#include <algorithm>

#include "engine/text/Convert.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"

namespace game {

float StatUpCostTable::GetCostMultiplier(int32_t level) {
  // Starts at 1 because each break closes the band before it: level 49 gets 1, level 50 gets 1.5.
  for (size_t i = 1; i < levelBreaks.size(); ++i)
    if (level < levelBreaks[i]) return costMultipliers[i - 1];
  return costMultipliers.back();
}

double StatUpCostTable::GetLevelCost(int32_t level) {
  if (level == 0) return 1;
  const float l = static_cast<float>(level);
  const float x = (GetCostMultiplier(level) * l + 25) * (l - 1) + 5;
  // Only a negative level makes x negative: -1 gives 24 × -2 + 5 = -43, which needs the signed
  // conversion.
  if (x >= 0) return static_cast<double>(eng::ToUInt64(x));
  return static_cast<double>(eng::ToInt64(x));
}

StatUpLevel::StatUpLevel(int32_t item_code_)
    : itemCode(item_code_), itemValue(InventoryManager::Instance().GetEntry(item_code_)) {}

double StatUpLevel::GetCost(int32_t count) const {
  double cost = 0;
  for (int32_t i = 0; i < count && level + i <= MaxLevel; ++i)
    cost += StatUpCostTable::GetLevelCost(level + i);
  return cost;
}

bool StatUpLevel::CanAfford(int32_t count) const { return itemValue && itemValue->HasEnough(GetCost(count)); }

bool StatUpLevel::TryBuyLevel(int32_t count) {
  if (IsMaxLevel() || !CanAfford(count)) return false;
  if (!InventoryManager::Instance().Use(ItemAmount(itemCode, GetCost(count), false))) return false;
  // Added in 64 bits so a huge count cannot overflow before the clamp.
  SetLevel(static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(count) + level, MaxLevel)));
  return true;
}

void StatUpLevel::BuyMax(int32_t) {
  if (IsMaxLevel()) return;
  for (int32_t i = 0; i < kMaxBuysPerPress; ++i)
    if (!TryBuyLevel(1)) return;
}

float StatUpLevel::GetChargeRatio() const {
  const double held = itemValue ? itemValue->GetAmount() : 0;
  // Not capped at 1: holding 10 at level 1, where the cost is 5, gives 2.
  return static_cast<float>(held / GetCost(1));
}

void StatUpLevel::SetLevel(int32_t value) {
  level = std::min(value, MaxLevel);
  levelChanged.Invoke();
}

}  // namespace game

/*
 * Turns a stored level into an ability value and a price, and buys further levels from the wallet.
 * Loading, resetting and buying set the level through SetLevel, so each fires onChanged, even when
 * the number stays the same. Values and prices start from EffectiveLevel, so a level stored above
 * the cap is kept but not counted.
 */
#include "game/data/play/StatEntry.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"

namespace game {

StatEntry::StatEntry(int32_t unlock_distance_, int32_t max_level_, int32_t ability_code_, double value_per_level_)
    : unlockDistance(unlock_distance_),
      maxLevel(max_level_),
      abilityCode(ability_code_),
      valuePerLevel(value_per_level_) {}

void StatEntry::SetLevel(int32_t value) {
  level = std::max(value, 0);
  onChanged.Invoke();
}

void StatEntry::LoadLevel(std::string_view text) {
  if (text.empty()) {
    SetLevel(0);
    return;
  }
  const std::optional<int32_t> read = eng::ParseInt32(text);
  if (!read) eng::Log::Error("스탯 레벨을 읽을 수 없습니다 : " + std::string(text));
  SetLevel(read.value_or(0));
}

std::string StatEntry::LevelText() const { return eng::ToText(level); }

int32_t StatEntry::EffectiveLevel() const { return std::min(level, maxLevel); }

double StatEntry::Value() const {
  const int32_t l = EffectiveLevel();
  const double p = valuePerLevel;
  if (l == 1) return p;
  if (abilityCode == kCritChanceCode) return p * l;
  // Sum of p, 2p, up to p × l: with p = 10 and l = 3, (10 + 30) × 3 × 0.5 = 60, which is 10 + 20 +
  // 30.
  return (p + p * l) * l * 0.5;
}

double StatEntry::NextIncrease() const {
  if (abilityCode == kCritChanceCode) return valuePerLevel;
  return valuePerLevel * (EffectiveLevel() + 1);
}

int32_t StatEntry::GetCostItemCode() const { return ItemCodes::Soul; }

double StatEntry::GetCostForCount(int32_t count) const {
  const int32_t from = EffectiveLevel();
  double sum = 0;
  // Each level has its own price: from level 5, a count of 3 adds the prices at 5, 6 and 7.
  for (int32_t i = 0; i < count; ++i) sum += Balance::GetStatLevelCost(from + i, maxLevel);
  return sum;
}

ItemAmount StatEntry::GetCost(int32_t count) const {
  return ItemAmount(GetCostItemCode(), GetCostForCount(count), false);
}

bool StatEntry::TryLevelUp(int32_t count) {
  if (EffectiveLevel() >= maxLevel) return false;
  // The wallet is asked last and the level rises only after it accepts, so a refusal leaves the
  // level untouched and fires nothing.
  if (!InventoryManager::Instance().Use(GetCost(count))) return false;
  // Added in 64 bits, since a large count plus the level could overflow 32 bits before the clamp.
  SetLevel(
      static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(count) + EffectiveLevel(), INT32_MAX)));
  return true;
}

double GemStatEntry::GetCostForCount(int32_t count) const {
  const int32_t from = EffectiveLevel();
  double sum = 0;
  for (int32_t i = 0; i < count; ++i) sum += Balance::GetGemStatLevelCost(from + i, maxLevel);
  return sum;
}

int32_t GemStatEntry::GetCostItemCode() const { return ItemCodes::Gem; }

}  // namespace game

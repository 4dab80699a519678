#pragma once
// One permanent upgrade stat of the player, kept through every reborn: its level, its cap, the value
// it gives an ability and the price of further levels. StatEntry is paid in soul stones (item 2),
// GemStatEntry in gem stones (item 1) with its own price curve.
//
// Levels are never negative: a level set or loaded below 0 is held at 0, a loaded text that is no
// 32-bit decimal reads as 0 (logged). A stored level above the cap counts as the cap for the value and
// the prices.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"
#include "game/core/ActionList.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/StatValue.h"

namespace game {

class StatEntry : public eng::Lifetime {
 public:
  // The critical chance stat grows linearly; every other grows by one step more per level.
  static constexpr int32_t kCritChanceCode = 50;

  StatEntry(int32_t unlockDistance, int32_t maxLevel, int32_t abilityCode, double valuePerLevel);
  ~StatEntry() override = default;
  StatEntry(const StatEntry&) = delete;
  StatEntry& operator=(const StatEntry&) = delete;

  // Stores the level (0 for a negative one) and fires onChanged.
  void SetLevel(int32_t value);
  void ResetLevel() { SetLevel(0); }
  // The empty text gives 0; otherwise the decimal in it.
  void LoadLevel(std::string_view text);
  std::string LevelText() const;

  int32_t MaxLevel() const { return maxLevel; }
  // The stored level, or the cap when it is higher.
  int32_t EffectiveLevel() const;
  // p at level 1; p × L for the critical chance; p × L × (L + 1) / 2 otherwise (0 at level 0).
  double Value() const;
  // What the next level adds: p for the critical chance, p × (L + 1) otherwise.
  double NextIncrease() const;
  StatValue ToStatValue() const { return StatValue(abilityCode, Value()); }

  virtual int32_t GetCostItemCode() const;
  // The price of the next `count` levels; 0 for a count of 0 or less.
  virtual double GetCostForCount(int32_t count) const;
  ItemAmount GetCost(int32_t count) const;
  // Buys `count` levels from the wallet: false at the cap or when the wallet refuses (nothing changes).
  bool TryLevelUp(int32_t count);

  int32_t level = 0;
  int32_t unlockDistance;
  int32_t maxLevel;
  int32_t abilityCode;
  double valuePerLevel;
  ActionList onChanged;
};

class GemStatEntry : public StatEntry {
 public:
  using StatEntry::StatEntry;
  double GetCostForCount(int32_t count) const override;
  int32_t GetCostItemCode() const override;
};

}  // namespace game

#pragma once
// StatUpLevel: a level the player raises one step at a time with one kind of item, the data behind a
// stat-up button. It starts at 1, stops at MaxLevel, and one press buys as many levels as the wallet
// pays for (at most 9999). The level lives in memory only. StatUpCostTable: the cost of each level.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/event/Callback.h"
#include "game/core/ActionList.h"

namespace game {

class CurrencyValue;

class StatUpCostTable {
 public:
  static constexpr std::array<int32_t, 11> levelBreaks{1,    50,   100,   200,    400,   800,
                                                       1800, 5000, 10000, 100000, 300000};
  // By the first break (after the first) that the level is below; 10 from the last break on.
  static constexpr std::array<float, 11> costMultipliers{1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 6, 8, 10};

  static float GetCostMultiplier(int32_t level);
  // 1 at level 0; otherwise (m × L + 25) × (L − 1) + 5 in floats, truncated to a whole number (level 1
  // costs 5, level 2 32, level 50 4905).
  static double GetLevelCost(int32_t level);
};

class StatUpLevel : public eng::Lifetime {
 public:
  static constexpr int32_t MaxLevel = 1000000;
  // The most levels one press buys.
  static constexpr int32_t kMaxBuysPerPress = 9999;

  // Level 1; the wallet's entry of the item is fetched now (made when the wallet has none).
  explicit StatUpLevel(int32_t itemCode);

  int32_t GetLevel() const { return level; }
  bool IsMaxLevel() const { return level >= MaxLevel; }
  // The cost of the next `count` levels (every caller asks for one); 0 for a count of 0 or less.
  double GetCost(int32_t count) const;
  // Whether the held amount pays GetCost (an amount below 1 always can).
  bool CanAfford(int32_t count) const;
  // At the top or when it cannot be paid: false, nothing changes. Otherwise pays and raises the level.
  bool TryBuyLevel(int32_t count);
  // One level at a time until one cannot be paid or kMaxBuysPerPress were bought; the count is ignored.
  void BuyMax(int32_t count);
  // The held amount (0 below 1) over the cost of one level.
  float GetChargeRatio() const;
  // Stores the level (MaxLevel for one above), then fires levelChanged.
  void SetLevel(int32_t value);

  int32_t level = 1;
  const int32_t itemCode;
  const std::shared_ptr<CurrencyValue> itemValue;
  // After every stored level.
  ActionList levelChanged;
};

}  // namespace game

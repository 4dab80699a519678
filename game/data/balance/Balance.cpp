#include "game/data/balance/Balance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/scene/World.h"
#include "engine/text/Convert.h"
#include "engine/text/Format.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {

constexpr double kLargestDouble = std::numeric_limits<double>::max();

struct CurveRates {
  std::span<const double> breakpoints;
  std::span<const double> rates;
  double step;
  double start;
};

constexpr double kOreABreaks[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
constexpr double kOreARates[] = {6.0, 3.5, 2.7, 2.5, 2.3, 2.1, 2.0, 1.9, 1.8, 1.7};
constexpr double kOreBBreaks[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000};
constexpr double kOreBRates[] = {1.1, 1.2, 1.2, 1.25, 1.3, 1.3, 1.35, 1.35, 1.4, 1.7};
constexpr double kOreCBreaks[] = {2000, 4000, 6000, 8000, 10000};
constexpr double kOreCRates[] = {1.05, 1.05, 1.1, 1.15, 1.2};
constexpr double kOreDBreaks[] = {2500, 5000, 7500, 10000};
constexpr double kOreDRates[] = {1.05, 1.1, 1.15, 1.2};
constexpr double kBoxBreaks[] = {1000, 2000, 3000, 4000, 5000, 10000, 30000, 50000, 70000, 100000};
constexpr double kBoxRates[] = {4.0, 3.5, 2.5, 2.0, 1.7, 1.5, 1.3, 1.2, 1.1, 1.05};

// Grows by rate i per `step` of x inside segment i, continuous at every breakpoint. Sets *past_end when
// x is at or past the last breakpoint: only then do a curve's tail factors apply.
double Segmented(double x, const CurveRates& c, bool* past_end) {
  double prev = 0;
  double acc = c.start;
  const size_t n = c.breakpoints.size();
  for (size_t i = 0; i < n; ++i) {
    if (x < c.breakpoints[i]) {
      *past_end = false;
      return acc * std::pow(c.rates[i], (x - prev) / c.step);
    }
    acc *= std::pow(c.rates[i], (c.breakpoints[i] - prev) / c.step);
    prev = c.breakpoints[i];
  }
  *past_end = true;
  return acc * std::pow(c.rates[n - 1], (x - c.breakpoints[n - 1]) / c.step);
}

struct EnhanceBonusTable {
  std::vector<double> entries;
};

// The bracket of a per-level cost, in 32-bit integers as the game computes it.
double Bracket(int32_t level, int32_t per_level, int32_t base) {
  return static_cast<double>(eng::WrapAdd(eng::WrapMul(level, per_level), base));
}

// Base and exponent divisor by level cap: 1000 and 3000 grow per 10 levels, 10000 per 20.
double StatCost(int32_t level, int32_t levelCap, double base1000, double base3000, double base10000) {
  if (level == 0) return 100;
  double base = 0;
  int32_t divisor = 0;
  if (levelCap == 1000) {
    base = base1000;
    divisor = 10;
  } else if (levelCap == 3000) {
    base = base3000;
    divisor = 10;
  } else if (levelCap == 10000) {
    base = base10000;
    divisor = 20;
  } else {
    return kLargestDouble;  // a price no wallet reaches
  }
  return std::pow(base, level / divisor) * Bracket(level, 50, 100);
}

}  // namespace

const std::vector<double>& Balance::GetEnhanceBonusTable() {
  EnhanceBonusTable& table = Singleton<EnhanceBonusTable>::Instance();
  if (table.entries.empty()) {
    table.entries.resize(enhanceExpTable.size() + 1);
    table.entries[0] = 100;
    for (size_t i = 0; i + 1 < table.entries.size(); ++i)
      table.entries[i + 1] = table.entries[i] + table.entries[i];
  }
  return table.entries;
}

double Balance::OreCurveA(double x) {
  bool past_end = false;
  double v = Segmented(x, {kOreABreaks, kOreARates, 200, 1}, &past_end);
  if (!past_end) return v;
  if (x >= 6500) v *= 5;
  if (x >= 8500) v *= 10;
  return v;
}

double Balance::OreCurveB(double x) {
  bool past_end = false;
  double v = Segmented(x, {kOreBBreaks, kOreBRates, 250, 0.1}, &past_end);
  if (!past_end) return v;
  v *= std::pow(1.3, eng::ToInt32(x / 2000));
  if (x >= 4500) v *= 5;
  if (x >= 6500) v *= 5;
  if (x >= 8500) v *= 10;
  return v;
}

double Balance::OreCurveC(double x) {
  bool past_end = false;
  double v = Segmented(x, {kOreCBreaks, kOreCRates, 500, 1}, &past_end);
  if (!past_end) return v;
  v *= std::pow(1.3, eng::ToInt32(x / 2000));
  if (x >= 8000) v *= 5;
  return v;
}

double Balance::OreCurveD(double x) {
  bool past_end = false;
  double v = Segmented(x, {kOreDBreaks, kOreDRates, 1000, 1}, &past_end);
  if (!past_end) return v;
  if (x >= 8000) v *= 5;
  return v;
}

double Balance::WeaponBoxPriceCurve(double x) {
  bool past_end = false;
  double v = Segmented(x, {kBoxBreaks, kBoxRates, 200, 1}, &past_end);
  if (!past_end) return v;
  return v * std::pow(1.03, eng::ToInt32(x / 20000));
}

double Balance::GetUnitCoinLevelCost(int32_t level) {
  if (level == 0) return 1000;
  return std::pow(1.8405, level / 20) * Bracket(level, 1000, 1000);
}

double Balance::GetUnitSoulLevelCost(int32_t level) {
  if (level == 0) return 100;
  return std::pow(1.383, level / 20) * Bracket(level, 100, 100);
}

double Balance::GetStatLevelCost(int32_t level, int32_t levelCap) {
  return StatCost(level, levelCap, 2.33, 1.32, 1.178);
}

double Balance::GetGemStatLevelCost(int32_t level, int32_t levelCap) {
  return StatCost(level, levelCap, 1.47, 1.133, 1.075);
}

double Balance::RoundUpToStep(double value) {
  double step;
  if (value < 1000)
    step = 100;
  else if (value < 10000)
    step = 1000;
  else if (value < 100000)
    step = 10000;
  else if (value < 1000000)
    step = 100000;
  else if (value < 10000000)
    step = 1000000;
  else
    step = 10000000;
  const double q = value / step;
  if (!std::isfinite(q)) return step;
  // step + step × k in 64 bits from the saturating conversion: a huge sum stays a huge positive price
  // instead of wrapping into a negative reward that the wallet would drop.
  const int64_t k = eng::ToInt32(q);
  const int64_t a = static_cast<int64_t>(step);
  return static_cast<double>(a + a * k);
}

// The per-level costs grow as a power of level / 20 (or / 10) and only the sum is rounded, so there is
// no exact closed form in doubles: the walk over the levels is bounded instead, in three ways that
// leave the sums of the curves above as a walk over every level gives them.
//  * From kRoundedSumLevelBound on, every curve's power overflows: each cost is infinite (NaN where
//    the 32-bit bracket wraps to 0), or the largest double for an unknown level cap. Two levels there
//    make any sum non-finite, so the walk ends two levels past max(from, bound).
//  * Below −kRoundedSumLevelBound the power underflows to exactly 0. When the cost there is 0, the
//    levels below add nothing and the walk starts at the bound.
//  * A sum that is no longer finite stops the walk: +∞ and NaN round to the largest step whatever
//    follows. (−∞ needs a bracket wrapped negative, beyond two million levels, where the curves mean
//    nothing; only ranges reaching that far can round otherwise than a full walk.)
// Whatever the cost, the walk visits at most 2 × bound + 2 levels.
double Balance::RoundedLevelSum(int32_t from, int32_t to, const std::function<double(int32_t)>& cost) {
  if (from >= to) return RoundUpToStep(0);
  constexpr int64_t kBound = kRoundedSumLevelBound;
  int64_t first = from;
  if (first < -kBound && cost(static_cast<int32_t>(-kBound - 1)) == 0) first = -kBound;
  const int64_t last =
      std::min({static_cast<int64_t>(to), std::max(first, kBound) + 2, first + 2 * kBound + 2});
  double sum = 0;
  for (int64_t level = first; level < last && std::isfinite(sum); ++level)
    sum += cost(static_cast<int32_t>(level));
  return RoundUpToStep(sum);
}

double Balance::GetUnitCoinCostRounded(int32_t from, int32_t to) {
  return RoundedLevelSum(from, to, [](int32_t level) { return GetUnitCoinLevelCost(level); });
}

double Balance::GetUnitSoulCostRounded(int32_t from, int32_t to) {
  return RoundedLevelSum(from, to, [](int32_t level) { return GetUnitSoulLevelCost(level); });
}

double Balance::GetStatCostRounded(int32_t from, int32_t to, int32_t levelCap) {
  return RoundedLevelSum(from, to, [levelCap](int32_t level) { return GetStatLevelCost(level, levelCap); });
}

double Balance::GetWeaponBoxPrice(int32_t boughtCount) {
  if (boughtCount == 0) return 1000;
  const double p = WeaponBoxPriceCurve(boughtCount) * Bracket(boughtCount, 500, 1000);
  return p < weaponBoxPriceCap ? p : weaponBoxPriceCap;
}

int32_t Balance::GetEquipLevelExp(int32_t level) {
  using eng::WrapAdd;
  using eng::WrapMul;
  if (level <= 29) return WrapAdd(WrapMul(4, level), 4);
  if (level <= 59) return 6 * level - 54;
  if (level <= 99) return 10 * level - 290;
  if (level <= 179) return 15 * level - 785;
  if (level <= 276) return 20 * level - 1680;
  if (level <= 295) return 25 * level - 3060;
  return 4500;
}

double Balance::GetTimerSkipCost(int32_t minutes) { return static_cast<double>(eng::WrapMul(minutes, 500)); }

double Balance::GetUpgradeSuccessPercent(int32_t upgradeLevel) {
  const double chance = 90.0 - 10.0 * upgradeLevel;
  return chance > 10.0 ? chance : 10.0;
}

std::array<ItemAmount, 2> Balance::GetUpgradeCost(int32_t upgradeLevel, int32_t itemLevel) {
  static constexpr double kDia[] = {100, 300, 500, 700, 1000, 1500, 3000, 7000};
  const double dia = upgradeLevel >= 0 && upgradeLevel <= 7 ? kDia[upgradeLevel] : 10000;
  return {ItemAmount(ItemCodes::Gem, static_cast<double>(itemLevel), false), ItemAmount(ItemCodes::Dia, dia, false)};
}

double Balance::GetUpgradeSalePrice(int32_t upgradeLevel) {
  static constexpr double kPrice[] = {110, 450, 1000, 2000, 3500, 6000, 12000, 30000, 80000};
  return upgradeLevel >= 1 && upgradeLevel <= 9 ? kPrice[upgradeLevel - 1] : 0;
}

double Balance::GetUpgradeMultiplier(int32_t upgradeLevel) {
  static constexpr double kFactor[] = {1.2, 1.5, 1.9, 2.5, 3.0, 5.0, 8.0, 15.0, 30};
  return upgradeLevel >= 1 && upgradeLevel <= 9 ? kFactor[upgradeLevel - 1] : 1;
}

// --- Depth ---

double Balance::GetOreHealth(int32_t floor, int32_t metres) {
  const double x = metres;
  double curve = 0;
  double factor = 1;
  if (floor <= 1) {
    curve = OreCurveA(x);
  } else if (floor <= 5) {
    curve = OreCurveB(x);
  } else if (floor <= 20) {
    curve = OreCurveC(x);
  } else {
    curve = OreCurveD(x);
  }
  // Each band's factor starts at exponent 2 on its first floor.
  const double bottom = kFloorMetres;
  if (floor == 2) {
    factor = OreCurveA(bottom);
  } else if (floor >= 3 && floor <= 5) {
    factor = OreCurveA(bottom) * std::pow(OreCurveB(bottom), floor - 2);
  } else if (floor >= 6 && floor <= 20) {
    factor = OreCurveA(bottom) * std::pow(OreCurveB(bottom), 3) * std::pow(OreCurveC(bottom), floor - 4);
  } else if (floor >= 21) {
    factor = OreCurveA(bottom) * std::pow(OreCurveB(bottom), 3) * std::pow(OreCurveC(bottom), 16) *
             std::pow(OreCurveD(bottom), static_cast<double>(floor) - 19);
  }
  return curve * (x + 10) * factor;
}

double Balance::GetOreReward(int32_t floor, int32_t) {
  return static_cast<double>(floor) * 3 * std::pow(5.0, static_cast<double>(floor) - 1);
}

double Balance::GetRebornSoulReward(int32_t metres, int32_t floor) {
  return GetRebornSoulReward(metres, floor, PlayerLinks::GetAbilityValue(kAbilitySoulGain, 1));
}

double Balance::GetRebornSoulReward(int32_t metres, int32_t floor, double soulGain) {
  const int32_t thousands = metres / 1000;
  const double n = floor;
  return (thousands * 0.05 + 0.5) * metres * n * soulGain * std::pow(2.9, n - 1);
}

double Balance::GetRebornGemReward(int32_t metres, int32_t floor) {
  const MoveAmountController* depth = PlayerLinks::Depth();
  return GetRebornGemReward(metres, floor, depth ? depth->GetBestDepth() : 0);
}

double Balance::GetRebornGemReward(int32_t metres, int32_t floor, int32_t bestDepth) {
  if (bestDepth < kFloorMetres) return 0;
  return (metres / static_cast<double>(kFloorMetres)) *
         (std::pow(3.0, static_cast<double>(floor) - 1) * 3000);
}

std::string Balance::GetDepthRequirementText(int32_t depth) {
  const int32_t rest = depth % kFloorMetres;
  int32_t floor = 1;
  int32_t metres = rest;
  if (depth >= kFloorMetres) {
    floor = depth / kFloorMetres + (rest != 0 ? 1 : 0);
    if (rest == 0) metres = kFloorMetres;
  }
  return eng::Format("채굴 거리 {0}층 - {1}m 필요", floor, NumberFormat::FormatComma(metres));
}

}  // namespace game

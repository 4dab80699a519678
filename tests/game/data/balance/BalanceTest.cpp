/*
 * Pins the balance tables, growth curves, level costs and prices to fixed numbers, largely through
 * case tables whose loops name the failing case. The level costs feed a chain: RoundedLevelSum
 * adds them over a range that leaves out its upper end, and the total is rounded as RoundUpToStep
 * does, so the reward sums depend on both. The enhancement bonus table is the one value read here
 * through a fixture with a live TestWorld; the other tests call Balance without one. Inputs sit on
 * segment seams, at the 32-bit limits and on infinities and NaN, where a changed cast or
 * comparison shows first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/balance/Balance.h"

namespace game {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct BalanceTest : testing::Test {
  eng::TestWorld world;  // the enhancement table is kept per world
};

TEST(BalanceTablesTest, UnitTablesAndEnhancementTables) {
  EXPECT_EQ(Balance::unitMagazineSize[4][3], 20);
  EXPECT_EQ(Balance::unitReloadTime[4][3], 0.5f);
  EXPECT_EQ(Balance::unitDamageBase[4][3], 300000000.0);
  EXPECT_EQ(Balance::unitDamagePerAttack[3][3], 0.225);
  // The f suffix matters: 2.3 has no exact binary form, so the double 2.3 and the float 2.3f are
  // different numbers under an exact compare.
  EXPECT_EQ(Balance::unitAttackSpeed[4][2], 2.3f);
  EXPECT_EQ(Balance::unitExplodeRange[0][0], 1.0f);
  EXPECT_EQ(Balance::enhanceExpTable.size(), 50u);
  EXPECT_EQ(Balance::enhanceExpTable.front(), 500u);
  EXPECT_EQ(Balance::enhanceExpTable.back(), 130000u);
  EXPECT_EQ(Balance::enhanceSacrificeExp[4], 100000u);
}

TEST_F(BalanceTest, EnhanceBonusDoublesPerLevel) {
  const std::vector<double>& table = Balance::GetEnhanceBonusTable();
  // Has to stop the test on a wrong size, because table[50] below would otherwise read past the
  // end.
  ASSERT_EQ(table.size(), 51u);
  EXPECT_EQ(table[0], 100);
  EXPECT_EQ(table[1], 200);
  // Entry n is 100 × 2^n, so entry 50 is about 1.126e17. The exact compare holds because scaling
  // by a power of two loses no bits of a double.
  EXPECT_EQ(table[50], 100 * std::ldexp(1.0, 50));
  EXPECT_EQ(&Balance::GetEnhanceBonusTable(), &table);  // built once
}

TEST(BalanceCurveTest, CurvesAreContinuousAndJumpOnlyAtTheirTail) {
  EXPECT_EQ(Balance::OreCurveA(1000), 7776);  // on a breakpoint: next segment, zero exponent
  EXPECT_EQ(Balance::OreCurveA(0), 1);
  // Compared as a ratio: near 1.6e21 neighbouring doubles lie 262144 apart, so an absolute
  // tolerance would mean either equality or nothing.
  EXPECT_NEAR(Balance::OreCurveA(10000) / 1.5989913391138787e21, 1, 1e-12);
  const double below = Balance::OreCurveA(9999.9);
  // The tail factor 50 jumps in on top of the last segment's growth over the 0.1 m.
  EXPECT_NEAR(Balance::OreCurveA(10000) / below, 50 * std::pow(1.7, 0.1 / 200), 1e-9);
  EXPECT_DOUBLE_EQ(Balance::OreCurveB(0), 0.1);
  EXPECT_EQ(Balance::OreCurveC(0), 1);
  EXPECT_EQ(Balance::OreCurveD(0), 1);
  EXPECT_NEAR(Balance::OreCurveC(10000), 145.6425400876692, 1e-9);
  // Four rates with the same exponent 2.5, then the tail factor 5: about 3.207 × 5 = 16.04.
  EXPECT_DOUBLE_EQ(Balance::OreCurveD(10000),
                   std::pow(1.05, 2.5) * std::pow(1.1, 2.5) * std::pow(1.15, 2.5) * std::pow(1.2, 2.5) * 5);
  // OreCurveB past its end: × 1.3^trunc(x / 2000), then × 5 × 5 × 10.
  const double b_end = Balance::OreCurveB(10000);
  // Over the extra 2000 the rate 1.7 applies once per 250, hence the power 8. trunc(x / 2000) goes
  // from 5 to 6, which adds a single 1.3, and the fixed 5 × 5 × 10 cancels out of the ratio.
  EXPECT_NEAR(Balance::OreCurveB(12000) / b_end, std::pow(1.7, 8) * 1.3, 1e-9);
  EXPECT_EQ(Balance::WeaponBoxPriceCurve(1000), 1024);
  // Past 100000 the last rate goes on and 1.03 per whole 20000.
  const double box_end = Balance::WeaponBoxPriceCurve(100000);
  // 20000 more boxes are 100 steps of 200 at 1.05 each, plus one whole 20000 at 1.03.
  EXPECT_NEAR(Balance::WeaponBoxPriceCurve(120000) / box_end, std::pow(1.05, 100) * 1.03, 1e-9);
}

TEST(BalanceCostTest, CharacterLevelCosts) {
  // The base is 1000 × (level + 1) coins and a tenth of that in souls, multiplied by 1.8405 or
  // 1.383 for every 20 levels reached. Level 19 still pays the plain 20000; level 20 pays 1.8405 ×
  // 21000 = 38650.5.
  const struct {
    int level;
    double coin, soul;
  } kCases[] = {{0, 1000, 100},
                {1, 2000, 200},
                {19, 20000, 2000},
                {20, 38650.5, 2904.3},
                {40, 1.8405 * 1.8405 * 41000, 1.383 * 1.383 * 4100}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    EXPECT_DOUBLE_EQ(Balance::GetUnitCoinLevelCost(c.level), c.coin);
    EXPECT_DOUBLE_EQ(Balance::GetUnitSoulLevelCost(c.level), c.soul);
  }
}

TEST(BalanceCostTest, StatLevelCostsByLevelCap) {
  // The base price is 100 at level 0, 600 at 10 and 1100 at 20, and the cap picks the growth put
  // on top. At level 10 caps 1000 and 3000 already add growth while cap 10000 still charges the
  // bare 600. Level 0 costs 100 even under the unlisted cap 12345, but level 5 under cap 500 costs
  // the largest double, which makes it unaffordable in practice.
  const struct {
    int level, cap;
    double stat, gem;
  } kCases[] = {
      {0, 1000, 100, 100},          {0, 12345, 100, 100},
      {10, 1000, 1398, 1.47 * 600}, {10, 3000, 1.32 * 600, 1.133 * 600},
      {10, 10000, 600, 600},        {20, 10000, 1.178 * 1100, 1.075 * 1100},
      {5, 500, kLargest, kLargest},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cap " << c.cap);
    EXPECT_DOUBLE_EQ(Balance::GetStatLevelCost(c.level, c.cap), c.stat);
    EXPECT_DOUBLE_EQ(Balance::GetGemStatLevelCost(c.level, c.cap), c.gem);
  }
}

TEST(BalanceCostTest, RoundUpToStepGoesToTheNextMultipleAbove) {
  // The step grows with the value, and an exact multiple still moves up by one: 200 gives 300,
  // 1000 gives 2000. The step count is truncated toward zero before one is added, so -250 becomes
  // -2 + 1 = -1 step, or -100. Infinity and NaN end at one largest step, negative infinity at one
  // smallest step.
  const struct {
    double value, want;
  } kCases[] = {
      {0, 100},
      {200, 300},
      {250, 300},
      {999, 1000},
      {1000, 2000},
      {14000, 20000},
      {123456, 200000},
      {9999999, 10000000},
      {10000000, 20000000},
      {-250, -100},
      {kInf, 10000000},
      {-kInf, 100},
      {std::nan(""), 10000000},
      // Past the 32-bit range no wrap into a negative reward: 64-bit products, saturated step counts.
      {2.3e11, 230010000000.0},
      {1e20, 10000000.0 + 10000000.0 * 2147483647.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.value);
    EXPECT_EQ(Balance::RoundUpToStep(c.value), c.want);
  }
}

TEST(BalanceCostTest, RoundedSumsForRewards) {
  // Levels 1 to 4 cost 2000 + 3000 + 4000 + 5000 = 14000, and the step at that size is 10000,
  // hence 20000. Level 5 itself is not paid.
  EXPECT_EQ(Balance::GetUnitCoinCostRounded(1, 5), 20000);
  // An empty or reversed range sums to 0, which still rounds up to the smallest step, 100.
  EXPECT_EQ(Balance::GetUnitCoinCostRounded(5, 5), 100);
  EXPECT_EQ(Balance::GetUnitCoinCostRounded(9, 3), 100);
  EXPECT_EQ(Balance::GetUnitCoinCostRounded(10, 20), 200000);
  EXPECT_EQ(Balance::GetUnitSoulCostRounded(1, 10), 6000);
  EXPECT_EQ(Balance::GetStatCostRounded(5, 15, 1000), 20000);
  EXPECT_EQ(6 * Balance::GetUnitCoinCostRounded(60, 90), 120000000);
  // A large reward sum (about 9.3e11) is rounded up, not wrapped into a negative 32-bit result.
  double sum = 0;
  for (int level = 190; level < 200; ++level) sum += Balance::GetStatLevelCost(level, 1000);
  const double rounded = Balance::GetStatCostRounded(190, 200, 1000);
  // Strictly greater, since rounding goes to the next multiple even from an exact one. Together
  // with the next two checks this leaves a single valid result, without writing out the sum.
  EXPECT_GT(rounded, sum);
  EXPECT_LE(rounded - sum, 10000000);
  EXPECT_EQ(std::fmod(rounded, 10000000), 0);
}

// The cost curves the rounded sums walk: the coin and soul levels and the stat levels of every cap
// (an unknown cap prices each level at the largest double).
struct CostCurve {
  const char* name;
  std::function<double(int32_t)> cost;
};
std::vector<CostCurve> CostCurves() {
  std::vector<CostCurve> curves = {{"coin", [](int32_t l) { return Balance::GetUnitCoinLevelCost(l); }},
                                   {"soul", [](int32_t l) { return Balance::GetUnitSoulLevelCost(l); }}};
  const struct {
    const char* name;
    int32_t cap;
  } kCaps[] = {{"stat 1000", 1000}, {"stat 3000", 3000}, {"stat 10000", 10000}, {"stat, unknown cap", 7}};
  // The cap is captured by value because kCaps dies when this function returns while the curves
  // live on. The names may stay bare pointers, as they point at string literals.
  for (const auto& c : kCaps)
    curves.push_back({c.name, [cap = c.cap](int32_t l) { return Balance::GetStatLevelCost(l, cap); }});
  return curves;
}

// Whatever the range, the walk calls the cost a bounded number of times.
TEST(BalanceCostTest, RoundedSumsWalkABoundedNumberOfLevels) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The full range holds 2^32 - 1 levels, more than an int32_t can count, so the width of a range
  // has to be taken in 64 bits. The range ending at kMax also catches a loop that steps its level
  // past the largest int32_t.
  const struct {
    int32_t from, to;
  } kRanges[] = {{kMin, kMax}, {0, kMax}, {kMin, 0}, {kMax - 1, kMax}, {kMin, kMin + 2}, {-150000, 150000}};
  for (const auto& curve : CostCurves()) {
    for (const auto& r : kRanges) {
      SCOPED_TRACE(testing::Message() << curve.name << " over " << r.from << " .. " << r.to);
      int64_t calls = 0;
      // The wrapped cost counts its calls, so the limit is checked on work done and not on running
      // time.
      Balance::RoundedLevelSum(r.from, r.to, [&](int32_t l) {
        ++calls;
        return curve.cost(l);
      });
      EXPECT_LE(calls, 2 * int64_t{Balance::kRoundedSumLevelBound} + 3);
    }
  }
  EXPECT_EQ(Balance::GetUnitCoinCostRounded(0, kMax), 10000000);  // an infinite price: the largest step
  // Two prices of the largest double already add up to infinity, which rounds to one step of
  // 10000000.
  EXPECT_EQ(Balance::GetStatCostRounded(kMin, kMax, 7), 10000000);
}

// The bounded walk gives what a walk over every level gives, on ranges reaching past the bound on
// both sides.
TEST(BalanceCostTest, RoundedSumsMatchAFullWalk) {
  const struct {
    int32_t from, to;
  } kRanges[] = {{-150000, 150000}, {-150000, -120000}, {-150000, -99990},
                 {99990, 150000},   {-30, 5},           {0, 30000}};
  for (const auto& curve : CostCurves()) {
    for (const auto& r : kRanges) {
      SCOPED_TRACE(testing::Message() << curve.name << " over " << r.from << " .. " << r.to);
      double full = 0;
      // The reference walk takes the levels upward and leaves out r.to, as the rounded sums do.
      // Both sides are compared after rounding, so a level that is skipped must not change the
      // rounded total.
      for (int32_t level = r.from; level < r.to; ++level) full += curve.cost(level);
      EXPECT_EQ(Balance::RoundedLevelSum(r.from, r.to, curve.cost), Balance::RoundUpToStep(full));
    }
  }
}

TEST(BalancePriceTest, WeaponBoxPrice) {
  // The price is (1000 + 500 × boxes) × WeaponBoxPriceCurve: 200 boxes give 101000 × 4 = 404000,
  // and 1000 boxes give 501000 × 1024. At 4000000 boxes the bracket still fits 32 bits and the cap
  // decides the price.
  EXPECT_EQ(Balance::GetWeaponBoxPrice(0), 1000);
  EXPECT_EQ(Balance::GetWeaponBoxPrice(200), 404000);
  EXPECT_EQ(Balance::GetWeaponBoxPrice(1000), 1024.0 * 501000);
  EXPECT_EQ(Balance::GetWeaponBoxPrice(4000000), Balance::weaponBoxPriceCap);
  // The bracket is 32-bit arithmetic: past 4,294,965 boxes it wraps negative (a price no wallet pays).
  EXPECT_LT(Balance::GetWeaponBoxPrice(5000000), 0);
}

TEST(BalancePriceTest, EquipLevelExpSeams) {
  // Each pair of cases straddles a change of slope. The gain per level is 4 up to level 29, then
  // 6, 10, 15, 20 and 25, each segment going on from the last value: 120 + 6 = 126 at level 30,
  // 300 + 10 = 310 at level 60. From 296 on the value stays at 4500.
  const struct {
    int level, want;
  } kCases[] = {{0, 4},      {29, 120},   {30, 126},   {59, 300},   {60, 310},   {99, 700},   {100, 715},
                {179, 1900}, {180, 1920}, {276, 3840}, {277, 3865}, {295, 4315}, {296, 4500}, {30000, 4500}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    EXPECT_EQ(Balance::GetEquipLevelExp(c.level), c.want);
  }
}

TEST(BalancePriceTest, TimerSkipCostWrapsLikeThirtyTwoBitArithmetic) {
  EXPECT_EQ(Balance::GetTimerSkipCost(1), 500);
  EXPECT_EQ(Balance::GetTimerSkipCost(0), 0);
  // 5000000 × 500 = 2500000000 does not fit a signed 32-bit integer; less 2^32 it is -1794967296.
  EXPECT_EQ(Balance::GetTimerSkipCost(5000000), static_cast<double>(-1794967296));
}

TEST(BalanceUpgradeTest, UpgradeLevelValues) {
  // The rows for -1 and 10 lie outside the listed upgrades and pin the fallbacks: no sale value,
  // multiplier 1 and a dia cost of 10000. The success chance differs by side, 100 below and 10
  // above.
  const struct {
    int level;
    double success, sale, multiplier, dia;
  } kCases[] = {
      {-1, 100, 0, 1, 10000},      {0, 90, 0, 1, 100},        {1, 80, 110, 1.2, 300},
      {3, 60, 1000, 1.9, 700},     {6, 30, 6000, 5.0, 3000},  {7, 20, 12000, 8.0, 7000},
      {8, 10, 30000, 15.0, 10000}, {9, 10, 80000, 30, 10000}, {10, 10, 0, 1, 10000},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "upgrade " << c.level);
    EXPECT_EQ(Balance::GetUpgradeSuccessPercent(c.level), c.success);
    EXPECT_EQ(Balance::GetUpgradeSalePrice(c.level), c.sale);
    EXPECT_EQ(Balance::GetUpgradeMultiplier(c.level), c.multiplier);
    const auto cost = Balance::GetUpgradeCost(c.level, 40);
    // The amount passed in, 40, comes back unchanged under item code 1; only the amount under code
    // 3 depends on the level.
    EXPECT_EQ(cost[0], ItemAmount(1, 40, false));
    EXPECT_EQ(cost[1], ItemAmount(3, c.dia, false));
  }
}

// Carries just the colour fields that GetGradeColor reads, so the order can be tested without the
// real presets. Each value is its own grade letter, which makes a swapped pair visible.
struct FakePresets {
  std::string gradeColor_D = "D", gradeColor_C = "C", gradeColor_B = "B", gradeColor_A = "A",
              gradeColor_S = "S", gradeColor_R = "R", gradeColor_L = "L", gradeColor_U = "U",
              gradeColor_X = "X", gradeColor_Z = "Z";
};

TEST(BalanceUpgradeTest, GradeColorFollowsTheGradeOrder) {
  const FakePresets presets;
  const std::string kWant[] = {"D", "C", "B", "A", "S", "R", "L", "U", "X", "Z"};
  for (int n = 0; n < 10; ++n) EXPECT_EQ(Balance::GetGradeColor(presets, n), kWant[n]) << n;
  // Addresses are compared, not text: the result refers to a field inside presets, so it is valid
  // only as long as presets lives. Grades outside 0 to 9 give the D field.
  EXPECT_EQ(&Balance::GetGradeColor(presets, 10), &presets.gradeColor_D);
  EXPECT_EQ(&Balance::GetGradeColor(presets, -1), &presets.gradeColor_D);
}

}  // namespace
}  // namespace game

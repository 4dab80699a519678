#pragma once
// The game's fixed numbers and the formulas that price progression. Every operation is a pure function
// of its arguments and the constant tables below; nothing is saved. Integer arguments are 32-bit; where
// the game computes a bracket in 32-bit integers it wraps exactly as that arithmetic does.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/items/ItemAmount.h"

namespace game {

class Balance {
 public:
  // --- Unit stat tables: row = unit grade 0..4, column = level within the grade 0..3. ---
  template <class T>
  using UnitTable = std::array<std::array<T, 4>, 5>;

  static constexpr UnitTable<double> unitDamageBase{{
      {100, 500, 3000, 20000},
      {550, 3500, 25000, 100000},
      {4000, 30000, 120000, 550000},
      {50000, 150000, 800000, 4500000},
      {1000000, 5000000, 35000000, 300000000},
  }};
  // Damage added per point of the attack ability (code 1).
  static constexpr UnitTable<double> unitDamagePerAttack{{
      {0.01, 0.023, 0.045, 0.06},
      {0.025, 0.05, 0.065, 0.08},
      {0.055, 0.07, 0.09, 0.12},
      {0.075, 0.1, 0.135, 0.225},
      {0.15, 0.25, 0.35, 0.5},
  }};
  static constexpr UnitTable<float> unitAttackSpeed{{
      {0.5f, 0.6f, 0.7f, 0.8f},
      {0.7f, 0.8f, 0.9f, 1.0f},
      {1.0f, 1.1f, 1.2f, 1.3f},
      {1.5f, 1.6f, 1.7f, 1.8f},
      {2.0f, 2.1f, 2.3f, 2.5f},
  }};
  static constexpr UnitTable<float> unitExplodeRange{{
      {1.0f, 1.5f, 2.0f, 2.5f},
      {1.5f, 2.0f, 2.5f, 3.0f},
      {2.0f, 2.5f, 3.0f, 3.5f},
      {2.5f, 3.0f, 3.5f, 4.0f},
      {3.0f, 3.5f, 4.0f, 4.5f},
  }};
  static constexpr UnitTable<int32_t> unitMagazineSize{{
      {3, 5, 7, 9},
      {4, 6, 8, 10},
      {5, 7, 9, 11},
      {6, 9, 12, 15},
      {7, 10, 15, 20},
  }};
  static constexpr UnitTable<float> unitReloadTime{{
      {3.0f, 2.7f, 2.3f, 2.0f},
      {2.6f, 2.3f, 1.9f, 1.6f},
      {2.2f, 1.9f, 1.5f, 1.2f},
      {1.8f, 1.5f, 1.1f, 0.8f},
      {1.5f, 1.2f, 0.8f, 0.5f},
  }};

  // --- Weapon enhancement. ---
  // Experience needed to leave level i; the length is the highest enhancement level.
  static constexpr std::array<uint64_t, 50> enhanceExpTable{
      500,   1000,  1500,  2500,  3500,   5500,   7000,   8500,   10000,  11000,  13500, 15000, 16500,
      18000, 20000, 21500, 23500, 25000,  27000,  29000,  31000,  33000,  35500,  38000, 40000, 42500,
      45000, 48000, 50000, 53000, 56000,  59000,  62000,  65000,  68000,  72000,  75000, 79000, 83000,
      87000, 90000, 95000, 99000, 103000, 107000, 110000, 115000, 120000, 125000, 130000};
  // Experience one sacrificed unit gives, by sacrifice slot (the level-3 unit of grade 0..4).
  static constexpr std::array<uint64_t, 5> enhanceSacrificeExp{10, 30, 300, 3000, 100000};
  // Damage in percent by enhancement level 0..50: 100 × 2^level. Built on the first request.
  static const std::vector<double>& GetEnhanceBonusTable();

  static constexpr double weaponBoxPriceCap = 1.2e100;

  // --- Segmented growth curves. ---
  static double OreCurveA(double x);
  static double OreCurveB(double x);
  static double OreCurveC(double x);
  static double OreCurveD(double x);
  static double WeaponBoxPriceCurve(double x);

  // --- Costs and prices. ---
  // Coins for the character coin level `level` → `level` + 1.
  static double GetUnitCoinLevelCost(int32_t level);
  // Soul stones for the character soul level `level` → `level` + 1.
  static double GetUnitSoulLevelCost(int32_t level);
  // Soul stones for one stat entry level; level caps 1000, 3000 and 10000, any other gives the largest
  // finite double.
  static double GetStatLevelCost(int32_t level, int32_t levelCap);
  static double GetGemStatLevelCost(int32_t level, int32_t levelCap);
  // The next multiple of the value's step strictly above it (0 → 100, 14000 → 20000).
  static double RoundUpToStep(double value);
  // Rounded sums of the per-level costs over from .. to − 1 (an empty range sums to 0, giving 100).
  static double GetUnitCoinCostRounded(int32_t from, int32_t to);
  static double GetUnitSoulCostRounded(int32_t from, int32_t to);
  static double GetStatCostRounded(int32_t from, int32_t to, int32_t levelCap);
  // The sum behind them: RoundUpToStep of cost(level) summed over from .. to − 1. Whatever the range,
  // it calls cost at most 2 × kRoundedSumLevelBound + 3 times (Balance.cpp says why the sums of the
  // cost curves above come out as a walk over every level would give them).
  static constexpr int32_t kRoundedSumLevelBound = 100000;
  static double RoundedLevelSum(int32_t from, int32_t to, const std::function<double(int32_t)>& cost);
  // Coins for the next weapon box after `boughtCount` bought.
  static double GetWeaponBoxPrice(int32_t boughtCount);
  // Experience needed for the next equipment level.
  static int32_t GetEquipLevelExp(int32_t equipLevel);
  // Diamonds that finish a timer with `minutes` left.
  static double GetTimerSkipCost(int32_t minutes);

  // --- Depth. A floor is 10,000 metres; a position is a 1-based floor and the metres within it. ---
  static constexpr int32_t kFloorMetres = 10000;
  // Ability codes the depth rewards read.
  static constexpr int32_t kAbilityOreHealthDown = 80;  // "적 체력 감소"
  static constexpr int32_t kAbilitySoulGain = 97;       // "소울스톤 획득 증가"

  // The health of an ore cube at the position; a floor of 0 or below counts as floor 1. Each floor
  // band has its own curve, and every floor multiplies in the whole of the floors above it.
  static double GetOreHealth(int32_t floor, int32_t metres);
  // floor × 3 × 5^(floor − 1); the metres do not count.
  static double GetOreReward(int32_t floor, int32_t metres);
  // Soul stones of a settlement (note the argument order: metres first), with the player's soul-stone
  // gain ability (1 when there is no player yet).
  static double GetRebornSoulReward(int32_t metres, int32_t floor);
  static double GetRebornSoulReward(int32_t metres, int32_t floor, double soulGain);
  // Gem stones of a settlement: none until the player's best depth has reached 10,000 metres.
  static double GetRebornGemReward(int32_t metres, int32_t floor);
  static double GetRebornGemReward(int32_t metres, int32_t floor, int32_t bestDepth);
  // "채굴 거리 {0}층 - {1}m 필요" for an absolute depth; an exact multiple of 10,000 is the bottom of a
  // floor, not the top of the next.
  static std::string GetDepthRequirementText(int32_t depth);

  // --- Equipment upgrade levels. ---

  static double GetUpgradeSuccessPercent(int32_t upgradeLevel);
  // Gem stones × item level, then diamonds by upgrade level; both unpaid.
  static std::array<ItemAmount, 2> GetUpgradeCost(int32_t upgradeLevel, int32_t itemLevel);
  static double GetUpgradeSalePrice(int32_t upgradeLevel);
  static double GetUpgradeMultiplier(int32_t upgradeLevel);
  // The grade colour preset of the upgrade level among the holder's presets `gradeColor_D` ..
  // `gradeColor_Z`: grade n for 1..9, grade D for 0 and for anything else.
  template <class Presets>
  static const auto& GetGradeColor(const Presets& presets, int32_t gradeIndex) {
    switch (gradeIndex) {
      case 1:
        return presets.gradeColor_C;
      case 2:
        return presets.gradeColor_B;
      case 3:
        return presets.gradeColor_A;
      case 4:
        return presets.gradeColor_S;
      case 5:
        return presets.gradeColor_R;
      case 6:
        return presets.gradeColor_L;
      case 7:
        return presets.gradeColor_U;
      case 8:
        return presets.gradeColor_X;
      case 9:
        return presets.gradeColor_Z;
      default:
        return presets.gradeColor_D;
    }
  }
};

}  // namespace game

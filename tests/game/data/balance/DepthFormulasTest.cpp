/*
 * Checks the formulas that turn depth into ore health, ore reward, settlement rewards and
 * requirement text. Ore health multiplies the bottom value of each curve over the floors above, so
 * its expected values are built from the curves at 10000 metres. The settlement rewards come in
 * two forms: one takes gain and best depth as arguments, the other reads them from the objects set
 * in PlayerLinks, and both must agree on the same numbers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/testing/TestWorld.h"
#include "game/data/balance/Balance.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"

namespace game {
namespace {

TEST(DepthFormulasTest, OreHealthByFloorAndMetres) {
  const double a = Balance::OreCurveA(10000);
  const double b = Balance::OreCurveB(10000);
  const double c = Balance::OreCurveC(10000);
  const double d = Balance::OreCurveD(10000);
  // Health is (10 + metres) × the floor's curve × the product for the floors above. Floor 1 at 500
  // m: 510 × OreCurveA(500), about 88.18, gives 44972.63. Floors 2 to 5 start on OreCurveB, whose
  // 0.1 cancels the 10; later curves start at 1, so the 10 stays. The exponent of c is 2 on floor
  // 6 and 16 on floor 20.
  const struct {
    int32_t floor, metres;
    double want;
  } kCases[] = {
      {1, 0, 10},
      {1, 500, 44972.63168},
      {1, 1000, 7853760},
      {0, 1000, 7853760},  // floors of 0 and below count as the first
      {-4, 500, 44972.63168},
      {2, 0, a},  // B(0) is a tenth
      {3, 0, a * b},
      {5, 0, a * b * b * b},
      {6, 0, 10 * a * std::pow(b, 3) * std::pow(c, 2)},
      {20, 0, 10 * a * std::pow(b, 3) * std::pow(c, 16)},
      {21, 0, 10 * a * std::pow(b, 3) * std::pow(c, 16) * std::pow(d, 2)},
      {2, 1000, Balance::OreCurveB(1000) * 1010 * a},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(testing::Message() << k.floor << " / " << k.metres);
    // The tolerance scales with the expected value, because the cases run from 10 to far beyond
    // what a fixed tolerance could cover.
    EXPECT_NEAR(Balance::GetOreHealth(k.floor, k.metres), k.want, std::abs(k.want) * 1e-9);
  }
  // Each floor starts far below the bottom of the floor above.
  EXPECT_NEAR(Balance::GetOreHealth(1, 9999), 3.19e23, 0.01e23);
  EXPECT_LT(Balance::GetOreHealth(2, 0), Balance::GetOreHealth(1, 9999));
}

TEST(DepthFormulasTest, OreRewardGrowsByFloorOnly) {
  // The reward is 3 × floor × 5^(floor - 1): floor 3 gives 3 × 3 × 25 = 225. The metres vary
  // between the cases only to show that they have no effect.
  const struct {
    int32_t floor, metres;
    double want;
  } kCases[] = {{1, 0, 3}, {1, 9999, 3}, {2, 5, 30}, {3, 0, 225}, {4, 7000, 1500}};
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.floor);
    EXPECT_DOUBLE_EQ(Balance::GetOreReward(k.floor, k.metres), k.want);
  }
}

TEST(DepthFormulasTest, SettlementRewards) {
  const struct {
    int32_t metres, floor;
    double gain, soul;
  } kSoul[] = {
      {5000, 1, 1, 3750}, {999, 1, 1, 499.5}, {10000, 2, 1, 58000}, {5000, 1, 1.5, 5625}, {0, 3, 1, 0}};
  for (const auto& k : kSoul) {
    SCOPED_TRACE(testing::Message() << k.metres << " / " << k.floor);
    EXPECT_DOUBLE_EQ(Balance::GetRebornSoulReward(k.metres, k.floor, k.gain), k.soul);
  }
  // The best depth acts as a gate: 9999 pays nothing, 10000 pays in full. The rate per metre
  // triples with each floor, 0.3, 0.9, then 2.7, so 5000 m on floor 3 give 13500.
  const struct {
    int32_t metres, floor, best;
    double gem;
  } kGem[] = {{10000, 1, 9999, 0}, {10000, 1, 10000, 3000}, {10000, 2, 10000, 9000}, {5000, 3, 25000, 13500}};
  for (const auto& k : kGem) {
    SCOPED_TRACE(testing::Message() << k.metres << " / " << k.floor << " best " << k.best);
    EXPECT_DOUBLE_EQ(Balance::GetRebornGemReward(k.metres, k.floor, k.best), k.gem);
  }
}

TEST(DepthFormulasTest, SettlementRewardsReadThePlayer) {
  eng::TestWorld world;
  // No squad yet: a neutral soul gain and no record.
  EXPECT_DOUBLE_EQ(Balance::GetRebornSoulReward(5000, 1), 3750);
  EXPECT_DOUBLE_EQ(Balance::GetRebornGemReward(10000, 2), 0);

  MoveAmountController depth;
  PlayerAbilitySet abilities;
  PlayerLinks::Set(&depth, &abilities, eng::CallbackOwner::Of(&depth));
  depth.SetBestDepth(9999);
  EXPECT_DOUBLE_EQ(Balance::GetRebornGemReward(10000, 2), 0);
  depth.SetBestDepth(10000);
  EXPECT_DOUBLE_EQ(Balance::GetRebornGemReward(10000, 2), 9000);
  EXPECT_DOUBLE_EQ(Balance::GetRebornSoulReward(10000, 2), 58000);  // the base soul gain is 100 %
  // 50 on top of the base 100 makes 150 %, so the 3750 from above becomes 5625.
  abilities.AddStat(StatValue(Balance::kAbilitySoulGain, 50), PlayerAbilitySet::kSourceSoulStat);
  EXPECT_DOUBLE_EQ(Balance::GetRebornSoulReward(5000, 1), 5625);
  // The links refer to the two locals above, so they are cleared before those go out of scope.
  PlayerLinks::Clear();
}

TEST(DepthFormulasTest, DepthRequirementText) {
  // An exact multiple of 10000 belongs to the bottom of its floor, not the top of the next: 10000
  // reads as floor 1 with 10,000 m, and 10001 as floor 2 with 1 m. Depth 0 has to stay on floor 1
  // with 0 m.
  const struct {
    int32_t depth;
    const char* text;
  } kCases[] = {
      {0, "채굴 거리 1층 - 0m 필요"},          {5000, "채굴 거리 1층 - 5,000m 필요"},
      {9999, "채굴 거리 1층 - 9,999m 필요"},   {10000, "채굴 거리 1층 - 10,000m 필요"},
      {20000, "채굴 거리 2층 - 10,000m 필요"}, {25000, "채굴 거리 3층 - 5,000m 필요"},
      {10001, "채굴 거리 2층 - 1m 필요"},
  };
  for (const auto& k : kCases) {
    SCOPED_TRACE(k.depth);
    EXPECT_EQ(Balance::GetDepthRequirementText(k.depth), k.text);
  }
}

}  // namespace
}  // namespace game

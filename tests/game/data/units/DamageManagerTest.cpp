#include <gtest/gtest.h>

#include <set>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/units/DamageManager.h"

namespace game {
namespace {

struct DamageManagerTest : testing::Test {
  eng::TestWorld world;
  // Every ability here is a percent stat: 150 reads as 1.5.
  UnitAbilitySet abilities;
  void Set(int32_t code, double value) {
    abilities.GetAbility(code);  // made from its stat kind when missing
    abilities.SetStat(StatValue(code, value * 100), 0);
  }
  size_t Queued() { return world->AfterFrame().Size(); }
};

TEST_F(DamageManagerTest, FactorsRefreshOnceAfterTheFrameOfTheChanges) {
  DamageManager manager(abilities);
  const size_t before = Queued();
  Set(3, 1.5);
  Set(2, 2);
  Set(51, 3);
  Set(53, 2);
  Set(55, 1);
  EXPECT_EQ(Queued(), before + 1);  // five changes, one refresh
  EXPECT_TRUE(world->AfterFrame().Contains(eng::Bind<&DamageManager::RefreshMultipliers>(&manager)));
  // Within the frame the old factors (all 0) still hold: every hit deals its base damage.
  EXPECT_EQ(manager.tierMultipliers, (std::array<double, 4>{0, 0, 0, 0}));
  EXPECT_DOUBLE_EQ(manager.RollDamage("t", 100, 2).value, 100);

  world.Step();
  EXPECT_EQ(Queued(), 0u);
  const double kWant[] = {3, 9, 18, 18};
  for (int tier = 0; tier < 4; ++tier) {
    SCOPED_TRACE(tier);
    EXPECT_DOUBLE_EQ(manager.tierMultipliers[static_cast<size_t>(tier)], kWant[tier]);
    EXPECT_DOUBLE_EQ(manager.GetTierMultiplier(tier), kWant[tier]);
  }
  EXPECT_DOUBLE_EQ(manager.GetTierMultiplier(9), 18);
  // The critical chance did not change: every rolled hit stays tier 0.
  EXPECT_EQ(manager.guaranteedTier, 0);
  EXPECT_EQ(manager.RollDamage("t", 100, -1).critical, 0);

  const DamageData given = manager.RollDamage("t", 100, 7);
  EXPECT_EQ(given.critical, 7);
  EXPECT_DOUBLE_EQ(given.value, 1800);
  EXPECT_EQ(given.tag, "t");
  EXPECT_EQ(given.attacker, nullptr);
  EXPECT_EQ(given.target, nullptr);
}

TEST_F(DamageManagerTest, AFactorBelowOneNeverLowersTheDamage) {
  DamageManager manager(abilities);
  Set(3, 0.5);
  Set(2, 1);
  world.Step();
  EXPECT_DOUBLE_EQ(manager.GetTierMultiplier(0), 0.5);
  EXPECT_DOUBLE_EQ(manager.RollDamage("t", 40, 0).value, 40);
}

TEST_F(DamageManagerTest, CriticalChanceSplitsIntoAGuaranteedTierAndAChance) {
  const struct {
    double chance;
    int32_t guaranteed;
    float next;
    std::set<int32_t> rolled;
  } kCases[] = {
      {0.25, 0, 25, {0, 1}}, {1.0, 1, 0, {1}}, {1.4, 1, 40, {1, 2}}, {3.6, 3, 0, {3}}, {5.0, 3, 0, {3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.chance);
    UnitAbilitySet set;
    DamageManager manager(set);
    set.SetStat(StatValue(50, c.chance * 100), 0);
    EXPECT_EQ(Queued(), 1u);
    world.Step();
    EXPECT_EQ(manager.guaranteedTier, c.guaranteed);
    EXPECT_NEAR(manager.nextTierChance, c.next, 1e-4);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) seen.insert(manager.RollDamage("t", 1, -1).critical);
    EXPECT_EQ(seen, c.rolled);
  }
}

TEST_F(DamageManagerTest, ExpectedFactorOfASet) {
  Set(3, 2);
  Set(2, 1.5);
  Set(50, 0.2);
  Set(51, 2.5);
  EXPECT_DOUBLE_EQ(DamageManager::ExpectedDamageFactor(abilities), 2 * 1.5 * (0.2 * 2.5 + 1));
  // A plain set without these abilities reads them as 0.
  AbilitySet plain;
  EXPECT_DOUBLE_EQ(DamageManager::ExpectedDamageFactor(plain), 0);
}

TEST_F(DamageManagerTest, AManagerGoneBeforeTheFrameEndsIsNotCalled) {
  {
    DamageManager manager(abilities);
    Set(3, 2);
    EXPECT_EQ(Queued(), 1u);
  }
  world.Step();  // the queued refresh reads empty and is skipped
  Set(2, 3);     // and its listeners are gone with it
  EXPECT_EQ(Queued(), 0u);
}

}  // namespace
}  // namespace game

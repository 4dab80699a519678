/*
 * Follows the player's stat levels from saved text to ability values, prices and purchases. Levels
 * enter as a brace list through the registry, LoadData turns them into entry levels, and their
 * worth is applied to the ability set under a soul or a gem source. Buying takes the same entries
 * the other way, from the wallet to a higher level. The registry and wallet are singletons, while
 * the ability set and StatManager belong to the fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/play/StatManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/SaveManager.h"

namespace game {
namespace {

// Members are built in declaration order, so the world exists before Instance() is called and
// stats receives an ability set that is already built.
struct StatManagerTest : testing::Test {
  eng::TestWorld world;
  PlayerAbilitySet abilities;
  StatManager stats{abilities};
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  InventoryManager& wallet = InventoryManager::Instance();

  double V(int32_t code) { return abilities.GetAbility(code)->Value(); }
  // Both texts are replaced on each call, so an empty argument clears what an earlier Load stored.
  // Setting the texts alone changes no level; LoadData does that.
  void Load(const std::string& soul, const std::string& gem) {
    registry.SetText(SaveKeys::SoulStats, soul);
    registry.SetText(SaveKeys::GemStats, gem);
    stats.LoadData();
  }
};

TEST_F(StatManagerTest, TheTenStats) {
  const struct {
    const StatEntry* entry;
    int32_t code, maxLevel, item;
    double step;
  } kCases[] = {
      {stats.soulStats[0].get(), 30, 10000, ItemCodes::Soul, 10},
      {stats.soulStats[1].get(), 31, 10000, ItemCodes::Soul, 5},
      {stats.soulStats[2].get(), 32, 10000, ItemCodes::Soul, 1},
      {stats.soulStats[3].get(), 50, 1000, ItemCodes::Soul, 0.15},
      {stats.soulStats[4].get(), 33, 3000, ItemCodes::Soul, 1},
      {stats.gemStats[0].get(), 40, 10000, ItemCodes::Gem, 10},
      {stats.gemStats[1].get(), 41, 10000, ItemCodes::Gem, 5},
      {stats.gemStats[2].get(), 42, 10000, ItemCodes::Gem, 1},
      {stats.gemStats[3].get(), 50, 1000, ItemCodes::Gem, 0.15},
      {stats.gemStats[4].get(), 43, 3000, ItemCodes::Gem, 1},
  };
  ASSERT_EQ(stats.soulStats.size(), 5u);
  ASSERT_EQ(stats.gemStats.size(), 5u);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(c.entry->abilityCode, c.code);
    EXPECT_EQ(c.entry->MaxLevel(), c.maxLevel);
    EXPECT_EQ(c.entry->GetCostItemCode(), c.item);
    EXPECT_EQ(c.entry->valuePerLevel, c.step);
    EXPECT_EQ(c.entry->unlockDistance, 300);
    EXPECT_EQ(c.entry->level, 0);
  }
  // Nothing is applied before the levels load.
  EXPECT_EQ(abilities.GetAbility(30)->GetSource(StatManager::kSoulSource), 0);
}

// Damage grows by a step that itself grows: level 3 is 10 + 20 + 30 = 60, or 10 × 3 × 4 / 2, and
// the next level adds 40. Critical chance is linear: level 3 is 3 × 0.15 = 0.45, and the next
// level adds 0.15 again.
TEST_F(StatManagerTest, ValuesGrowByOneStepMorePerLevel) {
  StatEntry& damage = *stats.soulStats[0];
  StatEntry& crit = *stats.soulStats[3];
  const struct {
    StatEntry* entry;
    int32_t level;
    double value, next;
  } kCases[] = {
      {&damage, 0, 0, 10},      {&damage, 1, 10, 20},   {&damage, 2, 30, 30},   {&damage, 3, 60, 40},
      {&damage, 10, 550, 110},  {&crit, 1, 0.15, 0.15}, {&crit, 3, 0.45, 0.15}, {&crit, 1000, 150, 0.15},
      {&crit, 5000, 150, 0.15},  // a stored level above the cap counts as the cap
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    c.entry->SetLevel(c.level);
    EXPECT_NEAR(c.entry->Value(), c.value, 1e-9);
    EXPECT_NEAR(c.entry->NextIncrease(), c.next, 1e-9);
    EXPECT_EQ(c.entry->ToStatValue(), StatValue(c.entry->abilityCode, c.entry->Value()));
  }
  // The last case left crit stored at 5000. The stored level is kept and shown as it is; only its
  // effect stops at the cap.
  EXPECT_EQ(crit.EffectiveLevel(), 1000);
  EXPECT_EQ(crit.LevelText(), "5000");
}

TEST_F(StatManagerTest, LoadedLevelsReachThePlayersAbilities) {
  Load("{12,3,0,40,7}", "");
  // Level 12 of the first stat is worth 10 × 12 × 13 / 2 = 780 %, which on a base of 1 gives 8.8.
  // Level 3 of the second is 5 × 3 × 4 / 2 = 30 %, hence 1.3.
  EXPECT_NEAR(V(3), 8.8, 1e-12);
  EXPECT_NEAR(V(11), 1.3, 1e-12);
  EXPECT_NEAR(V(50), 0.06, 1e-12);
  EXPECT_NEAR(V(51), 1.92, 1e-12);

  // Both critical-chance stats add up, under their own sources.
  Load("{12,3,0,40,7}", "{0,0,0,20}");
  // 40 × 0.15 + 20 × 0.15 = 9 %. The source below holds its share in percent, 3, while Value() is
  // a fraction.
  EXPECT_NEAR(V(50), 0.09, 1e-12);
  EXPECT_NEAR(abilities.GetAbility(50)->GetSource(StatManager::kGemSource), 3, 1e-12);

  stats.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::SoulStats), "{12,3,0,40,7}");
  EXPECT_EQ(registry.GetText(SaveKeys::GemStats), "{0,0,0,20,0}");
}

TEST_F(StatManagerTest, SavedListsAreReadTotally) {
  stats.SaveData();
  EXPECT_EQ(registry.GetText(SaveKeys::SoulStats), "{0,0,0,0,0}");
  EXPECT_EQ(registry.GetText(SaveKeys::GemStats), "{0,0,0,0,0}");
  const struct {
    const char* text;
    const char* levels;
    bool logged;
  } kCases[] = {
      {"{5}", "{5,4,4,4,4}", false},  // the others keep theirs
      {"{}", "{0,0,0,0,0}", false},   // no list resets them all
      {"", "{0,0,0,0,0}", false},
      {"{1,2,3,4,5,6,7}", "{1,2,3,4,5}", false},      // pieces past the stats are ignored
      {"{-5,1,2,3,4}", "{0,1,2,3,4}", false},         // never below 0
      {"{x,,1,2,99999999999}", "{0,0,1,2,0}", true},  // an unreadable level is 0
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    world.log().Clear();
    // Starting from fours tells a level that was kept from one that was reset to 0.
    Load("{4,4,4,4,4}", "");
    Load(c.text, "");
    stats.SaveData();
    EXPECT_EQ(registry.GetText(SaveKeys::SoulStats), c.levels);
    EXPECT_EQ(world.log().Contains("스탯 레벨을 읽을 수 없습니다"), c.logged);
  }
  // A negative level is worth nothing (not p × L × (L + 1) / 2 of it).
  Load("{-5}", "");
  // Put through the formula, -5 would give 10 × -5 × -4 / 2 = 100 and double the damage.
  EXPECT_EQ(stats.soulStats[0]->Value(), 0);
  EXPECT_NEAR(V(3), 1, 1e-12);
}

TEST_F(StatManagerTest, PricesSumTheLevelsBought) {
  StatEntry& damage = *stats.soulStats[0];
  damage.SetLevel(10);
  const ItemAmount three = damage.GetCost(3);
  EXPECT_EQ(three.itemCode, ItemCodes::Soul);
  // The prices in these tests fit 50 × (level + 2), taken at the level held before each purchase:
  // 600 at level 10, 100 at level 0.
  EXPECT_DOUBLE_EQ(three.amount, 1950);  // 600 + 650 + 700
  EXPECT_FALSE(three.isPaid);
  EXPECT_EQ(damage.GetCost(0).amount, 0);
  EXPECT_EQ(damage.GetCost(-2).amount, 0);

  GemStatEntry& gem_crit = *stats.gemStats[3];
  gem_crit.SetLevel(10);
  EXPECT_EQ(gem_crit.GetCost(2).itemCode, ItemCodes::Gem);
  EXPECT_DOUBLE_EQ(gem_crit.GetCost(2).amount,
                   Balance::GetGemStatLevelCost(10, 1000) + Balance::GetGemStatLevelCost(11, 1000));
  gem_crit.SetLevel(5000);  // priced from the cap
  EXPECT_DOUBLE_EQ(gem_crit.GetCost(1).amount, Balance::GetGemStatLevelCost(1000, 1000));
}

TEST_F(StatManagerTest, BuyingLevels) {
  StatEntry& damage = *stats.soulStats[0];
  wallet.Insert(ItemAmount(ItemCodes::Soul, 199, false));
  EXPECT_TRUE(damage.TryLevelUp(1));  // 100
  EXPECT_EQ(damage.level, 1);
  EXPECT_DOUBLE_EQ(wallet.GetEntry(ItemCodes::Soul)->GetAmount(), 99);
  // The purchase reaches the abilities at once, without a LoadData.
  EXPECT_NEAR(V(3), 1.1, 1e-12);
  EXPECT_FALSE(damage.TryLevelUp(1));  // 150 with 99 held
  EXPECT_EQ(damage.level, 1);
  EXPECT_DOUBLE_EQ(wallet.GetEntry(ItemCodes::Soul)->GetAmount(), 99);

  StatEntry& crit = *stats.soulStats[3];
  crit.SetLevel(1000);
  // With this much held, a refusal can come only from the cap, not from the price.
  wallet.Insert(ItemAmount(ItemCodes::Soul, 1e30, false));
  EXPECT_FALSE(crit.TryLevelUp(1));  // at the cap
  EXPECT_EQ(crit.level, 1000);
}

}  // namespace
}  // namespace game

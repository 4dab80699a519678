/*
 * Checks the sets that hold a unit's abilities by stat code, and the mana pool that reads its
 * maximum from one of them. An ability sums amounts per source, and the player's set also links
 * layer abilities that multiply a main one. Changes travel by events: a layer notifies its main
 * ability, and the mana ability notifies the pool. Adding a stat creates a missing ability, while
 * setting one needs it to exist already.
 */
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/ManaPool.h"
#include "game/data/equipment/UnitAbilitySet.h"

namespace game {
namespace {

struct UnitAbilitySetTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(UnitAbilitySetTest, AbilitiesAreMadeOnceFromTheirStatKind) {
  UnitAbilitySet set;
  Ability* reload = set.GetAbility(67);
  ASSERT_NE(reload, nullptr);
  EXPECT_EQ(reload->Value(), 0);
  EXPECT_TRUE(reload->isPercent());
  EXPECT_EQ(reload->maxValue(), 1.7976931348623157e308);
  // The same pointer comes back, so callers may keep it and listen to it, as later tests do.
  EXPECT_EQ(set.GetAbility(67), reload);
  EXPECT_EQ(set.abilities().size(), 1u);
  EXPECT_FALSE(set.GetAbility(60)->isPercent());

  // Adding makes the ability first; SetStat never does.
  set.AddStat(StatValue(1, 250), 2);
  EXPECT_EQ(set.GetAbility(1)->Value(), 250);
  // Code 14 was never asked for or added, so the write is logged and dropped.
  set.SetStat(StatValue(14, 100), 0);
  EXPECT_EQ(world.log().Count("등록 되지 않은 어빌리티 : 14"), 1);

  // A code no stat kind has: nothing is made, the add is logged.
  EXPECT_EQ(set.GetAbility(999), nullptr);
  set.AddStat(StatValue(999, 1), 2);
  // One entry only: the failed lookup two steps before logs nothing, just the add does.
  EXPECT_EQ(world.log().Count("등록 되지 않은 어빌리티 : 999"), 1);
}

TEST_F(UnitAbilitySetTest, FreshPlayerSetReadsItsBaseValues) {
  PlayerAbilitySet player;
  // Percent abilities store whole percents and read as fractions: code 11 has a base of 100 and a
  // value of 1.0.
  const struct {
    int32_t code;
    double want;
  } kCases[] = {{3, 1.0},  {51, 1.5}, {53, 2.0}, {55, 2.0}, {50, 0},   {2, 1.0},  {11, 1.0}, {13, 1.0},
                {97, 1.0}, {25, 1.0}, {66, 1.0}, {83, 1.0}, {80, 0},   {60, 0},   {61, 0},   {4, 1.0},
                {72, 1.0}, {70, 1.0}, {71, 1.0}, {86, 1.0}, {31, 1.0}, {41, 1.0}, {1, 0},    {19, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code);
    EXPECT_DOUBLE_EQ(player.GetAbility(c.code)->Value(), c.want);
  }
  // The 35 base rows come first, in table order; 1 and 19 were made later, on request.
  ASSERT_EQ(player.abilities().size(), 37u);
  for (size_t i = 0; i < PlayerAbilitySet::baseValues.size(); ++i)
    EXPECT_EQ(player.abilities()[i].first, PlayerAbilitySet::baseValues[i].first);
  // A base of 0 leaves no contribution behind, so reading the source and listing the contributions
  // agree.
  EXPECT_EQ(player.GetAbility(80)->GetSource(PlayerAbilitySet::kSourceBase), 0);
  EXPECT_TRUE(player.GetAbility(80)->contributions().empty());
  EXPECT_EQ(player.GetAbility(11)->GetSource(PlayerAbilitySet::kSourceBase), 100);
  EXPECT_TRUE(world.log().Texts(eng::LogLevel::Error).empty());
}

TEST_F(UnitAbilitySetTest, LayersMultiplyTheirMainAbility) {
  PlayerAbilitySet player;
  const struct {
    int32_t layer;
    int32_t main;
    double want;
  } kCases[] = {{85, 3, 1.5},  {81, 3, 1.5},  {70, 2, 1.5},  {41, 11, 1.5},
                {72, 13, 1.5}, {42, 97, 1.5}, {43, 51, 2.25}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "layer " << c.layer);
    player.AddStat(StatValue(c.layer, 50), 5);
    EXPECT_DOUBLE_EQ(player.GetAbility(c.main)->Value(), c.want);
    // Takes the amount back from the same source, or the layers on code 3 would pile up from case
    // to case.
    player.AddStat(StatValue(c.layer, -50), 5);
  }
  // Two layers multiply together.
  player.AddStat(StatValue(85, 100), 11);
  player.AddStat(StatValue(30, 50), 2);
  // 2.0 * 1.5 = 3.0; adding the percentages would give 2.5.
  EXPECT_DOUBLE_EQ(player.GetAbility(3)->Value(), 3.0);
}

TEST_F(UnitAbilitySetTest, AddingAndTakingBackALayerLeavesNoTrace) {
  PlayerAbilitySet player;
  Ability* layer = player.GetAbility(85);
  Ability* main = player.GetAbility(3);
  int layer_events = 0, main_events = 0;
  layer->onChanged.Add([&] { ++layer_events; });
  main->onChanged.Add([&] { ++main_events; });

  player.AddStat(StatValue(85, 50), 5);
  EXPECT_DOUBLE_EQ(main->Value(), 1.5);
  player.AddStat(StatValue(85, -50), 5);
  EXPECT_EQ(layer->GetSource(5), 0);
  // An amount that returns to 0 must be removed and not kept as a zero entry.
  for (const auto& [source, amount] : layer->contributions()) EXPECT_NE(source, 5);
  // One event for the add and one for taking it back; the main ability passes on each change of
  // its layer exactly once.
  EXPECT_EQ(layer_events, 2);
  EXPECT_EQ(main_events, 2);
  EXPECT_DOUBLE_EQ(main->Value(), 1.0);
}

TEST_F(UnitAbilitySetTest, LinkingTwiceChangesNothing) {
  PlayerAbilitySet player;
  player.AddStat(StatValue(87, 100), 9);
  const double once = player.GetAbility(2)->Value();
  // The constructor has already linked the set. Were code 87 linked a second time, its doubling
  // would count twice and give 4.0 instead of 2.0.
  PlayerAbilitySet::LinkMultipliers(player);
  EXPECT_EQ(player.GetAbility(3)->multiplierCount(), 4);
  EXPECT_EQ(player.GetAbility(11)->multiplierCount(), 5);
  EXPECT_DOUBLE_EQ(player.GetAbility(2)->Value(), once);
  EXPECT_DOUBLE_EQ(once, 2.0);
}

TEST_F(UnitAbilitySetTest, LinkingAPartialPlainSetSkipsWhatIsMissing) {
  AbilitySet partial;
  partial.AddAbility(3, std::make_unique<Ability>(true, 1e300, 0));
  partial.AddAbility(85, std::make_unique<Ability>(true, 1e300, 0));
  partial.AddAbility(97, std::make_unique<Ability>(true, 1e300, 0));
  // Only 3 and 85 form a pair here. Code 97 finds none of its layers, and linking must not create
  // them, so the set stays at three abilities.
  PlayerAbilitySet::LinkMultipliers(partial);
  EXPECT_EQ(partial.GetAbility(3)->multiplierCount(), 1);
  EXPECT_EQ(partial.GetAbility(97)->multiplierCount(), 0);
  EXPECT_EQ(partial.abilities().size(), 3u);
}

TEST_F(UnitAbilitySetTest, ManaPoolMaximumFollowsTheManaAbility) {
  UnitAbilitySet unit;
  unit.AddStat(StatValue(19, 30), 0);
  // The pool starts full, at the value the mana ability has at that moment.
  ManaPool mana(unit);
  EXPECT_EQ(mana.value(), 30);
  EXPECT_EQ(mana.max(), 30);

  // Replaces the 30 from source 0, where adding would give 70. This works because the ability was
  // made by the add above.
  unit.SetStat(StatValue(19, 40), 0);
  EXPECT_EQ(mana.max(), 40);
  EXPECT_EQ(mana.value(), 30);
  EXPECT_FLOAT_EQ(mana.GetProgress(), 0.75f);

  // Only the maximum follows: lowering it leaves the value over it until the next write.
  unit.SetStat(StatValue(19, 20), 0);
  EXPECT_EQ(mana.value(), 30);
  // A write is limited to the current maximum, so 35 becomes 20.
  mana.SetValue(35);
  EXPECT_EQ(mana.value(), 20);
}

TEST_F(UnitAbilitySetTest, ManaPoolOutlivedByItsAbilitiesOrNot) {
  UnitAbilitySet unit;
  {
    // The pool dies before the set it listens to, at the end of this block.
    ManaPool mana(unit);
    EXPECT_EQ(mana.max(), 0);
  }
  unit.AddStat(StatValue(19, 10), 0);  // the pool is gone: its listener is dropped, not called
  EXPECT_EQ(unit.GetAbility(19)->Value(), 10);

  AbilitySet plain;  // no mana ability at all
  ManaPool empty(plain);
  EXPECT_EQ(empty.max(), 0);
}

}  // namespace
}  // namespace game

/*
 * Tests a value summed from amounts per source, clamped, scaled to a fraction when it is a
 * percentage and multiplied by linked abilities. The result is cached: a change marks it dirty and
 * raises onChanged, and the next read computes it again. Links pass changes on from a multiplier
 * to the ability it multiplies, so much of the file is about lifetimes: either side may die first,
 * and neither may leave a relay or a factor behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <utility>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/Ability.h"

using testing::ElementsAre;
using testing::Pair;

namespace game {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

struct AbilityTest : testing::Test {
  eng::TestWorld world;
  int events = 0;
  // The listener captures the fixture, which outlives the abilities made inside a test.
  void Count(Ability& a) {
    a.onChanged.Add([this] { ++events; });
  }
};

TEST_F(AbilityTest, ZeroAmountsNeverLeaveAnEntryBehind) {
  Ability a(false, kMax, 0);
  Count(a);
  EXPECT_EQ(a.Value(), 0);
  a.AddToSource(3, 0);
  EXPECT_EQ(a.Value(), 0);
  EXPECT_EQ(events, 0);

  a.AddToSource(3, 5);
  // The sum reaches zero, so the entry is erased; that is still a change and raises the second
  // event.
  a.AddToSource(3, -5);
  EXPECT_TRUE(a.contributions().empty());
  EXPECT_EQ(events, 2);
  EXPECT_EQ(a.Value(), 0);

  a.SetSource(4, 0);  // missing source: nothing raised
  EXPECT_EQ(events, 2);
  a.SetSource(4, 5);
  a.SetSource(4, 5);  // same amount still notifies
  EXPECT_EQ(events, 4);
  a.RemoveSource(4);
  // The source is already gone, so the count goes up by one for the two calls.
  a.RemoveSource(4);
  EXPECT_EQ(events, 5);
  EXPECT_EQ(a.GetSource(4), 0);
}

TEST_F(AbilityTest, SumIsClampedBeforeThePercentScale) {
  const struct {
    bool percent;
    double min, max;
    std::vector<std::pair<int, double>> sources;
    double want;
  } kCases[] = {
      {true, 0, kMax, {{0, 100}, {1, 50}}, 1.5},
      {false, 0, kMax, {{0, 250}}, 250},
      {true, 0, kMax, {{2, 150}}, 1.5},
      {false, 0, kMax, {{0, 10}, {2, -30}}, 0},   // never below the minimum
      {true, 0, 200, {{0, 100}, {1, 500}}, 2.0},  // bound in raw units, then scaled
      {false, 5, kMax, {{0, 1}}, 5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "want " << c.want);
    Ability a(c.percent, c.max, c.min);
    // Bounds apply to the raw sum: 100 + 500 is cut to 200 and then becomes 2.0. Scaling first
    // would give 6.0 and never meet the bound.
    for (const auto& [source, amount] : c.sources) a.AddToSource(source, amount);
    EXPECT_DOUBLE_EQ(a.Value(), c.want);
  }
}

TEST_F(AbilityTest, ContributionsKeepTheirFirstOrder) {
  Ability a(false, kMax, 0);
  a.SetSource(9, 1);
  a.SetSource(2, 2);
  // Adding to a known source keeps its place, so 9 stays first with 1 + 3 = 4.
  a.AddToSource(9, 3);
  a.SetSource(0, 4);
  EXPECT_THAT(a.contributions(), ElementsAre(Pair(9, 4), Pair(2, 2), Pair(0, 4)));
}

TEST_F(AbilityTest, ListenersReadTheRecomputedValue) {
  Ability a(true, kMax, 0);
  double seen = -1;
  // The cache must be marked stale before listeners run, or this read would return the old value.
  // The read also clears the dirty flag.
  a.onChanged.Add([&] { seen = a.Value(); });
  a.SetSource(0, 120);
  EXPECT_DOUBLE_EQ(seen, 1.2);
  EXPECT_FALSE(a.dirty());
}

TEST_F(AbilityTest, MultipliersLinkOnceAndRelayTheirChanges) {
  Ability main(true, kMax, 0);
  Ability layer(true, kMax, 0);
  main.SetSource(0, 100);
  layer.SetSource(0, 100);
  main.AddMultiplier(&layer);
  main.AddMultiplier(&layer);
  main.AddMultiplier(nullptr);
  EXPECT_EQ(main.multiplierCount(), 1);
  // Both sides are 100 percent, so the product is 1.0 × 1.0; a second link would only show once
  // the layer changes.
  EXPECT_DOUBLE_EQ(main.Value(), 1.0);

  Count(main);
  layer.AddToSource(5, 50);
  EXPECT_EQ(events, 1);  // once, not once per link attempt
  EXPECT_TRUE(main.dirty());
  EXPECT_DOUBLE_EQ(main.Value(), 1.5);

  // A loop would recompute for ever: refused.
  layer.AddMultiplier(&main);
  main.AddMultiplier(&main);
  EXPECT_EQ(layer.multiplierCount(), 0);
  EXPECT_EQ(world.log().Count("loop"), 2);
}

TEST_F(AbilityTest, CloneCopiesContributionsOnly) {
  Ability main(true, 500, 0);
  Ability layer(true, kMax, 0);
  layer.SetSource(0, 300);
  main.SetSource(0, 100);
  main.SetSource(2, 20);
  main.AddMultiplier(&layer);
  Count(main);

  std::unique_ptr<Ability> copy = main.Clone();
  EXPECT_TRUE(copy->dirty());
  EXPECT_TRUE(copy->isPercent());
  EXPECT_EQ(copy->maxValue(), 500);
  EXPECT_EQ(copy->contributions(), main.contributions());
  // With the link it would be 1.2 × 3.0 = 3.6.
  EXPECT_DOUBLE_EQ(copy->Value(), 1.2);  // no link: only the clamped, scaled sum
  copy->SetSource(3, 1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(main.GetSource(3), 0);
}

TEST_F(AbilityTest, ADeadMultiplierIsSkipped) {
  Ability main(false, kMax, 0);
  main.SetSource(0, 10);
  {
    Ability layer(false, kMax, 0);
    layer.SetSource(0, 3);
    main.AddMultiplier(&layer);
    EXPECT_EQ(main.Value(), 30);
  }
  // The layer is dead by now. This change makes the next read recompute, giving 11 and not 33.
  main.SetSource(0, 11);
  EXPECT_EQ(main.Value(), 11);
}

// The relay is the multiplied ability's: once it dies its multiplier holds only its own listeners,
// without waiting for its next change, and changes still reach the abilities that remain.
TEST_F(AbilityTest, ADeadMultipliedAbilityLeavesNothingOnItsMultiplier) {
  Ability layer(false, kMax, 0);
  layer.SetSource(0, 2);
  // Taken before any link, so the checks hold whatever listeners an ability starts with.
  const size_t own = layer.onChanged.Count();
  Ability kept(false, kMax, 0);
  kept.SetSource(0, 5);
  kept.AddMultiplier(&layer);
  {
    Ability main(false, kMax, 0);
    main.SetSource(0, 10);
    main.AddMultiplier(&layer);
    EXPECT_EQ(layer.onChanged.Count(), own + 2);
    EXPECT_EQ(main.Value(), 20);
  }
  EXPECT_EQ(layer.onChanged.Count(), own + 1);
  EXPECT_EQ(kept.Value(), 10);
  layer.SetSource(0, 3);
  EXPECT_TRUE(kept.dirty());
  // The surviving link still relays: 5 × 3, after 5 × 2 before the change.
  EXPECT_EQ(kept.Value(), 15);
}

}  // namespace
}  // namespace game

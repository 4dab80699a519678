/*
 * Checks how an AbilitySet passes stat values to its abilities by code and keeps the share of each
 * source apart. The helper Add registers an ability and counts its change events, so a test can
 * tell a real change from a call that did nothing. AddStat adds to the share of a source, SetStat
 * replaces it, and a share that ends at zero is removed. The last test covers the copy of a
 * PlayerAbilitySet, whose multipliers have to be linked again.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/stats/AbilitySet.h"

namespace game {
namespace {

struct AbilitySetTest : testing::Test {
  eng::TestWorld world;
  AbilitySet set;
  int events = 0;

  Ability* Add(int32_t code, bool percent) {
    // The set owns the ability, so the pointer returned below is borrowed and valid only while the
    // set keeps it. The large number is the greatest finite double.
    set.AddAbility(code, std::make_unique<Ability>(percent, 1.7976931348623157e308, 0));
    Ability* a = set.GetAbility(code);
    a->onChanged.Add([this] { ++events; });
    return a;
  }
};

TEST_F(AbilitySetTest, AddStatAccumulatesAndDropsASourceThatReturnsToZero) {
  Ability* speed = Add(13, true);
  set.AddStat(StatValue(13, 5), 2);
  EXPECT_EQ(speed->GetSource(2), 5);
  set.AddStat(StatValue(13, 5), 2);
  EXPECT_EQ(speed->GetSource(2), 10);
  set.AddStat(StatValue(13, -10), 2);
  EXPECT_TRUE(speed->contributions().empty());
  set.AddStat(StatValue(13, 0), 2);  // zero changes nothing
  // The share went to 5, to 10 and back to 0, one event each.
  EXPECT_EQ(events, 3);
}

TEST_F(AbilitySetTest, SetStatReplacesAndZeroRemovesOnce) {
  Ability* crit = Add(50, true);
  set.SetStat(StatValue(50, 30), 12);
  set.SetStat(StatValue(50, 20), 12);
  EXPECT_EQ(crit->GetSource(12), 20);
  set.SetStat(StatValue(50, 0), 12);
  EXPECT_TRUE(crit->contributions().empty());
  set.SetStat(StatValue(50, 0), 12);  // nothing left: silent
  // Setting 30, setting 20 and the removal make the three events.
  EXPECT_EQ(events, 3);
}

TEST_F(AbilitySetTest, MissingCodesAreLoggedAndTheRestOfAListStillApplies) {
  Ability* attack = Add(1, false);
  const std::vector<StatValue> values{StatValue(1, 10), StatValue(50, 5), StatValue(1, 2.5)};
  set.AddStats(values, 2);
  // The unknown code sits between two valid ones: 10 and 2.5 are both applied to ability 1.
  EXPECT_EQ(attack->Value(), 12.5);
  EXPECT_EQ(world.log().Count("등록 되지 않은 어빌리티 : 50"), 1);
  set.SetStat(StatValue(51, 1), 0);
  EXPECT_EQ(world.log().Count("등록 되지 않은 어빌리티 : 51"), 1);

  set.AddStats(nullptr, 2);
  set.AddStats(std::vector<StatValue>{}, 2);
  // A null or empty list is accepted without an event; the two events come from the two values
  // applied above.
  EXPECT_EQ(events, 2);
}

TEST_F(AbilitySetTest, DuplicateAbilityKeepsTheFirst) {
  Ability* first = Add(3, true);
  set.AddAbility(3, std::make_unique<Ability>(false, 10, 0));
  // Comparing pointers shows that a pointer handed out earlier stays good after the refused second
  // registration.
  EXPECT_EQ(set.GetAbility(3), first);
  EXPECT_EQ(world.log().Count("이미 등록된 ability 입니다 3"), 1);
  EXPECT_EQ(set.abilities().size(), 1u);
}

TEST_F(AbilitySetTest, RemoveSourceTouchesOnlyAbilitiesThatHadIt) {
  Ability* a = Add(1, false);
  Ability* b = Add(14, false);
  a->SetSource(9, 4);
  b->SetSource(2, 7);
  // The two SetSource calls raised events of their own, so the count starts again before the
  // removal.
  events = 0;
  set.RemoveSource(9);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(a->Value(), 0);
  EXPECT_EQ(b->Value(), 7);
  set.RemoveSource(5);  // nobody has it
  EXPECT_EQ(events, 1);
}

TEST_F(AbilitySetTest, CloneOfThePlayerSetIsAPlainIndependentCopy) {
  PlayerAbilitySet player;
  player.AddStat(StatValue(85, 50), 2);
  // Code 85 multiplies ability 3, which is 1 without sources: 1 * (1 + 50 / 100) = 1.5.
  ASSERT_DOUBLE_EQ(player.GetAbility(3)->Value(), 1.5);

  std::unique_ptr<AbilitySet> copy = player.Clone();
  EXPECT_EQ(copy->abilities().size(), player.abilities().size());
  for (size_t i = 0; i < copy->abilities().size(); ++i)
    EXPECT_EQ(copy->abilities()[i].first, player.abilities()[i].first);
  // Sources are copied, links are not: ability 3 reads its own sum only.
  EXPECT_EQ(copy->GetAbility(85)->GetSource(2), 50);
  EXPECT_EQ(copy->GetAbility(3)->multiplierCount(), 0);
  EXPECT_DOUBLE_EQ(copy->GetAbility(3)->Value(), 1.0);
  // A plain set: a code the copy lacks gives nothing, and nothing is made.
  EXPECT_EQ(copy->GetAbility(19), nullptr);
  copy->AddStat(StatValue(19, 5), 2);
  EXPECT_EQ(copy->GetAbility(19), nullptr);

  // Listeners stay behind and changes to the copy leave the original alone.
  int original_events = 0;
  player.GetAbility(85)->onChanged.Add([&] { ++original_events; });
  copy->AddStat(StatValue(85, 50), 2);
  EXPECT_EQ(original_events, 0);
  EXPECT_EQ(player.GetAbility(85)->GetSource(2), 50);

  // Linking the copy again restores the multipliers.
  PlayerAbilitySet::LinkMultipliers(*copy);
  // The copy now holds 50 + 50 = 100 for code 85, so ability 3 becomes 1 * (1 + 100 / 100) = 2.
  EXPECT_DOUBLE_EQ(copy->GetAbility(3)->Value(), 2.0);
}

}  // namespace
}  // namespace game

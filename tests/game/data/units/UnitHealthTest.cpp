/*
 * Checks a gauge that damage counts down from a maximum, and the unit health that adds lives to
 * it. A journal writes each event as text, because the order of events and the raw values they
 * carry are part of the behaviour. Unit health takes its maximum from stat 14 and its lives from
 * stat 18; when depleted it refills while further lives remain and dies on the last one. The mana
 * pool is checked briefly through the same damage calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "game/data/core/GameConfig.h"
#include "game/data/equipment/ManaPool.h"
#include "game/data/equipment/UnitAbilitySet.h"
#include "game/data/units/UnitHealth.h"

using testing::ElementsAre;

namespace game {
namespace {

// Writes every event of a gauge into a journal, in the order raised.
struct GaugeJournal : eng::Lifetime {
  std::vector<std::string> events;
  void Attach(Gauge& gauge) {
    gauge.onValueChanged.AddListener(eng::Callback<double>::Bind<&GaugeJournal::OnValue>(this));
    gauge.onDamaged.AddListener(eng::Callback<double>::Bind<&GaugeJournal::OnDamaged>(this));
    gauge.onDepleted.Add(eng::Bind<&GaugeJournal::OnDepleted>(this));
    gauge.onOneShot.AddListener(eng::Callback<double>::Bind<&GaugeJournal::OnOneShot>(this));
  }
  // Overload resolution picks this one for a UnitHealth, so a health journal holds no "value",
  // "damaged" or "depleted" entries.
  void Attach(UnitHealth& health) {
    health.onRevived.Add(eng::Bind<&GaugeJournal::OnRevived>(this));
    health.onDied.Add(eng::Bind<&GaugeJournal::OnDied>(this));
    health.onOneShotKill.AddListener(eng::Callback<double>::Bind<&GaugeJournal::OnOneShotKill>(this));
  }
  void OnValue(double v) { events.push_back("value " + eng::ToText(v)); }
  void OnDamaged(double v) { events.push_back("damaged " + eng::ToText(v)); }
  void OnDepleted() { events.push_back("depleted"); }
  void OnOneShot(double v) { events.push_back("oneShot " + eng::ToText(v)); }
  void OnRevived() { events.push_back("revived"); }
  void OnDied() { events.push_back("died"); }
  void OnOneShotKill(double v) { events.push_back("oneShotKill " + eng::ToText(v)); }
};

struct GaugeTest : testing::Test {
  eng::TestWorld world;
  GaugeJournal journal;
};

TEST_F(GaugeTest, ANewGaugeIsFullAndUntouched) {
  Gauge gauge(100);
  EXPECT_EQ(gauge.value(), 100);
  EXPECT_EQ(gauge.max(), 100);
  EXPECT_TRUE(gauge.untouched());
  EXPECT_FLOAT_EQ(gauge.GetProgress(), 1);
}

// A percentage is taken of the maximum: 10% of 200 removes 20 and leaves 180. Amounts that are
// zero, negative or NaN are ignored.
TEST_F(GaugeTest, DamageTakesTheAmountOrAPercentOfTheMaximum) {
  const struct {
    const char* name;
    double max, amount;
    bool percent;
    double value;
    bool untouched;
  } kCases[] = {
      {"plain", 100, 30, false, 70, false},
      {"percent", 200, 10, true, 180, false},
      {"zero", 100, 0, false, 100, true},
      {"negative", 100, -5, false, 100, true},
      {"not a number", 100, std::nan(""), false, 100, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Gauge gauge(c.max);
    GaugeJournal events;
    events.Attach(gauge);
    gauge.Damage(c.amount, c.percent);
    EXPECT_EQ(gauge.value(), c.value);
    EXPECT_EQ(gauge.untouched(), c.untouched);
    // An ignored amount must also stay silent, as a listener could otherwise show a hit that never
    // happened.
    if (c.untouched) {
      EXPECT_TRUE(events.events.empty());
    }
  }

  Gauge gauge(100);
  journal.Attach(gauge);
  gauge.Damage(30, false);
  EXPECT_THAT(journal.events, ElementsAre("value 70", "damaged 30"));
}

// The value event carries the raw result, 100 - 150 = -50, while value() reads 0 afterwards. The
// one-shot share is the damage divided by the maximum, 150 / 100 = 1.5, and is raised only if the
// gauge was untouched before the blow.
TEST_F(GaugeTest, ADepletingBlowFromFullIsAOneShot) {
  Gauge gauge(100);
  journal.Attach(gauge);
  gauge.Damage(150, false);
  EXPECT_EQ(gauge.value(), 0);
  EXPECT_THAT(journal.events, ElementsAre("value -50", "damaged 150", "depleted", "oneShot 1.5"));

  // After a partial blow a depleting one is no one-shot; at 0 every blow depletes again.
  Gauge other(100);
  GaugeJournal events;
  events.Attach(other);
  other.Damage(40, false);
  other.Damage(80, false);
  other.Damage(5, false);
  EXPECT_THAT(events.events, ElementsAre("value 60", "damaged 40", "value -20", "damaged 80", "depleted",
                                         "value -5", "damaged 5", "depleted"));
}

// The share for a blow of 5 is 5 / 4 = 1.25 at a maximum of 4. A maximum of 0 gives infinity, and
// a negative one gives 0.
TEST_F(GaugeTest, TheOneShotShareOfAGaugeWithoutMaximumIsInfinite) {
  struct Shares : eng::Lifetime {
    std::vector<double> seen;
    void On(double share) { seen.push_back(share); }
  };
  const struct {
    double max;
    double share;
  } kCases[] = {{0, std::numeric_limits<double>::infinity()}, {4, 1.25}, {-10, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.max);
    Gauge gauge(c.max);
    Shares shares;
    gauge.onOneShot.AddListener(eng::Callback<double>::Bind<&Shares::On>(&shares));
    gauge.Damage(5, false);
    EXPECT_THAT(shares.seen, ElementsAre(c.share));
  }
  Gauge gauge(0);
  journal.Attach(gauge);
  gauge.Damage(5, false);
  // Stops the test here if events are missing, because the next check takes a range of three from
  // the start.
  ASSERT_EQ(journal.events.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(journal.events.begin(), journal.events.begin() + 3),
              ElementsAre("value -5", "damaged 5", "depleted"));
}

// A listener may refill the gauge in the middle of a blow. The blow still counts as a one-shot,
// and the flag set by the refill is not overwritten when the blow ends.
TEST_F(GaugeTest, ARefillWhileDepletedLeavesTheGaugeFullAndUntouched) {
  Gauge gauge(100);
  struct Refill : eng::Lifetime {
    Gauge* gauge;
    void Run() { gauge->ResetGauge(); }
  } refill;
  refill.gauge = &gauge;
  gauge.onDepleted.Add(eng::Bind<&Refill::Run>(&refill));
  // Attached after the refill listener, which therefore runs first. That is why "value 100" stands
  // before "depleted" in the journal.
  journal.Attach(gauge);
  gauge.Damage(100, false);
  EXPECT_EQ(gauge.value(), 100);
  EXPECT_TRUE(gauge.untouched());
  EXPECT_THAT(journal.events, ElementsAre("value 0", "damaged 100", "value 100", "depleted", "oneShot 1"));
  // So the next blow from full is a one-shot again.
  journal.events.clear();
  gauge.Damage(100, false);
  EXPECT_THAT(journal.events, ElementsAre("value 0", "damaged 100", "value 100", "depleted", "oneShot 1"));
}

// Listeners hear the value as written, -5 or 250, and the gauge is then held to 0..200. A listener
// that needs the clamped value has to allow for this.
TEST_F(GaugeTest, ValuesAreClampedAfterTheListenersHeard) {
  Gauge gauge(200);
  journal.Attach(gauge);
  gauge.SetValue(-5);
  EXPECT_EQ(gauge.value(), 0);
  gauge.SetValue(250);
  EXPECT_EQ(gauge.value(), 200);
  EXPECT_THAT(journal.events, ElementsAre("value -5", "value 250"));

  Gauge full(100);
  full.SetMax(50);  // no clamp until the next write
  EXPECT_EQ(full.value(), 100);
  // The progress can exceed 1: 100 of a maximum of 50 reads as 2. A maximum of 0 gives 0 instead
  // of dividing by it.
  EXPECT_FLOAT_EQ(full.GetProgress(), 2);
  EXPECT_FLOAT_EQ(Gauge(0).GetProgress(), 0);
  full.Damage(10, false);
  // The reset fills up to the new maximum of 50, not the 100 the gauge was built with.
  full.ResetGauge();
  EXPECT_EQ(full.value(), 50);
  EXPECT_TRUE(full.untouched());
}

// --- Unit health ---

struct UnitHealthTest : GaugeTest {
  UnitAbilitySet unit;
  // Stats of the same code add up, so giving 100 and later 20 makes 120.
  void Give(int32_t code, double value) { unit.AddStat(StatValue(code, value), 0); }
};

TEST_F(UnitHealthTest, LayersRefillTheGaugeUntilTheLastOneDies) {
  Give(14, 100);
  Give(18, 3);
  UnitHealth health(unit);
  EXPECT_EQ(health.lives(), 3);
  EXPECT_EQ(health.value(), 100);
  journal.Attach(health);
  // With three lives, the first two hits refill the gauge, the third kills, and the fourth finds
  // the unit dead and raises nothing.
  for (int hit = 0; hit < 4; ++hit) health.Damage(100, false);
  EXPECT_THAT(journal.events,
              ElementsAre("revived", "oneShotKill 1", "revived", "oneShotKill 1", "died", "oneShotKill 1"));
  EXPECT_TRUE(health.isDead());
  // A life is taken off with each refill, 3 to 2 to 1, but not at death, so a dead unit still
  // reads 1.
  EXPECT_EQ(health.lives(), 1);
  EXPECT_EQ(health.value(), 0);

  // Reviving sets both the maximum and the value to the given amount. It adds no lives, so the
  // next depletion kills again.
  health.Revive(500);
  EXPECT_FALSE(health.isDead());
  EXPECT_EQ(health.value(), 500);
  EXPECT_EQ(health.max(), 500);
  EXPECT_EQ(health.lives(), 1);
  EXPECT_TRUE(health.untouched());
}

// The layer count drops its fraction, so 1.9 counts as 1. Zero lives and one life behave alike:
// neither leaves a refill.
TEST_F(UnitHealthTest, WithoutLayersTheFirstDepletionKills) {
  const struct {
    double layers;
    int32_t lives;
  } kCases[] = {{0, 0}, {1, 1}, {1.9, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.layers);
    UnitAbilitySet set;
    set.AddStat(StatValue(14, 10), 0);
    set.AddStat(StatValue(18, c.layers), 0);
    UnitHealth health(set);
    EXPECT_EQ(health.lives(), c.lives);
    // A partial hit first, 10 to 7, so the death that follows does not depend on a one-shot.
    health.Damage(3, false);
    health.Damage(30, false);
    EXPECT_TRUE(health.isDead());
  }
}

// 100 - 20 leaves 80. Raising the stat by 20 moves only the maximum, to 120, and the value keeps
// its 80.
TEST_F(UnitHealthTest, TheMaximumFollowsTheHealthStatWithoutRescaling) {
  Give(14, 100);
  UnitHealth health(unit);
  health.Damage(20, false);
  Give(14, 20);
  EXPECT_EQ(health.max(), 120);
  EXPECT_EQ(health.value(), 80);
}

// While the switch is on, a hit is dropped whole: the value stays and the gauge still counts as
// untouched. The switch is read at each hit, so an existing unit follows it at once.
TEST_F(UnitHealthTest, TheTestSwitchProtectsEveryUnit) {
  Give(14, 100);
  UnitHealth health(unit);
  EXPECT_FALSE(health.IsProtected());
  GameConfig::Get().testInvincible = true;
  EXPECT_TRUE(health.IsProtected());
  health.Damage(50, false);
  EXPECT_EQ(health.value(), 100);
  EXPECT_TRUE(health.untouched());
  GameConfig::Get().testInvincible = false;
  health.Damage(50, false);
  EXPECT_EQ(health.value(), 50);
}

// A set without the health stat gives a maximum of 0, yet the unit dies only at its first hit. The
// share of 1 / 0 is then written as "Infinity".
TEST_F(UnitHealthTest, APlainSetWithoutHealthGivesAnEmptyGauge) {
  AbilitySet plain;
  UnitHealth health(plain);
  EXPECT_EQ(health.max(), 0);
  EXPECT_EQ(health.lives(), 0);
  journal.Attach(health);
  health.Damage(1, false);
  EXPECT_THAT(journal.events, ElementsAre("died", "oneShotKill Infinity"));
}

// Stat 19 sets the pool's maximum: 30 - 10 = 20.
TEST_F(UnitHealthTest, TheManaPoolKeepsWorkingOnTheCompletedGauge) {
  Give(19, 30);
  ManaPool mana(unit);
  mana.Damage(10, false);
  EXPECT_EQ(mana.value(), 20);
  EXPECT_FALSE(mana.untouched());
}

}  // namespace
}  // namespace game

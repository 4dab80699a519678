/*
 * Checks an energy counter that keeps its units in the wallet under one item code and holds just
 * the time of its last charge. Ten minutes add one unit up to five; at the cap the clock is parked
 * in the far future, and dropping below the cap starts it again at the current time. Tests set the
 * time and then either run the world, whose time manager ticks each second, or call OnSecond
 * themselves. The clock is saved as text, alone or behind a number.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ModeEnergy.h"

using eng::DateTime;

namespace game {
namespace {

constexpr int32_t kCode = ItemCodes::EnergyInfiniteMine;

struct ModeEnergyTest : testing::Test {
  eng::TestWorld world;
  ModeEnergy energy{kCode};
  InventoryManager& wallet = InventoryManager::Instance();

  double Amount() { return energy.GetAmount(); }
  // Goes straight to the wallet, so it can pass the cap of five.
  void Give(double n) { wallet.Insert(ItemAmount(kCode, n, false)); }
  // The clock at a time of 1 May 2024.
  static DateTime At(int hour, int minute, int second = 0) {
    return DateTime(2024, 5, 1, hour, minute, second);
  }
};

TEST_F(ModeEnergyTest, TheClockChargesOneUnitPerTenMinutesAndStopsWhenFull) {
  // One second early, so that the tick lands exactly on 07:25.
  TimeUtil::SetTime(At(7, 24, 59));
  Give(2);
  energy.LoadEnergy("2024-05-01-07-00-00");
  world.RunFor(1);  // the time manager's tick: 07:25
  EXPECT_EQ(TimeUtil::Now(), At(7, 25));
  // 25 minutes hold two full intervals, so 2 becomes 4. The clock moves on by those 20 minutes and
  // not to the present, which keeps the odd five.
  EXPECT_EQ(Amount(), 4);
  EXPECT_EQ(energy.lastChargeTime, At(7, 20));  // the five minutes beyond count toward the next
  // At 07:30 ten minutes have passed since 07:20. The fifth unit fills the energy and parks the
  // clock.
  TimeUtil::SetTime(At(7, 29, 59));
  world.RunFor(1);
  EXPECT_EQ(Amount(), 5);
  EXPECT_EQ(energy.lastChargeTime, TimeUtil::farFuture());
  EXPECT_EQ(energy.SaveEnergy(), "2099-12-31-00-00-00");
}

// Partial intervals give nothing: 9:59 adds none, 10:00 adds one, and 49 minutes add four.
TEST_F(ModeEnergyTest, ChargingByElapsedTime) {
  const struct {
    double held;
    int minutes, seconds;
    double want;
    bool full;
  } kCases[] = {
      {2, 25, 0, 4, false}, {3, 60, 0, 5, true}, {3, 9, 59, 3, false},
      {3, 10, 0, 4, false}, {4, 10, 0, 5, true}, {0, 49, 0, 4, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.held << " after " << c.minutes << ":" << c.seconds);
    // A world per row gives each its own empty wallet. The singleton is fetched anew because the
    // fixture's reference was taken in another world.
    eng::TestWorld w;
    ModeEnergy e(kCode);
    InventoryManager::Instance().Insert(ItemAmount(kCode, c.held, false));
    e.LoadEnergy("2024-05-01-07-00-00");
    TimeUtil::SetTime(At(7, c.minutes, c.seconds));
    e.OnSecond();
    EXPECT_EQ(e.GetAmount(), c.want);
    EXPECT_EQ(e.lastChargeTime == TimeUtil::farFuture(), c.full);
  }
}

TEST_F(ModeEnergyTest, SpendingStartsTheStoppedClock) {
  TimeUtil::SetTime(At(9, 0));
  Give(7);  // granted above the cap
  // Filling does not cut a higher balance: two units can be spent before the 7 reach 5.
  energy.FillToMax();
  EXPECT_EQ(energy.lastChargeTime, TimeUtil::farFuture());
  EXPECT_TRUE(energy.UseOne());
  EXPECT_TRUE(energy.UseOne());
  EXPECT_EQ(Amount(), 5);
  EXPECT_EQ(energy.lastChargeTime, TimeUtil::farFuture());
  // The step from 5 to 4 is the first below the cap, so the clock starts now, at 09:00.
  EXPECT_TRUE(energy.UseOne());
  EXPECT_EQ(Amount(), 4);
  EXPECT_EQ(energy.lastChargeTime, At(9, 0));
  // Spending while it runs keeps the interval.
  TimeUtil::SetTime(At(9, 4));
  // Leaves 3, and the clock stays at 09:00, so the next unit is due at 09:10 and not at 09:14.
  EXPECT_TRUE(energy.UseOne());
  EXPECT_EQ(energy.lastChargeTime, At(9, 0));
  TimeUtil::SetTime(At(9, 10));
  energy.OnSecond();
  EXPECT_EQ(Amount(), 4);
}

// The refusal comes from the wallet, so it is announced there, once, as NOT_ENOUGH.
TEST_F(ModeEnergyTest, NoEnergyNoEntry) {
  TimeUtil::SetTime(At(9, 0));
  std::vector<ItemChangeResult> results;
  GameEvents::Get().onItemChanged.AddListener(
      kCode, [&](ItemChange c) { results.push_back(c.result); }, false);
  EXPECT_FALSE(energy.UseOne());
  EXPECT_THAT(results, testing::ElementsAre(ItemChangeResult::NOT_ENOUGH));
}

// The fill waits for a frame; code that reads the amount right after loading still gets 0.
TEST_F(ModeEnergyTest, ANewPlayerIsFullOneFrameAfterLoading) {
  energy.LoadEnergy("");
  EXPECT_EQ(Amount(), 0);
  world.RunFrames(1);
  EXPECT_EQ(Amount(), 5);
  EXPECT_EQ(energy.lastChargeTime, TimeUtil::farFuture());
}

// The substitute time lies far enough back for at least four intervals, so one tick takes 1 to 5.
TEST_F(ModeEnergyTest, AnUnreadableClockRefillsAtTheFirstTick) {
  TimeUtil::SetTime(At(9, 0));
  Give(1);
  energy.LoadEnergy("garbage");
  EXPECT_EQ(energy.lastChargeTime, TimeUtil::UnreadableSaveTime());
  energy.OnSecond();
  EXPECT_EQ(Amount(), 5);
}

TEST_F(ModeEnergyTest, NothingIsChargedBeforeTheServerTimeIsKnown) {
  ASSERT_FALSE(TimeUtil::IsTimeSet());
  Give(5);
  // Full, with a parked clock, so the spending below has to start it.
  energy.LoadEnergy("2099-12-31-00-00-00");
  EXPECT_TRUE(energy.UseOne());  // spent near year 1
  world.RunFor(3);
  EXPECT_EQ(Amount(), 4);
  // The real time arrives: the interval starts there, not two thousand years back.
  TimeUtil::SetTime(At(12, 0));
  // Long enough for one tick, at 12:00:01. It restarts the interval there and charges nothing.
  world.RunFor(1.05);
  EXPECT_EQ(Amount(), 4);
  EXPECT_EQ(energy.lastChargeTime, At(12, 0, 1));
  // The next tick comes at 12:10:01, exactly ten minutes after the restart.
  TimeUtil::SetTime(At(12, 10, 0));
  world.RunFor(1);
  EXPECT_EQ(Amount(), 5);
}

TEST_F(ModeEnergyTest, TheModeManagersEntry) {
  TimeUtil::SetTime(At(9, 0));
  energy.lastChargeTime = At(7, 20);
  EXPECT_EQ(energy.EntryText(3), "3_2024-05-01-07-20-00");
  // The number is returned and the clock is set on the object. An unreadable clock does not
  // discard the number: "12_not-a-time" still gives 12.
  const struct {
    const char* entry;
    std::optional<int32_t> number;
    DateTime clock;
  } kCases[] = {
      {"3_2024-05-01-07-20-00", 3, At(7, 20)},
      {"12_not-a-time", 12, TimeUtil::UnreadableSaveTime()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(energy.LoadEntry(c.entry), c.number);
    EXPECT_EQ(energy.lastChargeTime, c.clock);
  }
  // Missing or unreadable: as a new player.
  for (const char* entry : {"", "3", "x_2024-05-01-07-20-00"}) {
    SCOPED_TRACE(entry);
    // A world of its own starts without energy, so the 5 after one frame must come from the
    // new-player fill.
    eng::TestWorld w;
    ModeEnergy e(kCode);
    EXPECT_EQ(e.LoadEntry(entry), std::nullopt);
    w.RunFrames(1);
    EXPECT_EQ(e.GetAmount(), 5);
  }
}

}  // namespace
}  // namespace game

/*
 * Checks two attendance calendars, a monthly one with 15 rewards that starts over and a new-player
 * one with 7 that ends, against the shared save registry, inventory and day-change event. A test
 * writes a "day_claimed" text under a calendar's key and loads it, then claims and fires day
 * changes, and reads the result from the diamonds held and the reward sounds played. The day is a
 * zero-based index into the rewards, and it moves on only when the current day has been claimed.
 * Both calendars must be set up before any of this, since that is what connects them to the
 * registry and the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"
#include "game/managers/SaveManager.h"
#include "game/shop/AttendanceMonth.h"

namespace game {
namespace {

// The counter listens to the monthly calendar alone, so change events of the new-player one are
// not counted.
struct AttendanceCalendarsTest : testing::Test {
  eng::TestWorld world;
  SaveFileRegistry& registry = SaveManager::Instance().registry;
  InventoryManager& inventory = InventoryManager::Instance();
  AttendanceMonth month;
  AttendanceNew fresh;
  int changes = 0;

  void SetUp() override {
    JSoundManager::Instance()->RegistAudio(SoundCodes::RewardItem,
                                           eng::AudioClip::Register(world.world(), "Test/reward", 1));
    month.Setup();
    fresh.Setup();
    // Added after both set-ups, so the counter covers only what the tests themselves cause.
    month.onChanged.Add([this] { ++changes; });
  }
  double Diamonds() { return inventory.GetEntry(ItemCodes::Dia)->GetAmount(); }
  int RewardSounds() {
    // Counts by the last part of the clip's path, so "Test/reward" is found as "reward".
    return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, "reward");
  }
  static void DayChange() { JTimeManager::Instance()->OnEventDayAfter.Invoke(); }
  void Load(AttendanceCalendar& calendar, const std::string& text) {
    registry.SetText(calendar.Key(), text);
    calendar.LoadData();
  }
};

TEST_F(AttendanceCalendarsTest, Rewards) {
  // The sizes are asserted first because the loops below index the calendars' rewards by the
  // expected lists.
  ASSERT_EQ(month.GetRewards().size(), 15u);
  ASSERT_EQ(fresh.GetRewards().size(), 7u);
  // The larger monthly sums fall on the 5th, 10th and 15th days, at indexes 4, 9 and 14.
  const std::vector<double> monthly = {10000, 10000, 10000, 10000, 50000, 10000, 10000, 10000,
                                       10000, 70000, 10000, 10000, 10000, 10000, 100000};
  const std::vector<double> newPlayer = {20000, 50000, 20000, 20000, 20000, 20000, 100000};
  for (size_t i = 0; i < monthly.size(); ++i)
    EXPECT_EQ(month.rewards[i], ItemAmount(ItemCodes::Dia, monthly[i], false));
  for (size_t i = 0; i < newPlayer.size(); ++i)
    EXPECT_EQ(fresh.rewards[i], ItemAmount(ItemCodes::Dia, newPlayer[i], false));
  EXPECT_EQ(month.Key(), 20);
  EXPECT_EQ(fresh.Key(), 25);
  // Each calendar registers as the owner of its own key, so two entries are expected.
  EXPECT_EQ(registry.OwnerCount(), 2u);
}

TEST_F(AttendanceCalendarsTest, TheFifthDayPaysFiftyThousandOnceADayWithOneSound) {
  // Index 4 is the fifth day, not yet claimed. The second claim on the same day must neither pay
  // nor play a sound. After the day change, index 5 pays 10000, which makes 60000 in all.
  Load(month, "4_0");
  month.Claim();
  month.Claim();
  EXPECT_EQ(Diamonds(), 50000);
  EXPECT_EQ(RewardSounds(), 1);
  EXPECT_TRUE(month.claimedToday);
  DayChange();
  EXPECT_EQ(month.day, 5);
  EXPECT_FALSE(month.claimedToday);
  month.Claim();
  EXPECT_EQ(Diamonds(), 60000);
  EXPECT_EQ(RewardSounds(), 2);
}

TEST_F(AttendanceCalendarsTest, TheMonthlyCalendarWrapsOnlyAfterAClaim) {
  Load(month, "14_0");
  // Two day changes without a claim leave the calendar waiting at index 14, so the last reward
  // cannot be missed. Only after the claim does the next day change wrap it to 0.
  DayChange();
  DayChange();
  EXPECT_EQ(month.day, 14);
  month.Claim();
  EXPECT_EQ(Diamonds(), 100000);
  DayChange();
  EXPECT_EQ(month.day, 0);
  EXPECT_FALSE(month.claimedToday);
}

TEST_F(AttendanceCalendarsTest, TheNewPlayerCalendarEndsAtSeven) {
  Load(fresh, "6_0");
  fresh.Claim();
  EXPECT_EQ(Diamonds(), 100000);
  DayChange();
  // 7 is one past the last index and marks the finished calendar. A claim there pays nothing and
  // does not set the claimed flag, so it is saved as "7_0".
  EXPECT_EQ(fresh.day, 7);
  fresh.Claim();
  EXPECT_EQ(Diamonds(), 100000);
  EXPECT_FALSE(fresh.claimedToday);
  fresh.SaveData();
  EXPECT_EQ(registry.GetText(25), "7_0");
  // A finished calendar saved as taken never moves past the end.
  Load(fresh, "7_1");
  DayChange();
  EXPECT_EQ(fresh.day, 7);
  fresh.Claim();
  EXPECT_EQ(Diamonds(), 100000);
}

TEST_F(AttendanceCalendarsTest, SavedTextsReadTotally) {
  const struct {
    const char* text;
    bool monthly;
    int32_t day;
    bool claimed;
  } cases[] = {
      {"3_1", true, 3, true},   {"3_0", true, 3, false},  {"14_1", true, 14, true}, {"15_0", true, 0, false},
      {"20_0", true, 0, false}, {"-1_0", true, 0, false}, {"3", true, 0, false},    {"", true, 0, false},
      {"x_1", true, 0, false},  {"7_0", false, 7, false}, {"8_0", false, 0, false}, {"-1_1", false, 0, false},
      {"2_1", false, 2, true},  {"abc", false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.monthly ? " monthly" : " new-player"));
    AttendanceCalendar& calendar = c.monthly ? static_cast<AttendanceCalendar&>(month) : fresh;
    // Both fields start from values that differ from the expected ones, so a load that leaves
    // either of them untouched is caught.
    calendar.day = 5;
    calendar.claimedToday = !c.claimed;
    const int before = changes;
    // A text that cannot be used gives day 0 and unclaimed as a pair: "-1_1" also loses its
    // claimed flag. The monthly range ends at 14, while the new-player one accepts 7 as finished
    // and rejects 8.
    Load(calendar, c.text);
    EXPECT_EQ(calendar.day, c.day);
    EXPECT_EQ(calendar.claimedToday, c.claimed);
    if (c.monthly) {
      // The monthly calendar must announce exactly one change per load, even when the text was
      // rejected.
      EXPECT_EQ(changes, before + 1);
    }
  }
  // A reset calendar is claimable from its first day.
  Load(month, "-1_0");
  month.Claim();
  // No case in the loop claims anything, so the whole balance comes from this one claim of the
  // first day.
  EXPECT_EQ(Diamonds(), 10000);
}

}  // namespace
}  // namespace game

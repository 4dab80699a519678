/*
 * Tests the game clock, which is a base time plus counted seconds, and the texts and dates derived
 * from it. Until a time is set, reads fall back to the device clock; a server text, a direct call
 * or the first read in offline mode sets it and raises onTimeSet. Server texts can fail in two
 * ways: an unreadable one blocks the game behind a panel, while a readable one outside the
 * plausible window is refused with a warning. The clock belongs to the current world, so the
 * fixture and the cases that make another world each start unset.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"

using eng::DateTime;
using eng::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

class TimeUtilTest : public ::testing::Test {
 protected:
  // The world member already exists when this body runs, so the listener lands on that world's
  // event. Times set in a world made later are not counted here.
  TimeUtilTest() {
    TimeUtil::onTimeSet().Add([this] { ++timeSets; });
  }
  // The block panel's text while it is shown.
  std::string Blocked() {
    // An empty result means either that there is no core UI or that its panel is hidden.
    JCore_UI* core = JCore_UI::Instance();
    if (!core || !core->JCore_UI_Block->gameObject().activeSelf()) return "";
    return core->JCore_UI_Block->textInfo->text();
  }
  eng::TestWorld world;
  int timeSets = 0;
};

TEST_F(TimeUtilTest, SaveTextRoundTripsAndUnreadableTextIsLongPast) {
  const DateTime t(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(TimeUtil::ToSaveText(t), "2024-03-05-07-08-09");
  EXPECT_EQ(TimeUtil::ParseSaveText(TimeUtil::ToSaveText(t)), t);
  EXPECT_EQ(TimeUtil::ParseSaveText(TimeUtil::ToSaveText(DateTime::MinValue())), DateTime::MinValue());
  for (std::string_view text : {"", "2024-13-05-07-08-09", "2024-03-05 07:08:09", "2024-03-05-07-08", "junk",
                                " 2024-03-05-07-08-09", "2023-02-29-00-00-00"}) {
    SCOPED_TRACE(text);
    // The fallback is one hour after MinValue, so it differs from a MinValue that was really
    // saved. TryParseSaveText reports the failure instead of giving a date.
    EXPECT_EQ(TimeUtil::ParseSaveText(text), DateTime(1, 1, 1, 1, 0, 0));
    EXPECT_EQ(TimeUtil::TryParseSaveText(text), std::nullopt);
  }
}

TEST_F(TimeUtilTest, ServerTextSetsTheClockAndRestartsTheCount) {
  EXPECT_FALSE(TimeUtil::IsTimeSet());
  world->DeviceClock().Set(DateTime(2024, 6, 1, 12, 0, 0));
  TimeUtil::AddElapsedSeconds(12.5);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 6, 1, 12, 0, 0));  // unset: the device clock, never year 1
  EXPECT_FALSE(TimeUtil::IsTimeSet());                         // and the server's time is still awaited
  EXPECT_EQ(timeSets, 0);
  TimeUtil::SetTimeFromText("2024-03-05 07:08:09");
  EXPECT_TRUE(TimeUtil::IsTimeSet());
  EXPECT_EQ(TimeUtil::baseTime(), DateTime(2024, 3, 5, 7, 8, 9));
  // Setting the base must clear the count, or seconds counted earlier would be added to the new
  // time.
  EXPECT_EQ(TimeUtil::elapsedSeconds(), 0);
  EXPECT_EQ(timeSets, 1);
  TimeUtil::AddElapsedSeconds(61);
  // 07:08:09 plus 61 seconds carries into the minutes.
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 7, 9, 10));
}

TEST_F(TimeUtilTest, UnreadableServerTextBlocksTheGameAndLeavesTheClock) {
  // The blocking panel is built from these templates, so they are registered before a text can
  // fail.
  content::RegisterCoreTemplates(world.world());
  TimeUtil::SetTimeFromText("2024-03-05 07:08:09");
  EXPECT_EQ(Blocked(), "");
  TimeUtil::SetTime(DateTime(2024, 1, 1));
  TimeUtil::AddElapsedSeconds(5);
  for (std::string_view text : {"2024/03/05 07:08:09", "2024-03-05  07:08:09", "2024-03-05T07:08:09", "",
                                "2024-03-05 24:00:00", "2024-03-05 07:08:09 "}) {
    SCOPED_TRACE(text);
    // Hidden again before each text, so the panel seen below was raised by this text and not by
    // the one before.
    JCore_UI::Instance()->JCore_UI_Block->gameObject().SetActive(false);
    TimeUtil::SetTimeFromText(text);
    EXPECT_EQ(Blocked(), "시간정보를 확인할 수 없습니다\n게임을 다시 실행해주세요");
  }
  EXPECT_EQ(world.log().Count(std::string(TimeUtil::kUnreadableServerTime)), 6);  // one warning each
  EXPECT_EQ(world->Clock().timeScale(), 0.0f);  // the panel stops the game's time
  // None of the six failures moved the base or the count: it is still the time set above plus 5
  // seconds.
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 1, 1, 0, 0, 5));
  // One from the readable text and one from SetTime; the failures raise nothing.
  EXPECT_EQ(timeSets, 2);
}

// Only a time inside 2020-01-01 .. 2100-12-31 sets the clock; any other is refused with one warning
// and the clock stays as it was (unset: the device clock).
TEST_F(TimeUtilTest, AServerTimeOutsideThePlausibleWindowIsRefused) {
  const struct {
    std::string_view text;
    bool taken;
  } kCases[] = {
      {"2020-01-01 00:00:00", true},  {"2024-03-05 07:08:09", true},  {"2100-12-31 23:59:59", true},
      {"2019-12-31 23:59:59", false}, {"2101-01-01 00:00:00", false}, {"9999-12-31 23:59:59", false},
      {"0001-01-01 00:00:00", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // A world of its own gives each case an unset clock, so a refused time must read as the device
    // time set below.
    eng::TestWorld case_world;
    content::RegisterCoreTemplates(case_world.world());
    case_world->DeviceClock().Set(DateTime(2024, 6, 1, 12, 0, 0));
    int sets = 0;
    TimeUtil::onTimeSet().Add([&] { ++sets; });
    EXPECT_EQ(TimeUtil::SetTimeFromText(c.text), c.taken);
    const DateTime want =
        c.taken ? *DateTime::ParseExact(c.text, TimeUtil::kServerFormat) : DateTime(2024, 6, 1, 12, 0, 0);
    EXPECT_EQ(TimeUtil::Now(), want);
    EXPECT_EQ(TimeUtil::IsTimeSet(), c.taken);
    EXPECT_EQ(sets, c.taken ? 1 : 0);
    // A refusal has its own warning, separate from the one for unreadable text.
    EXPECT_EQ(case_world.log().Count(std::string(TimeUtil::kImplausibleServerTime)), c.taken ? 0 : 1);
    EXPECT_EQ(Blocked(), "");  // a well-formed time never blocks the game
  }
  // Once set, a refused time leaves the running clock alone.
  TimeUtil::SetTime(DateTime(2024, 1, 1));
  TimeUtil::AddElapsedSeconds(5);
  // The text is well formed, so only the window can refuse it. The clock keeps its base and its 5
  // counted seconds.
  EXPECT_FALSE(TimeUtil::SetTimeFromText("9999-12-31 23:59:59"));
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 1, 1, 0, 0, 5));
}

// Both ends of the window belong to it. A saved 0001-01-01-01-00-00 parses without error but is
// refused, so a fallback date that was written back to a save isn't taken for a real time.
TEST_F(TimeUtilTest, OnlySavedTimesInsideTheWindowAreReliedOn) {
  const struct {
    std::string_view text;
    std::optional<DateTime> want;
  } kCases[] = {
      {"2024-03-05-07-08-09", DateTime(2024, 3, 5, 7, 8, 9)},
      {"2020-01-01-00-00-00", DateTime(2020, 1, 1)},
      {"2100-12-31-23-59-59", DateTime(2100, 12, 31, 23, 59, 59)},
      {"2019-12-31-23-59-59", std::nullopt},
      {"9999-12-31-23-59-59", std::nullopt},
      {"0001-01-01-00-00-00", std::nullopt},
      {"0001-01-01-01-00-00", std::nullopt},  // what an unreadable text reads as
      {"junk", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TimeUtil::TryParsePlausibleSaveText(c.text), c.want);
  }
}

TEST_F(TimeUtilTest, OfflineModeTakesTheDeviceClockOnFirstUse) {
  BuildSettings::Get().offlineMode = true;
  world->DeviceClock().Set(DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_FALSE(TimeUtil::IsTimeSet());
  // This read sets the clock as a side effect, which is why IsTimeSet is checked before it and the
  // event count after it.
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_EQ(timeSets, 1);
  world->DeviceClock().Advance(TimeSpan::FromHours(1));
  // The device moved on an hour but nobody added elapsed seconds, so the game time stands still.
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 6, 1, 12, 0, 0));  // from then on the game counts itself
  EXPECT_EQ(timeSets, 1);
}

// The two largest units are shown and the rest is cut, not rounded: 1 day 2:30 drops the 30
// minutes. Exactly one hour is still plain, and 59:59 is the first red value. With 999 ms left the
// text says 0 seconds, while zero or less gives an empty text.
TEST_F(TimeUtilTest, RemainingTextTurnsRedInTheLastHour) {
  const DateTime now(2024, 3, 5, 10, 0, 0);
  TimeUtil::SetTime(now);
  const struct {
    TimeSpan left;
    std::string want;
  } kCases[] = {
      {TimeSpan(1, 2, 30, 0), "1일 2시간 남음"},
      {TimeSpan(1, 0, 0, 0), "1일 0시간 남음"},
      {TimeSpan(2, 59, 0), "2시간 59분 남음"},
      {TimeSpan(1, 0, 0), "1시간 0분 남음"},
      {TimeSpan(0, 59, 59), "<color=#CC4C4C>59분 59초 남음</color>"},
      {TimeSpan(0, 5, 3), "<color=#CC4C4C>5분 3초 남음</color>"},
      {TimeSpan(0, 0, 42), "<color=#CC4C4C>42초 남음</color>"},
      {TimeSpan::FromMilliseconds(999), "<color=#CC4C4C>0초 남음</color>"},
      {TimeSpan::Zero(), ""},
      {TimeSpan(0, 0, -1), ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(TimeUtil::GetRemainingText(now + c.left), c.want);
  }
}

// Sunday must count as the seventh day: 10 March goes back six days to 4 March. Treating it as day
// zero would put it in the week that starts on the 11th.
TEST_F(TimeUtilTest, WeekStartsOnMondayMidnight) {
  const struct {
    DateTime at, want;
  } kCases[] = {
      {DateTime(2024, 3, 10, 15, 0, 0), DateTime(2024, 3, 4)},    // Sunday belongs to the week before
      {DateTime(2024, 3, 11, 0, 0, 0), DateTime(2024, 3, 11)},    // Monday midnight is its own start
      {DateTime(2024, 3, 6, 23, 59, 59), DateTime(2024, 3, 4)},   // Wednesday
      {DateTime(2024, 3, 9, 4, 0, 0), DateTime(2024, 3, 4)},      // Saturday
      {DateTime(2024, 1, 2), DateTime(2024, 1, 1)},               // across no boundary
      {DateTime(2023, 12, 31, 9, 0, 0), DateTime(2023, 12, 25)},  // across the year
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.at.ToString());
    EXPECT_EQ(TimeUtil::GetWeekStart(c.at), c.want);
  }
  TimeUtil::SetTime(DateTime(2024, 3, 10, 15, 0, 0));
  EXPECT_EQ(TimeUtil::GetWeekStartNow(), DateTime(2024, 3, 4));
}

TEST_F(TimeUtilTest, DaysAheadAreMidnightsOfTheGameClock) {
  TimeUtil::SetTime(DateTime(2024, 3, 5, 7, 30, 0));
  EXPECT_EQ(TimeUtil::GetDateAfterDays(0), DateTime(2024, 3, 5));
  EXPECT_EQ(TimeUtil::GetDateAfterDays(1), DateTime(2024, 3, 6));
  // 5 March plus 27 days crosses the end of the month.
  EXPECT_EQ(TimeUtil::GetDateAfterDays(27), DateTime(2024, 4, 1));
  EXPECT_EQ(TimeUtil::GetTimeFromMidnight(0), TimeSpan(7, 30, 0));
  // The result is now minus that midnight, so it is negative for a day ahead: 7:30 minus 24:00 is
  // -16:30.
  EXPECT_EQ(TimeUtil::GetTimeFromMidnight(1), -TimeSpan(16, 30, 0));
  EXPECT_EQ(TimeUtil::farFuture(), DateTime(2099, 12, 31));
}

TEST_F(TimeUtilTest, EveryWorldStartsWithAnUnsetClock) {
  TimeUtil::SetTime(DateTime(2024, 3, 5));
  // Made while the fixture's world is still alive; the static calls now reach this newer one,
  // which has neither the time nor the fixture's listener.
  eng::TestWorld other;
  EXPECT_FALSE(TimeUtil::IsTimeSet());
  EXPECT_EQ(TimeUtil::onTimeSet().Count(), 0u);
}

}  // namespace
}  // namespace game

/*
 * Drives the time manager through a clock the tests set by hand and checks its reset events, time
 * away, play time and save texts. The fixture's Start sets the clock, then fetches the manager and
 * hooks listeners that append to two shared lists, so a test can compare what was raised and in
 * what order. LoadData brings in a save, after which time moves either by running the world or by
 * setting the clock directly. The resume tests add a recording server and a hand-set device clock,
 * to see which source ends a pause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "tests/game/RecordingGameServer.h"

using eng::DateTime;
using eng::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

class JTimeManagerTest : public ::testing::Test {
 protected:
  // Sets the game clock, then makes the manager (its hourly timer aligns to that clock).
  JTimeManager& Start(DateTime clock) {
    TimeUtil::SetTime(clock);
    JTimeManager* m = JTimeManager::Instance();
    // These listeners add up: a second call on the same manager would record its events twice.
    // That is why the table tests below make a new world per row before calling this.
    m->OnEventMonthAfter.Add([this] { events.push_back("month"); });
    m->OnEventWeekAfter.Add([this] { events.push_back("week"); });
    m->OnEventDayAfter.Add([this] { events.push_back("day"); });
    m->OnTimeHour.Add([this] { events.push_back("hour"); });
    m->TimeAfterSave.AddListener([this](TimeSpan s) { away.push_back(s); });
    return *m;
  }
  // The texts go in unaltered, so a test can also hand over a malformed one. The readable form is
  // year-month-day-hour-minute-second, all joined by dashes.
  static JSaveFile Saved(std::string save_time, std::string reset_time, int64_t play_time = 0) {
    JSaveFile f;
    f.saveTime = std::move(save_time);
    f.resetTime = std::move(reset_time);
    f.playTime = play_time;
    return f;
  }

  eng::TestWorld world;
  std::vector<std::string> events;
  std::vector<TimeSpan> away;
};

// A reset is strictly later than now: at exactly 04:00:00 on the 5th the answer is already the
// 6th. The week's reset is the Monday one, so Monday at 03:00 still gets the same day and Monday
// at 05:00 gets the 18th.
TEST_F(JTimeManagerTest, NextResetIsTheComingFourOClock) {
  JTimeManager& m = Start(DateTime(2024, 3, 5));
  const struct {
    DateTime now, day, week;
  } kCases[] = {
      {DateTime(2024, 3, 5, 3, 59, 59), DateTime(2024, 3, 5, 4, 0, 0), DateTime(2024, 3, 11, 4, 0, 0)},
      {DateTime(2024, 3, 5, 4, 0, 0), DateTime(2024, 3, 6, 4, 0, 0), DateTime(2024, 3, 11, 4, 0, 0)},
      {DateTime(2024, 3, 31, 23, 0, 0), DateTime(2024, 4, 1, 4, 0, 0),
       DateTime(2024, 4, 1, 4, 0, 0)},  // Sunday
      {DateTime(2024, 3, 11, 3, 0, 0), DateTime(2024, 3, 11, 4, 0, 0),
       DateTime(2024, 3, 11, 4, 0, 0)},  // Monday
      {DateTime(2024, 3, 11, 5, 0, 0), DateTime(2024, 3, 12, 4, 0, 0), DateTime(2024, 3, 18, 4, 0, 0)},
  };
  // The manager stays the same over the rows and only the clock moves, so both answers must come
  // from the present time and not from a stored one.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.now.ToString());
    TimeUtil::SetTime(c.now);
    EXPECT_EQ(m.GetNextResetTime(), c.day);
    EXPECT_EQ(m.GetNextWeekResetTime(), c.week);
  }
}

TEST_F(JTimeManagerTest, TheDayEventComesAtFourOClockOfTheSameDay) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 3, 59, 59));
  // The reset is taken from the manager itself, 04:00 on the same day, so at 03:59:59 the load
  // finds nothing due.
  m.LoadData(Saved("2024-03-05-03-59-59", TimeUtil::ToSaveText(m.GetNextResetTime())));
  EXPECT_EQ(m.nextResetTime, DateTime(2024, 3, 5, 4, 0, 0));
  EXPECT_THAT(events, IsEmpty());
  // 0.9 seconds fall short of the reset and the next 0.2 carry the run past one full second, which
  // puts the clock on 04:00:00.
  world.RunFor(0.9);
  EXPECT_THAT(events, IsEmpty());
  world.RunFor(0.2);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 4, 0, 0));
  EXPECT_THAT(events, ElementsAre("day", "hour"));  // the reset check listens to the hour first
  EXPECT_EQ(m.nextResetTime, DateTime(2024, 3, 6, 4, 0, 0));
  world.RunFor(3600);  // the next hour brings no second day
  EXPECT_THAT(events, ElementsAre("day", "hour", "hour"));
}

TEST_F(JTimeManagerTest, ResetsAfterDaysAwayRaiseEachEventOnceMonthAndWeekFirst) {
  // The saved reset is the moment that was still to come, so its own date counts as a crossing. A
  // reset on March 1 raises the month event although now is in March too, and one on Monday March
  // 4 raises the week event within that same week. February 28 and March 2 share a week, so that
  // row has a month and a day but no week.
  const struct {
    std::string name;
    DateTime now;
    std::string reset;
    std::vector<std::string> want;
  } kCases[] = {
      {"three days back, earlier week",
       DateTime(2024, 3, 6, 10, 0, 0),
       "2024-03-03-04-00-00",
       {"week", "day"}},
      {"the first of the month",
       DateTime(2024, 3, 6, 10, 0, 0),
       "2024-03-01-04-00-00",
       {"month", "week", "day"}},
      {"another month, same week", DateTime(2024, 3, 2, 10, 0, 0), "2024-02-28-04-00-00", {"month", "day"}},
      {"a Monday", DateTime(2024, 3, 6, 10, 0, 0), "2024-03-04-04-00-00", {"week", "day"}},
      {"yesterday", DateTime(2024, 3, 6, 10, 0, 0), "2024-03-06-04-00-00", {"day"}},
      {"not due", DateTime(2024, 3, 6, 10, 0, 0), "2024-03-07-04-00-00", {}},
      {"unreadable", DateTime(2024, 3, 6, 10, 0, 0), "", {"month", "week", "day"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The new world gives the row its own manager, with one set of listeners and no reset left
    // over from the row before.
    eng::TestWorld case_world;
    events.clear();
    JTimeManager& m = Start(c.now);
    m.LoadData(Saved(TimeUtil::ToSaveText(c.now), c.reset));
    EXPECT_EQ(events, c.want);
    // With nothing due, the loaded reset must stay as saved. Otherwise it jumps straight to the
    // next coming 04:00, and the resets missed in between are not replayed one by one.
    EXPECT_EQ(m.nextResetTime, c.want.empty() ? TimeUtil::ParseSaveText(c.reset) : m.GetNextResetTime());
  }
}

TEST_F(JTimeManagerTest, HourlyTimerEndingAtFiftyFiveWaitsForTheHour) {
  Start(DateTime(2024, 3, 5, 10, 0, 0));               // a full hour to go
  TimeUtil::SetTime(DateTime(2024, 3, 5, 9, 59, 55));  // the clock falls five seconds behind
  // The timer was started for 3600 seconds, but the clock now reads 10:59:55 when it runs out.
  // Raising the hour here would be five seconds early, so it has to wait for the clock.
  world.RunFor(3600.1);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 10, 59, 55));
  EXPECT_THAT(events, IsEmpty());
  world.RunFor(5);
  EXPECT_THAT(events, ElementsAre("hour"));
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 11, 0, 0));
  // From 11:00:00 this ends at 11:59:59, one second short. The second event then comes at
  // 12:00:00, which shows that the timer lined up with the hour again after the late start.
  world.RunFor(3599);
  EXPECT_THAT(events, ElementsAre("hour"));
  world.RunFor(1.1);
  EXPECT_THAT(events, ElementsAre("hour", "hour"));
}

TEST_F(JTimeManagerTest, PlayTimeCountsRealSecondsAndRoundTrips) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
  m.LoadData(Saved("2024-03-05-10-00-00", "2024-03-06-04-00-00", 100));
  world->SetTimeScale(0);  // a real-time count: the game's time scale does not stop it
  int seconds = 0;
  m.onEventSecond.Add([&] { ++seconds; });
  // The extra 0.05 keeps the end of the run clear of the third tick. The loaded 100 seconds plus
  // three ticks make 103.
  world.RunFor(3.05);
  EXPECT_EQ(seconds, 3);
  EXPECT_EQ(m.PlayTime(), 103);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 10, 0, 3));

  JSaveFile out;
  m.SaveData(out);
  EXPECT_EQ(out.playTime, 103);
  EXPECT_EQ(out.saveTime, "2024-03-05-10-00-03");
  EXPECT_EQ(out.resetTime, "2024-03-06-04-00-00");

  // Hours appear only when there are some, minutes are always shown, and nothing is padded with
  // zeros. Hours do not roll over into days: 90061 is 25 * 3600 + 60 + 1, hence 25:1:1.
  const struct {
    int64_t seconds;
    std::string want;
  } kCases[] = {{0, "[0:0]"},      {59, "[0:59]"},    {61, "[1:1]"},
                {3600, "[1:0:0]"}, {3725, "[1:2:5]"}, {90061, "[25:1:1]"}};
  for (const auto& c : kCases) {
    m.playTimeSeconds = c.seconds;
    EXPECT_EQ(m.PlayTimeToString(), c.want);
  }
}

// A negative saved count loads as 0 and one above the bound loads as the bound. Without the upper
// limit a loaded INT64_MAX would overflow on the next tick.
TEST_F(JTimeManagerTest, LoadedPlayTimeIsHeldInRangeAndTheCountSaturates) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
  constexpr int64_t kMax = JTimeManager::kMaxPlayTimeSeconds;
  const struct {
    int64_t saved, loaded;
  } kCases[] = {{-5, 0}, {INT64_MIN, 0}, {0, 0}, {kMax - 1, kMax - 1}, {kMax + 1, kMax}, {INT64_MAX, kMax}};
  int64_t ticks = 0;
  m.onEventSecond.Add([&] { ++ticks; });
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "saved=" << c.saved);
    m.LoadData(Saved("2024-03-05-10-00-00", "2024-03-06-04-00-00", c.saved));
    EXPECT_EQ(m.PlayTime(), c.loaded);
    ticks = 0;
    // Starting from kMax - 1, two ticks would give kMax + 1, but the count must stay at kMax. The
    // ticks are counted and not assumed, because 2.5 seconds can hold two or three of them.
    world.RunFor(2.5);  // the count stops at the bound
    ASSERT_GE(ticks, 2);
    EXPECT_EQ(m.PlayTime(), std::min(c.loaded + ticks, kMax));
  }
  m.playTimeSeconds = 0;
  m.LoadData(Saved("2024-03-05-10-00-00", "2024-03-06-04-00-00", -5));
  EXPECT_EQ(m.PlayTimeToString(), "[0:0]");
}

TEST_F(JTimeManagerTest, TimeAwaySinceTheSaveIsNeverNegativeNorMadeUp) {
  // Time away is the clock minus the save time, with zero as the floor: 10:00 less a save at 11:00
  // would be minus one hour and is reported as zero.
  const struct {
    std::string name;
    std::string save_time;
    TimeSpan want;
  } kCases[] = {
      {"two hours", "2024-03-05-08-00-00", TimeSpan(2, 0, 0)},
      {"three days", "2024-03-02-10-00-00", TimeSpan(3, 0, 0, 0)},
      {"device behind the save", "2024-03-05-11-00-00", TimeSpan::Zero()},
      {"missing", "", TimeSpan::Zero()},
      {"unreadable", "2024-03-05 08:00:00", TimeSpan::Zero()},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::TestWorld case_world;
    away.clear();
    JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
    m.LoadData(Saved(c.save_time, "2024-03-06-04-00-00"));
    // Exactly one report is expected per load, even when the span is zero, so listeners can count
    // on being called.
    EXPECT_THAT(away, ElementsAre(c.want));
  }
}

// A loaded save time outside 2020-01-01 .. 2100-12-31 counts as none (one warning): no time away is
// paid for it, and it is no floor for the next save.
TEST_F(JTimeManagerTest, ALoadedSaveTimeOutsideTheWindowIsNoTime) {
  // The row after the clock differs from the rows outside the window only in the next save. Both
  // report zero time away, but 11:00 is a plausible time and stays the floor, while a rejected one
  // lets the save take the clock's 10:00.
  const struct {
    std::string name;
    std::string save_time;
    TimeSpan away;
    int warnings;
    std::string next_save;
  } kCases[] = {
      {"inside", "2024-03-05-08-00-00", TimeSpan(2, 0, 0), 0, "2024-03-05-10-00-00"},
      {"inside, after the clock", "2024-03-05-11-00-00", TimeSpan::Zero(), 0, "2024-03-05-11-00-00"},
      {"before 2020", "2019-12-31-23-59-59", TimeSpan::Zero(), 1, "2024-03-05-10-00-00"},
      {"after 2100", "2101-01-01-00-00-00", TimeSpan::Zero(), 1, "2024-03-05-10-00-00"},
      {"the largest date", "9999-12-31-23-59-59", TimeSpan::Zero(), 1, "2024-03-05-10-00-00"},
      {"the smallest date", "0001-01-01-00-00-00", TimeSpan::Zero(), 1, "2024-03-05-10-00-00"},
      {"unreadable", "2024-03-05 08:00:00", TimeSpan::Zero(), 0, "2024-03-05-10-00-00"},
      {"missing", "", TimeSpan::Zero(), 0, "2024-03-05-10-00-00"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::TestWorld case_world;
    away.clear();
    JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
    m.LoadData(Saved(c.save_time, "2024-03-06-04-00-00"));
    EXPECT_THAT(away, ElementsAre(c.away));
    // The warning belongs to times that can be read but lie outside the window. Text that cannot
    // be read gives no such warning.
    EXPECT_EQ(case_world.log().Count(std::string(JTimeManager::kImplausibleSaveTime)), c.warnings);
    // Saving at once, with the clock still at 10:00, shows whether the loaded time was kept as the
    // floor.
    JSaveFile out;
    m.SaveData(out);
    EXPECT_EQ(out.saveTime, c.next_save);
  }
}

TEST_F(JTimeManagerTest, ASaveNeverRecordsATimeBeforeTheLastSave) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0, 700));
  // The rows build on each other, so their order matters. The first save sets the floor at
  // 10:00:00, and the one at 11:30 raises it, which is why the clock of 2020 still saves 11:30.
  // Fractions of a second are dropped from the text.
  const struct {
    DateTime clock;
    std::string want;
  } kCases[] = {
      {DateTime(2024, 3, 5, 10, 0, 0, 700), "2024-03-05-10-00-00"},
      {DateTime(2024, 3, 5, 9, 0, 0), "2024-03-05-10-00-00"},  // the clock was set back
      {DateTime(2024, 3, 5, 10, 0, 0, 100), "2024-03-05-10-00-00"},
      {DateTime(2024, 3, 5, 11, 30, 0), "2024-03-05-11-30-00"},
      {DateTime(2020, 1, 1), "2024-03-05-11-30-00"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.clock.ToString());
    TimeUtil::SetTime(c.clock);
    JSaveFile out;
    m.SaveData(out);
    EXPECT_EQ(out.saveTime, c.want);
  }
}

TEST_F(JTimeManagerTest, LoadedBeforeTheClockIsSetSettlesOnItsFirstSetting) {
  // Start is not used here because it would set the clock, and the test needs a load that has no
  // time to compare with.
  JTimeManager* m = JTimeManager::Instance();  // clock not set
  m->TimeAfterSave.AddListener([this](TimeSpan s) { away.push_back(s); });
  m->OnEventDayAfter.Add([this] { events.push_back("day"); });
  const size_t listeners = TimeUtil::onTimeSet().Count();
  // The load can only wait, so it adds one listener for the clock's setting and reports nothing
  // yet.
  m->LoadData(Saved("2024-03-05-08-00-00", "2024-03-05-04-00-00"));
  EXPECT_THAT(away, IsEmpty());
  EXPECT_EQ(TimeUtil::onTimeSet().Count(), listeners + 1);

  // Now the load is settled: 10:00 less the save at 08:00 is two hours, and the 04:00 reset has
  // passed, which brings the day event.
  TimeUtil::SetTimeFromText("2024-03-05 10:00:00");  // the server's welcome
  EXPECT_THAT(away, ElementsAre(TimeSpan(2, 0, 0)));
  EXPECT_THAT(events, ElementsAre("day"));
  // The listener leaves the list only after the frame, so it is still called here and must know
  // that its work is done.
  TimeUtil::SetTime(DateTime(2024, 3, 5, 11, 0, 0));  // a second setting in the same frame settles nothing
  EXPECT_EQ(away.size(), 1u);
  world.RunFrames(1);
  EXPECT_EQ(TimeUtil::onTimeSet().Count(), listeners);
}

// Adds what a resume needs: a save that is already loaded and a server that records calls. The
// server does not answer by itself; a test plays the answer by setting the clock.
class JTimeManagerResumeTest : public JTimeManagerTest {
 protected:
  JTimeManager& Loaded() {
    JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
    m.LoadData(Saved("2024-03-05-10-00-00", "2024-03-06-04-00-00"));
    // The load has already reported a span of zero, which would otherwise be counted as the first
    // result of the resume.
    away.clear();
    GameConfig::Get().dataLoaded = true;
    return m;
  }
  fakes::RecordingGameServer server;
};

TEST_F(JTimeManagerResumeTest, WithoutAServerAnswerTheDeviceClockTakesOverAfterTenSeconds) {
  JTimeManager& m = Loaded();
  world->SendApplicationPause(true);
  EXPECT_EQ(m.pauseTime, DateTime(2024, 3, 5, 10, 0, 0));
  world->DeviceClock().Set(DateTime(2024, 3, 5, 12, 30, 0));
  world->SendApplicationPause(false);
  // Both calls go out within the resume itself, before a frame has run, and the connection is
  // tried before the event is sent.
  EXPECT_THAT(server.calls, ElementsAre("TryConnect", "SendGEvent 991"));
  EXPECT_EQ(server.sent[0], (fakes::SentEvent{"991", "", ""}));
  world->DeviceClock().Set(DateTime(2024, 3, 5, 12, 30, 0));
  world.RunFor(9.9);
  EXPECT_THAT(away, IsEmpty());
  // The device clock is moved by hand to match the ten seconds waited. The span runs from the
  // pause at 10:00:00 to 12:30:10, so it includes the wait.
  world->DeviceClock().Set(DateTime(2024, 3, 5, 12, 30, 10));
  world.RunFor(0.2);
  EXPECT_THAT(away, ElementsAre(TimeSpan(2, 30, 10)));
  EXPECT_EQ(TimeUtil::baseTime(), DateTime(2024, 3, 5, 12, 30, 10));
  // MinValue stands for no pause, so a later setting of the clock is not taken for another resume.
  EXPECT_EQ(m.pauseTime, DateTime::MinValue());
  EXPECT_TRUE(m.fallbackRoutine.IsEmpty());
}

TEST_F(JTimeManagerResumeTest, AServerAnswerStopsTheFallback) {
  JTimeManager& m = Loaded();
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);
  world.RunFor(3);
  // Any setting of the clock while the resync waits counts as the answer: 10:20 less the pause at
  // 10:00 is twenty minutes.
  TimeUtil::SetTimeFromText("2024-03-05 10:20:00");
  EXPECT_THAT(away, ElementsAre(TimeSpan(0, 20, 0)));
  // A date this far off would show up at once in the base time if the fallback still ran. The run
  // goes to 13 seconds after the resume, past the ten of the wait.
  world->DeviceClock().Set(DateTime(2030, 1, 1));
  world.RunFor(10);
  EXPECT_EQ(TimeUtil::baseTime(), DateTime(2024, 3, 5, 10, 20, 0));  // no fallback came
  EXPECT_EQ(away.size(), 1u);
  EXPECT_TRUE(m.fallbackRoutine.IsEmpty());
  TimeUtil::SetTime(DateTime(2024, 3, 5, 11, 0, 0));  // a later setting is no resume
  EXPECT_EQ(away.size(), 1u);
}

// The load and the resume both wait on the clock's listener list. Taking off the settled load must
// leave the newer entry alone, or the server's answer at 10:30 would report no time away.
TEST_F(JTimeManagerResumeTest, SettlingALoadKeepsAResumeWaitingOnTheSameList) {
  JTimeManager* m = JTimeManager::Instance();  // clock not set yet
  m->TimeAfterSave.AddListener([this](TimeSpan s) { away.push_back(s); });
  m->LoadData(Saved("2024-03-05-09-00-00", "2024-03-06-04-00-00"));
  GameConfig::Get().dataLoaded = true;
  TimeUtil::SetTime(DateTime(2024, 3, 5, 10, 0, 0));  // settles the load, removal queued for after the frame
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);  // in the same frame: a resync now waits on the list
  world.RunFrames(1);
  world.RunFor(5);
  TimeUtil::SetTimeFromText("2024-03-05 10:30:00");
  EXPECT_THAT(away, ElementsAre(TimeSpan(1, 0, 0), TimeSpan(0, 30, 0)));
  world->DeviceClock().Set(DateTime(2030, 1, 1));
  // Together with the five seconds above this makes eleven, beyond the point where the fallback
  // would have taken the clock of 2030.
  world.RunFor(6);
  EXPECT_EQ(TimeUtil::baseTime(), DateTime(2024, 3, 5, 10, 30, 0));
}

TEST_F(JTimeManagerResumeTest, OfflineResumeTakesTheDeviceClockWithoutTimeAway) {
  Loaded();
  BuildSettings::Get().offlineMode = true;
  world->SendApplicationPause(true);
  world->DeviceClock().Set(DateTime(2024, 3, 5, 13, 0, 0));
  world->SendApplicationPause(false);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 13, 0, 0));
  // Eleven seconds outlast the ten of the fallback, so this also shows that no wait was started
  // offline.
  world.RunFor(11);
  EXPECT_THAT(away, IsEmpty());
  EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(JTimeManagerResumeTest, PausingBeforeTheSaveIsLoadedRecordsNothing) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 10, 0, 0));
  world->SendApplicationPause(true);
  world->SendApplicationPause(false);
  EXPECT_EQ(m.pauseTime, DateTime::MinValue());
  EXPECT_THAT(server.calls, IsEmpty());
  EXPECT_TRUE(m.fallbackRoutine.IsEmpty());
}

TEST_F(JTimeManagerTest, AddTimeMovesTheClockAndReportsTheSpan) {
  JTimeManager& m = Start(DateTime(2024, 3, 5, 3, 59, 0));
  m.LoadData(Saved("2024-03-05-03-59-00", "2024-03-05-04-00-00"));
  away.clear();
  // 03:59:00 plus 90 seconds is 04:00:30, past the reset, so the day event comes at once. The hour
  // that was jumped over raises no hour event.
  m.AddTime(90);
  EXPECT_EQ(TimeUtil::Now(), DateTime(2024, 3, 5, 4, 0, 30));
  EXPECT_THAT(away, ElementsAre(TimeSpan(0, 1, 30)));
  EXPECT_THAT(events, ElementsAre("day"));
  // The hourly timer follows the moved clock: 59:30 to the next hour.
  world.RunFor(3569);
  EXPECT_THAT(events, ElementsAre("day"));
  world.RunFor(1.1);
  EXPECT_THAT(events, ElementsAre("day", "hour"));
}

TEST_F(JTimeManagerTest, SurvivesSceneLoadsAndKeepsTicking) {
  JTimeManager* m = &Start(DateTime(2024, 3, 5));
  world->RegisterScene("Next", [](eng::World&, eng::Scene&) {});
  ASSERT_TRUE(world.LoadScene("Next"));
  EXPECT_EQ(JTimeManager::Instance(), m);
  // Read after the scene load, so ticks that fall into the loading itself do not disturb the count
  // of two.
  const int64_t before = m->PlayTime();
  world.RunFor(2.05);
  EXPECT_EQ(m->PlayTime(), before + 2);
}

}  // namespace
}  // namespace game

#pragma once
// Turns the game clock into events: a tick every real second, an hourly tick aligned to the top of
// the hour, and the daily, weekly and monthly resets of the game day, which starts at 04:00. It also
// counts the play time, reports how much time passed while the game was closed or paused, and keeps
// the clock right after a pause by asking the game server for the time again (the device clock takes
// over when no answer comes within 10 seconds). A scene singleton that survives scene loads.
//
// It is not a saved object of the registry: the registry calls SaveData before every other saved
// object and LoadData after all of them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Connection.h"
#include "engine/task/Task.h"
#include "engine/task/TaskScheduler.h"
#include "engine/task/Waits.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/core/ActionList.h"
#include "game/core/JSaveFile.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

class JTimeManager : public JSingletonBehaviour<JTimeManager> {
  ENG_COMPONENT(JTimeManager)

 public:
  // Key of the hourly timer on the task manager.
  static constexpr const char* kHourTimerKind = "HourTimer";
  static constexpr double kFallbackSeconds = 10;
  // Longest play time kept: a hundred years of seconds. A loaded play time is held to 0 .. this bound
  // and the count stops there.
  static constexpr int64_t kMaxPlayTimeSeconds = int64_t{100} * 365 * 24 * 3600;

  ActionList onEventSecond;      // once a second of real time
  ActionList OnTimeHour;         // by the hourly timer
  ActionList OnEventDayAfter;    // a game day has ended
  ActionList OnEventWeekAfter;   // just before the day event, when the day closed a game week
  ActionList OnEventMonthAfter;  // first, when the day closed a month
  // The time since the save was written, or since the game was paused; never negative.
  ListenerEvent<eng::TimeSpan> TimeAfterSave;

  // When the next daily reset falls due; the smallest date (unset) until a record was loaded.
  eng::DateTime nextResetTime;
  int64_t playTimeSeconds = 0;
  // Now at the last pause, or the smallest date.
  eng::DateTime pauseTime;
  // The device-clock fallback after a resume, while it runs.
  eng::TaskHandle fallbackRoutine;

  int64_t PlayTime() const { return playTimeSeconds; }
  // "[h:m:s]" from one hour on, else "[m:s]", plain numbers.
  std::string PlayTimeToString() const;
  // 04:00 of today while Now is before 04:00, else 04:00 of tomorrow.
  eng::DateTime GetNextResetTime() const;
  // 04:00 today on a Monday before 04:00, else 04:00 of the next week's Monday.
  eng::DateTime GetNextWeekResetTime() const;
  // Moves the game clock forward, reports the span, runs the reset check and realigns the hourly timer.
  void AddTime(int32_t seconds);

  // The save time is Now, but never earlier than the last save's time (loaded or written), so a
  // clock set back between saves never makes a record look older than the one before it.
  static constexpr std::string_view kImplausibleSaveTime =
      "저장 시간이 허용 범위(2020-01-01 ~ 2100-12-31) 밖입니다 -> 저장 시간 없음으로 처리";
  void SaveData(JSaveFile& file) const;
  void LoadData(const JSaveFile& file);

  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  void AdvanceClock();
  void CountPlayTime();
  void ResetCheck();
  void StartHourTimer(float seconds);
  static float SecondsToNextHour();
  void RaiseTimeAfterSave(eng::TimeSpan span);
  void ApplyElapsed(std::optional<eng::DateTime> save_time);
  void OnClockSetAfterLoad();
  void RemoveLoadCallback();
  void OnResync();
  void RemoveResync();

  eng::Task<> SecondTicker();
  eng::Task<> DeviceClockFallback();
  // Runs on the task manager's object, so it holds the manager by a handle.
  static eng::Task<> HourTimer(eng::Ref<JTimeManager> self, float seconds);

  eng::Wait one_second_ = eng::WaitRealSeconds(1);
  // The save time of the last loaded record, waiting for the clock's first setting.
  bool load_pending_ = false;
  eng::Subscriptions load_wait_;  // the clock's setting, for the loaded record
  std::optional<eng::DateTime> load_save_time_;
  // The time the last save wrote or the last load read (inside the window only).
  mutable std::optional<eng::DateTime> last_save_time_;
  // A resume waits for the clock; its callback is only removed once it has run.
  bool resync_pending_ = false;
  eng::Subscriptions resync_wait_;  // the clock's setting, for a resume
};

}  // namespace game

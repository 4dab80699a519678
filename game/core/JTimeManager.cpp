#include "game/core/JTimeManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/network/IGameServer.h"

namespace game {

void JTimeManager::Awake() {
  JSingletonBehaviour::Awake();
  OnTimeHour.Add(eng::Bind<&JTimeManager::ResetCheck>(this));
  onEventSecond.Add(eng::Bind<&JTimeManager::AdvanceClock>(this));
  onEventSecond.Add(eng::Bind<&JTimeManager::CountPlayTime>(this));
  world().Tasks().Start(this, SecondTicker(), {}, "SecondTicker");
  StartHourTimer(SecondsToNextHour());
}

eng::Task<> JTimeManager::SecondTicker() {
  for (;;) {
    co_await one_second_;
    // A second manager would count every second twice.
    if (IsInstance()) onEventSecond.Invoke();
  }
}

void JTimeManager::AdvanceClock() { TimeUtil::AddElapsedSeconds(1); }
void JTimeManager::CountPlayTime() {
  if (playTimeSeconds < kMaxPlayTimeSeconds) ++playTimeSeconds;
}

float JTimeManager::SecondsToNextHour() {
  const eng::DateTime now = TimeUtil::Now();
  return static_cast<float>(3600 - 60 * now.Minute() - now.Second());
}

void JTimeManager::StartHourTimer(float seconds) {
  if (!IsInstance()) return;
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->StartCoroutineMono(kHourTimerKind, HourTimer(eng::Ref<JTimeManager>(this), seconds));
}

eng::Task<> JTimeManager::HourTimer(eng::Ref<JTimeManager> self, float seconds) {
  co_await eng::WaitRealSeconds(seconds);
  if (!self) co_return;
  // Fired a little early: wait for the hour itself.
  const int second = TimeUtil::Now().Second();
  if (second > 50) {
    co_await eng::WaitRealSeconds(60 - second);
    if (!self) co_return;
  }
  self->OnTimeHour.Invoke();
  if (!self) co_return;
  self->StartHourTimer(3600);  // replaces this one
}

std::string JTimeManager::PlayTimeToString() const {
  const int64_t t = playTimeSeconds;
  if (t >= 3600) return eng::Format("[{0}:{1}:{2}]", t / 3600, t % 3600 / 60, t % 60);
  return eng::Format("[{0}:{1}]", t / 60, t % 60);
}

eng::DateTime JTimeManager::GetNextResetTime() const {
  const eng::DateTime now = TimeUtil::Now();
  const eng::DateTime today = now.Date().AddHours(4);
  return now.Hour() < 4 ? today : today.AddDays(1);
}

eng::DateTime JTimeManager::GetNextWeekResetTime() const {
  const eng::DateTime now = TimeUtil::Now();
  if (now.DayOfWeek() == 1 && now.Hour() < 4) return now.Date().AddHours(4);
  return TimeUtil::GetWeekStart(now).AddDays(7).AddHours(4);
}

void JTimeManager::ResetCheck() {
  const eng::DateTime now = TimeUtil::Now();
  if (nextResetTime == eng::DateTime::MinValue() || nextResetTime > now) return;
  // However many days passed, each event is raised at most once.
  if (nextResetTime.Year() != now.Year() || nextResetTime.Month() != now.Month() || nextResetTime.Day() == 1)
    OnEventMonthAfter.Invoke();
  if (TimeUtil::GetWeekStart(nextResetTime) < TimeUtil::GetWeekStart(now) || nextResetTime.DayOfWeek() == 1)
    OnEventWeekAfter.Invoke();
  OnEventDayAfter.Invoke();
  nextResetTime = GetNextResetTime();
}

void JTimeManager::RaiseTimeAfterSave(eng::TimeSpan span) {
  // A device clock behind the saved time is no time away.
  TimeAfterSave.Invoke(span < eng::TimeSpan::Zero() ? eng::TimeSpan::Zero() : span);
}

void JTimeManager::AddTime(int32_t seconds) {
  TimeUtil::AddElapsedSeconds(seconds);
  RaiseTimeAfterSave(eng::TimeSpan::FromSeconds(seconds));
  ResetCheck();
  StartHourTimer(SecondsToNextHour());
}

void JTimeManager::SaveData(JSaveFile& file) const {
  file.playTime = playTimeSeconds;
  file.resetTime = TimeUtil::ToSaveText(nextResetTime);
  // Whole seconds, as the text keeps them, so the comparison below matches what a load reads back.
  eng::DateTime now = TimeUtil::Now();
  now = now.AddTicks(-(now.Ticks() % eng::TimeSpan::kTicksPerSecond));
  if (last_save_time_ && now < *last_save_time_) now = *last_save_time_;
  if (TimeUtil::IsPlausible(now)) last_save_time_ = now;
  file.saveTime = TimeUtil::ToSaveText(now);
}

void JTimeManager::LoadData(const JSaveFile& file) {
  // An unreadable reset time is long past: the resets run at the next check.
  nextResetTime = TimeUtil::ParseSaveText(file.resetTime);
  playTimeSeconds = std::clamp<int64_t>(file.playTime, 0, kMaxPlayTimeSeconds);
  // A save time outside the window is no time at all: nothing to pay out for, and no floor for the
  // next save.
  load_save_time_ = TimeUtil::TryParseSaveText(file.saveTime);
  if (load_save_time_ && !TimeUtil::IsPlausible(*load_save_time_)) {
    eng::Log::Warning(std::string(kImplausibleSaveTime));
    load_save_time_.reset();
  }
  last_save_time_ = load_save_time_;
  if (TimeUtil::IsTimeSet()) {
    load_pending_ = false;
    ApplyElapsed(load_save_time_);
    return;
  }
  load_pending_ = true;
  load_wait_ += TimeUtil::onTimeSet().Subscribe(eng::Bind<&JTimeManager::OnClockSetAfterLoad>(this));
}

void JTimeManager::OnClockSetAfterLoad() {
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->AddOnEventAfterFrame(eng::Bind<&JTimeManager::RemoveLoadCallback>(this));
  if (!load_pending_) return;
  load_pending_ = false;
  ApplyElapsed(load_save_time_);
}

// Only this manager's own callback goes: a resume's resync waiting on the same list stays.
void JTimeManager::RemoveLoadCallback() {
  if (!load_pending_) load_wait_.Clear();
}

void JTimeManager::ApplyElapsed(std::optional<eng::DateTime> save_time) {
  // No readable save time: nothing to pay out for.
  RaiseTimeAfterSave(save_time ? TimeUtil::Now() - *save_time : eng::TimeSpan::Zero());
  ResetCheck();
}

void JTimeManager::OnApplicationPause(bool paused) {
  if (!GameConfig::Get().dataLoaded || !IsInstance()) return;
  if (paused) {
    pauseTime = TimeUtil::Now();
    return;
  }
  if (BuildSettings::Get().offlineMode) {
    TimeUtil::SetTime(world().DeviceClock().Now());
    return;
  }
  if (IGameServer* server = GameServerSlot::Get()) {
    server->TryConnect();
    server->SendGEvent(ServerEventCodes::timeEvent, "", "");
  }
  if (!fallbackRoutine.IsEmpty()) world().Tasks().Stop(fallbackRoutine);
  fallbackRoutine = world().Tasks().Start(this, DeviceClockFallback(), {}, "DeviceClockFallback");
  resync_pending_ = true;
  resync_wait_ += TimeUtil::onTimeSet().Subscribe(eng::Bind<&JTimeManager::OnResync>(this));
}

eng::Task<> JTimeManager::DeviceClockFallback() {
  co_await eng::WaitRealSeconds(kFallbackSeconds);
  TimeUtil::SetTime(world().DeviceClock().Now());  // answers like the server would
}

void JTimeManager::OnResync() {
  if (!fallbackRoutine.IsEmpty()) world().Tasks().Stop(fallbackRoutine);
  fallbackRoutine = {};
  resync_pending_ = false;
  if (JCoroutineManager* tasks = JCoroutineManager::Instance())
    tasks->AddOnEventAfterFrame(eng::Bind<&JTimeManager::RemoveResync>(this));
  if (pauseTime != eng::DateTime::MinValue()) {
    RaiseTimeAfterSave(TimeUtil::Now() - pauseTime);
    pauseTime = eng::DateTime::MinValue();
  }
  ResetCheck();
  StartHourTimer(SecondsToNextHour());
}

// A resume made since the callback ran keeps it for its own answer.
void JTimeManager::RemoveResync() {
  if (!resync_pending_) resync_wait_.Clear();
}

}  // namespace game

/*
 * Keeps the game time as a base date plus counted seconds, and converts times to and from text.
 * Server text goes through SetTimeFromText, which parses it and checks the window before SetTime
 * may replace the base. The countdown and the day helpers start from Now, so in offline mode the
 * first of them to be called sets the clock and raises onTimeSet as a side effect.
 */
#include "game/data/core/TimeUtil.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameConfig.h"
#include "game/data/format/NumberFormat.h"

namespace game {

namespace {

struct ClockState {
  eng::DateTime baseTime;  // the smallest date until the first setting
  double elapsedSeconds = 0;
  ActionList onTimeSet;
};

ClockState& Clock() { return Singleton<ClockState>::Instance(); }

}  // namespace

eng::DateTime TimeUtil::Now() {
  if (!IsTimeSet()) {
    const eng::DateTime device = SingletonWorld().DeviceClock().Now();
    if (!BuildSettings::Get().offlineMode) return device;  // no server time yet
    // SetTime puts elapsedSeconds at 0, so the sum below gives back this same device time.
    SetTime(device);
  }
  const ClockState& clock = Clock();
  return clock.baseTime.AddSeconds(clock.elapsedSeconds);
}

bool TimeUtil::IsTimeSet() { return Clock().baseTime != eng::DateTime::MinValue(); }

void TimeUtil::SetTime(eng::DateTime time) {
  ClockState& clock = Clock();
  clock.baseTime = time;
  clock.elapsedSeconds = 0;
  // Raised last: a listener that calls Now finds the clock set and reads the new time, rather than
  // entering the offline first setting again.
  clock.onTimeSet.Invoke();
}

bool TimeUtil::SetTimeFromText(std::string_view text) {
  const auto time = eng::DateTime::ParseExact(text, kServerFormat);
  if (!time) {
    eng::Log::Warning(std::string(kUnreadableServerTime));
    JCore_UI::ShowBlock(std::string(kUnreadableTimeText));
    return false;
  }
  if (!IsPlausible(*time)) {
    eng::Log::Warning(std::string(kImplausibleServerTime));
    return false;
  }
  SetTime(*time);
  return true;
}

ActionList& TimeUtil::onTimeSet() { return Clock().onTimeSet; }
eng::DateTime TimeUtil::baseTime() { return Clock().baseTime; }
double TimeUtil::elapsedSeconds() { return Clock().elapsedSeconds; }
void TimeUtil::AddElapsedSeconds(double seconds) { Clock().elapsedSeconds += seconds; }

std::string TimeUtil::GetRemainingText(eng::DateTime end) {
  // Read once, so the due test and the span below agree.
  const eng::DateTime now = Now();
  if (end <= now) return "";
  const eng::TimeSpan span = end - now;
  // The largest unit above 0 picks the form: 26 hours 30 minutes reads "1일 2시간 남음", and the
  // minutes are dropped.
  if (span.Days() > 0) return eng::Format("{0}일 {1}시간 남음", span.Days(), span.Hours());
  if (span.Hours() > 0) return eng::Format("{0}시간 {1}분 남음", span.Hours(), span.Minutes());
  if (span.Minutes() < 1) return NumberFormat::MarkRed(eng::Format("{0}초 남음", span.Seconds()));
  return NumberFormat::MarkRed(eng::Format("{0}분 {1}초 남음", span.Minutes(), span.Seconds()));
}

std::string TimeUtil::ToSaveText(eng::DateTime time) { return time.ToString(kSaveFormat); }

std::optional<eng::DateTime> TimeUtil::TryParseSaveText(std::string_view text) {
  return eng::DateTime::ParseExact(text, kSaveFormat);
}

std::optional<eng::DateTime> TimeUtil::TryParsePlausibleSaveText(std::string_view text) {
  const std::optional<eng::DateTime> time = TryParseSaveText(text);
  // An implausible time comes back as nullopt, just like an unreadable one.
  if (time && !IsPlausible(*time)) return std::nullopt;
  return time;
}

eng::DateTime TimeUtil::ParseSaveText(std::string_view text) {
  return TryParseSaveText(text).value_or(UnreadableSaveTime());
}

eng::DateTime TimeUtil::GetWeekStart(eng::DateTime time) {
  const eng::DateTime date = time.Date();
  const int day = date.DayOfWeek();  // Sunday 0
  // Sunday is 0 but closes the week, so it goes back six days. Monday (1) goes back 0, Wednesday
  // (3) goes back 2.
  return date.AddDays(day == 0 ? -6 : -(day - 1));
}

eng::DateTime TimeUtil::GetDateAfterDays(int days) { return Now().AddDays(days).Date(); }

// At 15:00, 0 days gives 15 hours and 1 day gives minus 9 hours.
eng::TimeSpan TimeUtil::GetTimeFromMidnight(int days) { return Now() - GetDateAfterDays(days); }

}  // namespace game

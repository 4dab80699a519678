#pragma once
// The game clock: the server time last received (baseTime) plus the seconds counted on the phone
// since it arrived (elapsedSeconds). Whatever waits for a time asks Now, stores times in the saved
// form "yyyy-MM-dd-HH-mm-ss" and shows what is left with GetRemainingText. The clock lives in the
// world, so every world starts unset.
//
// In offline mode (BuildSettings) the first Now sets the clock from the device clock. Online, until a
// usable time has arrived, Now reads the device clock too (the clock stays unset, so the first server
// time is still its first setting). A time is usable only inside [EarliestTime, LatestTime]: a server
// time or a saved time outside it is refused, so the clock never runs in year 1 nor freezes at the
// largest date.
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/core/ActionList.h"

namespace game {

class TimeUtil {
 public:
  static constexpr std::string_view kSaveFormat = "yyyy-MM-dd-HH-mm-ss";
  static constexpr std::string_view kServerFormat = "yyyy-MM-dd HH:mm:ss";
  static constexpr std::string_view kUnreadableTimeText =
      "시간정보를 확인할 수 없습니다\n게임을 다시 실행해주세요";
  // A date no timer reaches: marks "no refill pending".
  static eng::DateTime farFuture() { return eng::DateTime(2099, 12, 31); }
  // What ParseSaveText gives for a text it cannot read: a time long past.
  static eng::DateTime UnreadableSaveTime() { return eng::DateTime(1, 1, 1, 1, 0, 0); }

  // The window of plausible times, both ends included.
  static eng::DateTime EarliestTime() { return eng::DateTime(2020, 1, 1); }
  static eng::DateTime LatestTime() { return eng::DateTime(2100, 12, 31, 23, 59, 59); }
  static bool IsPlausible(eng::DateTime time) { return time >= EarliestTime() && time <= LatestTime(); }
  static constexpr std::string_view kImplausibleServerTime =
      "서버 시간이 허용 범위(2020-01-01 ~ 2100-12-31) 밖입니다 -> 무시";
  static constexpr std::string_view kUnreadableServerTime = "서버 시간을 읽을 수 없습니다 -> 무시";

  static eng::DateTime Now();
  // baseTime differs from the smallest date (the mark of "no time received yet").
  static bool IsTimeSet();
  // baseTime = the time, elapsedSeconds = 0, then onTimeSet.
  static void SetTime(eng::DateTime time);
  // Reads the server's "yyyy-MM-dd HH:mm:ss" exactly. A time outside the window is refused with one
  // warning; an unreadable text is refused with one warning and opens the blocking panel. A refused
  // time leaves the clock as it was. True when the clock was set.
  static bool SetTimeFromText(std::string_view text);
  // Raised whenever the clock is set.
  static ActionList& onTimeSet();

  static eng::DateTime baseTime();
  static double elapsedSeconds();
  // The time manager's count: once a second, and by AddTime.
  static void AddElapsedSeconds(double seconds);

  // "" when due; "{0}일 {1}시간 남음", "{0}시간 {1}분 남음", then in red "{0}분 {1}초 남음" and "{0}초 남음".
  static std::string GetRemainingText(eng::DateTime end);

  static std::string ToSaveText(eng::DateTime time);
  // Any text that does not fit the saved form gives UnreadableSaveTime().
  static eng::DateTime ParseSaveText(std::string_view text);
  // The same, telling an unreadable text apart.
  static std::optional<eng::DateTime> TryParseSaveText(std::string_view text);
  // A saved time that can be relied on: readable and inside the window.
  static std::optional<eng::DateTime> TryParsePlausibleSaveText(std::string_view text);

  // Midnight of the Monday of the week (Monday to Sunday) holding the time.
  static eng::DateTime GetWeekStart(eng::DateTime time);
  static eng::DateTime GetWeekStartNow() { return GetWeekStart(Now()); }
  // Midnight of the day `days` from Now.
  static eng::DateTime GetDateAfterDays(int days);
  // Now minus that midnight: the time since today's midnight for 0, negative for later days.
  static eng::TimeSpan GetTimeFromMidnight(int days);
};

}  // namespace game

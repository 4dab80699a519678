/*
 * Alternates between claiming and moving on: Claim hands the due reward to the inventory and
 * raises claimedToday, and NextDay needs that flag to advance and lowers it again. Each path that
 * changes the pair also raises onChanged, loading and resetting included. LoadData needs the
 * rewards filled beforehand, because MaxDay() by default comes from their count; with an empty
 * list it is -1 and no saved day is accepted.
 */
#include "game/data/items/AttendanceCalendar.h"

#include "engine/core/Log.h"
#include "engine/text/Parse.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/save/TextUtil.h"

namespace game {

void AttendanceCalendar::Setup() {
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
  if (JTimeManager* time = JTimeManager::Instance())
    time->OnEventDayAfter.Add(eng::Action::Bind<&AttendanceCalendar::NextDay>(this));
  // Emptied first, so SetRewards starts from an empty list even when Setup runs again.
  rewards.clear();
  SetRewards();
}

void AttendanceCalendar::Claim() {
  if (claimedToday) return;
  // A subclass may raise MaxDay(), so a loaded day can lie past the list; nothing is granted then
  // and the flag stays down.
  if (day < 0 || day >= static_cast<int32_t>(rewards.size())) return;
  InventoryManager::Instance().Insert(rewards[static_cast<size_t>(day)]);
  if (JSoundManager* sound = JSoundManager::Find()) sound->PlayOneShot(SoundCodes::RewardItem, 1);
  claimedToday = true;
  onChanged.Invoke();
}

void AttendanceCalendar::NextDay() {
  if (!claimedToday) return;
  ++day;
  claimedToday = false;
  // With 7 rewards, claiming day 6 leads to 7, which wraps to 0.
  if (day >= static_cast<int32_t>(rewards.size())) day = 0;
  onChanged.Invoke();
}

void AttendanceCalendar::ResetCalendar() {
  day = 0;
  claimedToday = false;
  onChanged.Invoke();
}

void AttendanceCalendar::SaveData() {
  SaveFileRegistry::Of(SingletonWorld())
      .SetText(Key(), std::to_string(day) + "_" + TextUtil::FlagToText(claimedToday));
}

void AttendanceCalendar::LoadData() {
  const std::string text = SaveFileRegistry::Of(SingletonWorld()).GetText(Key());
  const auto parts = TextUtil::Split(text, '_');
  // The size test also guards the read of parts[1] below.
  const auto read = parts.size() >= 2 ? eng::ParseInt32(parts[0]) : std::nullopt;
  if (!read || *read < 0 || *read > MaxDay()) {
    // An empty text resets without a log.
    if (!text.empty()) eng::Log::Error("출석 데이터 오류 (" + std::to_string(Key()) + ") : " + text);
    ResetCalendar();
    return;
  }
  day = *read;
  claimedToday = TextUtil::TextToFlag(parts[1]);
  onChanged.Invoke();
}

}  // namespace game

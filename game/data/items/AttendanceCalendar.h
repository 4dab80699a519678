#pragma once
// Daily rewards collected one a day, in order. `day` is the index of the reward due and
// `claimedToday` whether it was taken; a day change moves on only after a claim, so a missed day waits
// for the player. Saved under the calendar's key as "{day}_{1|0}". A saved day outside 0..MaxDay() is
// damaged text and resets the calendar.
//
// The concrete calendars give the key and the rewards; Setup registers the calendar with the save-file
// registry, hooks NextDay to the time manager's day change and fills the rewards.
#include <cstdint>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class AttendanceCalendar : public ISaveFile {
 public:
  ~AttendanceCalendar() override = default;

  void SaveData() override;
  void LoadData() override;
  virtual void Setup();
  virtual int32_t Key() const = 0;

  std::vector<ItemAmount> GetRewards() const { return rewards; }
  // Takes today's reward: nothing when taken already or past the last reward; otherwise the reward,
  // sound 9, claimedToday and onChanged.
  void Claim();
  // The day change: after a claim, the next day (starting over after the last).
  virtual void NextDay();
  void ResetCalendar();

  int32_t day = 0;
  bool claimedToday = false;
  std::vector<ItemAmount> rewards;
  ActionList onChanged;

 protected:
  virtual void SetRewards() = 0;
  // The largest day a saved text may hold.
  virtual int32_t MaxDay() const { return static_cast<int32_t>(rewards.size()) - 1; }
};

}  // namespace game

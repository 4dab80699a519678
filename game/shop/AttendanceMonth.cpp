/*
 * Fills the reward lists of both calendars and supplies their save keys; the new-player calendar
 * also replaces the day step with one that stops at the end.
 */
#include "game/shop/AttendanceMonth.h"

#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveKeys.h"

namespace game {

namespace {
ItemAmount Dia(double amount) { return ItemAmount(ItemCodes::Dia, amount, false); }
}  // namespace

int32_t AttendanceMonth::Key() const { return SaveKeys::AttendanceMonth; }

void AttendanceMonth::SetRewards() {
  rewards.assign(12, Dia(10000));
  // The inserts go from front to back, so none shifts an earlier one: 50000 ends up fifth, 70000
  // tenth, and 100000 goes in at index 14, the end of the 14 rewards present by then.
  rewards.insert(rewards.begin() + 4, Dia(50000));
  rewards.insert(rewards.begin() + 9, Dia(70000));
  rewards.insert(rewards.begin() + 14, Dia(100000));
}

int32_t AttendanceNew::Key() const { return SaveKeys::AttendanceNew; }

void AttendanceNew::SetRewards() {
  rewards.assign(5, Dia(20000));
  rewards.insert(rewards.begin() + 1, Dia(50000));
  rewards.push_back(Dia(100000));
}

void AttendanceNew::NextDay() {
  // A day without a claim does not advance the calendar, so the same reward keeps waiting.
  if (!claimedToday) return;
  if (day < static_cast<int32_t>(rewards.size())) ++day;
  claimedToday = false;
  onChanged.Invoke();
}

}  // namespace game

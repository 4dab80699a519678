#pragma once
// The two attendance calendars of diamonds: the monthly one (15 days, key 20) starts over after its
// last day; the new-player one (7 days, key 25) ends after its seventh reward at day 7 ("7_0").
#include <cstdint>

#include "game/data/items/AttendanceCalendar.h"

namespace game {

class AttendanceMonth : public AttendanceCalendar {
 public:
  int32_t Key() const override;

 protected:
  void SetRewards() override;
};

class AttendanceNew : public AttendanceCalendar {
 public:
  int32_t Key() const override;
  // After a claim, the next day; never past the end, so no reward is paid twice.
  void NextDay() override;

 protected:
  void SetRewards() override;
  // The finished state, one past the last reward, is a valid saved day.
  int32_t MaxDay() const override { return static_cast<int32_t>(rewards.size()); }
};

}  // namespace game

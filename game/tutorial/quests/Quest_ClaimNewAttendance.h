#pragma once
// Guide quest "신규 출석 보상을 받으세요": claim a reward of the new-player attendance calendar. Progress
// is the number of rewards claimed in the calendar's cycle: the day index, plus 1 once today's is
// claimed. It starts no guidance by itself; from the quest panel it points at the calendar's menu
// button, then at the screen's first child (the day slots). Target 1.
//
// From its params: title, reward
//   title   the quest's name, "가이드 퀘스트 " and its place in the list
//   reward  what the claim pays
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class AttendanceCalendar;

class Quest_ClaimNewAttendance : public GuideQuestStep {
 public:
  static constexpr const char* kTitle = "신규 출석 보상을 받으세요";
  static constexpr float kScreenDelay = 0.5f;

  explicit Quest_ClaimNewAttendance(QuestParams params);

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kTitle; }
  // Not forced.
  Guide RunGuide() override;

 private:
  static AttendanceCalendar* Calendar();
  void OnCalendarChanged();
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game

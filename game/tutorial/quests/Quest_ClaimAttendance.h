#pragma once
// Guide quest: claim a reward of the monthly attendance calendar. Progress is the index of today's
// reward plus 1 once today's reward is claimed, so any claim completes it. It starts no guidance by
// itself.
//
// From its params: title (the quest's name), reward. The target is 1.
#include <cstdint>
#include <string>

#include "engine/event/Connection.h"
#include "game/data/play/GuideQuestStep.h"

namespace game {

class AttendanceCalendar;

class Quest_ClaimAttendance : public GuideQuestStep {
 public:
  static constexpr const char* kDescription = "출석 보상을 받으세요";

  explicit Quest_ClaimAttendance(QuestParams params)
      : GuideQuestStep(std::move(params.title), 1, params.reward) {}

  void Begin() override;
  void End() override;
  int32_t GetProgress() const override;
  std::string GetDescription() const override { return kDescription; }
  // The attendance menu button, then the attendance screen.
  Guide RunGuide() override;

 private:
  static AttendanceCalendar* Calendar();
  void OnCalendarChanged() { UpdateUI(); }
  eng::Subscriptions listening_;  // from Begin to End
};

}  // namespace game

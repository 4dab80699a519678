#include "game/tutorial/quests/Quest_ClaimNewAttendance.h"

#include "game/data/items/AttendanceCalendar.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Attendance.h"

namespace game {

Quest_ClaimNewAttendance::Quest_ClaimNewAttendance(std::string title, ItemAmount reward)
    : GuideQuestStep(std::move(title), 1, reward) {}

AttendanceCalendar* Quest_ClaimNewAttendance::Calendar() {
  GameManager* game = GameManager::Find();
  return game ? game->Attendance_New.get() : nullptr;
}

int32_t Quest_ClaimNewAttendance::GetProgress() const {
  const AttendanceCalendar* calendar = Calendar();
  if (!calendar) return 0;
  return calendar->day + (calendar->claimedToday ? 1 : 0);
}

void Quest_ClaimNewAttendance::Begin() {
  if (AttendanceCalendar* calendar = Calendar())
    listening_ +=
        calendar->onChanged.Subscribe(eng::Bind<&Quest_ClaimNewAttendance::OnCalendarChanged>(this));
}

void Quest_ClaimNewAttendance::End() { listening_.Clear(); }

void Quest_ClaimNewAttendance::OnCalendarChanged() { UpdateUI(); }

void Quest_ClaimNewAttendance::ShowGuide() {
  UI_Manager* screens = RunEventQuestGuide::Screens();
  const UI_Attendance* screen = screens ? screens->UI_Attendance_New.As<UI_Attendance>().Get() : nullptr;
  const Btn_Menu* menu = screen ? screen->Btn_Menu.Get() : nullptr;
  RunEventQuestGuide::Point(menu && menu->button ? &menu->button->gameObject() : nullptr,
                            eng::Bind<&Quest_ClaimNewAttendance::OnMenuPressed>(this), ArrowDirection::LEFT);
}

void Quest_ClaimNewAttendance::OnMenuPressed() {
  RunEventQuestGuide::After(kScreenDelay, eng::Bind<&Quest_ClaimNewAttendance::PointAtScreen>(this));
}

void Quest_ClaimNewAttendance::PointAtScreen() {
  UI_Manager* screens = RunEventQuestGuide::Screens();
  eng::Component* screen = screens ? screens->UI_Attendance_New.Get() : nullptr;
  eng::Transform* first =
      screen && screen->transform().childCount() > 0 ? screen->transform().GetChild(0) : nullptr;
  RunEventQuestGuide::Point(first ? &first->gameObject() : nullptr, {}, ArrowDirection::DOWN);
}

}  // namespace game

/*
 * Follows the new-player attendance calendar, held by the game manager apart from the monthly one,
 * and guides the player to its screen. Between Begin and End, calendar changes redraw the panel;
 * without a calendar nothing is subscribed and progress stays 0. The guide waits for the menu
 * press, then points at the first child of the screen.
 */
#include "game/tutorial/quests/Quest_ClaimNewAttendance.h"

#include "game/data/items/AttendanceCalendar.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/quests/RunEventQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Attendance.h"

namespace game {

Quest_ClaimNewAttendance::Quest_ClaimNewAttendance(QuestParams params)
    : GuideQuestStep(std::move(params.title), 1, params.reward) {}

AttendanceCalendar* Quest_ClaimNewAttendance::Calendar() {
  GameManager* game = GameManager::Find();
  return game ? game->Attendance_New.get() : nullptr;
}

int32_t Quest_ClaimNewAttendance::GetProgress() const {
  const AttendanceCalendar* calendar = Calendar();
  if (!calendar) return 0;
  // Day 2 gives 2 before the day's claim and 3 after it.
  return calendar->day + (calendar->claimedToday ? 1 : 0);
}

void Quest_ClaimNewAttendance::Begin() {
  if (AttendanceCalendar* calendar = Calendar())
    listening_ +=
        calendar->onChanged.Subscribe(eng::Bind<&Quest_ClaimNewAttendance::OnCalendarChanged>(this));
}

void Quest_ClaimNewAttendance::End() { listening_.Clear(); }

void Quest_ClaimNewAttendance::OnCalendarChanged() { UpdateUI(); }

GuideQuestStep::Guide Quest_ClaimNewAttendance::RunGuide() {
  UI_Manager* screens = RunEventQuestGuide::Screens();
  // The typed screen is needed for its menu button; further down the plain component is enough, as
  // only its transform is read.
  const UI_Attendance* screen = screens ? screens->UI_Attendance_New.As<UI_Attendance>().Get() : nullptr;
  const Btn_Menu* menu = screen ? screen->Btn_Menu.Get() : nullptr;
  co_await PointAt(menu ? menu->button.Get() : nullptr, ArrowDirection::LEFT);
  co_await Delay(kScreenDelay);
  screens = RunEventQuestGuide::Screens();
  eng::Component* shown = screens ? screens->UI_Attendance_New.Get() : nullptr;
  eng::Transform* first = shown && shown->transform().childCount() > 0 ? shown->transform().GetChild(0) : nullptr;
  PointAtLast(first ? &first->gameObject() : nullptr);
}

}  // namespace game

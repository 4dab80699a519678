/*
 * Follows the monthly attendance calendar and guides the player to its screen. Begin subscribes to
 * the calendar if there is one, its changes redraw the panel, and End unsubscribes. Progress is
 * computed from the calendar on each request, so the quest stores no count.
 */
#include "game/tutorial/quests/Quest_ClaimAttendance.h"

#include "game/data/items/AttendanceCalendar.h"
#include "game/managers/GameManager.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/events/UI_Attendance.h"

namespace game {

using namespace claims_quests;

namespace {

UI_Attendance* AttendanceScreen() {
  UI_Manager* screens = Screens();
  return screens ? dynamic_cast<UI_Attendance*>(screens->UI_Attendance.Get()) : nullptr;
}

}  // namespace

AttendanceCalendar* Quest_ClaimAttendance::Calendar() {
  GameManager* game = GameManager::Find();
  return game ? game->Attendance_Month.get() : nullptr;
}

void Quest_ClaimAttendance::Begin() {
  if (AttendanceCalendar* calendar = Calendar())
    listening_ += calendar->onChanged.Subscribe(eng::Bind<&Quest_ClaimAttendance::OnCalendarChanged>(this));
}

void Quest_ClaimAttendance::End() { listening_.Clear(); }

int32_t Quest_ClaimAttendance::GetProgress() const {
  const AttendanceCalendar* calendar = Calendar();
  if (!calendar) return 0;
  // Day 0 gives 0 until the claim makes it 1; day 4 gives 4 even before that day's claim, already
  // past the target.
  return calendar->day + (calendar->claimedToday ? 1 : 0);
}

GuideQuestStep::Guide Quest_ClaimAttendance::RunGuide() {
  UI_Attendance* screen = AttendanceScreen();
  Btn_Menu* menu = screen ? screen->Btn_Menu.Get() : nullptr;
  co_await PointAt(menu ? menu->button.Get() : nullptr, ArrowDirection::LEFT);
  co_await Delay(kStepDelay);
  screen = AttendanceScreen();
  eng::SceneObject* first = nullptr;
  // GetChild(0) needs a child, so an empty screen leaves the target null.
  if (screen && screen->gameObject().transform().childCount() > 0)
    first = &screen->gameObject().transform().GetChild(0)->gameObject();
  PointAtLast(first);
}

}  // namespace game

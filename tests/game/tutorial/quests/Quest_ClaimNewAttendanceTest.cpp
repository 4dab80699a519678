// The new attendance quest: done once today's reward is claimed or the calendar is past day 0; from
// the quest panel it points at the calendar's menu button, then at the screen's first child.
#include <gtest/gtest.h>

#include "game/data/core/ItemCodes.h"
#include "game/data/items/AttendanceCalendar.h"
#include "game/tutorial/quests/Quest_ClaimNewAttendance.h"
#include "game/ui/events/UI_Attendance.h"
#include "tests/game/tutorial/quests/RunEventQuestFixture.h"

namespace game {
namespace {

// Runs the new attendance quest against its own calendar, separate from the monthly one. Progress
// is the day plus one for a claim today, read from fields the tests set by hand. The listener
// count of the calendar's change event shows when the quest attaches and detaches, and the guide
// is followed by real presses from the menu button into the opened screen.
struct ClaimNewAttendanceTest : testing_quests::RunEventQuestFixture {
  AttendanceCalendar& calendar() { return *game->Attendance_New; }
};

const ItemAmount kDiamonds(ItemCodes::Dia, 1500, false);

TEST_F(ClaimNewAttendanceTest, ProgressCountsTheRewardsClaimedInTheCycle) {
  auto& quest = Add<Quest_ClaimNewAttendance>(13, {.reward = kDiamonds});
  EXPECT_EQ(quest.GetDescription(), "신규 출석 보상을 받으세요");
  EXPECT_EQ(quest.targetCount, 1);
  const struct {
    int32_t day;
    bool claimed;
    int32_t want;
  } kCases[] = {{0, false, 0}, {0, true, 1}, {1, false, 1}, {3, true, 4}};
  // Day 0 claimed and day 1 unclaimed both give 1, so a claim still counts after the day moves on;
  // day 3 claimed gives 4.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "day=" << c.day << " claimed=" << c.claimed);
    calendar().day = c.day;
    calendar().claimedToday = c.claimed;
    EXPECT_EQ(quest.GetProgress(), c.want);
    EXPECT_EQ(quest.IsDone(), c.want >= 1);
  }
}

TEST_F(ClaimNewAttendanceTest, ItFollowsTheCalendarWhileItRuns) {
  // The quest has to start incomplete; on a later day it would be done already and the claim below
  // would prove nothing.
  calendar().day = 0;
  calendar().claimedToday = false;
  // Taken before the quest starts, as other listeners may be attached already; only the difference
  // of one belongs to the quest.
  const size_t listeners = calendar().onChanged.Count();
  auto& quest = Start<Quest_ClaimNewAttendance>(13, {.reward = kDiamonds});
  EXPECT_EQ(calendar().onChanged.Count(), listeners + 1);
  EXPECT_FALSE(BoxShown()) << "no guidance of its own";
  calendar().Claim();
  EXPECT_TRUE(quest.IsDone());
  quest.End();
  EXPECT_EQ(calendar().onChanged.Count(), listeners);
}

TEST_F(ClaimNewAttendanceTest, ThePanelsGuidePointsAtTheMenuThenAtTheScreensFirstChild) {
  calendar().day = 0;
  calendar().claimedToday = false;
  auto& quest = Start<Quest_ClaimNewAttendance>(13, {.reward = kDiamonds});
  manager->UI_Town_Controller->gameObject().SetActive(true);
  auto* screen = manager->UI_Attendance_New.As<UI_Attendance>().Get();
  ASSERT_NE(screen, nullptr);
  screen->Btn_Menu->gameObject().SetActive(true);
  world.Step();
  quest.ShowGuide();
  eng::SceneObject& menu = screen->Btn_Menu->button->gameObject();
  EXPECT_EQ(Pointed(), &menu);
  ASSERT_TRUE(Press(menu));
  // 0.4 s and then 0.2 s more bracket the half-second wait: hidden at 0.4, shown by 0.6.
  world.RunFor(0.4);
  EXPECT_FALSE(BoxShown()) << "half a second of game time first";
  world.RunFor(0.2);
  ASSERT_TRUE(screen->gameObject().activeInHierarchy()) << "the menu opened the calendar";
  eng::SceneObject& first = screen->transform().GetChild(0)->gameObject();
  EXPECT_EQ(first.name(), "Slots") << "the day slots are the screen's first child";
  EXPECT_EQ(Pointed(), &first);
}

}  // namespace
}  // namespace game

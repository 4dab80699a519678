// The monthly attendance quest: complete once today's reward is claimed (or a later day is due), a
// redraw on every change of the calendar, and the guide through the menu button to the screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/items/AttendanceCalendar.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_ClaimAttendance.h"
#include "game/ui/events/UI_Attendance.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

// Checks a quest whose progress comes from the monthly calendar: the day number, plus one once
// today's reward is claimed. The tests either write the calendar's fields directly to pick a
// state, or call Claim to see the running quest react to the change event. The guide is started
// through ShowGuide, since beginning the quest shows nothing.
struct ClaimAttendanceTest : ClaimsQuestFixture {
  Quest_ClaimAttendance& StartQuest() {
    return Start(55,
                 std::make_unique<Quest_ClaimAttendance>(QuestParams{
                     .title = "가이드 퀘스트 70", .reward = ItemAmount(ItemCodes::WeaponBox, 20, false)}));
  }
  AttendanceCalendar& Calendar() { return *game->Attendance_Month; }
  UI_Attendance& Screen() { return *dynamic_cast<UI_Attendance*>(manager->UI_Attendance.Get()); }
};

TEST_F(ClaimAttendanceTest, ItIsDoneOnceTodaysRewardIsClaimedOrALaterDayIsDue) {
  struct Case {
    int32_t day;
    bool claimed;
    int32_t progress;
  };
  Quest_ClaimAttendance& quest = StartQuest();
  EXPECT_EQ(quest.GetDescription(), "출석 보상을 받으세요");
  EXPECT_EQ(quest.targetCount, 1);
  EXPECT_FALSE(Shown()) << "it starts no guidance by itself";
  // Only day 0 without a claim is incomplete. Day 3 gives 3 unclaimed and 4 claimed, both past the
  // target of 1.
  for (const Case& c : {Case{0, false, 0}, Case{0, true, 1}, Case{3, false, 3}, Case{3, true, 4}}) {
    // The trace label joins both inputs: day 3 claimed reads 31.
    SCOPED_TRACE(c.day * 10 + c.claimed);
    Calendar().day = c.day;
    Calendar().claimedToday = c.claimed;
    EXPECT_EQ(quest.GetProgress(), c.progress);
    EXPECT_EQ(quest.IsDone(), c.progress >= 1);
  }
}

TEST_F(ClaimAttendanceTest, AClaimRedrawsThePanelWhileItRuns) {
  Quest_ClaimAttendance& quest = StartQuest();
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  manager->UI_Controller->gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>0</color>/1)");
  Calendar().Claim();
  EXPECT_TRUE(quest.IsDone());
  EXPECT_EQ(panel->text_Condition->text(), "(1/1)");
  quest.End();
  // The marker is needed because a redraw would write the same "(1/1)" again, and a listener left
  // behind would go unnoticed.
  panel->text_Condition->SetText("stale");
  Calendar().onChanged.Invoke();
  EXPECT_EQ(panel->text_Condition->text(), "stale") << "claimed: no longer listening";
}

TEST_F(ClaimAttendanceTest, TheGuidePointsAtTheMenuButtonThenAtTheScreen) {
  Quest_ClaimAttendance& quest = StartQuest();
  world.Step();
  ASSERT_TRUE(Screen().Btn_Menu->gameObject().activeInHierarchy()) << "the running quest shows the menu button";
  quest.ShowGuide();  // a press on the quest panel
  Follow(Screen().Btn_Menu->button->gameObject().Path(), 0.3);
  EXPECT_FALSE(Shown());
  // The box is still hidden 0.3 s after the press and must be up by 0.6 s.
  world.RunFor(0.3);
  // The target is found by position, so a new first child in the screen changes what is expected
  // here.
  EXPECT_EQ(Pointed(), Screen().gameObject().transform().GetChild(0)->gameObject().Path());
  EXPECT_FALSE(PointingBox().pointing().hasOnClose) << "the last step has no next step";
}

}  // namespace
}  // namespace game

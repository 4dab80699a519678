/*
 * Plays both attendance calendars through their screens: claiming by tapping a slot, moving to the
 * next day through the day event, and saving and loading. A calendar's state is its day index and
 * whether that day is claimed, saved as text such as "0_1". Slots, menu button and red dot are
 * checked against that state. The last test builds a small screen by hand with too few slots.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/items/AttendanceCalendar.h"
#include "game/ui/events/UI_Attendance.h"
#include "tests/game/ui/events/EventScreensFixture.h"

namespace game::testing_events {
namespace {

constexpr const char* kTown = "UI_Manager/UI_Town/";
constexpr const char* kMonthlyGrid = "UI_Manager/UI_Town/PanelSub/Panel_attendance/UI_Attendance/trGrid/";
constexpr const char* kNewGrid = "UI_Manager/UI_Town/PanelSub/Panel_attendanceNew/UI_Attendance_New/Slots/";

struct AttendanceFixture : EventScreensFixture {
  // The base constructor has finished by now, so manager and game are set and these references can
  // be bound.
  UI_Attendance& monthly = Screen<UI_Attendance>(manager->UI_Attendance);
  UI_Attendance_New& fresh = Screen<UI_Attendance_New>(manager->UI_Attendance_New);
  AttendanceCalendar& month = *game->Attendance_Month;
  AttendanceCalendar& newPlayer = *game->Attendance_New;

  void DayChange() { time->OnEventDayAfter.Invoke(); }
  std::string Saved(AttendanceCalendar& calendar) {
    // Writes the calendar out first, so the text read is its present state and not an older save.
    calendar.SaveData();
    return registry().GetText(calendar.Key());
  }
  void Load(AttendanceCalendar& calendar, const std::string& text) {
    registry().SetText(calendar.Key(), text);
    calendar.LoadData();
  }
  void OpenMonthly() {
    // The menu button is hidden until its quest is reached, so the click needs this first.
    ReachQuest(UI_Attendance::kMenuQuest);
    world.Step();
    ASSERT_TRUE(ui.Click(std::string(kTown) + "EventMenu/Btn_Menu_Attendance/Button"));
    world.Step();
  }
  void OpenNew() {
    ReachQuest(UI_Attendance_New::kNewMenuQuest);
    world.Step();
    ASSERT_TRUE(ui.Click(std::string(kTown) + "EventMenu/Btn_Menu_AttendanceNew/Button"));
    world.Step();
  }
  std::string Slot(const char* grid, int i) { return std::string(grid) + "Slot_" + std::to_string(i); }
  // Which slots of a screen can be tapped and which show the received mark.
  std::vector<bool> Tappable(UI_Attendance& screen) {
    std::vector<bool> out;
    for (auto& slot : screen.slotList) out.push_back(slot->btn->interactable());
    return out;
  }
  std::vector<bool> Received(UI_Attendance& screen) {
    std::vector<bool> out;
    for (auto& slot : screen.slotList) out.push_back(slot->panelReceived->activeSelf());
    return out;
  }
  // An index of -1 marks no slot: Only(15, -1) is fifteen times false.
  static std::vector<bool> Only(size_t count, int index) {
    std::vector<bool> out(count, false);
    if (index >= 0) out[static_cast<size_t>(index)] = true;
    return out;
  }
};

TEST_F(AttendanceFixture, SlotsShowTheirRewards) {
  ASSERT_EQ(monthly.slotList.size(), 15u);
  ASSERT_EQ(fresh.slotList.size(), 7u);
  OpenMonthly();
  EXPECT_EQ(monthly.slotList[14]->textAmount->text(), ItemAmount(ItemCodes::Dia, 100000, false).GetSlotText());
  EXPECT_EQ(world.log().Count("슬롯 수가 맞지 않습니다"), 0);
}

TEST_F(AttendanceFixture, OnlyTodaysSlotPaysAndADayChangeMovesOnAfterAClaim) {
  OpenMonthly();
  EXPECT_EQ(Tappable(monthly), Only(15, 0));
  EXPECT_FALSE(ui.IsInteractable(Slot(kMonthlyGrid, 1)));
  ASSERT_TRUE(ui.Click(Slot(kMonthlyGrid, 0)));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 10000);
  EXPECT_EQ(RewardSounds(), 1);
  // Day 0, claimed. The slot shows as received and nothing can be tapped until the day changes.
  EXPECT_EQ(Saved(month), "0_1");
  EXPECT_EQ(Received(monthly), Only(15, 0));
  EXPECT_EQ(Tappable(monthly), Only(15, -1));
  EXPECT_FALSE(monthly.Btn_Menu->redDot->activeSelf());
  monthly.ClaimToday();  // a press from elsewhere: the calendar refuses it
  EXPECT_EQ(Amount(ItemCodes::Dia), 10000);

  DayChange();
  // The claimed day 0 gives way to day 1, unclaimed. Slot 0 stays received because its day lies
  // before the current one.
  EXPECT_EQ(Saved(month), "1_0");
  EXPECT_EQ(Tappable(monthly), Only(15, 1));
  EXPECT_EQ(Received(monthly), Only(15, 0));
  EXPECT_TRUE(monthly.Btn_Menu->redDot->activeSelf());
  DayChange();  // nothing claimed: the same day waits
  EXPECT_EQ(Saved(month), "1_0");
  EXPECT_EQ(Tappable(monthly), Only(15, 1));
}

TEST_F(AttendanceFixture, TheMonthlyCalendarStartsOverAfterItsLastDay) {
  // Fifteen days are numbered 0 to 14, so this is the last one, unclaimed. After the claim the day
  // change wraps to 0 and wipes the received marks.
  Load(month, "14_0");
  OpenMonthly();
  ASSERT_TRUE(ui.Click(Slot(kMonthlyGrid, 14)));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  DayChange();
  EXPECT_EQ(month.day, 0);
  EXPECT_EQ(Received(monthly), Only(15, -1));
  EXPECT_EQ(Tappable(monthly), Only(15, 0));
}

TEST_F(AttendanceFixture, TheNewPlayerScreenGoesAwayAfterItsSeventhDay) {
  Load(newPlayer, "6_0");
  OpenNew();
  EXPECT_TRUE(fresh.Btn_Menu->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click(Slot(kNewGrid, 6)));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  DayChange();
  // Seven days are numbered 0 to 6. Unlike the monthly calendar this one does not wrap: day 7
  // stands for all taken, and both the menu button and the open panel go.
  EXPECT_EQ(newPlayer.day, 7);
  EXPECT_EQ(Saved(newPlayer), "7_0");
  EXPECT_FALSE(fresh.Btn_Menu->gameObject().activeSelf());
  EXPECT_FALSE(manager->UI_Town_Controller->panelSub->activeSelf());
}

TEST_F(AttendanceFixture, MenuButtonsShowAtTheirQuests) {
  EXPECT_FALSE(monthly.Btn_Menu->gameObject().activeSelf());
  EXPECT_FALSE(fresh.Btn_Menu->gameObject().activeSelf());
  ReachQuest(UI_Attendance_New::kNewMenuQuest);
  // Checked without a frame step: the buttons react to the quest announcement itself.
  EXPECT_TRUE(fresh.Btn_Menu->gameObject().activeSelf());
  EXPECT_FALSE(monthly.Btn_Menu->gameObject().activeSelf());
  ReachQuest(UI_Attendance::kMenuQuest);
  EXPECT_TRUE(monthly.Btn_Menu->gameObject().activeSelf());
}

TEST_F(AttendanceFixture, TheNewPlayerButtonStaysHiddenOnceEveryDayIsTaken) {
  // Loaded before the quest is reached, so reaching it has to look at the calendar as well.
  Load(newPlayer, "7_0");
  ReachQuest(UI_Attendance_New::kNewMenuQuest);
  EXPECT_FALSE(fresh.Btn_Menu->gameObject().activeSelf());
}

// Fewer slots than rewards: the slots there are get the first rewards, the mismatch is logged.
TEST(AttendanceLayoutTest, FewerSlotsThanRewardsBindWhatIsThere) {
  eng::TestWorld world;
  GameManager& game = world.Spawn("GameManager").AddComponent<GameManager>();
  world.Step();
  eng::SceneObject& root = world.Spawn("UI_Attendance");
  root.SetActive(false);  // fields are set before creation, as in the layout
  auto& screen = root.AddComponent<UI_Attendance>();
  eng::SceneObject& grid = world.Spawn("trGrid", &root);
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject& o = world.Spawn("Slot" + std::to_string(i), &grid);
    auto& slot = o.AddComponent<Slot_Attendance>();
    slot.btn = &o.AddComponent<eng::Button>();
    slot.textAmount = &world.Spawn("text", &o).AddComponent<eng::Text>();
  }
  // A fourth child without a slot component: it is logged and left out of slotList, so three slots
  // stand against fifteen rewards, the two numbers in the second message.
  world.Spawn("Stray", &grid);
  screen.trGrid = &grid;
  screen.Init();
  root.SetActive(true);
  EXPECT_EQ(world.log().Count("일일 보상 슬롯 스크립트가 없습니다3"), 1);
  EXPECT_EQ(world.log().Count("슬롯 수가 맞지 않습니다\t슬롯 : 3\t필요수 : 15"), 1);
  ASSERT_EQ(screen.slotList.size(), 3u);
  EXPECT_EQ(screen.slotList[2]->textAmount->text(), game.Attendance_Month->rewards[2].GetSlotText());
  // Day 5 has no slot among indexes 0 to 2. Nothing is asserted afterwards: the test passes if the
  // update and the next frame get through.
  game.Attendance_Month->day = 5;  // past the slots: nothing to mark
  screen.UpdateUI();
  world.Step();
}

}  // namespace
}  // namespace game::testing_events

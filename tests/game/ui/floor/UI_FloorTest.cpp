// The floor list: record texts, which floors are open, picking a floor and moving there through the
// settlement.
#include <gtest/gtest.h>

#include <string>

#include "game/data/mine/RecordManager.h"
#include "game/ui/CorePopups.h"
#include "game/ui/floor/UI_Floor.h"
#include "tests/game/progression/UpgradeFixture.h"

namespace game {
namespace {

// Opens the list through the town menu, but sets records and the current run directly, so each
// test starts from known depths. Slots are counted from 0 and floors from 1: slots[1] is floor 2.
struct FloorListTest : UpgradeFixture {
  UI_Floor& Floors() { return Screen<UI_Floor>(manager->UI_Floor); }
  JCore_UI_Confirm& Confirm() { return *JCore_UI::Instance()->JCore_UI_Confirm; }
  void Open() {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_Menu_Floor/Button"));
    world.Step();
    ASSERT_TRUE(Floors().gameObject().activeInHierarchy());
  }
  // Hides and shows the list, so that the locks are drawn anew from the records.
  void Reopen() {
    Floors().gameObject().SetActive(false);
    Floors().gameObject().SetActive(true);
  }
  // The last argument is the time in seconds. 100 reads as 1:40 in the slot.
  void ClearFloor(int32_t floor, int32_t depth) { Record().GetRecord(floor)->TryUpdate(floor, depth, 100); }
};

TEST_F(FloorListTest, RecordTexts) {
  // Hours appear only when there are some: 75 seconds are 1:15, and 3,725 are one hour, two
  // minutes and five seconds. A record without a time gives the fixed text instead.
  const struct {
    int32_t depth, time;
    const char* want;
  } kCases[] = {
      {1234, 75, "1,234m (1:15)"}, {1234, 3725, "1,234m (1:02:05)"}, {0, FloorRecord::kNoTime, "기록 없음"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.want);
    FloorRecord record(1, c.depth, c.time);
    EXPECT_EQ(Slot_Floor::RecordText(&record), c.want);
  }
}

TEST_F(FloorListTest, SeventyFloorsAndTheNextOpensOnlyPastNineThousandNineHundredNinetyNine) {
  Open();
  ASSERT_EQ(Floors().slots.size(), 70u);
  EXPECT_EQ(Floors().slots[69]->text_Floor->text(), "광산 70층");
  EXPECT_EQ(Floors().slots[0]->text_Record->text(), "기록 없음");
  EXPECT_TRUE(Floors().slots[0]->effectPlaying->activeSelf());
  EXPECT_FALSE(Floors().slots[0]->decoLock->activeSelf());
  EXPECT_TRUE(Floors().slots[1]->decoLock->activeSelf());
  // One metre short of what opens the next floor.
  ClearFloor(1, 9999);
  EXPECT_EQ(Floors().slots[0]->text_Record->text(), "9,999m (1:40)") << "the slot follows its record";
  Reopen();
  EXPECT_TRUE(Floors().slots[1]->decoLock->activeSelf());
  ClearFloor(1, 10000);
  Reopen();
  EXPECT_FALSE(Floors().slots[1]->decoLock->activeSelf());
  // Floor 1's record opens floor 2 and no more. Floor 3 stays locked.
  EXPECT_TRUE(Floors().slots[2]->decoLock->activeSelf());
}

TEST_F(FloorListTest, ALockedFloorCannotBePicked) {
  Open();
  // The pick is ignored and the selection stays on the current floor, so the move below gives the
  // notice for that floor.
  Floors().SelectFloor(2);
  EXPECT_EQ(Floors().selectedFloor, 1);
  EXPECT_FALSE(Floors().slots[1]->effectSelected->activeSelf());
  Floors().OnClickMove();
  EXPECT_EQ(Notice(), "현재 진행 중인 층입니다");
}

TEST_F(FloorListTest, MovingToALockedFloorIsIgnored) {
  SetRun(1, 500);
  Open();
  // Written straight into the field, past the lock check in SelectFloor. The move must therefore
  // check the lock again.
  Floors().selectedFloor = 3;  // as a damaged save or a stale pick could leave it
  Floors().OnClickMove();
  EXPECT_FALSE(Confirm().gameObject().activeInHierarchy());
  EXPECT_EQ(Notice(), "");
  const double soul = Held(ItemCodes::Soul);
  // Called as if the confirm had been accepted. It must stop before the settlement, so floor,
  // metres, soul and reports all stay as they were.
  Floors().MoveFloor();
  EXPECT_TRUE(Floors().gameObject().activeSelf());
  EXPECT_EQ(Depth().GetFloor(), 1);
  EXPECT_EQ(Depth().GetMetres(), 500);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul), soul);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(FloorListTest, TheCurrentFloorGivesTheNoticeAndNoConfirm) {
  Open();
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/UI_Floor/btnMove"));
  world.Step();
  EXPECT_EQ(Notice(), "현재 진행 중인 층입니다");
  EXPECT_FALSE(Confirm().gameObject().activeInHierarchy());
}

TEST_F(FloorListTest, MovingSettlesAndStartsOnThePickedFloor) {
  // Floor 2 is opened before the list is shown, so its slot can be clicked.
  ClearFloor(1, 10000);
  SetRun(1, 500);
  Open();
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/UI_Floor/scroll/Viewport/trGridSlot/Slot_Floor_2"));
  world.Step();
  EXPECT_EQ(Floors().selectedFloor, 2);
  EXPECT_TRUE(Floors().slots[1]->effectSelected->activeSelf());
  EXPECT_FALSE(Floors().slots[0]->effectSelected->activeSelf());
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/PanelSub/UI_Floor/btnMove"));
  world.Step();
  ASSERT_TRUE(Confirm().gameObject().activeInHierarchy());
  EXPECT_EQ(Confirm().textInfo->text(),
            "정산 후 2층 으로 이동합니다\n광고제거 구매시 3배 보상이 자동 적용됩니다");
  // Read just before the confirm, so the difference is the settlement alone.
  const double soul = Held(ItemCodes::Soul);
  Confirm().ClickConfirm();
  EXPECT_FALSE(Floors().gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 250) << "settled on floor 1 without ads removed";
  EXPECT_EQ(Depth().GetFloor(), 2);
  // The new floor starts at its top. The 500 metres were settled and do not carry over.
  EXPECT_EQ(Depth().GetMetres(), 0);
  ASSERT_EQ(Reports().size(), 1u);
  // rfind with start 0 matches at the beginning or not at all, so this checks how the report
  // starts and leaves its end open.
  EXPECT_EQ(Reports()[0].rfind("환생_광산 1층 - 500m", 0), 0u);
}

TEST_F(FloorListTest, WithAdsRemovedTheMoveSettlesThreeTimes) {
  ads->isFreeAds = true;
  ClearFloor(1, 10000);
  SetRun(1, 500);
  Open();
  Floors().SelectFloor(2);
  const double soul = Held(ItemCodes::Soul);
  // Called directly, without the confirm. The same 500 metres gave 250 above, and three times that
  // is 750.
  Floors().MoveFloor();
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 750);
  EXPECT_EQ(Depth().GetFloor(), 2);
}

}  // namespace
}  // namespace game

/*
 * Checks the distance pass: twenty rows that open at set depths, each with one free lane and two
 * lanes that need a purchase. A claim must pass the row's distance and the lane's pass before it
 * pays. It is then kept in a save text with one list of row numbers per lane. Tests move the depth
 * and raise its events by hand, and a purchase ends once the store is told to answer. The last
 * test builds its own small layout, to reach the code that fills in missing rows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/balance/Balance.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "tests/game/ui/events/EventScreensFixture.h"

namespace game::testing_events {
namespace {

constexpr const char* kMenu = "UI_Manager/UI_Town/EventMenu/Btn_Menu_Pass";
constexpr const char* kGrid = "UI_Manager/UI_Town/PanelSub/Panel_pass/UI_Pass_Controller/scroll/Viewport/trGrid/";

struct PassFixture : EventScreensFixture {
  UI_Pass_Controller& pass = Screen<UI_Pass_Controller>(manager->UI_Pass);

  UI_Layer_Pass& Row(int i) { return *pass.listPasses[static_cast<size_t>(i)]; }
  UI_Slot_Pass& Slot(int row, int lane) { return *Row(row).slots[static_cast<size_t>(lane)]; }
  bool Locked(int row) { return Row(row).objectLock->activeSelf(); }
  bool Dot() { return pass.Btn_Menu->redDot->activeSelf(); }
  // The depth is set before the events are raised, so whoever listens reads the new value.
  void Reach(int32_t metres) {
    depth.SetBestDepth(metres);
    depth.RaiseDepthEvents();
  }
  std::string Saved() {
    pass.SaveData();
    return registry().GetText(UI_Pass_Controller::kSaveKey);
  }
  void Load(const std::string& text) {
    registry().SetText(UI_Pass_Controller::kSaveKey, text);
    pass.LoadData();
  }
  // The menu button is hidden until its quest is reached, so the quest comes before the click.
  void Open() {
    ReachQuest(UI_Pass_Controller::kMenuQuest);
    world.Step();
    ASSERT_TRUE(ui.Click(std::string(kMenu) + "/Button"));
    world.Step();
  }
  void Buy(OneTimeProduct& product) {
    product.Buy();
    LetTheStoreAnswer();
  }
};

TEST_F(PassFixture, TwentyRowsFollowTheTableAndNothingClaimedSavesThreeEmptyLists) {
  ASSERT_EQ(pass.listPasses.size(), 20u);
  // The distance is 1,000 times the row number plus one: row 11 needs 12,000. The three amounts
  // are lanes 0, 1 and 2.
  const struct {
    int row;
    int32_t distance;
    double free, timers, diamonds;
  } kRows[] = {{0, 1000, 5000, 50, 50000}, {11, 12000, 17000, 500, 170000}, {19, 20000, 50000, 1500, 500000}};
  for (const auto& c : kRows) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).requiredDistance, c.distance);
    EXPECT_EQ(Slot(c.row, 0).reward, ItemAmount(ItemCodes::Dia, c.free, false));
    EXPECT_EQ(Slot(c.row, 1).reward, ItemAmount(ItemCodes::Timer, c.timers, false));
    EXPECT_EQ(Slot(c.row, 2).reward, ItemAmount(ItemCodes::Dia, c.diamonds, false));
  }
  // One pair of braces per lane, joined by underscores. Empty lists are written too, since a
  // list's place tells its lane.
  EXPECT_EQ(Saved(), "{}_{}_{}");
  EXPECT_EQ(UI_Pass_Controller::kSaveKey, 21);
}

TEST_F(PassFixture, LockTextsNameTheFloorAndTheMetres) {
  // A floor has 10,000 metres, and the last metre still belongs to it. Row 9 needs 10,000 and
  // stays on floor 1, where a plain division would name floor 2. Row 10 needs 11,000, which is
  // 1,000 on floor 2.
  const struct {
    int row;
    const char* text;
  } kCases[] = {{0, "채굴 거리 1층 - 1,000m 필요"},
                {9, "채굴 거리 1층 - 10,000m 필요"},
                {10, "채굴 거리 2층 - 1,000m 필요"},
                {19, "채굴 거리 2층 - 10,000m 필요"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(Row(c.row).textLock->text(), c.text);
  }
}

TEST_F(PassFixture, RowsOpenAtTheirDistanceAndTheDotFollowsOpenRewards) {
  // One metre short of the first row. Reaching exactly 1,000 opens it, so the limit is inclusive.
  Reach(999);
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(Locked(i)) << i;
  EXPECT_FALSE(Dot());
  Reach(1000);
  EXPECT_FALSE(Locked(0));
  EXPECT_TRUE(Locked(1));
  // Row 0's free reward is now open and not yet taken.
  EXPECT_TRUE(Dot());
}

TEST_F(PassFixture, TheFreeSlotPaysOnceWithSoundNoticeAndSave) {
  Reach(1000);
  Open();
  ASSERT_TRUE(ui.Click(std::string(kGrid) + "Layer_0/Slot_0/btnReward"));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 5000);
  EXPECT_EQ(RewardSounds(), 1);
  EXPECT_EQ(NoticeText(), "다이아 5000개를 획득하였습니다");
  EXPECT_TRUE(Slot(0, 0).objectRecieved->activeSelf());
  EXPECT_EQ(Saved(), "{0}_{}_{}");
  // The last open slot is taken: the paid lanes are shut.
  EXPECT_FALSE(Dot());
  // Called directly, as the reward's cover could stop a click. The claim itself must see that the
  // slot is already paid.
  Slot(0, 0).ClaimReward();
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 5000);
  EXPECT_EQ(RewardSounds(), 1);
}

TEST_F(PassFixture, AClaimNeedsTheRowsDistanceAndThePaidLanesPass) {
  // Presses that no cover stops: a hidden row lock, and a paid lane's cover taken away.
  Row(3).objectLock->SetActive(false);
  Slot(0, 1).objectLocked->SetActive(false);
  // Row 3 needs 4,000 metres and the depth is still 0, so the distance alone must stop this claim.
  Slot(3, 0).ClaimReward();
  // Row 0 is now far enough, which leaves the missing pass as the one thing that stops lane 1.
  Reach(1000);
  Slot(0, 1).ClaimReward();
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_EQ(Amount(ItemCodes::Timer), 0);
  EXPECT_FALSE(Slot(3, 0).IsRewarded);
  EXPECT_FALSE(Slot(0, 1).IsRewarded);
}

TEST_F(PassFixture, PaidLanesOpenWithTheirPassesAndTheSecondNeedsTheFirst) {
  Reach(1000);
  Open();
  EXPECT_TRUE(Slot(0, 1).objectLocked->activeSelf());
  EXPECT_TRUE(Slot(0, 2).objectLocked->activeSelf());
  // The second pass is pressed before the first is owned. This gives a notice, and no purchase
  // reaches the store.
  pass.OnClickBuyPass2();
  LetTheStoreAnswer();
  EXPECT_EQ(NoticeText(), "시간 가속패스 먼저 구매해주세요");
  EXPECT_EQ(store.calls().buy, 0);

  pass.OnClickBuyPass1();
  LetTheStoreAnswer();
  EXPECT_TRUE(products.pass1.IsPurchased());
  EXPECT_FALSE(Slot(0, 1).objectLocked->activeSelf());
  // The first pass opens its own lane and leaves the other one covered.
  EXPECT_TRUE(Slot(0, 2).objectLocked->activeSelf());
  EXPECT_EQ(pass.text_Info_Pass_1->text(), "구매완료");
  EXPECT_FALSE(pass.btn_BuyPass_1->interactable());
  Slot(0, 1).ClaimReward();
  EXPECT_EQ(Amount(ItemCodes::Timer), 50);

  pass.OnClickBuyPass2();
  LetTheStoreAnswer();
  // The refused first press is not among them: one purchase for each pass.
  EXPECT_EQ(store.calls().buy, 2);
  EXPECT_FALSE(Slot(0, 2).objectLocked->activeSelf());
  EXPECT_EQ(pass.text_Info_Pass_2->text(), "구매완료");
  EXPECT_FALSE(pass.btn_BuyPass_2->interactable());
  Slot(0, 2).ClaimReward();
  EXPECT_EQ(Amount(ItemCodes::Dia), 50000);
  // Lanes 1 and 2 each list row 0. The free lane is open as well but was not claimed, so its list
  // stays empty.
  EXPECT_EQ(Saved(), "{}_{0}_{0}");
  pass.OnClickBuyPass1();  // owned: nothing starts
  LetTheStoreAnswer();
  EXPECT_EQ(store.calls().buy, 2);
}

TEST_F(PassFixture, LoadingMarksTheListedRowsOfEachLane) {
  // Counts how often the event is raised. One load gives one event, however many rows it marks.
  struct Counter : eng::Lifetime {
    int n = 0;
    void Count() { ++n; }
  } events;
  UI_Pass_Controller::onEvent().Add(eng::Bind<&Counter::Count>(&events));
  // Row numbers start at 0, so this marks rows 0 and 2 of the free lane and row 1 of the last
  // lane.
  Load("{0,2}_{}_{1}");
  EXPECT_TRUE(Slot(0, 0).IsRewarded);
  EXPECT_FALSE(Slot(1, 0).IsRewarded);
  EXPECT_TRUE(Slot(2, 0).IsRewarded);
  EXPECT_TRUE(Slot(1, 2).IsRewarded);
  EXPECT_FALSE(Slot(0, 2).IsRewarded);
  EXPECT_EQ(Saved(), "{0,2}_{}_{1}");
  EXPECT_EQ(events.n, 1);

  // Lanes read before the damage are kept. A missing third list counts as empty. An unreadable
  // list also drops the lanes after it, so the good "{1}" behind "{x}" is lost. Row 25 is outside
  // 0 to 19 and is left out. Each case logs one error and still raises the event.
  const struct {
    const char* text;
    const char* saved;
  } kDamaged[] = {{"{0}_{0}", "{0}_{0}_{}"}, {"{0}_{x}_{1}", "{0}_{}_{}"}, {"{25}_{}_{}", "{}_{}_{}"}};
  for (const auto& c : kDamaged) {
    SCOPED_TRACE(c.text);
    // Log and counter start fresh, so the single error and the single event belong to this text.
    world.log().Clear();
    events.n = 0;
    Load(c.text);
    EXPECT_EQ(Saved(), c.saved);
    EXPECT_EQ(world.log().Texts(eng::LogLevel::Error).size(), 1u);
    EXPECT_EQ(events.n, 1);
  }
}

TEST_F(PassFixture, TheMenuButtonShowsAtItsQuest) {
  EXPECT_FALSE(pass.Btn_Menu->gameObject().activeSelf());
  // Quest 55 is not enough to show the button.
  ReachQuest(55);
  EXPECT_FALSE(pass.Btn_Menu->gameObject().activeSelf());
  ReachQuest(UI_Pass_Controller::kMenuQuest);
  EXPECT_TRUE(pass.Btn_Menu->gameObject().activeSelf());
  world.Step();
  // A lower quest afterwards does not hide the button again.
  ReachQuest(13);  // no longer followed
  EXPECT_TRUE(pass.Btn_Menu->gameObject().activeSelf());
}

// A layout of 18 rows: the two missing ones are copies of the first.
TEST(PassLayoutTest, MissingRowsAreCopiesOfTheFirst) {
  eng::TestWorld world;
  eng::SceneObject& root = world.Spawn("Pass");
  root.SetActive(false);
  auto& pass = root.AddComponent<UI_Pass_Controller>();
  eng::SceneObject& grid = world.Spawn("trGrid", &root);
  for (int i = 0; i < 18; ++i) {
    eng::SceneObject& row_object = world.Spawn("Row" + std::to_string(i), &grid);
    auto& row = row_object.AddComponent<UI_Layer_Pass>();
    for (int lane = 0; lane < 3; ++lane)
      row.slots[static_cast<size_t>(lane)] =
          &world.Spawn("Slot" + std::to_string(lane), &row_object).AddComponent<UI_Slot_Pass>();
  }
  pass.trGrid = &grid;
  // Runs once the grid and all slots are wired, as it looks for the rows there.
  pass.Init();
  EXPECT_EQ(world.log().Count("패스 슬롯 부족 : 2"), 1);
  ASSERT_EQ(pass.listPasses.size(), 20u);
  ASSERT_EQ(grid.children().size(), 20u);
  EXPECT_EQ(pass.listPasses[18]->gameObject().parent(), &grid);
  // A copied row takes the values of its own place in the table. Keeping those of the first row
  // would give 1,000 here.
  EXPECT_EQ(pass.listPasses[19]->requiredDistance, 20000);
  EXPECT_EQ(pass.listPasses[19]->slots[2]->reward.amount, 500000);
  // The copy must hold its own slots. If it still pointed at those of the first row, a claim in
  // one would mark the other.
  EXPECT_NE(pass.listPasses[19]->slots[0].Get(), pass.listPasses[0]->slots[0].Get());
}

}  // namespace
}  // namespace game::testing_events

// The time-away rewards: the shares, the three lines, the bar and its texts, and taking them once or
// tripled, exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/core/ItemCodes.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/mine/RecordManager.h"
#include "game/data/play/PlayerLinks.h"
#include "game/ui/modes/UI_Rewards_AutoHunt.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

// Raises the time-away event with a chosen number of minutes and checks what the panel offers and
// pays. The minutes become shares of ten minutes, and the records of the cleared floors set what a
// share is worth, so Reach prepares the records before Away raises the event. The panel fills a
// plain and a tripled list together, and a button then pays one of them into the inventory. Once
// something is taken, the panel locks itself until it has closed.
constexpr const char* kPanel = "UI_Manager/UI_Rewards_AutoHunt/Frame/";

// Holds just the code and the amount of an item, so the comparison does not depend on anything
// else an ItemAmount carries.
struct Line {
  int32_t code;
  double amount;
  friend bool operator==(const Line&, const Line&) = default;
};
std::vector<Line> Lines(const std::vector<ItemAmount>& items) {
  std::vector<Line> lines;
  for (const ItemAmount& item : items) lines.push_back({item.itemCode, item.amount});
  return lines;
}

struct UI_Rewards_AutoHuntTest : testing_modes::ModeSetupFixture {
  UI_Rewards_AutoHunt* panel = nullptr;
  UI_Rewards_AutoHuntTest() {
    panel = manager->UI_Rewards_AutoHunt.As<UI_Rewards_AutoHunt>().Get();
    Reach(3, 3);
  }
  // Floors up to `cleared` have been dug to their bottom; the squad is on floor `current`.
  void Reach(int32_t cleared, int32_t current) {
    RecordManager& records = *game->Player->Record;
    // Cleared first so that a later call can lower the number of cleared floors, for example from
    // 3 to 1 between two cases.
    for (const auto& record : records.records) record->depth = 0;
    // Floors count from 1, and with cleared at 0 no record is touched after the reset.
    for (int32_t f = 1; f <= cleared; ++f) records.GetRecord(f)->TryUpdate(f, 10000, 100);
    MoveAmountController* depth = PlayerLinks::Depth();
    ASSERT_NE(depth, nullptr);
    depth->SetFloor(current);
    // Three cleared floors give a best depth of 30,000.
    depth->SetBestDepth(cleared * 10000);
  }
  void Away(double minutes) {
    // The event stands for the return to the game; the step after it lets the panel come up before
    // anything is read.
    JTimeManager::Find()->TimeAfterSave.Invoke(eng::TimeSpan::FromMinutes(minutes));
    world.Step();
  }
  bool Shown() { return panel->gameObject().activeSelf(); }
};

TEST_F(UI_Rewards_AutoHuntTest, NinetyFiveMinutesOnTheThirdFloorOfferNineShares) {
  ASSERT_NE(panel, nullptr);
  // 95.9 minutes hold nine full tens, so nine shares: 9 x 40 = 360 boxes, 9 x 84,100 = 756,900
  // souls and 9 x 9,000 = 81,000 gems. The second list is three times each. The bar and its text
  // drop the fraction and use 95.
  Away(95.9);
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Lines(panel->rewardItems), (std::vector<Line>{{4, 360}, {2, 756900}, {1, 81000}}));
  EXPECT_EQ(Lines(panel->rewardItemsAds), (std::vector<Line>{{4, 1080}, {2, 2270700}, {1, 243000}}));
  EXPECT_FLOAT_EQ(panel->slider->value(), 95.0f / 360.0f);
  EXPECT_EQ(ui.Text(std::string(kPanel) + "text_slider"), "1시간 35분 / 6시간");
  EXPECT_EQ(ui.Text(std::string(kPanel) + "text_floor"), "현재 최고 기록 3층");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(ui.IsShown(std::string(kPanel) + "slot_Item" + std::to_string(i)));
  EXPECT_TRUE(ui.IsShown(std::string(kPanel) + "btnReward"));
}

TEST_F(UI_Rewards_AutoHuntTest, SharesFollowTheMinutesAndTheClearedFloor) {
  // 19.9 minutes still make one share, and 10,000 minutes stop at the 36 shares of 360 minutes. A
  // share's boxes are whole before they are multiplied: one cleared floor gives 9 x 13 = 117.
  const struct {
    int32_t cleared;
    double minutes;
    int32_t shares;
    double boxes_per_share;
  } kCases[] = {
      {3, 10, 1, 40}, {3, 19.9, 1, 40}, {1, 95, 9, 13}, {2, 30, 3, 26}, {3, 360, 36, 40}, {3, 10000, 36, 40},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.cleared << " floors, " << c.minutes << " min");
    // The squad always stands on floor 1 here, so the differing amounts can come only from the
    // cleared floors.
    Reach(c.cleared, 1);
    Away(c.minutes);
    ASSERT_TRUE(Shown());
    ASSERT_FALSE(panel->rewardItems.empty());
    EXPECT_EQ(panel->rewardItems[0].itemCode, ItemCodes::WeaponBox);
    EXPECT_EQ(panel->rewardItems[0].amount, c.shares * c.boxes_per_share);
    // The bar is full at 360 minutes and stays there for longer absences.
    EXPECT_FLOAT_EQ(panel->slider->value(), std::min(static_cast<int>(c.minutes), 360) / 360.0f);
  }
  // The first floor: a third of a reborn's soul stones at 10,000 m, and 1,000 gem stones.
  Reach(1, 1);
  Away(10);
  EXPECT_EQ(Lines(panel->rewardItems), (std::vector<Line>{{4, 13}, {2, 10000.0 / 3}, {1, 1000}}));
  // A best depth below 10,000 m pays no gem stones.
  PlayerLinks::Depth()->SetBestDepth(9000);
  Away(10);
  // The gem line is left out altogether, not listed with an amount of 0.
  EXPECT_EQ(Lines(panel->rewardItems), (std::vector<Line>{{4, 13}, {2, 10000.0 / 3}}));
}

TEST_F(UI_Rewards_AutoHuntTest, TooShortOrNoClearedFloorOffersNothing) {
  // Under ten minutes there is not one full share.
  Away(9.9);
  EXPECT_FALSE(Shown());
  Away(95);
  ASSERT_TRUE(Shown());
  Away(9);  // left as it is
  EXPECT_TRUE(Shown());
  EXPECT_EQ(panel->rewardItems.size(), 3u);
  // Unlike a short absence, a return with no cleared floor closes an open panel and empties both
  // lists, so no old offer can be taken.
  Reach(0, 1);
  Away(95);
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(panel->rewardItems.empty());
  EXPECT_TRUE(panel->rewardItemsAds.empty());
}

TEST_F(UI_Rewards_AutoHuntTest, ASecondEventWhileOpenReplacesBothLists) {
  Away(95);
  Away(30);
  // Three shares of 40 boxes replace the nine from before; they are not added to them. The text
  // leaves out the hours when there are none.
  EXPECT_EQ(panel->rewardItems[0].amount, 120);
  EXPECT_EQ(panel->rewardItemsAds[0].amount, 360);
  EXPECT_EQ(ui.Text(std::string(kPanel) + "text_slider"), "30분 / 6시간");
}

TEST_F(UI_Rewards_AutoHuntTest, TakingPaysOnceAndCloses) {
  Away(95);
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnReward"));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 360);
  EXPECT_EQ(Amount(ItemCodes::Soul), 756900);
  EXPECT_EQ(Amount(ItemCodes::Gem), 81000);
  EXPECT_FALSE(ui.IsInteractable(std::string(kPanel) + "btnReward"));
  // Called directly because the locked buttons would swallow a click; the panel itself must refuse
  // while it is closing.
  panel->OnClickReward();  // a second take
  panel->OnClickRewardAds();
  // Still closing at 0.75 s, hidden by 0.85 s.
  world.RunFor(0.75);
  EXPECT_TRUE(Shown());
  world.RunFor(0.1);
  EXPECT_FALSE(Shown());
  panel->GetReward(true);  // after the panel is hidden
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 360);
  EXPECT_EQ(Amount(ItemCodes::Gem), 81000);
}

TEST_F(UI_Rewards_AutoHuntTest, TheAdvertisementTriplesAndAFailedOnePaysOnce) {
  const struct {
    const char* name;
    bool fails;
    double boxes;
  } kCases[] = {{"watched", false, 1080}, {"not watched", true, 360}};
  // The inventory is not emptied between the cases, so the expected total runs on: 1,080, then
  // 1,080 + 360 = 1,440.
  double held = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    world.RunFor(1);  // an advertisement is loaded
    Away(95);
    // Scripted for the failing case only. An advertisement closed early still pays the plain
    // amount here and closes the panel.
    if (c.fails) service.ScriptShow(eng::AdShowScript::CloseWithoutReward());
    ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnReward_Ads"));
    world.Step();
    // While it plays neither button takes.
    EXPECT_FALSE(ui.IsInteractable(std::string(kPanel) + "btnReward"));
    EXPECT_FALSE(ui.IsInteractable(std::string(kPanel) + "btnReward_Ads"));
    // Gives the advertisement time to finish and its reward time to arrive before the inventory is
    // read.
    world.RunFor(0.3);
    held += c.boxes;
    EXPECT_EQ(Amount(ItemCodes::WeaponBox), held);
    world.RunFor(1);
    EXPECT_FALSE(Shown());
  }
}

TEST_F(UI_Rewards_AutoHuntTest, WithFreeAdsOnlyTheTripledButtonShowsAndPaysAtOnce) {
  ads->isFreeAds = true;
  Away(95);
  EXPECT_FALSE(ui.IsShown(std::string(kPanel) + "btnReward"));
  ASSERT_TRUE(ui.Click(std::string(kPanel) + "btnReward_Ads"));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 1080);
  EXPECT_EQ(Amount(ItemCodes::Soul), 2270700);
  // Neither an advertisement nor a message to the server goes out: the tripled amount is paid
  // directly.
  EXPECT_EQ(service.calls().show, 0);
  EXPECT_TRUE(server.sent.empty());
}

}  // namespace
}  // namespace game

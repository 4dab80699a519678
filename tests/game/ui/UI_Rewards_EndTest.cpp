// The end-of-run settlement store: settlements from the bottom of a floor, the claim once or three
// times after a video, the full store, the saved texts and the closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/save/SaveKeys.h"
#include "game/progression/UI_RebornCheck.h"
#include "game/progression/UI_RebornController.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/ui/UI_Rewards_End.h"
#include "tests/game/progression/UpgradeFixture.h"

using testing::ElementsAre;

namespace game {
namespace {

// Builds on the upgrade fixture, which supplies the world, the UI driver, the ads and the
// recording server. The tests settle, open the panel and claim, then compare the store with the
// wallet.
struct RewardsEndTest : UpgradeFixture {
  UI_Rewards_End& Store() { return Screen<UI_Rewards_End>(manager->UI_Rewards_End); }
  UI_RebornCheck& Check() {
    return *Screen<UI_Reborn_Upgrade>(manager->UI_Reborn_Upgrade).UI_Reborn->UI_RebornCheck;
  }
  SaveFileRegistry& Registry() { return SaveManager::Instance().registry; }
  // A settlement from the bottom of the floor, the way the confirmation makes it.
  void SettleAtBottom(int32_t floor) {
    // The run is set at 10000 on the given floor, which yields 10000 soul and 3000 gems; the
    // diamonds depend on the floor.
    SetRun(floor, 10000);
    Check().Reborn(false);
    world.Step();
  }
  // Uses the real menu button, which is shown only while the store holds something. A failed
  // assertion leaves this helper, not the calling test.
  void Open() {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_Menu_RewardsEnd/Button"));
    world.Step();
    ASSERT_TRUE(Store().gameObject().activeInHierarchy());
  }
  // Returns a copy, so a result kept by a test stays as it was while the store changes.
  std::vector<std::pair<int32_t, double>> Amounts() { return Store().amounts; }
  int Tripled() const {
    // Kept in a local so that both iterators below come from the same vector.
    const std::vector<std::string> reports = Reports();
    return static_cast<int>(std::count(reports.begin(), reports.end(), UI_Rewards_End::kTripledReport));
  }
};

TEST_F(RewardsEndTest, ABottomSettlementIsStoredNotPaid) {
  EXPECT_FALSE(Store().Btn_Menu->activeSelf());
  const double soul = Held(ItemCodes::Soul);
  SettleAtBottom(1);
  // Floor 1 gives 10 × 1 + 90 = 100 diamonds.
  EXPECT_THAT(Amounts(), ElementsAre(std::pair{ItemCodes::Dia, 100.0}, std::pair{ItemCodes::Soul, 10000.0},
                                     std::pair{ItemCodes::Gem, 3000.0}));
  EXPECT_EQ(Store().settleCount, 1);
  EXPECT_TRUE(Store().Btn_Menu->activeSelf());
  EXPECT_EQ(Held(ItemCodes::Soul), soul) << "nothing is paid by the reborn itself";
  Store().SaveData();
  // Each entry is saved as code_amount in the order of the store: 3 is the diamond, 2 the soul and
  // 1 the gem.
  EXPECT_EQ(Registry().GetText(SaveKeys::RewardsEnd), "{3_100,2_10000,1_3000}");
  EXPECT_EQ(Registry().GetText(SaveKeys::RewardsEndCount), "1");
  SettleAtBottom(3);
  // The second settlement adds to the existing entry, 220 in all, and does not append a new one.
  EXPECT_EQ(Amounts()[0].second, 100.0 + 120.0) << "floor 3 adds 10 × 3 + 90 diamonds";
  EXPECT_EQ(Store().settleCount, 2);
}

TEST_F(RewardsEndTest, ClaimOnceOrThreeTimes) {
  // The factor is what the claim multiplies by. A failed video pays the plain amount and sends no
  // tripled report.
  const struct {
    const char* name;
    const char* button;
    bool fail_ad;
    double factor;
    int reports;
  } kCases[] = {{"normal", "btnReward", false, 1, 0},
                {"watched", "btnReward_Ads", false, 3, 1},
                {"failed video", "btnReward_Ads", true, 1, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Cleared so that Tripled() counts this case's reports alone.
    server->sent.clear();
    // The case before has emptied the store, so each one needs a settlement of its own.
    SettleAtBottom(1);
    if (c.fail_ad) ads_service.ScriptShow(eng::AdShowScript::Fail("no video"));
    Open();
    // The wallet keeps the earlier cases' pay, so only the differences are compared; a watched
    // video gives 300, 30000 and 9000.
    const double dia = Held(ItemCodes::Dia), soul = Held(ItemCodes::Soul), gem = Held(ItemCodes::Gem);
    ASSERT_TRUE(ui.Click(std::string("UI_Manager/UI_Town/PanelSub/UI_Rewards_End/") + c.button));
    world.Step();
    // Both buttons go off whichever was clicked, so the same store can't be claimed by the other
    // one as well.
    EXPECT_FALSE(Store().btnReward->interactable());
    EXPECT_FALSE(Store().btnReward_Ads->interactable());
    world.RunFor(0.5f);
    EXPECT_DOUBLE_EQ(Held(ItemCodes::Dia) - dia, 100 * c.factor);
    EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 10000 * c.factor);
    EXPECT_DOUBLE_EQ(Held(ItemCodes::Gem) - gem, 3000 * c.factor);
    EXPECT_EQ(Tripled(), c.reports);
    EXPECT_TRUE(Amounts().empty());
    EXPECT_EQ(Store().settleCount, 0);
    EXPECT_FALSE(Store().Btn_Menu->activeSelf());
    // Lets the panel close, because the next case opens it again from the menu.
    world.RunFor(1);
    EXPECT_FALSE(Store().gameObject().activeSelf());
  }
}

TEST_F(RewardsEndTest, ThePanelHidesEightTenthsOfASecondAfterTheClaim) {
  SettleAtBottom(1);
  Open();
  Store().btnReward->Click();
  // 0.75 s and then 0.85 s lie on either side of the 0.8 s delay.
  world.RunFor(0.75f);
  EXPECT_TRUE(Store().gameObject().activeSelf());
  world.RunFor(0.1f);
  EXPECT_FALSE(Store().gameObject().activeSelf());
}

TEST_F(RewardsEndTest, WithAdsRemovedTheAdButtonPaysThreeTimesAtOnceWithoutAReport) {
  ads->isFreeAds = true;
  SettleAtBottom(1);
  Open();
  EXPECT_FALSE(Store().btnReward->gameObject().activeSelf());
  const double soul = Held(ItemCodes::Soul);
  Store().btnReward_Ads->Click();
  // Checked without running a frame: with no video to wait for, 3 × 10000 is paid inside the
  // click.
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 30000);
  EXPECT_EQ(Tripled(), 0);
}

TEST_F(RewardsEndTest, AVideoAnswerAfterTheStoreWasClaimedPaysNothing) {
  SettleAtBottom(1);
  Open();
  // Keeps the video's answer back, so the plain claim can empty the store in between.
  ads_service.SetHoldAnswers(true);
  Store().btnReward_Ads->Click();
  EXPECT_FALSE(Store().btnReward->interactable());
  const double soul = Held(ItemCodes::Soul);
  Store().OnClickReward();  // the code path, past the disabled button
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 10000);
  // The late answer finds no entries, so it neither pays a second time nor sends a report.
  ads_service.ReleaseHeld();
  world.RunFor(1);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 10000);
  EXPECT_EQ(Tripled(), 0) << "no tripled report for an empty store";
}

TEST_F(RewardsEndTest, TwentySettlementsFillTheStore) {
  for (int i = 0; i < 20; ++i) SettleAtBottom(1);
  Open();
  EXPECT_EQ(Store().text_Amount->text(), "MAX");
  // The bar shows the settlements out of 20, so it is full at 1.
  EXPECT_FLOAT_EQ(Store().slider_Amount->value(), 1);
  const auto full = Amounts();
  // Settlement 21 is dropped whole: the amounts stay as they are and so does the count.
  SettleAtBottom(1);
  EXPECT_EQ(Amounts(), full);
  EXPECT_EQ(Store().settleCount, 20);
  EXPECT_EQ(Store().text_Amount->text(), "MAX");
}

TEST_F(RewardsEndTest, TheSlotsFollowTheEntries) {
  // Adds an amount without a settlement, which is why the text reads x0. The menu button does not
  // appear by itself, so it is switched on by hand for Open().
  Store().AddAmount(ItemCodes::Dia, 5);
  Store().Btn_Menu->SetActive(true);
  Open();
  EXPECT_EQ(Store().text_Amount->text(), "x0");
  EXPECT_TRUE(Store().slot_Items[0]->gameObject().activeSelf());
  EXPECT_FALSE(Store().slot_Items[1]->gameObject().activeSelf());
  Store().AddItems(1);  // at 0 m: soul and a gem entry of 0 join
  EXPECT_TRUE(Store().slot_Items[1]->gameObject().activeSelf());
  EXPECT_TRUE(Store().slot_Items[2]->gameObject().activeSelf());
  EXPECT_EQ(Store().text_Amount->text(), "x1");
}

TEST_F(RewardsEndTest, SavedTextsAreReadStrictly) {
  // Reading stops at the first entry whose amount is no finite number and keeps those before it,
  // so 2_x also costs 1_5. The code 4 is skipped and reading goes on; for a repeated code the
  // first amount stays. The count is held within 0 to 20, unreadable text gives 0, and a store
  // without entries has count 0 whatever was saved.
  const struct {
    const char* amounts;
    const char* count;
    std::vector<std::pair<int32_t, double>> want;
    int32_t want_count;
    bool menu;
  } kCases[] = {
      {"{3_1234.6}", "2", {{3, 1234.6}}, 2, true},
      {"{3_90,2_x,1_5}", "3", {{3, 90}}, 3, true},
      {"{4_7,3_90}", "1", {{3, 90}}, 1, true},
      {"{3_90,3_5}", "1", {{3, 90}}, 1, true},
      {"{2_inf,3_1}", "1", {}, 0, false},
      {"{3_90}", "999", {{3, 90}}, 20, true},
      {"{3_90}", "-4", {{3, 90}}, 0, true},
      {"{3_90}", "x", {{3, 90}}, 0, true},
      {"{}", "20", {}, 0, false},
      {"", "7", {}, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.amounts) + " / " + c.count);
    // Only the count is reset; the amounts of the case before are left in place, so LoadData() has
    // to replace them.
    Store().settleCount = 0;
    Registry().SetText(SaveKeys::RewardsEnd, c.amounts);
    Registry().SetText(SaveKeys::RewardsEndCount, c.count);
    Store().LoadData();
    EXPECT_EQ(Amounts(), c.want);
    EXPECT_EQ(Store().settleCount, c.want_count);
    EXPECT_EQ(Store().Btn_Menu->activeSelf(), c.menu);
  }
}

TEST_F(RewardsEndTest, AmountsAreSavedAsWholeNumbers) {
  // 1234.6 is rounded to 1235 in the saved text, not cut to 1234. Reading does accept fractions,
  // as the first case above shows.
  Store().AddAmount(ItemCodes::Soul, 1234.6);
  Store().settleCount = 1;
  Store().SaveData();
  EXPECT_EQ(Registry().GetText(SaveKeys::RewardsEnd), "{2_1235}");
  // Emptied so that the amount checked below can only come from the saved text.
  Store().amounts.clear();
  Store().LoadData();
  EXPECT_THAT(Amounts(), ElementsAre(std::pair{ItemCodes::Soul, 1235.0}));
}

}  // namespace
}  // namespace game

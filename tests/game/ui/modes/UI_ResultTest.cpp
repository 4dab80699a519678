// The timed modes' result screen: what it shows, the advertisement offer, the home button, the next
// attempt and its closing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/ModeScreensContent.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/ModeEnergy.h"
#include "game/ui/modes/UI_Result.h"
#include "tests/game/ui/modes/ModeScreensFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

// Plays the result screen through clicks on a canvas, and calls its handlers directly where a
// button may be locked or hidden. ShowResult hands the screen a callback, and the recorder keeps
// one word for each answer, so a check of the list proves both which answer came and how often.
// The tests then move the clock past the reward delay and the closing animation to tell paying
// from hiding. A binding such as the next attempt or the energy is made before the Show it is
// meant for.
struct UI_ResultTest : testing_modes::ModeScreensFixture {
  UI_Result* result = nullptr;
  std::vector<std::string> heard;

  UI_ResultTest() { result = &content::BuildResult(*canvas); }
  eng::Callback<bool> Recorder() {
    return [this](bool tripled) { heard.push_back(tripled ? "tripled" : "once"); };
  }
  // The 17 and the 0 are fixed fillers that no test reads back; only the diamonds vary.
  void Show(double diamonds) { result->ShowResult(17, "Stage : 1", 0, diamonds, Recorder()); }
  bool Shown() { return result->gameObject().activeSelf(); }
};

TEST_F(UI_ResultTest, ShowsTheCallersTextAndTheDiamondsOnceAndTripled) {
  const struct {
    double diamonds;
    const char* once;
    const char* tripled;
  } kCases[] = {{20, "20", "60"}, {1000, "1,000", "3,000"}, {5000, "5,000", "15,000"}};
  // The screen is not closed between cases, so each Show must replace the texts of the one before,
  // as 20 and 60 give way to 1,000 and 3,000.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.once);
    Show(c.diamonds);
    world.Step();
    EXPECT_TRUE(ui.IsShown("Canvas/UI_Result"));
    EXPECT_EQ(ui.Text("Canvas/UI_Result/Frame/textScore"), "Stage : 1");
    EXPECT_EQ(ui.Text("Canvas/UI_Result/Frame/textDia"), c.once);
    EXPECT_EQ(ui.Text("Canvas/UI_Result/Frame/btnAds/textDia_Ads"), c.tripled);
    EXPECT_TRUE(ui.IsInteractable("Canvas/UI_Result/Frame/btnAds"));
    EXPECT_TRUE(ui.IsInteractable("Canvas/UI_Result/Frame/btnGoHome"));
  }
}

TEST_F(UI_ResultTest, HomeClosesWithFalseAndHidesAfterSixTenthsOfASecond) {
  Show(20);
  world.Step();
  ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnGoHome"));
  world.Step();
  EXPECT_THAT(heard, ElementsAre("once"));
  // Both buttons lock as soon as one is taken, so a second press during the closing animation
  // cannot pay again.
  EXPECT_FALSE(result->btnGoHome->interactable());
  EXPECT_FALSE(result->btnAds->interactable());
  // The two waits bracket the hide: still shown at about 0.55 s, gone by about 0.65 s.
  world.RunFor(0.55);
  EXPECT_TRUE(Shown());
  world.RunFor(0.1);
  EXPECT_FALSE(Shown());
  EXPECT_THAT(heard, ElementsAre("once"));
}

TEST_F(UI_ResultTest, AWatchedAdvertisementClosesWithTrue) {
  Show(20);
  world.Step();
  ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnAds"));
  world.Step();
  EXPECT_THAT(heard, IsEmpty());  // the reward comes 0.2 s after it is earned
  world.RunFor(0.3);
  EXPECT_THAT(heard, ElementsAre("tripled"));
  // The closing starts at the reward, not at the click: 0.2 s plus 0.6 s is 0.8 s, within the 1 s
  // run so far.
  world.RunFor(0.7);
  EXPECT_FALSE(Shown());
}

TEST_F(UI_ResultTest, WithFreeAdsOnlyTheAdvertisementLeavesAndItPaysAtOnce) {
  ads->isFreeAds = true;
  Show(20);
  world.Step();
  EXPECT_FALSE(ui.IsInteractable("Canvas/UI_Result/Frame/btnGoHome"));
  ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnAds"));
  world.Step();
  EXPECT_THAT(heard, ElementsAre("tripled"));
  // With free ads the reward is paid without asking the service for an advertisement.
  EXPECT_EQ(service.calls().show, 0);
}

TEST_F(UI_ResultTest, AnAdvertisementThatFailsLeavesTheScreenOpen) {
  const struct {
    const char* name;
    eng::AdShowScript script;
  } kCases[] = {{"closed early", eng::AdShowScript::CloseWithoutReward()},
                {"failed to show", eng::AdShowScript::Fail("no renderer")}};
  // Shown once for both cases, so the second click also proves that the first failure left the
  // offer usable.
  Show(20);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    world.RunFor(0.5);  // the next advertisement is loaded
    service.ScriptShow(c.script);
    ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnAds"));
    // Longer than the reward delay and the closing together, so a wrong payment or hide would have
    // happened by now.
    world.RunFor(1);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(result->btnAds->interactable());
  }
  // None loaded: the advertising service tells the player and answers false.
  service.SetHoldAnswers(true);
  result->OnClickAds();
  world.RunFor(1);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(Shown());
}

TEST_F(UI_ResultTest, HomeWhileTheAdvertisementPlaysPaysOnlyOnce) {
  Show(20);
  world.Step();
  result->OnClickAds();
  // Home is pressed in the same frame as the advertisement starts. It answers first, and the
  // reward that arrives during the next second must be dropped.
  result->OnClickGoHome();
  world.RunFor(1);
  EXPECT_THAT(heard, ElementsAre("once"));
  // The screen is hidden by now; late calls to either handler must not reach the callback again.
  result->OnClickGoHome();
  result->OnAdsResult(true);
  EXPECT_THAT(heard, ElementsAre("once"));
}

TEST_F(UI_ResultTest, WithoutDiamondsThereIsNoOfferAndHomeIsTheWayOut) {
  // With diamonds, free ads lock the home button. Without an offer that would leave no way out, so
  // home must work in both passes.
  for (const bool free_ads : {false, true}) {
    SCOPED_TRACE(free_ads ? "free ads" : "ads");
    heard.clear();
    ads->isFreeAds = free_ads;
    Show(0);
    world.Step();
    EXPECT_FALSE(ui.IsShown("Canvas/UI_Result/Frame/btnAds"));
    ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnGoHome"));
    world.RunFor(0.7);
    EXPECT_THAT(heard, ElementsAre("once"));
    EXPECT_FALSE(Shown());
  }
  // Free ads are still on from the last pass; the diamonds alone bring the offer back.
  Show(20);  // the offer is back with diamonds
  world.Step();
  EXPECT_TRUE(ui.IsShown("Canvas/UI_Result/Frame/btnAds"));
}

TEST_F(UI_ResultTest, TheNextAttemptRunsAtTheCloseOnlyWithTheSwitchOn) {
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on ? "on" : "off");
    int next = 0;
    // Bound anew in each pass because closing clears the action. It captures this pass's counter
    // by reference.
    result->SetPlayNext([&next] { ++next; }, nullptr);
    Show(20);
    world.Step();
    ASSERT_TRUE(ui.SetToggle("Canvas/UI_Result/Frame/togglePlayNext", on));
    world.Step();
    ASSERT_TRUE(ui.Click("Canvas/UI_Result/Frame/btnGoHome"));
    world.Step();
    EXPECT_EQ(next, on ? 1 : 0);  // before the closing animations end
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(result->playNext);
    world.RunFor(0.7);
    // Still the same count once the screen has gone, so the end of the animation does not run the
    // attempt a second time.
    EXPECT_EQ(next, on ? 1 : 0);
  }
}

TEST_F(UI_ResultTest, TheEnergySlotShowsOnlyTheEnergyBoundForThisOpening) {
  ModeEnergy boss(ItemCodes::Energy);
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::Energy, 3, false));
  result->SetPlayNext([] {}, &boss);
  Show(20);
  world.Step();
  EXPECT_TRUE(ui.IsShown("Canvas/UI_Result/Frame/Slot_Energy"));
  // The 3 is the amount just put into the inventory.
  EXPECT_EQ(ui.Text("Canvas/UI_Result/Frame/Slot_Energy/text_AmountTicket"), "3 / 5");
  result->OnClickGoHome();
  world.RunFor(0.7);
  // The next mode binds nothing: the slot does not offer the boss's energy.
  Show(20);
  world.Step();
  EXPECT_FALSE(ui.IsShown("Canvas/UI_Result/Frame/Slot_Energy"));
  EXPECT_EQ(result->Slot_Energy->ticket(), nullptr);
  result->OnClickGoHome();
  world.RunFor(0.7);
  ModeEnergy temple(ItemCodes::EnergyGoldenTemple);
  // SetTicket alone is enough to bind the energy. The slot keeps the address it was given, so the
  // object has to outlive the opening.
  result->SetTicket(&temple);
  Show(0);
  world.Step();
  EXPECT_EQ(result->Slot_Energy->ticket(), &temple);
}

TEST_F(UI_ResultTest, OpeningAgainWhileClosingKeepsTheScreen) {
  Show(20);
  world.Step();
  result->OnClickGoHome();
  world.RunFor(0.3);
  // The first close would hide the screen 0.6 s after the press, 0.3 s from here. The new Show
  // must cancel that, or the following second would end with the screen gone.
  Show(30);
  world.RunFor(1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ui.Text("Canvas/UI_Result/Frame/textDia"), "30");
}

}  // namespace
}  // namespace game

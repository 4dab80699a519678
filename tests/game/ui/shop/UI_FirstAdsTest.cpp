// The one-time advertisement offer: the reward for a watched video, a failed one, the back key's
// question, giving the offer up, and the fourth slot of the layout.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/BackKeyHandler.h"
#include "game/ui/CorePopups.h"
#include "game/ui/shop/UI_FirstAds.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

// Clicks and state checks both go through this prefix, while the texts of the slots are read from
// the component itself.
constexpr const char* kOffer = "UI_Manager/UI_FirstAds/Frame/";

struct UI_FirstAdsTest : testing_modes::ModeSetupFixture {
  UI_FirstAdsTest() {
    reports.emplace();  // in place of the set-up scene's game server
    // The base fixture has built the canvas by the time this constructor body runs, so the offer
    // can be taken from the manager here.
    offer = manager->UI_FirstAds.As<UI_FirstAds>().Get();
    world.RunFor(1);  // an advertisement is loaded
  }
  void Open() {
    offer->OpenUI();
    world.Step();
  }
  bool Shown() { return offer->gameObject().activeSelf(); }
  // The offer's lasting state is a counter in the tutorial manager: 0 while it stands, 1 once it
  // has ended, whether by the reward or by giving it up.
  int32_t Done() { return game->TutorialManager->GetStepCounter(UI_FirstAds::kDoneValue); }
  std::string Path(const std::string& name) { return std::string(kOffer) + name; }
  JCore_UI_Confirm& Confirm() { return *JCore_UI::Find()->JCore_UI_Confirm; }

  UI_FirstAds* offer = nullptr;
  std::optional<fakes::RecordingGameServer> reports;
};

TEST_F(UI_FirstAdsTest, AWatchedVideoGrantsTheRewardsAndEndsTheOffer) {
  ASSERT_NE(offer, nullptr);
  Open();
  EXPECT_TRUE(ui.IsInteractable(Path("btnReward")));
  EXPECT_FALSE(ui.IsShown(Path("decoTextAdsFree")));
  ASSERT_TRUE(ui.Click(Path("btnReward")));
  world.RunFor(0.3);
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  EXPECT_EQ(Amount(ItemCodes::Timer), 100);
  EXPECT_EQ(Amount(ItemCodes::Soul), 100000);
  EXPECT_EQ(NoticeText(), "광고 보상 아이템을 획득하였습니다");
  // Exactly one report, so a single video is not counted twice.
  ASSERT_EQ(reports->sent.size(), 1u);
  EXPECT_EQ(reports->sent[0], (fakes::SentEvent{"600", "광고_특별보상", ""}));
  EXPECT_EQ(Done(), 1);
  // Both buttons go dead as soon as the reward is given, while the window is still visible, so a
  // second press cannot grant it again.
  EXPECT_FALSE(ui.IsInteractable(Path("btnReward")));
  EXPECT_FALSE(ui.IsInteractable(Path("btnExit")));
  // The window stays a while after the reward: it is still shown 1.0 seconds after the click (0.3
  // + 0.7) and gone by 1.15.
  world.RunFor(0.7);
  EXPECT_TRUE(Shown());
  world.RunFor(0.15);
  EXPECT_FALSE(Shown());
  // The back key no longer asks about it.
  BackKeyHandler::Instance().OnBackKey();
  // The back key may open another question now, so only the offer's own text is ruled out.
  EXPECT_NE(Confirm().textInfo->text(), UI_FirstAds::kCloseQuestion);
}

TEST_F(UI_FirstAdsTest, WithFreeAdsTheRewardComesAtOnceUnreported) {
  ads->isFreeAds = true;
  Open();
  EXPECT_TRUE(ui.IsShown(Path("decoTextAdsFree")));
  ASSERT_TRUE(ui.Click(Path("btnReward")));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 100000);
  // The advertisement service is never asked to show a video, and with no video there is nothing
  // to report.
  EXPECT_EQ(service.calls().show, 0);
  EXPECT_TRUE(reports->sent.empty());
  EXPECT_EQ(Done(), 1);
}

TEST_F(UI_FirstAdsTest, AFailedVideoKeepsTheOfferOpen) {
  Open();
  // Scripted before the click, because the click is what requests the video.
  service.ScriptShow(eng::AdShowScript::CloseWithoutReward());
  ASSERT_TRUE(ui.Click(Path("btnReward")));
  world.RunFor(1);
  EXPECT_EQ(NoticeText(), "광고 시청에 실패하였습니다");
  EXPECT_TRUE(Shown());
  // A failure leaves the button usable and the counter at 0, so the player can try again.
  EXPECT_TRUE(ui.IsInteractable(Path("btnReward")));
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_EQ(Done(), 0);
}

TEST_F(UI_FirstAdsTest, TheBackKeyAsksAndConfirmingGivesTheOfferUp) {
  Open();
  BackKeyHandler::Instance().OnBackKey();
  world.Step();
  ASSERT_TRUE(Confirm().gameObject().activeSelf());
  EXPECT_EQ(Confirm().textInfo->text(), "창을 닫으면 다시는 보상을 받을 수 없습니다");
  EXPECT_TRUE(Shown());
  // Giving up is recorded at once, before the window has finished closing, and it brings no
  // diamonds.
  Confirm().ClickConfirm();
  EXPECT_EQ(Done(), 1);
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  world.RunFor(0.85);
  EXPECT_FALSE(Shown());
  // Hidden without closing, it leaves the back key alone.
  const size_t actions = BackKeyHandler::Instance().backActions().size();
  Open();
  // Opening adds one action to the back key's list, even though the offer has already been given
  // up, and hiding the object directly must take it out again. Otherwise the back key would keep
  // asking about a window that is not there.
  EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), actions + 1);
  offer->gameObject().SetActive(false);
  EXPECT_EQ(BackKeyHandler::Instance().backActions().size(), actions);
  // The close buttons ask the same.
  Open();
  ASSERT_TRUE(ui.Click(Path("btnClose")));
  world.Step();
  EXPECT_EQ(Confirm().textInfo->text(), UI_FirstAds::kCloseQuestion);
}

TEST_F(UI_FirstAdsTest, SlotsShowTheThreeRewardsAndTheRestAreHidden) {
  Open();
  ASSERT_EQ(offer->slot_Items.size(), 4u);
  EXPECT_EQ(offer->slot_Items[0]->textInfo->text(), "x 100,000");
  EXPECT_EQ(offer->slot_Items[1]->textInfo->text(), "x 100");
  EXPECT_TRUE(offer->slot_Items[2]->gameObject().activeSelf());
  // The layout has four slots for three rewards, so the last one is switched off rather than left
  // blank.
  EXPECT_FALSE(offer->slot_Items[3]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

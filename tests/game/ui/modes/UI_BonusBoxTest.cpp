// The bonus box of the supply plane: what it offers, taking it once or tripled, exactly once, the
// automatic store in its place, the shop button, and the next plane when it closes untaken.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/data/core/ItemCodes.h"
#include "game/mine/BonusController.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "game/ui/modes/UI_Rewards_AutoBonus.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "tests/game/ui/modes/BonusFakes.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

constexpr const char* kBox = "UI_Manager/UI_BonusBox/Frame/";

struct UI_BonusBoxTest : testing_modes::ModeSetupFixture {
  UI_BonusBoxTest() {
    reports.emplace();  // in place of the set-up scene's game server
    box = manager->UI_BonusBox.As<UI_BonusBox>().Get();
    store = box ? box->UI_Rewards_AutoBonus.Get() : nullptr;
    auto& plane = world.Spawn("RecordingPlane").AddComponent<fakes::RecordingPlane>();
    recording = &plane;
    game->BonusController = &plane;
    BonusController::onGetBonuse().Add(eng::Action(
        eng::CallbackKey{this, &kTag}, [this] { ++rewards_taken; }, eng::CallbackOwner::Static()));
    world.RunFor(1);  // an advertisement is loaded
  }
  bool Shown() { return box->gameObject().activeSelf(); }
  std::string Path(const std::string& name) { return std::string(kBox) + name; }
  void OwnAutoBonus(bool owned) { game->ShopDataManager = std::make_unique<fakes::BonusShop>(owned); }

  static constexpr char kTag = 0;
  UI_BonusBox* box = nullptr;
  UI_Rewards_AutoBonus* store = nullptr;
  fakes::RecordingPlane* recording = nullptr;
  int rewards_taken = 0;
  std::optional<fakes::RecordingGameServer> reports;
};

TEST_F(UI_BonusBoxTest, OffersTheRewardOnBothButtons) {
  ASSERT_NE(box, nullptr);
  ASSERT_NE(store, nullptr);
  const struct {
    int32_t code;
    int32_t amount;
    const char* once;
    const char* tripled;
    const char* info;
  } kCases[] = {
      {3, 1000, "x1000", "x3000", "보급선이 도착했습니다\n다이아 1000개!"},
      {8, 3, "x3", "x9", "보급선이 도착했습니다\n타이머 3개!"},
      {4, 50, "x50", "x150", "보급선이 도착했습니다\n장비상자 50개!"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.info);
    box->OpenBonus(c.code, c.amount);
    world.Step();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(ui.Text(Path("btnReward/text")), c.once);
    EXPECT_EQ(ui.Text(Path("btnReward_Ads/text")), c.tripled);
    EXPECT_EQ(ui.Text(Path("text_Info")), c.info);
    EXPECT_TRUE(ui.IsShown(Path("btnReward")));
    EXPECT_NE(box->image_Reward->sprite(), nullptr);
    EXPECT_EQ(box->image_Reward->sprite(), box->image_Reward_Ads->sprite());
  }
}

TEST_F(UI_BonusBoxTest, ATakePaysOnceRaisesTheRewardEventAndHides) {
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  ASSERT_TRUE(ui.Click(Path("btnReward")));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 1000);
  EXPECT_EQ(NoticeText(), "보급선에서 다이아 1000개를 획득하였습니다");
  EXPECT_EQ(rewards_taken, 1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(recording->waits, 0);  // the reward event starts the next wait, not the hiding
  box->TakeReward(1);              // after the panel is hidden
  box->OnRewardAdsResult(true);
  EXPECT_EQ(Amount(ItemCodes::Dia), 1000);
  EXPECT_EQ(rewards_taken, 1);
  EXPECT_TRUE(reports->sent.empty());
}

TEST_F(UI_BonusBoxTest, AWatchedAdvertisementTriplesAndIsReported) {
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  ASSERT_TRUE(ui.Click(Path("btnReward_Ads")));
  world.Step();
  // While it plays neither button takes.
  EXPECT_FALSE(ui.IsInteractable(Path("btnReward")));
  EXPECT_FALSE(ui.IsInteractable(Path("btnReward_Ads")));
  world.RunFor(0.3);
  EXPECT_EQ(Amount(ItemCodes::Dia), 3000);
  EXPECT_EQ(rewards_taken, 1);
  EXPECT_FALSE(Shown());
  ASSERT_EQ(reports->sent.size(), 1u);
  EXPECT_EQ(reports->sent[0], (fakes::SentEvent{"600", "광고_보급선 보상3배_다이아", ""}));
}

TEST_F(UI_BonusBoxTest, AFailedAdvertisementLeavesTheOfferOpenWithBothButtons) {
  box->OpenBonus(ItemCodes::Timer, 3);
  world.Step();
  service.ScriptShow(eng::AdShowScript::CloseWithoutReward());
  ASSERT_TRUE(ui.Click(Path("btnReward_Ads")));
  world.RunFor(0.5);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Amount(ItemCodes::Timer), 0);
  EXPECT_TRUE(ui.IsInteractable(Path("btnReward")));
  EXPECT_TRUE(ui.IsInteractable(Path("btnReward_Ads")));
  EXPECT_TRUE(reports->sent.empty());
  ASSERT_TRUE(ui.Click(Path("btnReward")));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Timer), 3);
}

TEST_F(UI_BonusBoxTest, ATakeWhileTheAdvertisementRunsLeavesItsAnswerNothingToPay) {
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  ASSERT_TRUE(ui.Click(Path("btnReward_Ads")));
  world.Step();
  box->OnClickReward();  // a take that slips past the locked buttons
  world.RunFor(0.5);     // the advertisement's reward arrives
  EXPECT_EQ(Amount(ItemCodes::Dia), 1000);
  EXPECT_EQ(rewards_taken, 1);
  EXPECT_TRUE(reports->sent.empty());
}

TEST_F(UI_BonusBoxTest, WithFreeAdsOnlyTheTripledButtonShowsAndNothingIsReported) {
  ads->isFreeAds = true;
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  EXPECT_FALSE(ui.IsShown(Path("btnReward")));
  ASSERT_TRUE(ui.Click(Path("btnReward_Ads")));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::Dia), 3000);
  EXPECT_EQ(service.calls().show, 0);
  EXPECT_TRUE(reports->sent.empty());
  EXPECT_FALSE(Shown());
}

TEST_F(UI_BonusBoxTest, WithTheAutomaticBonusTheStoreTakesTheRewardAndThePanelStaysClosed) {
  OwnAutoBonus(true);
  const struct {
    bool free_ads;
    int32_t stored;
  } kCases[] = {{true, 150}, {false, 50}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.free_ads ? "free ads" : "ads");
    store->amounts.clear();
    ads->isFreeAds = c.free_ads;
    const int before = rewards_taken;
    box->OpenBonus(ItemCodes::WeaponBox, 50);
    world.Step();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(store->GetAmount(ItemCodes::WeaponBox), c.stored);
    EXPECT_EQ(rewards_taken, before + 1);  // the store starts the next wait
  }
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 0);
}

TEST_F(UI_BonusBoxTest, HiddenWithoutATakeTheOfferIsLostAndTheNextWaitStarts) {
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  box->gameObject().SetActive(false);  // for example with its canvas
  EXPECT_EQ(recording->waits, 1);
  EXPECT_EQ(rewards_taken, 0);
  box->TakeReward(3);
  box->gameObject().SetActive(true);
  box->TakeReward(1);  // shown again without an offer
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  box->gameObject().SetActive(false);
  EXPECT_EQ(recording->waits, 1);
}

TEST_F(UI_BonusBoxTest, TheShopButtonOpensTheShopOnItsFirstTabUnlessTheProductIsOwned) {
  OwnAutoBonus(false);
  box->OpenBonus(ItemCodes::Dia, 1000);
  world.Step();
  UI_Town& town = *manager->UI_Town_Controller;
  ASSERT_TRUE(ui.Click(Path("btnShop")));
  world.Step();
  EXPECT_EQ(town.CurrentOpenPanelName, "shop");
  EXPECT_TRUE(Shown());  // the box stays open underneath
  auto* tabs = ui.Find("UI_Manager/UI_Town/PanelSub/Panel_shop/tap")->GetComponent<JTap_Controller>();
  ASSERT_NE(tabs, nullptr);
  EXPECT_EQ(tabs->SelectedIndex(), 0);

  town.CloseSubTown();
  OwnAutoBonus(true);
  ASSERT_TRUE(ui.Click(Path("btnShop")));
  world.Step();
  EXPECT_EQ(NoticeText(), "이미 구매완료된 상품입니다");
  EXPECT_EQ(town.CurrentOpenPanelName, "");
}

}  // namespace
}  // namespace game

// The normal mine's result and the damage ranking result.
#include <gtest/gtest.h>

#include <string>

#include "game/core/JSceneManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/AdsTimer.h"
#include "game/ui/modes/UI_Result_DPS.h"
#include "game/ui/modes/UI_Result_Mine.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

constexpr const char* kMine = "UI_Manager/UI_Result_Mine/Frame/";
constexpr const char* kDps = "UI_Manager/UI_Result_DPS/Frame/";

struct ResultScreensTest : testing_modes::ModeSetupFixture {
  UI_Result_Mine* mine = nullptr;
  UI_Result_DPS* dps = nullptr;
  ResultScreensTest() {
    eng::SceneObject* canvas = &manager->gameObject();
    mine = canvas->FindChild("UI_Result_Mine")->GetComponent<UI_Result_Mine>();
    dps = canvas->FindChild("UI_Result_DPS")->GetComponent<UI_Result_DPS>();
  }
  std::string MineText(const std::string& path) { return ui.Text(std::string(kMine) + path); }
};

TEST_F(ResultScreensTest, TheMineResultShowsTheRunsFigures) {
  const struct {
    int32_t seconds;
    double coins;
    const char* time;
    const char* per_second;
  } kCases[] = {
      {600, 1200000, "플레이타임 : 10:00", "초당획득코인 : 2,000"},
      {75, 150, "플레이타임 : 01:15", "초당획득코인 : 2"},
      {0, 5000, "플레이타임 : 00:00", "초당획득코인 : 0"},
      {-3, 5000, nullptr, "초당획득코인 : 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    mine->ShowResult(c.seconds, c.coins, 30, true);
    world.Step();
    if (c.time) {
      EXPECT_EQ(MineText("textPlayTime"), c.time);
    }
    EXPECT_EQ(MineText("textCoinPerSec"), c.per_second);
    EXPECT_EQ(MineText("textGem"), "30");
    EXPECT_TRUE(ui.IsShown(std::string(kMine) + "decoWin"));
    EXPECT_FALSE(ui.IsShown(std::string(kMine) + "decoLose"));
  }
  EXPECT_EQ(MineText("textCoin"), "5,000");
  mine->ShowResult(10, 1, 1, false);
  EXPECT_FALSE(mine->decoWin->activeSelf());
  EXPECT_TRUE(mine->decoLose->activeSelf());
  EXPECT_FALSE(mine->tipAdsDouble->activeSelf());
}

TEST_F(ResultScreensTest, TheOfferFollowsTheAdvertisementTimer) {
  mine->ShowResult(600, 1200000, 30, true);
  world.Step();
  EXPECT_TRUE(ui.IsInteractable(std::string(kMine) + "btnAds"));
  EXPECT_EQ(mine->textAds->text(), "광고 보고\n추가 보상 획득");
  EXPECT_TRUE(mine->effectAds->activeSelf());

  game->adsTimer->SetDelay(0, 0, 3);
  world.RunFor(1);
  EXPECT_FALSE(mine->btnAds->interactable());
  EXPECT_FALSE(mine->effectAds->activeSelf());
  const std::string first = mine->textAds->text();
  EXPECT_EQ(first, "다음 광고 보상\n" + game->adsTimer->RemainingText());
  world.RunFor(1);
  EXPECT_NE(mine->textAds->text(), first);  // counts down every second
  world.RunFor(2);
  EXPECT_TRUE(mine->btnAds->interactable());
  EXPECT_EQ(mine->textAds->text(), "광고 보고\n추가 보상 획득");
}

TEST_F(ResultScreensTest, TheDoubledResultPaysAgainAndCountsUpExactly) {
  const double coins = 1234567.89;
  const double gems = 77;
  mine->ShowResult(600, coins, gems, true);
  world.RunFor(1);
  const double coins_before = Amount(ItemCodes::Coin);
  ASSERT_TRUE(ui.Click(std::string(kMine) + "btnAds"));
  world.Step();
  EXPECT_FALSE(mine->btnAds->interactable());
  world.RunFor(0.5);  // the advertisement's reward comes a fifth of a second after it was earned
  EXPECT_EQ(Amount(ItemCodes::Coin), coins_before + coins);
  EXPECT_EQ(Amount(ItemCodes::Gem), gems);
  EXPECT_FALSE(game->adsTimer->IsReady());
  const eng::TimeSpan wait = game->adsTimer->dueTime - TimeUtil::Now();
  EXPECT_GT(wait, eng::TimeSpan(0, 4, 58));  // five minutes from the payment, a second ago at most
  EXPECT_LE(wait, eng::TimeSpan(0, 5, 0));
  EXPECT_LT(mine->shownCoins, coins);
  world.RunFor(3);
  EXPECT_EQ(mine->shownCoins, coins);
  EXPECT_EQ(mine->shownGems, gems);
  EXPECT_EQ(MineText("textGem"), "추가보상 +77");
  EXPECT_EQ(Amount(ItemCodes::Coin), coins_before + coins);  // paid once
}

TEST_F(ResultScreensTest, HomeLoadsTheTownAfterTheClosingAnimations) {
  StartSceneManager();
  mine->ShowResult(600, 1, 1, true);
  world.Step();
  ASSERT_TRUE(ui.Click(std::string(kMine) + "btnGoHome"));
  world.RunFor(0.7);
  EXPECT_TRUE(mine->gameObject().activeSelf());
  EXPECT_TRUE(loaded.empty());
  ASSERT_TRUE(world.RunUntil([&] { return !loaded.empty(); }, 100));
  EXPECT_FALSE(mine->gameObject().activeSelf());
  EXPECT_EQ(loaded, std::vector<std::string>{"Town"});
}

TEST_F(ResultScreensTest, TheRankingResultCountsDownToMidnightAfterTheClaim) {
  StartSceneManager();
  dps->ShowResult("1위", "1,234", nullptr);
  world.Step();
  EXPECT_EQ(ui.Text(std::string(kDps) + "textRank"), "1위");
  EXPECT_EQ(ui.Text(std::string(kDps) + "textDamage"), "1,234");
  EXPECT_FALSE(ui.IsShown(std::string(kDps) + "imgMedal"));
  EXPECT_TRUE(ui.IsShown(std::string(kDps) + "btnReward/textGetRewardButton"));
  EXPECT_FALSE(ui.IsShown(std::string(kDps) + "textGetRewardNextTime"));
  TimeUtil::SetTime(eng::DateTime(2024, 1, 1, 23, 59, 50));
  ASSERT_TRUE(ui.Click(std::string(kDps) + "btnReward"));
  world.Step();
  EXPECT_FALSE(dps->btnReward->interactable());
  EXPECT_FALSE(ui.IsShown(std::string(kDps) + "btnReward/textGetRewardButton"));
  const std::string first = ui.Text(std::string(kDps) + "textGetRewardNextTime");
  EXPECT_EQ(first.rfind("초기화까지00:00:", 0), 0u) << first;
  world.RunFor(2.1);
  const std::string later = ui.Text(std::string(kDps) + "textGetRewardNextTime");
  EXPECT_NE(later, first);
  EXPECT_EQ(later.rfind("초기화까지00:00:0", 0), 0u) << later;

  ASSERT_TRUE(ui.Click(std::string(kDps) + "btnHome"));
  world.Step();
  EXPECT_FALSE(dps->isShown);
  const std::string at_home = dps->textGetRewardNextTime->text();
  world.RunFor(0.7);
  EXPECT_EQ(dps->textGetRewardNextTime->text(), at_home);
  ASSERT_TRUE(world.RunUntil([&] { return !loaded.empty(); }, 100));
  EXPECT_FALSE(dps->gameObject().activeSelf());
  EXPECT_EQ(loaded, std::vector<std::string>{"Town"});
}

}  // namespace
}  // namespace game

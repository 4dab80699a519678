// The settlement: the reborn panel's texts and buttons, the confirmation with its rewards, report,
// record and reload, the tripled settlement after a video, and the automatic settlement.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/core/JSceneManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/progression/UI_RebornCheck.h"
#include "game/progression/UI_RebornController.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/ui/UI_Rewards_End.h"
#include "tests/game/progression/UpgradeFixture.h"

using testing::ElementsAre;

namespace game {
namespace {

constexpr const char* kRebornClip = "Test/reborn";
constexpr const char* kScreen = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/";

struct RebornTest : UpgradeFixture {
  void SetUp() override {
    UpgradeFixture::SetUp();
    // The clip goes into the sound manager under the code the settlement plays, so RebornSounds
    // can later look up its name and count the one-shots. Without this entry the helper would
    // return 0 and the sound check would fail.
    JSoundManager::Instance()->RegistAudio(UI_RebornCheck::kRebornSound,
                                           eng::AudioClip::Register(world.world(), kRebornClip, 0.3f));
  }
  UI_Reborn_Upgrade& Upgrades() { return Screen<UI_Reborn_Upgrade>(manager->UI_Reborn_Upgrade); }
  UI_RebornController& Panel() { return *Upgrades().UI_Reborn; }
  UI_RebornCheck& Check() { return *Panel().UI_RebornCheck; }
  // The reborn screen from the town bar, then its reborn panel.
  void OpenPanel(bool stays_open = true) {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
    world.Step();
    ASSERT_TRUE(ui.Click(std::string(kScreen) + "btn_OpenReborn"));
    world.Step();
    if (stays_open) {
      ASSERT_TRUE(Panel().gameObject().activeInHierarchy());
    }
  }
  // Goes from the sound code to the registered clip, then counts the one-shots that carry that
  // clip's name. A missing or empty entry counts as no sounds.
  int RebornSounds() const {
    const auto& clips = JSoundManager::Instance()->clips;
    auto it = clips.find(UI_RebornCheck::kRebornSound);
    return it == clips.end() || !it->second ? 0 : ui.OneShots(it->second->name());
  }
  std::string Text(const eng::Ref<eng::TextBase>& t) { return t->text(); }
};

// Walks the whole path through real clicks: town bar, panel, confirmation, settlement. The run
// fields get values that differ from each other (300, 4567, 5000), so a swapped field in the
// report or the record would show.
TEST_F(RebornTest, ASettlementPaysReportsRecordsAndReloadsTheMine) {
  JSceneManager& scenes = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
  // Guards the last expectation: if the mine were already the current scene, waiting for it would
  // prove nothing about the reload.
  ASSERT_FALSE(scenes.IsSceneNow("Mine"));
  SetRun(1, 5000);
  Record().runSeconds = 300;
  JTimeManager::Instance()->playTimeSeconds = 4567;
  // The count and both balances are read before the settlement, because the checks below compare
  // differences and not totals.
  const int32_t reborns = Record().rebornCount.Value();
  const double soul = Held(ItemCodes::Soul), gem = Held(ItemCodes::Gem);
  OpenPanel();
  ASSERT_TRUE(ui.Click(std::string(kScreen) + "UI_Reborn/btnOpenCheckReborn"));
  world.Step();
  ASSERT_TRUE(Check().gameObject().activeInHierarchy());
  // The confirmation shows the balance after the settlement, which is what is held plus the 3750
  // to come, and not the reward alone.
  EXPECT_EQ(Text(Check().textSoulSum), NumberFormat::FormatLong(soul + 3750));
  // At 5000 m the gem reward is still locked, so the text names the 10,000 m condition instead of
  // a sum, and the gem balance must not move below.
  EXPECT_EQ(Text(Check().textGemSum), "10,000m 달성 이후 획득 가능");
  ASSERT_TRUE(ui.Click(std::string(kScreen) + "UI_Reborn/UI_RebornCheck/btnReborn"));
  world.Step();
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, 3750);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Gem) - gem, 0);
  // After the floor and distance text the report carries the run's seconds (300), the total play
  // time (4567) and the depth (5000), joined by underscores. The run values must therefore be read
  // before the settlement sets them back to 0.
  EXPECT_THAT(Reports(), ElementsAre("환생_광산 1층 - 5,000m_300_4567_5000"));
  const auto record = Record().GetRecord(1);
  EXPECT_EQ(record->depth, 5000);
  EXPECT_EQ(record->time, 300);
  EXPECT_EQ(Record().rebornCount.Value(), reborns + 1);
  EXPECT_EQ(Record().runSeconds, 0);
  EXPECT_EQ(Depth().GetMetres(), 0);
  EXPECT_FALSE(Panel().gameObject().activeSelf());
  EXPECT_FALSE(Check().gameObject().activeSelf());
  EXPECT_EQ(RebornSounds(), 1);
  // Loading is checked right after the settlement, while it is still under way. The next line then
  // lets the world run until the mine is the current scene.
  EXPECT_TRUE(scenes.isLoading()) << "the mine scene is loaded again";
  EXPECT_TRUE(world.RunUntil([&] { return scenes.IsSceneNow("Mine"); }, 30));
}

// Calls the settlement directly with false, the untripled form, so that only the reward sum is
// tested. Each case sets its run again, because a settlement puts the depth back to 0.
TEST_F(RebornTest, RewardsFollowDepthFloorAndTheGemLock) {
  const struct {
    int32_t floor;
    float metres;
    double soul;
  } kCases[] = {{1, 500, 250}, {1, 5000, 3750}, {2, 9999, 55094.49}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.metres);
    SetRun(c.floor, c.metres);
    const double soul = Held(ItemCodes::Soul);
    Check().Reborn(false);
    EXPECT_NEAR(Held(ItemCodes::Soul) - soul, c.soul, 1e-6);
    world.Step();
  }
}

// Both prices come from the same run: 500 m gives 250 for the plain button and three times that,
// 750, for the video button. The 75 seconds must appear as 1:15.
TEST_F(RebornTest, ThePanelShowsTheRunAndBothPrices) {
  SetRun(1, 500);
  Record().runSeconds = 75;
  OpenPanel();
  EXPECT_EQ(Text(Panel().textMoveAmount), "500m");
  EXPECT_EQ(Text(Panel().textPlayTime), "1:15");
  EXPECT_EQ(Text(Panel().textSoul), NumberFormat::FormatLong(250.0));
  EXPECT_EQ(Text(Panel().textBtnReborn), NumberFormat::FormatShort(250.0));
  EXPECT_EQ(Text(Panel().textBtnRebornAds), NumberFormat::FormatShort(750.0));
  EXPECT_EQ(Text(Panel().textGem), "10,000m 달성 이후 획득 가능");
  EXPECT_TRUE(Panel().btnOpenCheckReborn->interactable());
  // A negative depth stands for a run that cannot be settled. All four reward texts must then show
  // the refusal and both buttons must stop reacting, so neither way to the confirmation stays
  // open.
  Depth().SetMetres(-1);
  Panel().UpdateUI();
  for (const auto* t :
       {&Panel().textSoul, &Panel().textGem, &Panel().textBtnReborn, &Panel().textBtnRebornAds})
    EXPECT_EQ(Text(*t), "정산 불가");
  EXPECT_FALSE(Panel().btnOpenCheckReborn->interactable());
  EXPECT_FALSE(Panel().btnOpenCheckRebornAds->interactable());
}

// The tripled reward for 500 m is 3 x 250 = 750. A watched video is reported before the settlement
// itself, removed ads give the same reward without a video report, and a failed video pays and
// reports nothing and leaves the run at 500 m.
TEST_F(RebornTest, ATripledSettlementAsksForAVideo) {
  const struct {
    const char* name;
    bool free_ads;
    bool fail;
    double soul;
    std::vector<std::string> reports;
  } kCases[] = {
      {"watched", false, false, 750, {"광고_정산3배", "환생_광산 1층 - 500m_0_0_500"}},
      {"ads removed", true, false, 750, {"환생_광산 1층 - 500m_0_0_500"}},
      {"failed", false, true, 0, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases share one world, so the sent reports, the play time and the run time are cleared
    // each time. That is why the expected report ends in 0_0_500 in both paying cases.
    server->sent.clear();
    ads->isFreeAds = c.free_ads;
    // The failure has to be scripted before the confirmation is clicked, since that click is what
    // asks for the video.
    if (c.fail) ads_service.ScriptShow(eng::AdShowScript::Fail("no video"));
    JTimeManager::Instance()->playTimeSeconds = 0;
    Record().runSeconds = 0;
    SetRun(1, 500);
    OpenPanel();
    // With ads removed the plain button is hidden, which leaves the tripled settlement as the one
    // on offer.
    EXPECT_EQ(Panel().btnOpenCheckReborn->gameObject().activeSelf(), !c.free_ads);
    const double soul = Held(ItemCodes::Soul);
    ASSERT_TRUE(ui.Click(std::string(kScreen) + "UI_Reborn/btnOpenCheckRebornAds"));
    world.Step();
    ASSERT_TRUE(ui.Click(std::string(kScreen) + "UI_Reborn/UI_RebornCheck/btnReborn"));
    world.RunFor(0.5f);
    EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul) - soul, c.soul);
    EXPECT_EQ(Reports(), c.reports);
    if (c.fail) {
      EXPECT_EQ(Notice(), "광고 실패");
      EXPECT_EQ(Depth().GetMetres(), 500);
    }
    world.RunFor(1);
  }
}

// The second run is quicker (100 s against 300 s) but shallower, so depth decides and the stored
// depth and time stay together as a pair. The panel is opened after the first settlement, so its
// text is filled from a record that already exists.
TEST_F(RebornTest, AShallowerRunKeepsTheFloorRecord) {
  SetRun(1, 5000);
  Record().runSeconds = 300;
  Check().Reborn(false);
  world.Step();
  SetRun(1, 3000);
  Record().runSeconds = 100;
  OpenPanel();
  Check().Reborn(false);
  EXPECT_EQ(Record().GetRecord(1)->depth, 5000);
  EXPECT_EQ(Record().GetRecord(1)->time, 300);
  EXPECT_THAT(Text(Panel().textInfo), testing::HasSubstr("직전 정산기록\n거리 : 5,000m 시간 : 5:00"));
}

// Showing the panel is enough to settle a run at 10,000 m, with no button pressed. The souls go to
// the rewards screen's store, so the balance is still unchanged here although the depth is already
// 0 and the report has been sent.
TEST_F(RebornTest, TheBottomOfAFloorSettlesAtOnceWhenThePanelIsShown) {
  UI_Rewards_End& store = Screen<UI_Rewards_End>(manager->UI_Rewards_End);
  SetRun(1, 10000);
  Record().runSeconds = 500;
  // Turned on by hand so that the later check can see the settlement stop the run clock.
  Record().isCounting = true;
  const double soul = Held(ItemCodes::Soul);
  OpenPanel(false);
  EXPECT_EQ(store.settleCount, 1);
  EXPECT_DOUBLE_EQ(Held(ItemCodes::Soul), soul) << "the store pays later";
  EXPECT_FALSE(Record().isCounting);
  EXPECT_EQ(Depth().GetMetres(), 0);
  EXPECT_EQ(Notice(), "자동 정산 후 광산 처음으로 이동합니다");
  EXPECT_FALSE(Panel().isAutoReborn);
  EXPECT_EQ(Reports().size(), 1u);
}

TEST_F(RebornTest, TheCountdownSettlesAfterTwentySeconds) {
  SetRun(1, 500);
  OpenPanel();
  // Starts the count directly instead of waiting for whatever would start it in play.
  Panel().StartAutoRebornCount(true);
  EXPECT_TRUE(Panel().isCounting);
  world.Step();
  EXPECT_EQ(Text(Panel().textAutoRebornCount), "20초 후 자동 정산을 진행합니다");
  Panel().OpenCheckNormal();
  EXPECT_FALSE(Panel().isCounting) << "the confirmation stops it";
  // The confirmation remembers that it interrupted a count. Hiding it is what starts the count
  // again, so a player who backs out is still settled automatically.
  EXPECT_TRUE(Check().resumeCount);
  Check().gameObject().SetActive(false);
  EXPECT_TRUE(Panel().isCounting) << "closing it starts again from 20";
  // The two waits bracket the limit: at 19.5 seconds the run must still stand at 500 m, and at
  // 20.5 it must have been settled.
  world.RunFor(19.5f);
  EXPECT_EQ(Depth().GetMetres(), 500);
  world.RunFor(1);
  EXPECT_EQ(Depth().GetMetres(), 0);
  EXPECT_EQ(Notice(), "자동 정산 후 광산 처음으로 이동합니다");
}

}  // namespace
}  // namespace game

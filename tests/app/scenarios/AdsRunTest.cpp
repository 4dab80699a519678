// Rewarded advertisements in a booted game, through the scripted ads service: an ad buff bought with
// one advertisement is granted once even when the service answers twice, and once the ads removal is
// bought in the store the ad buttons pay at once without showing anything. A service that fails at
// once, answers twice or answers late, and a second tap while an ad runs, never pay twice and never
// leave an ad button stuck.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/ui/UiDriver.h"
#include "game/core/JAds.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/ui/shop/Slot_AdsBuff.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;

constexpr const char* kBuffs = "UI_Manager/UI_Town/AdsBuffController/Slot_AdsBuff";
constexpr const char* kBuffPanel = "UI_Manager/Panel_InfoAdsBuff/Frame/";
constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
constexpr const char* kReborn = "UI_Manager/UI_Town/PanelSub/Panel_reborn/UI_Reborn_Upgrade/";

const game::Slot_AdsBuff* Buff(eng::UiDriver& ui, int index) {
  eng::SceneObject* o = ui.Get(kBuffs + std::to_string(index));
  return o ? o->GetComponent<game::Slot_AdsBuff>() : nullptr;
}

RunOutcome WatchAnAdForABuffThenBuyTheAdsRemoval(const std::filesystem::path& folder) {
  GameRun run(folder);
  eng::ScriptedAds& ads = run.UseScriptedAds();
  eng::ScriptedStore& store = run.UseScriptedStore();
  run.SkipTutorial();  // the shop and the reborn screen open with guide quests
  if (!run.Boot() || !run.PlayUntil([&] { return run.player().gearDone(); }, 120)) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return {};
  }
  eng::UiDriver ui{run.world()};
  const game::Slot_AdsBuff* buff = Buff(ui, 0);
  if (!buff) {
    ADD_FAILURE() << "no buff slot";
    return {};
  }

  // The first buff's panel; its ad button shows an advertisement that the service answers twice.
  EXPECT_EQ(buff->Time(), 0);
  EXPECT_TRUE(ui.Click(std::string(kBuffs) + "0/btn"));
  run.PlayFrames(2);
  ads.ScriptShow(eng::AdShowScript::Earn().Twice());
  EXPECT_TRUE(ui.Click(std::string(kBuffPanel) + "btnAds"));
  run.PlayFrames(60);
  EXPECT_EQ(ads.calls().show, 1);
  EXPECT_GE(buff->Time(), 7200 - 1);
  EXPECT_LE(buff->Time(), 7200) << "the second answer granted the buff again";
  EXPECT_EQ(ui.WhyNotPressable(std::string(kBuffPanel) + "btnAds"), "") << "the ad button is free again";
  EXPECT_TRUE(ui.Click(std::string(kBuffPanel) + "btnClose"));
  run.PlayFrames(2);

  // The ads removal from the store's page: 150,000 diamonds, and every buff on for good.
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
  run.PlayFrames(60);
  EXPECT_TRUE(ui.Click(std::string(kShop) + "Pages/Panel_Store/Button_BuyIAP_ads_skip"));
  run.PlayFrames(30);
  EXPECT_EQ(store.boughtIds(), std::vector<std::string>{"com.brambleway.ads_skip"});
  EXPECT_EQ(Held(ItemCodes::Dia), 150000);
  EXPECT_TRUE(game::JAds::Find()->isFreeAds);
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose"));
  run.PlayFrames(60);
  for (int i = 0; i < 3; ++i) {
    const game::Slot_AdsBuff* slot = Buff(ui, i);
    EXPECT_TRUE(slot && slot->Time() == game::Slot_AdsBuff::MaxTime) << "buff " << i;
  }
  EXPECT_TRUE(ui.Click(std::string(kBuffs) + "1/btn"));
  run.PlayFrames(2);
  EXPECT_FALSE(ui.IsShown(std::string(kBuffPanel) + "btnAds"));
  EXPECT_TRUE(ui.Click(std::string(kBuffPanel) + "btnClose"));
  run.PlayFrames(2);

  // The reborn's tripled settlement pays at once: no advertisement is shown.
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
  run.PlayFrames(60);
  EXPECT_TRUE(ui.Click(std::string(kReborn) + "btn_OpenReborn"));
  run.PlayFrames(2);
  EXPECT_TRUE(ui.Click(std::string(kReborn) + "UI_Reborn/btnOpenCheckRebornAds"));
  run.PlayFrames(2);
  const std::string souls = ui.Text(std::string(kReborn) + "UI_Reborn/UI_RebornCheck/textSoulSum");
  EXPECT_EQ(Held(ItemCodes::Soul), 0);
  EXPECT_TRUE(ui.Click(std::string(kReborn) + "UI_Reborn/UI_RebornCheck/btnReborn"));
  run.PlayFrames(1);
  EXPECT_EQ(game::NumberFormat::FormatLong(Held(ItemCodes::Soul)), souls);
  EXPECT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 600)) << "the reborn reloads the mine";
  run.PlayFrames(60);
  EXPECT_EQ(ads.calls().show, 1);
  run.Quit();
  return OutcomeOf(run);
}

TEST(AdsRunTest, AnAdBuffIsGrantedOnceAndWithTheAdsRemovalEveryAdButtonPaysAtOnce) {
  ExpectSameOnTwoFreshFolders(WatchAnAdForABuffThenBuyTheAdsRemoval);
}

enum class AdFault { FailsAtOnce, AnswersTwice, AnswersLate, SecondTap };

// Presses the ad button with the service misbehaving as the fault says, and lets the answer arrive.
void PressWithFault(GameRun& run, eng::ScriptedAds& ads, eng::UiDriver& ui, const std::string& button,
                    AdFault fault) {
  switch (fault) {
    case AdFault::FailsAtOnce:
      ads.ScriptShow(eng::AdShowScript::Fail("no renderer"));
      EXPECT_TRUE(ui.Click(button));
      break;
    case AdFault::AnswersTwice:
      ads.ScriptShow(eng::AdShowScript::Earn().Twice());
      EXPECT_TRUE(ui.Click(button));
      break;
    case AdFault::AnswersLate:
      ads.SetHoldAnswers(true);
      EXPECT_TRUE(ui.Click(button));
      run.Play(10.0 / 60);  // ten game seconds
      break;
    case AdFault::SecondTap:
      ads.SetHoldAnswers(true);
      EXPECT_TRUE(ui.Click(button));
      run.PlayFrames(30);
      ui.Tap(ui.CenterOf(button));  // whatever the button is now, a finger lands on it again
      run.PlayFrames(30);
      break;
  }
  ads.SetHoldAnswers(false);
  ads.ReleaseHeld();
  run.PlayFrames(60);
}

struct FaultRow {
  const char* name;
  AdFault fault;
  bool buffGranted;        // the ad buff's seven-hour bonus
  double storeMultiplier;  // the settlement store pays its amounts times this
};

// A second request while an ad still runs answers the first one false, as the ads manager does.
constexpr FaultRow kFaults[] = {
    {"fails at once", AdFault::FailsAtOnce, false, 1},
    {"answers twice", AdFault::AnswersTwice, true, 3},
    {"answers late", AdFault::AnswersLate, true, 3},
    {"second tap during the ad", AdFault::SecondTap, false, 3},
};

bool BootForAds(GameRun& run) {
  run.SkipTutorial();
  return run.Boot() && run.PlayUntil([&] { return run.player().gearDone(); }, 120);
}

TEST(AdsRunTest, AMisbehavingAdServiceNeverPaysABuffTwiceNorLeavesItsButtonStuck) {
  for (const FaultRow& row : kFaults) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    GameRun run(folder.path());
    eng::ScriptedAds& ads = run.UseScriptedAds();
    ASSERT_TRUE(BootForAds(run));
    eng::UiDriver ui{run.world()};
    const game::Slot_AdsBuff* buff = Buff(ui, 0);
    ASSERT_NE(buff, nullptr);
    ASSERT_TRUE(ui.Click(std::string(kBuffs) + "0/btn"));
    run.PlayFrames(2);
    const std::string button = std::string(kBuffPanel) + "btnAds";
    PressWithFault(run, ads, ui, button, row.fault);
    const int32_t granted = row.buffGranted ? 7200 : 0;
    EXPECT_LE(buff->Time(), granted);
    EXPECT_GE(buff->Time(), granted - 2);
    // The button takes the next advertisement, which pays once.
    run.PlayFrames(2);
    ASSERT_EQ(ui.WhyNotPressable(button), "");
    const int32_t before = buff->Time();
    ads.ScriptShow(eng::AdShowScript::Earn());
    EXPECT_TRUE(ui.Click(button));
    run.PlayFrames(60);
    EXPECT_GE(buff->Time(), before + 7200 - 2);
    EXPECT_LE(buff->Time(), before + 7200);
  }
}

TEST(AdsRunTest, AMisbehavingAdServiceNeverPaysTheSettlementStoreTwiceNorLeavesItStuck) {
  for (const FaultRow& row : kFaults) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    GameRun run(folder.path());
    eng::ScriptedAds& ads = run.UseScriptedAds();
    ASSERT_TRUE(BootForAds(run));
    eng::UiDriver ui{run.world()};
    // A reborn at the bottom of the floor fills the store (the reborn screen settles at once).
    GameRun::DigTo(10000);
    run.PlayFrames(2);
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Reborn/ButtonOpen"));
    ASSERT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600));
    run.PlayFrames(60);
    if (ui.IsShown("UI_Manager/UI_Review")) {
      ASSERT_TRUE(ui.Click("UI_Manager/UI_Review/Frame/btnLater"));
      run.PlayFrames(60);
    }
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_Menu_RewardsEnd/Button"));
    run.PlayFrames(30);
    const double diamonds = Held(ItemCodes::Dia);
    PressWithFault(run, ads, ui, "UI_Manager/UI_Town/PanelSub/UI_Rewards_End/btnReward_Ads", row.fault);
    run.PlayFrames(120);
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 100 * row.storeMultiplier);
    // Paid and closed: nothing is left to claim or to press.
    EXPECT_FALSE(ui.IsShown("UI_Manager/UI_Town/PanelSub/UI_Rewards_End"));
    EXPECT_FALSE(ui.IsShown("UI_Manager/UI_Town/Btn_Menu_RewardsEnd"));
    run.PlayFrames(120);
    EXPECT_EQ(Held(ItemCodes::Dia), diamonds + 100 * row.storeMultiplier);
  }
}

}  // namespace
}  // namespace scenarios

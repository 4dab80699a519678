// Rewarded advertisements in a booted game, through the scripted ads service: an ad buff bought with
// one advertisement is granted once even when the service answers twice, and once the ads removal is
// bought in the store the ad buttons pay at once without showing anything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/UiDriver.h"
#include "game/core/JAds.h"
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

double Held(int code) {
  const auto entry = game::InventoryManager::Instance().GetEntry(code);
  return entry ? entry->GetAmount() : 0;
}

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

}  // namespace
}  // namespace scenarios

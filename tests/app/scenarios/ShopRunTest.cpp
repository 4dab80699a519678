// The shop in a booted game, pressed the way a player does: the town's shop button, a box page's tab,
// a slot's buy button, the confirmation, the box opening screen and its close button. Nothing on the
// way logs an error (the pictures, the products and the screens are all there). A supply box's draws
// and its draw level survive a reload; a diamond pack bought in the store is granted once and saved
// before the store hears it was granted; a weapon box bought in the shop and opened from the box
// screen shows its item on the weapon screen, where a press wears it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/ScriptedStore.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/managers/GameManager.h"
#include "game/shop/SupplyBoxProduct.h"
#include "game/shop/UnitBoxProduct.h"
#include "game/ui/UI_Manager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using game::ItemCodes;

constexpr const char* kShop = "UI_Manager/UI_Town/PanelSub/Panel_shop/";
constexpr const char* kBox = "UI_Manager/BoxManager/";

TEST(ShopRunTest, APlayerBuysAUnitBoxAndASupplyBoxFromTheTownsShop) {
  ScratchFolder folder;
  GameRun run(folder.path());
  run.SkipTutorial();  // the shop opens with the seventh guide quest
  ASSERT_TRUE(run.Boot()) << "scene " << run.SceneName();
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone(); }, 120));
  eng::UiDriver ui{run.world()};
  const size_t errors = run.world().log().Texts(eng::LogLevel::Error).size();
  game::InventoryManager::Instance().Insert(game::ItemAmount(ItemCodes::Dia, 50 * 150 + 30 * 50, false));

  const struct {
    const char* tab;
    std::string slot;
  } kPurchases[] = {{"tap/Tab2", "Pages/Panel_UnitBox/Slot_UnitBox1/btnBuy"},
                    {"tap/Tab3", "Pages/Panel_SupplyBox/Slot_SupplyBox0/btnBuy"}};
  for (const auto& c : kPurchases) {
    SCOPED_TRACE(c.slot);
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
    run.PlayFrames(60);
    ASSERT_TRUE(ui.Click(std::string(kShop) + c.tab));
    run.PlayFrames(60);
    ASSERT_TRUE(ui.Click(std::string(kShop) + c.slot));
    run.PlayFrames(2);
    ASSERT_TRUE(ui.Click(std::string(kShop) + "UI_Shop_CheckBuy/btnBuy"));
    run.PlayFrames(240);
    EXPECT_TRUE(ui.IsShown(std::string(kBox) + "btnClose"));
    EXPECT_FALSE(ui.IsShown(std::string(kShop) + "UI_Shop_CheckBuy"));
    ASSERT_TRUE(ui.Click(std::string(kBox) + "btnClose"));
    run.PlayFrames(2);
    EXPECT_FALSE(ui.IsShown("UI_Manager/BoxManager"));
    // Showing the town again closed its sub area; its menu button is back on its open face after a close.
    if (ui.IsShown("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose")) {
      ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose"));
      run.PlayFrames(60);
    }
  }
  EXPECT_EQ(game::UnitBoxProduct::Progress().Exp(), 50);
  EXPECT_EQ(game::SupplyBoxProgress::GetProgress(1).Exp(), 30);
  EXPECT_EQ(game::InventoryManager::Instance().GetEntry(ItemCodes::Dia)->GetAmount(), 0);
  const auto logged = run.world().log().Texts(eng::LogLevel::Error);
  EXPECT_THAT(std::vector<std::string>(logged.begin() + static_cast<std::ptrdiff_t>(errors), logged.end()),
              testing::IsEmpty());
}

// The town's shop opened on the tab ("tap/Tab0" .. "tap/Tab3").
void OpenShopTab(GameRun& run, eng::UiDriver& ui, const std::string& tab) {
  if (!ui.IsShown("UI_Manager/UI_Town/PanelSub/Panel_shop")) {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonOpen"));
    run.PlayFrames(60);
  }
  // The shop opens on its first tab, whose button is then not pressable.
  if (ui.WhyNotPressable(std::string(kShop) + tab).empty()) {
    ASSERT_TRUE(ui.Click(std::string(kShop) + tab));
    run.PlayFrames(60);
  }
}

void CloseShop(GameRun& run, eng::UiDriver& ui) {
  if (ui.IsShown("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose")) {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Shop/ButtonClose"));
    run.PlayFrames(60);
  }
}

// A booted new player with the starter gear worn.
bool BootWithGear(GameRun& run) {
  run.SkipTutorial();  // the shop opens with the seventh guide quest
  if (!run.Boot()) return false;
  return run.PlayUntil([&] { return run.player().gearDone(); }, 120);
}

// The supply items, the first box type's draw level and the diamonds, as saved.
std::map<int32_t, std::string> SupplyTexts(const game::JSaveFile& record) {
  std::map<int32_t, std::string> texts;
  for (const auto& [key, text] : TextsOf(record))
    if (key == 71 || (key >= 151 && key <= 153)) texts[key] = text;
  return texts;
}

RunOutcome BuyASupplyBoxAndReload(const std::filesystem::path& folder) {
  RunOutcome outcome;
  std::map<int32_t, std::string> saved_texts;
  {
    GameRun run(folder);
    if (!BootWithGear(run)) {
      ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
      return outcome;
    }
    eng::UiDriver ui{run.world()};
    // The diamonds come as a gift would: a new player holds none.
    game::InventoryManager::Instance().Insert(game::ItemAmount(ItemCodes::Dia, 1600, false));
    OpenShopTab(run, ui, "tap/Tab3");
    EXPECT_EQ(ui.Text(std::string(kShop) + "Pages/Panel_SupplyBox/Slot_SupplyBox0/textInfo"), "x30");
    EXPECT_EQ(ui.Text(std::string(kShop) + "Pages/Panel_SupplyBox/Slot_SupplyBox0/btnBuy/textBuy"), "1,500");
    EXPECT_TRUE(ui.Click(std::string(kShop) + "Pages/Panel_SupplyBox/Slot_SupplyBox0/btnBuy"));
    run.PlayFrames(2);
    EXPECT_TRUE(ui.Click(std::string(kShop) + "UI_Shop_CheckBuy/btnBuy"));
    run.PlayFrames(240);
    EXPECT_EQ(Held(ItemCodes::Dia), 100);
    EXPECT_EQ(game::SupplyBoxProgress::GetProgress(1).Exp(), 30);
    EXPECT_TRUE(ui.Click(std::string(kBox) + "btnClose"));
    run.PlayFrames(2);
    run.Quit();
    const auto record = run.SavedRecord();
    if (!record) {
      ADD_FAILURE() << "no save";
      return outcome;
    }
    saved_texts = SupplyTexts(*record);
    EXPECT_EQ(saved_texts[71], "30_0");
    EXPECT_NE(saved_texts[151], "") << "the drawn combat supplies";
    outcome = OutcomeOf(run);
  }
  // The next run on the folder has the same draws, draw level and diamonds.
  GameRun again(folder);
  again.SkipTutorial();
  if (!again.Boot()) {
    ADD_FAILURE() << "the reload never reached the mine";
    return outcome;
  }
  EXPECT_EQ(Held(ItemCodes::Dia), 100);
  EXPECT_EQ(game::SupplyBoxProgress::GetProgress(1).Exp(), 30);
  again.Quit();
  const auto reloaded = again.SavedRecord();
  if (reloaded) {
    EXPECT_EQ(SupplyTexts(*reloaded), saved_texts);
  }
  outcome.progress.insert(outcome.progress.end(), again.progress().begin(), again.progress().end());
  outcome.saved = again.SavedBytes().value_or("");
  return outcome;
}

TEST(ShopRunTest, ThirtySupplyDrawsCostFifteenHundredDiamondsAndSurviveAReload) {
  ExpectSameOnTwoFreshFolders(BuyASupplyBoxAndReload);
}

RunOutcome BuyADiamondPackInTheStore(const std::filesystem::path& folder) {
  RunOutcome outcome;
  {
    GameRun run(folder);
    eng::ScriptedStore& store = run.UseScriptedStore();
    if (!BootWithGear(run)) {
      ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
      return outcome;
    }
    eng::UiDriver ui{run.world()};
    OpenShopTab(run, ui, "tap/Tab0");
    const std::string slot = std::string(kShop) + "Pages/Panel_Store/Panel_Dia/Slot_Dia0/";
    EXPECT_EQ(ui.Text(slot + "textAmount"), "다이아 250,000개");
    const auto before = run.SavedBytes();
    // The store answers the purchase twice, as a misbehaving one may: one payment, one grant.
    store.ScriptPurchase(eng::PurchaseScript::Succeed().Twice());
    EXPECT_TRUE(ui.Click(slot + "btnBuy"));
    run.PlayFrames(1);
    EXPECT_TRUE(ui.Click(slot + "btnBuy"));  // a second tap while the store works buys nothing more
    run.PlayFrames(30);
    EXPECT_EQ(Held(ItemCodes::Dia), 250000);
    EXPECT_EQ(store.calls().buy, 1);
    EXPECT_EQ(store.confirmedIds(), std::vector<std::string>{"test-1"});
    EXPECT_TRUE(store.UnconfirmedPurchases().empty());
    EXPECT_NE(run.SavedBytes(), before) << "the grant is saved at once";
    EXPECT_TRUE(ui.IsInteractable(slot + "btnBuy")) << "the pack can be bought again";
    outcome = OutcomeOf(run);
    // The run ends without its quit save, as if the phone died.
  }
  GameRun again(folder);
  again.SkipTutorial();
  if (!again.Boot()) {
    ADD_FAILURE() << "the reload never reached the mine";
    return outcome;
  }
  EXPECT_EQ(Held(ItemCodes::Dia), 250000);
  return outcome;
}

TEST(ShopRunTest, ADiamondPackFromTheStoreIsGrantedOnceAndSavedAtOnce) {
  ExpectSameOnTwoFreshFolders(BuyADiamondPackInTheStore);
}

RunOutcome OpenAWeaponBoxFromTheBoxScreen(const std::filesystem::path& folder) {
  GameRun run(folder);
  if (!BootWithGear(run)) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return {};
  }
  eng::UiDriver ui{run.world()};
  // The coins of the first minute buy one more weapon box in the shop's box tab.
  run.Play(1);
  const double boxes = Held(ItemCodes::WeaponBox);
  OpenShopTab(run, ui, "tap/Tab1");
  EXPECT_TRUE(ui.Press(std::string(kShop) + "Pages/Panel_WeaponBox/Slot_ShopWeaponBox_1/btnBuy"));
  run.PlayFrames(1);
  ui.Release();
  run.PlayFrames(1);
  EXPECT_EQ(Held(ItemCodes::WeaponBox), boxes + 1);
  CloseShop(run, ui);

  // The box screen's new-equipment button opens one; the weapon screen shows what it held, and its
  // wear button puts the item on.
  const game::EquipItemManager& equipment = *game::GameManager::Find()->Player->EquipItemManager;
  EXPECT_EQ(equipment.boxManager.GetFirstPending(), nullptr);
  EXPECT_TRUE(ui.Click("UI_Manager/UI_Town/Btn_OpenUI_WeaponBoxDetail/btn"));
  run.PlayFrames(30);
  EXPECT_TRUE(ui.IsShown("UI_Manager/UI_WeaponBox_Detail"));
  EXPECT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/Btn_NewEquip"));
  run.PlayFrames(120);
  EXPECT_EQ(Held(ItemCodes::WeaponBox), boxes);
  const game::EquipItem* drawn = equipment.boxManager.GetFirstPending();
  if (!drawn) {
    ADD_FAILURE() << "the box held nothing";
    return {};
  }
  const std::string drawn_text = drawn->ToSaveText();
  EXPECT_TRUE(ui.IsShown("UI_Manager/UI_WeaponBox_Detail/ui_Weapon"));
  EXPECT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/ui_Weapon/btn_Equip"));
  run.PlayFrames(60);
  bool worn = false;
  for (const auto& [slot, item] : equipment.GetItems())
    worn = worn || (item && item->ToSaveText() == drawn_text);
  EXPECT_TRUE(worn) << drawn_text;
  run.Quit();
  return OutcomeOf(run);
}

TEST(ShopRunTest, AWeaponBoxOpenedFromTheBoxScreenShowsOnTheWeaponScreen) {
  ExpectSameOnTwoFreshFolders(OpenAWeaponBoxFromTheBoxScreen);
}

// The store misbehaving under the shop's store buttons: a second tap while a purchase is with the
// store buys nothing more, a repeated answer pays nothing more, and a purchase the store never answers
// keeps only its own product waiting; the rest of the store page goes on selling.
TEST(ShopRunTest, AMisbehavingStoreNeverGrantsTwiceAndLeavesTheOtherProductsBuyable) {
  const std::string page = std::string(kShop) + "Pages/Panel_Store/";
  const struct {
    const char* name;
    std::string button;
    eng::PurchaseScript script;
    bool hold;     // the store keeps its answer for good
    double grant;  // diamonds the first product pays
  } kRows[] = {
      {"diamond pack answered twice", page + "Panel_Dia/Slot_Dia0/btnBuy",
       eng::PurchaseScript::Succeed().Twice(), false, 250000},
      {"diamond pack never answered", page + "Panel_Dia/Slot_Dia0/btnBuy", eng::PurchaseScript::Succeed(),
       true, 0},
      {"ads removal answered twice", page + "Button_BuyIAP_ads_skip", eng::PurchaseScript::Succeed().Twice(),
       false, 150000},
      {"ads removal never answered", page + "Button_BuyIAP_ads_skip", eng::PurchaseScript::Succeed(), true,
       0},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    ScratchFolder folder;
    GameRun run(folder.path());
    eng::ScriptedStore& store = run.UseScriptedStore();
    ASSERT_TRUE(BootWithGear(run));
    eng::UiDriver ui{run.world()};
    OpenShopTab(run, ui, "tap/Tab0");
    store.ScriptPurchase(row.script);
    store.SetHoldAnswers(true);
    EXPECT_TRUE(ui.Click(row.button));
    run.PlayFrames(2);
    ui.Tap(ui.CenterOf(row.button));  // a second tap while the store works
    run.PlayFrames(2);
    store.SetHoldAnswers(false);
    if (!row.hold) store.ReleaseHeld();
    run.PlayFrames(120);
    EXPECT_EQ(store.calls().buy, 1);
    EXPECT_EQ(Held(ItemCodes::Dia), row.grant);
    EXPECT_EQ(store.confirmedIds().size(), row.hold ? 0u : 1u);
    // Another pack still sells, once.
    EXPECT_TRUE(ui.Click(page + "Panel_Dia/Slot_Dia1/btnBuy"));
    run.PlayFrames(30);
    EXPECT_EQ(store.calls().buy, 2);
    EXPECT_EQ(Held(ItemCodes::Dia), row.grant + 900000);
  }
}

}  // namespace
}  // namespace scenarios

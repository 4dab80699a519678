// The automatic bonus store: amounts kept by code in slot order, the menu button, paying out, the
// next plane's wait at every addition, and its saved text under key 22.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/managers/SaveManager.h"
#include "game/mine/BonusController.h"
#include "game/ui/modes/UI_BonusBox.h"
#include "game/ui/modes/UI_Rewards_AutoBonus.h"
#include "tests/game/ui/modes/ModeSetupFixture.h"

namespace game {
namespace {

// Fills the store through AddItem, pays it out through its button and reads its saved text back
// from the save registry. The amounts live in one list whose order is the order of first
// insertion, while each item code has its own fixed slot on the panel. The fixture also listens to
// the event that an addition raises and counts it. The menu button is shown just while the list
// holds something.
constexpr const char* kStore = "UI_Manager/UI_Rewards_AutoBonus/Frame/";

struct UI_Rewards_AutoBonusTest : testing_modes::ModeSetupFixture {
  UI_Rewards_AutoBonusTest() {
    store = manager->UI_BonusBox.As<UI_BonusBox>()->UI_Rewards_AutoBonus.Get();
    // Subscribed before a test adds anything, so the count starts at 0 and covers every addition.
    BonusController::onGetBonuse().Add(eng::Action(
        eng::CallbackKey{this, &kTag}, [this] { ++waits; }, eng::CallbackOwner::Static()));
  }
  // A missing button counts as hidden.
  bool MenuShown() { return store->Btn_Menu && store->Btn_Menu->activeSelf(); }
  std::string Slot(int i) { return std::string(kStore) + "slot_Item" + std::to_string(i); }
  SaveFileRegistry& registry() { return SaveManager::Instance().registry; }

  // Only its address matters: together with the fixture's own address it forms the callback key.
  static constexpr char kTag = 0;
  UI_Rewards_AutoBonus* store = nullptr;
  int waits = 0;
};

TEST_F(UI_Rewards_AutoBonusTest, KeepsTheAmountsInSlotOrderAndSavesThemInInsertionOrder) {
  ASSERT_NE(store, nullptr);
  // The UI manager registered it for saving at its start.
  EXPECT_THAT(registry().OwnerNames(), testing::Contains("UI_Rewards_AutoBonus"));
  EXPECT_FALSE(MenuShown());
  store->AddItem(ItemCodes::WeaponBox, 50);
  // The same code again adds to the amount already kept, 50 + 50 = 100, and takes no second slot,
  // yet it still counts as an addition.
  store->AddItem(ItemCodes::WeaponBox, 50);
  store->AddItem(ItemCodes::Dia, 1000);
  EXPECT_EQ(waits, 3);  // each addition starts the next wait
  EXPECT_TRUE(MenuShown());
  store->gameObject().SetActive(true);
  world.Step();
  EXPECT_TRUE(ui.IsShown(Slot(0)));
  EXPECT_EQ(store->slot_Items[0]->textInfo->text(), "x 100");
  // This slot belongs to the timer, which has not been added; the diamonds keep the third slot and
  // do not move up.
  EXPECT_FALSE(ui.IsShown(Slot(1)));
  EXPECT_TRUE(ui.IsShown(Slot(2)));
  EXPECT_EQ(store->slot_Items[2]->textInfo->text(), "x 1,000");
  store->SaveData();
  EXPECT_EQ(registry().GetText(UI_Rewards_AutoBonus::kSaveKey), "{4_100,3_1000}");
  // An addition while the panel is open redraws it and still starts the next wait.
  store->AddItem(ItemCodes::Timer, 3);
  EXPECT_EQ(waits, 4);
  EXPECT_TRUE(ui.IsShown(Slot(1)));
  store->SaveData();
  // The timer fills the second slot but comes last in the text, since the text follows insertion.
  EXPECT_EQ(registry().GetText(UI_Rewards_AutoBonus::kSaveKey), "{4_100,3_1000,8_3}");
}

TEST_F(UI_Rewards_AutoBonusTest, PayingOutInsertsEverythingHidesTheMenuButtonAndCloses) {
  store->AddItem(ItemCodes::WeaponBox, 100);
  store->AddItem(ItemCodes::Dia, 1000);
  store->gameObject().SetActive(true);
  world.Step();
  ASSERT_TRUE(ui.Click(std::string(kStore) + "btnReward"));
  world.Step();
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 100);
  EXPECT_EQ(Amount(ItemCodes::Dia), 1000);
  EXPECT_TRUE(store->amounts.empty());
  EXPECT_FALSE(MenuShown());
  EXPECT_FALSE(ui.IsInteractable(std::string(kStore) + "btnReward"));
  // The items are paid in the frame of the click, but the panel stays for its closing animation
  // and goes between 0.7 s and 0.85 s.
  world.RunFor(0.7);
  EXPECT_TRUE(store->gameObject().activeSelf());
  world.RunFor(0.15);
  EXPECT_FALSE(store->gameObject().activeSelf());
  // Shown again, empty: paying out inserts nothing and closes.
  store->gameObject().SetActive(true);
  world.Step();
  // Showing the panel again has to unlock the button that the last payout locked.
  EXPECT_TRUE(ui.IsInteractable(std::string(kStore) + "btnReward"));
  ASSERT_TRUE(ui.Click(std::string(kStore) + "btnReward"));
  world.RunFor(1);
  EXPECT_FALSE(store->gameObject().activeSelf());
  EXPECT_EQ(Amount(ItemCodes::WeaponBox), 100);
  store->SaveData();
  EXPECT_EQ(registry().GetText(UI_Rewards_AutoBonus::kSaveKey), "{}");
}

// Entries are read from the left as code_amount. The first one that cannot be used ends the
// reading, and those before it stay.
TEST_F(UI_Rewards_AutoBonusTest, LoadingStopsAtTheFirstBadOrRepeatedEntry) {
  using Amounts = std::vector<std::pair<int32_t, int32_t>>;
  // In the third case the repeated code 4 neither adds to 50 nor replaces it, and the sound entry
  // 3_1000 behind it is lost too. The others lack a number on one side, or the underscore.
  const struct {
    const char* text;
    Amounts want;
  } kCases[] = {
      {"{4_150,8_9,3_1000}", {{4, 150}, {8, 9}, {3, 1000}}},
      {"{4_50,x_1,3_1000}", {{4, 50}}},
      {"{4_50,4_1,3_1000}", {{4, 50}}},
      {"{8_9,3}", {{8, 9}}},
      {"{3_1000,4_}", {{3, 1000}}},
      {"{_5}", {}},
      {"{}", {}},
      {"", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    // Makes the store non-empty first, so a load that merged instead of replacing would leave a
    // timer entry behind.
    store->AddItem(ItemCodes::Timer, 1);  // what was kept before goes
    registry().SetText(UI_Rewards_AutoBonus::kSaveKey, c.text);
    store->LoadData();
    EXPECT_EQ(store->amounts, c.want);
    EXPECT_EQ(MenuShown(), !c.want.empty());
  }
}

}  // namespace
}  // namespace game

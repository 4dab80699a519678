// The mercenary research quest: it counts presses of the weapon enhance panel's upgrade button from
// Begin to End, and its unforced guidance leads there through the unit menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/tutorial/quests/Quest_MercenaryResearch.h"
#include "game/ui/equipment/Panel_WeaponEnhance.h"
#include "tests/game/tutorial/quests/GrowthQuestFixture.h"

namespace game {
namespace {

using testing_growth::kUnitMenu;
using testing_growth::kUnitScreen;

// Tests a quest that counts button presses, reaching the buttons in two ways: by scene path with
// ui.Click, and by following the pointer with PressPointed. The paths descend from the unit screen
// to its enhance panel, so OpenEnhancePanel has to run before PressUpgrade. The count is read
// straight from clickCount, while IsDone tells whether it has reached the target.
constexpr const char* kEnhanceButton = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/btnWeaponEnhance";
constexpr const char* kUpgradeButton =
    "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/Panel_WeaponEnhance/btnUpgrade";

struct MercenaryResearchTest : testing_growth::GrowthQuestFixture {
  Quest_MercenaryResearch& StartQuest() {
    return Start(1300, std::make_unique<Quest_MercenaryResearch>(QuestParams{
                           .title = "가이드 퀘스트 223", .reward = ItemAmount(ItemCodes::Dia, 500, false)}));
  }
  // The unit screen holds this panel under a more general type, so the cast is needed to reach
  // btnAuto.
  Panel_WeaponEnhance& Enhance() {
    return *dynamic_cast<Panel_WeaponEnhance*>(Units().Panel_WeaponEnhance.Get());
  }
  // A world step follows each click so that what it opened is active before the next one. A failed
  // ASSERT leaves only this helper, not the calling test.
  void OpenEnhancePanel() {
    ASSERT_TRUE(ui.Click(kUnitMenu));
    world.Step();
    ASSERT_TRUE(ui.Click(kEnhanceButton));
    world.Step();
    ASSERT_TRUE(ui.IsShown(kUpgradeButton));
  }
  void PressUpgrade() {
    ASSERT_TRUE(ui.Click(kUpgradeButton));
    world.Step();
  }
};

TEST_F(MercenaryResearchTest, TheFirstUpgradePressCompletesItWithoutGuidance) {
  Quest_MercenaryResearch& quest = StartQuest();
  // StartQuest passes no target, so the single press required does not come from its parameters.
  EXPECT_EQ(quest.targetCount, 1);
  EXPECT_EQ(quest.GetDescription(), "용병 연구를 진행하세요");
  EXPECT_FALSE(Shown()) << "Begin starts no guidance";
  EXPECT_FALSE(quest.IsDone());
  OpenEnhancePanel();
  PressUpgrade();
  EXPECT_EQ(quest.clickCount, 1);
  EXPECT_TRUE(quest.IsDone());
}

TEST_F(MercenaryResearchTest, TheGuidanceLeadsThroughTheUnitMenuToTheUpgradeButton) {
  Quest_MercenaryResearch& quest = StartQuest();
  quest.ShowGuide();
  EXPECT_FALSE(Forced());
  ASSERT_EQ(Pointed(), ui.Find(kUnitMenu));
  ASSERT_TRUE(PressPointed());
  // 0.4 s falls short of the half second, and the further 0.1 s below reaches it.
  Wait(0.4f);
  EXPECT_FALSE(Shown()) << "half a second after the menu";
  Wait(0.1f);
  ASSERT_EQ(Pointed(), &Units().btnWeaponEnhance->gameObject());
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Shown());
  Wait(0.1f);
  ASSERT_EQ(Pointed(), &Enhance().btnAuto->gameObject());
  ASSERT_TRUE(PressPointed());
  ASSERT_EQ(Pointed(), ui.Find(kUpgradeButton));
  // The press on btnAuto was a guided step but not an upgrade, so it must leave the quest open.
  EXPECT_FALSE(quest.IsDone());
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Shown()) << "no step after the upgrade button";
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Forced());
  EXPECT_EQ(world.log().Count("is null"), 0) << "every pointed element has a rect and a look to copy";
}

TEST_F(MercenaryResearchTest, BeginRestartsTheCountAndTheClaimStopsIt) {
  Quest_MercenaryResearch& quest = StartQuest();
  OpenEnhancePanel();
  PressUpgrade();
  PressUpgrade();
  EXPECT_EQ(quest.clickCount, 2);
  // The count goes from 2 back to 0, and the next press must make it 1; a second listener left by
  // the repeated Begin would make it 2.
  quest.Begin();
  EXPECT_EQ(quest.clickCount, 0);
  PressUpgrade();
  EXPECT_EQ(quest.clickCount, 1) << "Begin twice still listens once";
  Tutorial().Complete();
  EXPECT_EQ(Tutorial().currentStep, nullptr) << "the last entry leaves no quest";
  // The panel is still open after the claim, so this press reaches the button, and an unchanged
  // count shows that the quest has stopped listening.
  PressUpgrade();
  EXPECT_EQ(quest.clickCount, 1);
}

}  // namespace
}  // namespace game

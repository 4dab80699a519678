// The mercenary coin-level quest: what it counts, which slot its guidance picks and where it scrolls
// the list, the forced chain from the stats menu to the level-up buttons, and what End puts back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/core/ItemCodes.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/data/units/WeaponType.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/quests/Quest_LevelUpMercenaries.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "tests/game/tutorial/quests/MiningQuestFixture.h"

namespace game {
namespace {

// Tests the mercenary level quest against the stats screen and the squad data it reads. Squad sets
// up units and levels, the screen shows or hides its slots to match, and the quest picks its
// target from the shown slots. Forced runs lock the list and point at level-up buttons press after
// press, while unforced runs stop at the slot itself. Tests of the whole chain arrange the squad
// with the screen open, then close the town so that the guide starts from the stats menu.
constexpr int kHidden = -1;

struct LevelUpMercenariesTest : MiningQuestFixture {
  Quest_LevelUpMercenaries& StartQuest(int32_t target, bool forced) {
    return Start(std::make_unique<Quest_LevelUpMercenaries>(
        QuestParams{.title = "가이드 퀘스트 9",
                    .target = target,
                    .reward = ItemAmount(ItemCodes::Dia, 500, false),
                    .forced = forced}));
  }
  UI_Upgrade& Screen() { return UpgradeFixture::Screen<UI_Upgrade>(manager->UI_Upgrade); }
  Character& At(int32_t i) { return *player->CharacterManager->GetCharacter(i); }
  Slot_Unit_Upgrade& Slot(int32_t i) { return *Screen().slot_unit_upgrades[static_cast<size_t>(i)]; }
  eng::SceneObject* StatMenu() { return ObjectOf(manager->Btn_Menu_Stat->buttonOpen); }
  // The coin levels of the mercenaries from index 1 on; kHidden (and every index past the list) has
  // no unit, so the screen hides its slot.
  void Squad(const std::vector<int>& levels) {
    // One unit serves every shown mercenary, so the slots differ only in their levels and the pick
    // cannot depend on the unit.
    UnitItem* unit = player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun));
    ASSERT_NE(unit, nullptr);
    for (int32_t i = 1; i < 9; ++i) {
      // levels[0] belongs to character 1, since index 0 is the main character. Squad({4, 4,
      // kHidden}) fills 1 and 2 and empties 3 to 8, while a level of 0 still counts as shown.
      const size_t k = static_cast<size_t>(i - 1);
      const bool shown = k < levels.size() && levels[k] != kHidden;
      At(i).SetUnit(shown ? unit : nullptr);
      At(i).coinLevel = shown ? levels[k] : 0;
    }
    // The slots must be refreshed after the units change, because the quest's choice depends on
    // which slots are active.
    Screen().RefreshAllSlots();
    for (int32_t i = 1; i < 9; ++i) ASSERT_EQ(Slot(i).gameObject().activeSelf(), At(i).unit != nullptr) << i;
  }
  void OpenScreen() {
    ASSERT_TRUE(ui.Click(StatMenu()->Path()));
    world.Step();
    ASSERT_TRUE(Screen().gameObject().activeInHierarchy());
  }
  float ScrollPosition() { return Screen().scroll->verticalNormalizedPosition(); }
  bool ScrollOn() { return Screen().scroll->vertical(); }
};

TEST_F(LevelUpMercenariesTest, CountsTheMercenariesCoinLevelsAndRedrawsOnTheirChange) {
  OpenScreen();
  Squad({5, 3, 0, 2});
  At(0).coinLevel = 40;  // the main character does not count
  At(1).soulLevel = 9;   // nor do soul levels
  auto& quest = StartQuest(20, false);
  ShowRunScreen();
  EXPECT_EQ(quest.GetDescription(), "코인을 사용하여 용병의 레벨을 올리세요");
  // 5 + 3 + 0 + 2 = 10, without the main character's 40 or the soul level of 9.
  EXPECT_EQ(quest.GetProgress(), 10);
  EXPECT_FALSE(quest.IsDone());
  // Character 3 goes from 0 to 4, which lifts the total from 10 to 14 and redraws the panel.
  At(3).AddCoinLevel(4);
  EXPECT_EQ(quest.GetProgress(), 14);
  EXPECT_EQ(Panel()->text_Condition->text(), "(<color=#CC4C4C>14</color>/20)") << "redrawn on the change";
}

TEST_F(LevelUpMercenariesTest, GuidancePicksTheLowestShownMercenaryAndPlacesTheList) {
  // A scroll of 1 is the top of the list and 0 the bottom. In the first row characters 2 and 4 tie
  // at level 3, and the lower index wins.
  const struct {
    const char* name;
    std::vector<int> levels;  // from index 1
    int32_t slot;
    float scroll;
  } kCases[] = {
      {"lowest level, lowest index among equals", {5, 3, kHidden, 3}, 2, 1.0f},
      {"a hidden slot does not count however low", {5, 4, 1, kHidden}, 3, 1.0f},
      {"only index 6 is lowest", {9, 9, 9, 9, 9, 2, 9, 9}, 6, 0.3f},
      {"index 4 is the first of the middle", {9, 9, 9, 1, 9}, 4, 0.3f},
      {"index 8 is at the bottom", {9, 9, 9, 9, 9, 9, 9, 0}, 8, 0.0f},
      {"no mercenary shown: index 1, at the top", {}, 1, 1.0f},
  };
  OpenScreen();
  // The target is far above any row's total, the largest being 7 x 9 + 2 = 65, so the quest stays
  // unfinished throughout the loop.
  auto& quest = StartQuest(680, false);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Squad(c.levels);
    // The list starts at 0.5, a value no row expects, so a position left from an earlier round
    // cannot pass.
    Screen().scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(quest.PickLevelTarget(), c.slot);
    quest.PointLevelUp();
    EXPECT_FLOAT_EQ(ScrollPosition(), c.scroll);
    // Only the row without mercenaries takes the else branch. Index 1 is still returned as the
    // target, but its slot is inactive, so the box left up by the previous round must go as well.
    if (Slot(c.slot).gameObject().activeSelf()) {
      EXPECT_EQ(Pointed(), &Slot(c.slot).gameObject()) << "not forced: the slot itself";
      EXPECT_FALSE(Box()->pointing().hasOnClose) << "with no next step";
    } else {
      EXPECT_FALSE(BoxShown()) << "a hidden fallback slot stops the chain";
      EXPECT_GE(world.log().Count("objectTutorial 꺼져있음"), 1);
    }
    EXPECT_TRUE(ScrollOn()) << "only a forced entry locks the list";
  }
}

TEST_F(LevelUpMercenariesTest, TheForcedEntryLeadsToTheLevelUpButtonsUntilTheTarget) {
  Give(ItemCodes::Coin, 1e12);
  OpenScreen();
  // The total starts at 4 + 4 = 8, two presses short of the target of 10.
  Squad({4, 4, kHidden});
  CloseTown();
  auto& quest = StartQuest(10, true);
  EXPECT_TRUE(Forced()) << "starts by itself, forced";
  EXPECT_EQ(Pointed(), StatMenu());
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(BoxShown());
  world.RunFor(0.4);
  EXPECT_FALSE(BoxShown()) << "half a second after the menu press";
  world.RunFor(0.2);
  // Both mercenaries are at level 4, so index 1 comes first. A forced run points at the button,
  // not at the whole slot.
  EXPECT_EQ(Pointed(), ObjectOf(Slot(1).btnLevelUP));
  EXPECT_FALSE(ScrollOn()) << "the list is locked below the target";

  // One level short: after the frame the next lowest mercenary is pointed at.
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(At(1).coinLevel, 5);
  EXPECT_EQ(quest.GetProgress(), 9);
  // Character 1 is now at 5 and character 2 still at 4, so the guide moves to the second slot.
  EXPECT_EQ(Pointed(), ObjectOf(Slot(2).btnLevelUP));
  EXPECT_TRUE(Forced());
  EXPECT_FALSE(ScrollOn());

  // The press that reaches the target ends forced mode and unlocks the list.
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(quest.GetProgress(), 10);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(BoxShown());
  EXPECT_TRUE(ScrollOn());
}

TEST_F(LevelUpMercenariesTest, OnTheSoulSideTheToggleComesFirst) {
  OpenScreen();
  Squad({2, 1});
  // An on toggle means the soul side is shown, so the guide must switch it off before it can point
  // at a coin level row.
  Screen().toggle_Soul->SetIsOn(true);
  CloseTown();
  auto& quest = StartQuest(20, false);
  EXPECT_FALSE(BoxShown()) << "an unforced entry starts no guidance";
  quest.ShowGuide();
  EXPECT_FALSE(Forced());
  ASSERT_TRUE(PressPointed());
  world.RunFor(0.6);
  EXPECT_EQ(Pointed(), ObjectOf(Screen().toggle_Soul));
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Screen().toggle_Soul->isOn()) << "the press shows the coin levels";
  // Character 2 has the lower level, 1 against 2, so its slot follows the toggle directly.
  EXPECT_EQ(Pointed(), &Slot(2).gameObject());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(Box()->pointing().hasOnClose) << "the slot is the last step";
}

// Unlike the other level quests, a screen without the coin/soul toggle does not end the guide: it goes
// on to the lowest mercenary's row.
TEST_F(LevelUpMercenariesTest, AScreenWithoutTheToggleGoesOnToTheRow) {
  OpenScreen();
  Squad({2, 1});
  // With no toggle to read, the guide treats the row as its next step and logs no missing target.
  Screen().toggle_Soul = nullptr;
  CloseTown();
  auto& quest = StartQuest(20, false);
  quest.ShowGuide();
  ASSERT_TRUE(PressPointed());
  world.RunFor(0.6);
  EXPECT_EQ(Pointed(), &Slot(2).gameObject());
  EXPECT_EQ(world.log().Count("objectTutorial == null"), 0);
}

TEST_F(LevelUpMercenariesTest, EndUnlocksTheListOfAForcedEntryAndHidesTheScreen) {
  OpenScreen();
  Squad({1, 1});
  CloseTown();
  auto& quest = StartQuest(10, true);
  ASSERT_TRUE(PressPointed());
  world.RunFor(0.6);
  ASSERT_FALSE(ScrollOn());
  // The level is written directly, giving 10 + 1 = 11 of 10. No level-up press has run the chain,
  // so the list is still locked and End has to free it.
  At(1).coinLevel = 10;
  quest.End();
  EXPECT_TRUE(ScrollOn());
  // Hidden with the town's sub area, the screen itself left for the stat menu to show again.
  EXPECT_FALSE(Screen().gameObject().activeInHierarchy());
  EXPECT_TRUE(Screen().gameObject().activeSelf());
  EXPECT_TRUE(Forced()) << "End leaves forced mode to the chain";
  // The baseline is taken after End. Begin must add exactly one listener and the next End remove
  // it, or restarts would pile up listeners.
  const size_t listeners = At(2).changed.Count();
  quest.Begin();
  EXPECT_EQ(At(2).changed.Count(), listeners + 1);
  quest.End();
  EXPECT_EQ(At(2).changed.Count(), listeners);
}

TEST_F(LevelUpMercenariesTest, AScreenWithoutTheSlotCountsItAsHidden) {
  OpenScreen();
  Squad({3, 3, 3, 3, 3, 3, 3, 1});
  auto& quest = StartQuest(30, true);
  // Slots 0 to 4 remain, so character 8 drops out despite its level of 1. The others tie at 3 and
  // index 1 wins.
  Screen().slot_unit_upgrades.resize(5);  // slots 5 to 8 missing
  EXPECT_EQ(quest.PickLevelTarget(), 1);
  // Only the main character's slot is left. Index 1 is still the fallback, but its slot is now
  // absent rather than inactive, so the log shows the null message.
  Screen().slot_unit_upgrades.resize(1);  // not even index 1
  EXPECT_EQ(quest.PickLevelTarget(), 1);
  quest.PointLevelUp();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Forced()) << "the missing target ends forced mode";
  EXPECT_GE(world.log().Count("objectTutorial == null"), 1);
}

TEST_F(LevelUpMercenariesTest, TheForcedCloseDropsTheChainAndTheListStaysLockedUntilEnd) {
  Give(ItemCodes::Coin, 1e12);
  OpenScreen();
  Squad({1, 1});
  CloseTown();
  auto& quest = StartQuest(10, true);
  ASSERT_TRUE(PressPointed());
  world.RunFor(0.6);
  ASSERT_EQ(Pointed(), ObjectOf(Slot(1).btnLevelUP));
  ASSERT_TRUE(ui.Click(Box()->btnCloseForce->gameObject().Path()));
  world.Step();
  EXPECT_FALSE(BoxShown());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(ScrollOn()) << "locked until the chain runs again or End";
  // The button's event is raised directly, as a level-up press would raise it. A chain still
  // listening would point again.
  Slot(1).btnLevelUP->onPressed.Invoke();
  world.Step();
  EXPECT_FALSE(BoxShown()) << "the dropped chain does not point again";
  // Since the closed chain left the list locked, End is what lets it scroll again.
  quest.End();
  EXPECT_TRUE(ScrollOn());
}

}  // namespace
}  // namespace game

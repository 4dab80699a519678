// The unit info panel in its two modes: a kind from the list, and the unit of a squad position.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Format.h"
#include "game/content/UnitContent.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/UnitScreenLinks.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Opens the unit info panel through its two OpenPanel overloads and checks what it shows and what
// its buttons do. Given a UnitItem, the panel shows a kind from the list with its stock and an
// equip button; given a position's Character, the same button takes the unit off. SetUp opens the
// screen first because Info reaches the panel through it. The tests also check that unit and
// character do not carry over from one opening to the next, and that equipping passes control on
// to the slot chooser.
struct UnitInfoTest : UnitScreenFixture {
  void SetUp() override {
    UnitScreenFixture::SetUp();
    OpenScreen();
  }
  UI_UnitInfo& Info() { return *screen->Panel_Unit_List->UI_UnitInfo; }
};

TEST_F(UnitInfoTest, AListKindShowsItsValuesAmountAndEquipButton) {
  UnitItem& unit = Unit(1, 2, WeaponType::SniperRifle);
  Info().OpenPanel(&unit);
  EXPECT_TRUE(Info().gameObject().activeSelf());
  EXPECT_EQ(Info().slot->textAmount->text(), "0");
  EXPECT_TRUE(Info().slot->imageNotActive->activeSelf());
  // Equipping takes a unit from stock, so with none owned the button is off. The count of 2 set
  // below turns it on.
  EXPECT_FALSE(Info().btnEquip->interactable());
  EXPECT_EQ(Info().textBtnEquip->text(), "용병 장착");
  // The expected texts are made from the unit's own values, so new balance figures do not break
  // the test; it pins just the formats.
  EXPECT_EQ(Info().textDamage->text(), NumberFormat::FormatComma(unit.GetAttackDamage()));
  EXPECT_EQ(Info().textFireCount->text(), std::to_string(unit.GetMagazineSize()));
  EXPECT_EQ(Info().textCoolTime->text(), eng::Format("{0:0.#}", unit.GetReloadTime()));
  unit.SetCount(2);
  // The open panel is refreshed by this call, without being opened again.
  Info().UpdateUI();
  EXPECT_TRUE(Info().btnEquip->interactable());
  EXPECT_EQ(Info().slot->textAmount->text(), "2");
}

TEST_F(UnitInfoTest, TierButtonsStepThroughTheLevelsOfOneKind) {
  // A kind has levels 0 to 3. At either end the button without a target stays visible but cannot
  // be pressed.
  const struct {
    int32_t tier;
    bool before, next;
  } kCases[] = {{0, false, true}, {1, true, true}, {3, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tier);
    Info().OpenPanel(&Unit(2, c.tier, WeaponType::ShotGun));
    EXPECT_TRUE(Info().btnBeforeUnit->gameObject().activeSelf());
    EXPECT_EQ(Info().btnBeforeUnit->interactable(), c.before);
    EXPECT_EQ(Info().btnNextUnit->interactable(), c.next);
  }
  Info().OpenPanel(&Unit(2, 0, WeaponType::ShotGun));
  // Set while level 0 is on show, so the 6 can appear only if the step to level 1 reads that
  // unit's own count.
  Unit(2, 1, WeaponType::ShotGun).SetCount(6);
  Info().btnNextUnit->Click();
  EXPECT_EQ(Info().unit, &Unit(2, 1, WeaponType::ShotGun));
  EXPECT_EQ(Info().slot->textAmount->text(), "6");
  EXPECT_EQ(Info().UI_UnitCombine->unit, &Unit(2, 1, WeaponType::ShotGun)) << "the combination follows";
  EXPECT_EQ(Info().UI_UnitCombine->textHaveAmount->text(), "(보유 : 6명)");
  Info().btnBeforeUnit->Click();
  // The first click returns to level 0, and the second must leave the panel there because no lower
  // level exists.
  Info().btnBeforeUnit->Click();
  EXPECT_EQ(Info().unit, &Unit(2, 0, WeaponType::ShotGun));
}

TEST_F(UnitInfoTest, ThePlayersOwnUnitCannotBeTakenOff) {
  // Makes sure position 0 really holds the main unit, as the rest of the test rests on it.
  ASSERT_EQ(Slot(0).unit, &Units().mainUnit());
  Info().OpenPanel(&Slot(0));
  EXPECT_TRUE(Info().gameObject().activeSelf());
  EXPECT_EQ(Info().textFireCount->text(), "Max");
  EXPECT_EQ(Info().textCoolTime->text(), "0");
  EXPECT_EQ(Info().slot->textInfo->text(), "");
  EXPECT_EQ(Info().slot->textAmount->text(), "");
  EXPECT_FALSE(Info().slot->imageNotActive->activeSelf());
  // The button carries the take-off text because the panel was opened from a position, but it
  // cannot be pressed for this unit.
  EXPECT_FALSE(Info().btnEquip->interactable());
  EXPECT_EQ(Info().textBtnEquip->text(), "장착 해제");
  EXPECT_FALSE(Info().btnNextUnit->gameObject().activeSelf());
  EXPECT_FALSE(Info().btnBeforeUnit->gameObject().activeSelf());
  EXPECT_FALSE(Info().UI_UnitCombine->gameObject().activeSelf());
  // Its next and previous levels are itself or none: the panel sees none.
  EXPECT_EQ(UI_UnitInfo::NextTier(&Units().mainUnit()), nullptr);
  EXPECT_EQ(UI_UnitInfo::PreviousTier(&Units().mainUnit()), nullptr);
}

TEST_F(UnitInfoTest, AnEmptyPositionOpensNothing) {
  // Unlocked, so it is the missing unit and not the lock that keeps the panel shut.
  Slot(4).SetLocked(false);
  Info().OpenPanel(&Slot(4));
  // The casts choose the overload; a bare nullptr would fit both and not compile.
  Info().OpenPanel(static_cast<Character*>(nullptr));
  Info().OpenPanel(static_cast<UnitItem*>(nullptr));
  EXPECT_FALSE(Info().gameObject().activeSelf());
}

TEST_F(UnitInfoTest, TakingOffGivesTheUnitBackAndHidesThePanel) {
  UnitItem& unit = Unit(3, 1, WeaponType::AssaultRifle);
  Slot(2).SetLocked(false);
  Slot(2).SetUnit(&unit);
  Info().OpenPanel(&Slot(2));
  EXPECT_TRUE(Info().btnEquip->interactable());
  Info().btnEquip->Click();
  // The count starts at 0, so the 1 is the unit that came back from the position.
  EXPECT_EQ(unit.GetCount(), 1);
  EXPECT_EQ(Slot(2).unit, nullptr);
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_FALSE(Info().gameObject().activeSelf());
  // Both pointers are cleared, so the hidden panel no longer refers to the unit or its position.
  EXPECT_EQ(Info().unit, nullptr);
  EXPECT_EQ(Info().character, nullptr);
}

TEST_F(UnitInfoTest, TakingOffWaitsWhileTheSwitchGuideRuns) {
  MakeCurrent(UnitScreenLinks::kSwitchStep);
  UnitItem& unit = Unit(0, 0, WeaponType::ShotGun);
  Slot(2).SetLocked(false);
  Slot(2).SetUnit(&unit);
  Info().OpenPanel(&Slot(2));
  Info().btnEquip->Click();
  EXPECT_EQ(Slot(2).unit, &unit);
  // Still 0: the refused take-off must not add to the stock while the unit keeps its position.
  EXPECT_EQ(unit.GetCount(), 0);
  EXPECT_EQ(EquipSounds(), 0);
  EXPECT_FALSE(Info().gameObject().activeSelf()) << "the panel still hides";
}

TEST_F(UnitInfoTest, EachOpeningStartsInItsCallersMode) {
  UnitItem& unit = Unit(3, 1, WeaponType::AssaultRifle);
  Slot(2).SetLocked(false);
  Slot(2).SetUnit(&unit);
  Info().OpenPanel(&Slot(2));
  // Hidden directly instead of by its button, so the take-off path that clears the panel's
  // pointers does not run. The next OpenPanel has to drop the position itself.
  Info().gameObject().SetActive(false);
  Info().OpenPanel(&unit);
  EXPECT_EQ(Info().character, nullptr);
  EXPECT_EQ(Info().textBtnEquip->text(), "용병 장착");
  EXPECT_TRUE(Info().btnNextUnit->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Follows one unit through the whole hand-over: the panel closes, the chooser keeps the unit in
// unitToPlace and locks the cells, and a tap on a position places the unit and ends the choice.
TEST_F(UnitInfoTest, EquipHandsTheUnitToTheSlotChooser) {
  constexpr const char* kScreen = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit";
  UnitItem& unit = Unit(2, 2, WeaponType::ShotGun);
  unit.SetCount(2);
  Slot(4).SetLocked(false);
  Info().OpenPanel(&unit);
  ASSERT_TRUE(ui.Click(std::string(kScreen) + "/UI_UnitInfo/btnEquip"));
  world.Step();
  Panel_SelectSlot& chooser = *Info().Panel_SelectSlot;
  EXPECT_FALSE(Info().gameObject().activeSelf());
  EXPECT_TRUE(chooser.gameObject().activeSelf());
  EXPECT_EQ(chooser.unitToPlace, &unit);
  EXPECT_TRUE(screen->Panel_Unit_Equiped->slots[4]->RaycastLock) << "the positions wait for the pick";
  // Aimed at a point on the screen. The locked cell ignores taps of its own, so the pick reaches
  // the chooser and does not open the info panel.
  ui.Tap(ui.CenterOf(std::string(kScreen) + "/Panel_Unit_Equiped/Slot_EquipedUnit4"));
  world.Step();
  EXPECT_EQ(Slot(4).unit, &unit);
  // Placing uses up one of the two units in stock.
  EXPECT_EQ(unit.GetCount(), 1);
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_FALSE(chooser.gameObject().activeSelf());
  // The lock has to be lifted when the choice ends, or the cell would go on ignoring taps and
  // drags.
  EXPECT_FALSE(screen->Panel_Unit_Equiped->slots[4]->RaycastLock);
  EXPECT_EQ(screen->Panel_Unit_Equiped->slots[4]->slot->unit, &unit);
}

}  // namespace
}  // namespace game

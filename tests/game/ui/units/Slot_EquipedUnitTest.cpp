// The squad's positions on the unit screen: unlocking by record distance, taps, take-off, drag and
// drop between positions, and the switch guide step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/content/UnitContent.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/UnitScreenLinks.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Plays the squad's nine positions as a player would, with clicks and drags aimed at scene paths
// below this root, and compares each cell with the Slot data behind it. Position 0 holds the main
// unit and is fixed; tests set up positions 1 to 8 with OpenOnly and then place units. Input is
// followed by world.Step so that the frame handles it, while direct calls on a cell are checked at
// once. Sounds, notices and guide signals show whether an action went through or was refused.
constexpr const char* kPositions = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit/Panel_Unit_Equiped";

// Adds access by position index to the shared screen fixture, and records guide signals in the
// order they arrive.
struct EquipedSlotsTest : UnitScreenFixture {
  std::vector<std::string> signals;
  // The screen has to be open before a test calls Panel or Cell, as both go through the screen
  // pointer.
  void SetUp() override {
    UnitScreenFixture::SetUp();
    OpenScreen();
    GameEvents::Get().onGuideSignal.AddListener(eng::Callback<std::string>(
        eng::CallbackKey{this, this}, [this](std::string s) { signals.push_back(s); }));
  }
  Panel_Unit_Equiped& Panel() { return *screen->Panel_Unit_Equiped; }
  Slot_EquipedUnit& Cell(int i) { return *Panel().slots[i]; }
  static std::string Path(int i) { return std::string(kPositions) + "/Slot_EquipedUnit" + std::to_string(i); }
  // Exactly the listed positions open, every other one locked and empty.
  void OpenOnly(std::initializer_list<int> open) {
    // Starts at 1 because position 0 keeps the main unit.
    for (int i = 1; i < 9; ++i) {
      Slot(i).SetUnit(nullptr);
      Slot(i).SetLocked(true);
    }
    for (int i : open) Slot(i).SetLocked(false);
  }
  void SetRecord(int32_t distance) { PlayerLinks::Depth()->bestDepth = distance; }
  JCore_UI_Confirm& Confirm() { return *JCore_UI::Instance()->JCore_UI_Confirm; }
  // Drags the cell onto the other and lets the frame run.
  void DragOnto(int from, int to) {
    // A failed assertion leaves just this helper, not the test that called it; the test runs on
    // and its later checks fail as well.
    ASSERT_TRUE(ui.Drag(Path(from), ui.CenterOf(Path(to))));
    world.Step();
  }
};

TEST_F(EquipedSlotsTest, CellsShowTheirPositionsUnitAndLock) {
  ASSERT_EQ(Panel().slots.size(), 9u);
  ASSERT_TRUE(Panel().IsInitialised());
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Cell(i).Character(), &Slot(i));
    EXPECT_EQ(Cell(i).btnUnLock->gameObject().activeSelf(), Slot(i).IsLocked());
    EXPECT_FALSE(Cell(i).textLevel->gameObject().activeSelf());
    EXPECT_EQ(Cell(i).IsFixedSlot(), i == 0);
    EXPECT_FALSE(Cell(i).RaycastLock) << "the switch guide is reached with no catalogue";
  }
  EXPECT_EQ(Cell(0).slot->unit, &Units().mainUnit());
  UnitItem& unit = Unit(2, 1, WeaponType::ShotGun);
  OpenOnly({6});
  // No frame is stepped before the checks below: the cell has to follow its position as soon as
  // the unit is set.
  Slot(6).SetUnit(&unit);
  EXPECT_TRUE(Cell(6).slot->gameObject().activeSelf());
  EXPECT_EQ(Cell(6).slot->unit, &unit);
  EXPECT_FALSE(Cell(6).btnUnLock->gameObject().activeSelf());
  EXPECT_FALSE(Cell(7).slot->gameObject().activeSelf());
}

TEST_F(EquipedSlotsTest, UnlockingNeedsTheRecordDistanceOfTheNextPosition) {
  OpenOnly({4});  // with position 0: two open
  EXPECT_EQ(Slot_EquipedUnit::RequiredDistance(), 100);
  // One short of the requirement. The record of exactly 100 further down is enough, so the limit
  // is inclusive.
  SetRecord(99);
  ASSERT_TRUE(ui.Click(Path(2) + "/btnUnLock"));
  world.Step();
  EXPECT_EQ(Notice(), "최대 이동거리 100이상 필요");
  EXPECT_FALSE(Confirm().gameObject().activeInHierarchy());
  SetRecord(100);
  ASSERT_TRUE(ui.Click(Path(2) + "/btnUnLock"));
  world.Step();
  ASSERT_TRUE(Confirm().gameObject().activeInHierarchy());
  EXPECT_EQ(Confirm().textInfo->text(), "잠금을 해제합니다");
  EXPECT_TRUE(Slot(2).IsLocked()) << "nothing before the confirmation";
  // Confirming unlocks within the call, so no frame is needed before the checks.
  Confirm().ClickConfirm();
  EXPECT_FALSE(Slot(2).IsLocked());
  EXPECT_FALSE(Cell(2).btnUnLock->gameObject().activeSelf());
  EXPECT_EQ(CombineSounds(), 1);
  // The requirement follows the number of open positions: two open ask for 100, and with position
  // 2 added, three ask for 300.
  EXPECT_EQ(Slot_EquipedUnit::RequiredDistance(), 300);
}

TEST_F(EquipedSlotsTest, WithEveryPositionOpenTheRequirementIsNeverMet) {
  for (int i = 0; i < 9; ++i) Slot(i).SetLocked(false);
  EXPECT_EQ(Slot_EquipedUnit::RequiredDistance(), Slot_EquipedUnit::kNeverMet);
  // kNeverMet is the largest int32_t, and even a record equal to it must be refused. A plain check
  // for record >= requirement would let this one through.
  SetRecord(Slot_EquipedUnit::kNeverMet);
  // Called directly, since an open cell does not show its unlock button.
  Cell(5).OnUnlockButton();
  EXPECT_FALSE(Confirm().gameObject().activeInHierarchy());
  EXPECT_EQ(Notice(), "최대 이동거리 2147483647이상 필요");
}

TEST_F(EquipedSlotsTest, DraggingOntoAnotherPositionSwapsUnitsAndLocks) {
  UnitItem& x = Unit(1, 0, WeaponType::AssaultRifle);
  UnitItem& y = Unit(3, 2, WeaponType::SniperRifle);
  // The counts are the units in stock. A swap moves units between positions without passing
  // through the stock, so 4 and 7 must still be there afterwards.
  x.SetCount(4);
  y.SetCount(7);
  OpenOnly({3, 5});
  Slot(3).SetUnit(&x);
  Slot(5).SetUnit(&y);
  // Read before the drag moves the cell, to check later that the cell itself returns and only the
  // units change places.
  const eng::Vector2 home = Cell(3).homePosition;
  DragOnto(3, 5);
  EXPECT_EQ(Slot(3).unit, &y);
  EXPECT_EQ(Slot(5).unit, &x);
  EXPECT_EQ(x.GetCount(), 4);
  EXPECT_EQ(y.GetCount(), 7);
  // One sound for the whole swap, not one for each position.
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_EQ(Cell(3).slot->unit, &y);
  EXPECT_EQ(Cell(5).slot->unit, &x);
  EXPECT_EQ(eng::RectTransform::Of(Cell(3).gameObject()).anchoredPosition(), home);
  EXPECT_TRUE(signals.empty());

  // Dropped on a part of a position (its take-off button): the position it belongs to is the target.
  ASSERT_TRUE(ui.Drag(Path(3), ui.CenterOf(Path(5) + "/btnUnEquip")));
  world.Step();
  // The second drag swaps the units back, so x is in 3 and y in 5 when the next drag starts.
  EXPECT_EQ(Slot(3).unit, &x);
  EXPECT_EQ(Slot(5).unit, &y);
  EXPECT_EQ(EquipSounds(), 2);

  // Onto a locked position: the unit moves there, which opens, and its old position locks.
  DragOnto(5, 7);
  // The locks change places along with the units: 7 takes the open state of 5, and 5 takes the
  // lock and the empty place of 7.
  EXPECT_EQ(Slot(7).unit, &y);
  EXPECT_FALSE(Slot(7).IsLocked());
  EXPECT_TRUE(Slot(5).IsLocked());
  EXPECT_EQ(Slot(5).unit, nullptr);
  EXPECT_TRUE(Cell(5).btnUnLock->gameObject().activeSelf());
}

TEST_F(EquipedSlotsTest, TheFixedSlotNeitherTakesNorGivesAUnit) {
  UnitItem& x = Unit(1, 0, WeaponType::AssaultRifle);
  OpenOnly({3});
  Slot(3).SetUnit(&x);
  const eng::Vector2 home = Cell(3).homePosition;
  DragOnto(3, 0);
  EXPECT_EQ(Slot(3).unit, &x);
  EXPECT_EQ(Slot(0).unit, &Units().mainUnit());
  EXPECT_EQ(EquipSounds(), 0);
  EXPECT_EQ(eng::RectTransform::Of(Cell(3).gameObject()).anchoredPosition(), home);
  // The same pair in the other direction, as the fixed slot must refuse both as target and as
  // source.
  DragOnto(0, 3);
  EXPECT_EQ(Slot(0).unit, &Units().mainUnit());
  EXPECT_EQ(Slot(3).unit, &x);
  // Dropped outside every position: back home, nothing changes.
  ASSERT_TRUE(ui.Drag(Path(3), {5, 5}));
  world.Step();
  EXPECT_EQ(Slot(3).unit, &x);
  EXPECT_EQ(eng::RectTransform::Of(Cell(3).gameObject()).anchoredPosition(), home);
}

TEST_F(EquipedSlotsTest, ATapOpensTheUnitInfoOfThePosition) {
  ASSERT_TRUE(ui.Click(Path(0)));
  world.Step();
  UI_UnitInfo& info = *Panel().UI_CharacterInfo;
  EXPECT_TRUE(info.gameObject().activeSelf());
  EXPECT_EQ(info.character, &Slot(0));
  EXPECT_EQ(info.textFireCount->text(), "Max");
  // Hidden by hand so that the check after the next tap can tell whether that tap opened it.
  info.gameObject().SetActive(false);
  OpenOnly({2});
  ASSERT_TRUE(ui.Click(Path(2)));
  world.Step();
  EXPECT_FALSE(info.gameObject().activeSelf()) << "an empty position opens nothing";
}

TEST_F(EquipedSlotsTest, TakingOffGivesTheUnitBackAtEveryPosition) {
  // Each position's take-off button is pressed where a player taps it: nothing of the screen lies
  // over it.
  UnitItem& x = Unit(0, 3, WeaponType::RocketLauncher);
  for (int i = 1; i < 9; ++i) {
    SCOPED_TRACE(testing::Message() << "position " << i);
    OpenOnly({i});
    Slot(i).SetUnit(&x);
    // Read after the setup and compared by difference, because the same unit is taken off in every
    // round and its count keeps growing.
    const int count = x.GetCount();
    const int sounds = EquipSounds();
    // An empty answer means the button can be pressed; otherwise the failure message shows the
    // reason.
    EXPECT_EQ(ui.WhyNotPressable(Path(i) + "/btnUnEquip"), "");
    ASSERT_TRUE(ui.Click(Path(i) + "/btnUnEquip"));
    world.Step();
    EXPECT_EQ(Slot(i).unit, nullptr);
    EXPECT_EQ(x.GetCount(), count + 1);
    EXPECT_EQ(EquipSounds(), sounds + 1);
    EXPECT_FALSE(Cell(i).slot->gameObject().activeSelf());
    // A tap on the button must not also count as a tap on the cell, which would open the info
    // panel.
    EXPECT_FALSE(Panel().UI_CharacterInfo->gameObject().activeSelf());
  }
}

TEST_F(EquipedSlotsTest, WhileTheSwitchGuideRunsOnlySwapsWorkAndTheyAreSignalled) {
  UnitItem& x = Unit(1, 0, WeaponType::AssaultRifle);
  UnitItem& y = Unit(3, 2, WeaponType::SniperRifle);
  OpenOnly({3, 5});
  Slot(3).SetUnit(&x);
  Slot(5).SetUnit(&y);
  // Far beyond the 300 that three open positions ask for, so a refused unlock below is due to the
  // guide and not to the distance.
  SetRecord(100000);
  MakeCurrent(UnitScreenLinks::kSwitchStep);
  ASSERT_TRUE(ui.Click(Path(3)));
  world.Step();
  EXPECT_FALSE(Panel().UI_CharacterInfo->gameObject().activeSelf());
  Cell(3).Unequip();
  EXPECT_EQ(Slot(3).unit, &x);
  Cell(4).OnUnlockButton();
  EXPECT_FALSE(Confirm().gameObject().activeInHierarchy());
  // The guide stops the unlock before the distance is looked at, so not even the distance notice
  // appears.
  EXPECT_EQ(Notice(), "");
  DragOnto(3, 5);
  EXPECT_EQ(Slot(3).unit, &y);
  EXPECT_EQ(signals, std::vector<std::string>{"unit_switch"});
  // The one sound is the swap's; the refused take-off made none.
  EXPECT_EQ(EquipSounds(), 1);
}

TEST_F(EquipedSlotsTest, ARaycastLockedCellIgnoresTapsAndDrags) {
  UnitItem& x = Unit(1, 0, WeaponType::AssaultRifle);
  OpenOnly({3, 5});
  Slot(3).SetUnit(&x);
  Panel().ActionSlot([](Slot_EquipedUnit* cell) { cell->RaycastLock = true; });
  DragOnto(3, 5);
  EXPECT_EQ(Slot(3).unit, &x);
  // The click itself still succeeds, so it is the cell that ignores it.
  ASSERT_TRUE(ui.Click(Path(3)));
  world.Step();
  EXPECT_FALSE(Panel().UI_CharacterInfo->gameObject().activeSelf());
  EXPECT_EQ(EquipSounds(), 0);
}

}  // namespace
}  // namespace game

/*
 * Covers choosing a squad cell for a unit: a transparent overlay takes the next release of the
 * pointer, finds the cell under it and places the waiting unit there, or shows a notice and stays
 * open. The fixture builds the cells, overlay, stock and tutorial by hand, so each test can check
 * the cell, the counts, the sound and the guide signal after a tap. Opening raises a raycast lock
 * on every cell, and whether hiding lowers it again depends on the tutorial. The last test looks
 * at a single cell without the overlay.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/UiBuild.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/WeaponType.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/Slot_EquipedUnit.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

constexpr int kCells = 4;

// Four squad cells (cell 0 the fixed one, cell 3 locked) under the overlay, which is drawn above them
// and starts hidden; two units in stock; the equip sound has a clip and the guide signals are noted.
struct SelectSlotFixture : testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::unique_ptr<Character>> members;
  UnitItem unitA{1, 0, WeaponType::AssaultRifle};
  UnitItem unitB{2, 0, WeaponType::ShotGun};
  // TutorialLinks is handed a bare pointer to this object, so the destructor has to take the link
  // back before the member goes away.
  TutorialManager tutorial;
  std::vector<std::string> journal;
  std::vector<std::string> signals;
  Panel_Unit_Equiped* list = nullptr;
  Panel_SelectSlot* panel = nullptr;

  SelectSlotFixture() {
    TutorialLinks::SetTutorial(&tutorial);
    eng::SceneObject& root = world.Spawn("Screen");
    content::MakeCanvas(root, 0);
    eng::SceneObject& cells = content::Box(root, "Equiped", {1000, 300});
    list = &cells.AddComponent<Panel_Unit_Equiped>();
    for (int i = 0; i < kCells; ++i) {
      members.push_back(std::make_unique<Character>(i));
      members.back()->SetLocked(i == 3);
      eng::SceneObject& cell =
          content::Box(cells, "Slot" + std::to_string(i), {200, 200}, {(i - 1.5f) * 240, 0});
      content::Picture(cell, "Background", {200, 200});
      auto& slot = cell.AddComponent<Slot_EquipedUnit>();
      slot.btnUnEquip = &content::MakeButton(cell, "btnUnEquip", "", {60, 60}, {70, 70});
      // An unequip button that exists but is switched off is what marks a cell as fixed, so this
      // makes cell 0 the fixed one.
      slot.btnUnEquip->gameObject().SetActive(i != 0);
      slot.SetCharacter(members.back().get());
      list->slots.push_back(&slot);
    }
    eng::SceneObject& overlay = content::Panel(root, "Panel_SelectSlot");
    overlay.AddComponent<eng::Image>().SetColor(eng::Color::Clear());
    // Switched off before the component is added, so the overlay starts closed and takes no
    // release until OpenPanel shows it.
    overlay.SetActive(false);
    panel = &overlay.AddComponent<Panel_SelectSlot>();
    panel->Panel_Unit_Equiped = list;
    content::Picture(root, "Outside", {100, 100}, {0, -700});
    unitA.SetCount(3);
    unitB.SetCount(1);
    // The clip's name, equipItem, is what EquipSounds counts, so the two must stay in step.
    JSoundManager::Instance()->RegistAudio(SoundCodes::EquipItem,
                                           eng::AudioClip::Register(world.world(), "Test/equipItem", 0.2f));
    GameEvents::Get().onGuideSignal.AddListener([this](std::string s) { signals.push_back(s); });
    world.Step();
  }
  ~SelectSlotFixture() override { TutorialLinks::SetTutorial(nullptr); }

  // A release of the primary pointer over the element, whatever covers it.
  void TapOn(const std::string& path) {
    // Only the element's centre is taken from the path. The tap then goes to that point on the
    // screen, so an open overlay receives it even though the path names something beneath it.
    ui.Tap(ui.CenterOf(path));
    world.Step();
  }
  void TapCell(int i) { TapOn("Screen/Equiped/Slot" + std::to_string(i) + "/Background"); }
  int EquipSounds() {
    return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, "equipItem");
  }
  bool Open() const { return panel->gameObject().activeSelf(); }
  // One flag per cell, in cell order; true means the cell is locked against the pointer.
  std::vector<bool> Locks() const {
    std::vector<bool> out;
    for (const auto& slot : list->slots) out.push_back(slot->RaycastLock);
    return out;
  }
};

TEST_F(SelectSlotFixture, OpeningLocksEveryCellAndShowsTheOverlay) {
  panel->OpenPanel(&unitA);
  EXPECT_TRUE(Open());
  EXPECT_EQ(panel->unitToPlace, &unitA);
  EXPECT_THAT(Locks(), ElementsAre(true, true, true, true));
}

TEST_F(SelectSlotFixture, PlacingIntoAnEmptyCellTakesOneFromStock) {
  panel->OpenPanel(&unitA);
  TapCell(1);
  EXPECT_EQ(members[1]->unit, &unitA);
  // Placing takes one unit out of stock, from 3 to 2. The waiting unit is cleared and the overlay
  // closes in the same tap.
  EXPECT_EQ(unitA.GetCount(), 2);
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_THAT(signals, ElementsAre("equip_unit"));
  EXPECT_FALSE(Open());
  EXPECT_EQ(panel->unitToPlace, nullptr);
}

TEST_F(SelectSlotFixture, PlacingOverAnotherUnitReturnsItToStock) {
  // SetUnit puts the unit in the cell without touching the stock, so unitB still counts 1 here.
  // Being replaced adds one and brings it to 2, while unitA drops from 3 to 2.
  members[2]->SetUnit(&unitB);
  panel->OpenPanel(&unitA);
  TapCell(2);
  EXPECT_EQ(members[2]->unit, &unitA);
  EXPECT_EQ(unitA.GetCount(), 2);
  EXPECT_EQ(unitB.GetCount(), 2);
  EXPECT_FALSE(Open());
}

// The unit is already in the chosen cell, so the overlay closes with the stock still at 3, and
// neither the sound nor the guide signal is raised.
TEST_F(SelectSlotFixture, ChoosingTheCellOfTheSameUnitClosesWithoutChange) {
  members[1]->SetUnit(&unitA);
  panel->OpenPanel(&unitA);
  TapCell(1);
  EXPECT_FALSE(Open());
  EXPECT_EQ(unitA.GetCount(), 3);
  EXPECT_EQ(EquipSounds(), 0);
  EXPECT_THAT(signals, IsEmpty());
}

TEST_F(SelectSlotFixture, RefusedChoicesKeepTheOverlayOpen) {
  const struct {
    const char* path;
    const char* notice;
  } kCases[] = {
      {"Screen/Equiped/Slot3/Background", "슬롯의 잠금 해제가 필요합니다"},
      {"Screen/Equiped/Slot0/Background", "고정 슬롯의 유닛은 변경할 수 없습니다"},
      {"Screen/Outside", "장착할 슬롯을 선택해 주세요"},
  };
  // Opened once for all cases: each refused tap must leave the overlay open with the same unit
  // waiting, or the next case would have nothing to tap on.
  panel->OpenPanel(&unitA);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.path);
    // Emptied before each tap, so the count of 1 belongs to this tap alone.
    world.log().Clear();
    TapOn(c.path);
    EXPECT_EQ(world.log().Count(c.notice), 1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(panel->unitToPlace, &unitA);
  }
  EXPECT_EQ(unitA.GetCount(), 3);
  EXPECT_EQ(EquipSounds(), 0);
  for (const auto& m : members) EXPECT_EQ(m->unit, nullptr);
}

TEST_F(SelectSlotFixture, ReleaseOverAChildOfACellPicksTheCell) {
  panel->OpenPanel(&unitA);
  // The button is a child of the cell and lies away from its centre. A release there must still
  // lead up to the cell and place the unit, and not act as a press of the button.
  TapOn("Screen/Equiped/Slot2/btnUnEquip");
  EXPECT_EQ(members[2]->unit, &unitA);
}

TEST_F(SelectSlotFixture, ClosedOverlayIgnoresReleases) {
  // The overlay was never opened, so a tap on a free cell places nothing and brings up no notice
  // either.
  TapCell(1);
  EXPECT_EQ(members[1]->unit, nullptr);
  EXPECT_FALSE(world.log().Contains("장착할 슬롯을 선택해 주세요"));
}

TEST_F(SelectSlotFixture, HidingClearsTheLocksOnlyFromTheSlotQuest) {
  enum class Quest { NotReached, Current, Done, NoTutorial };
  const struct {
    Quest quest;
    // Hiding leaves the cells locked only while a tutorial exists and its slot quest has not been
    // reached. With the quest current, completed, or no tutorial at all, the locks are cleared.
    bool cleared;
  } kCases[] = {
      {Quest::NotReached, false}, {Quest::Current, true}, {Quest::Done, true}, {Quest::NoTutorial, true}};
  tutorial.AddStep(Panel_SelectSlot::kSlotQuest,
                   std::make_unique<fakes::FixtureStep>("slots", 1, ItemAmount::None, "", &journal));
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.quest));
    // Current step, completed list and link are all written anew in each round, so no case
    // inherits the quest state of the one before it.
    tutorial.currentStepId = c.quest == Quest::Current ? Panel_SelectSlot::kSlotQuest : 0;
    tutorial.completedStepIds.clear();
    if (c.quest == Quest::Done) tutorial.completedStepIds.push_back(Panel_SelectSlot::kSlotQuest);
    TutorialLinks::SetTutorial(c.quest == Quest::NoTutorial ? nullptr : &tutorial);
    // Opening locks every cell again, so each round starts from four locked cells whatever the
    // previous one left.
    panel->OpenPanel(&unitA);
    // Hides the overlay directly instead of through a choice. The waiting unit must be dropped
    // this way too, with or without the locks being cleared.
    panel->gameObject().SetActive(false);
    EXPECT_EQ(panel->unitToPlace, nullptr);
    EXPECT_THAT(Locks(), testing::Each(!c.cleared));
  }
}

TEST(Slot_EquipedUnitTest, FixedSlotAndCharacterFollowTheLayoutAndTheOwner) {
  eng::TestWorld world;
  auto& slot = world.Spawn("Slot").AddComponent<Slot_EquipedUnit>();
  // A cell counts as fixed only if it has an unequip button and that button is switched off.
  // Having no button at all, or an active one, leaves it changeable.
  EXPECT_FALSE(slot.IsFixedSlot()) << "no unequip button";
  eng::SceneObject& button = world.Spawn("btnUnEquip", &slot.gameObject());
  slot.btnUnEquip = &button.AddComponent<eng::Button>();
  EXPECT_FALSE(slot.IsFixedSlot());
  button.SetActive(false);
  EXPECT_TRUE(slot.IsFixedSlot());
  auto member = std::make_unique<Character>(4);
  slot.SetCharacter(member.get());
  EXPECT_EQ(slot.Character(), member.get());
  // The slot does not own its character. Once the owner lets it go, the slot must report none and
  // not a pointer to a destroyed object.
  member.reset();
  EXPECT_EQ(slot.Character(), nullptr) << "a character that is gone reads as none";
}

}  // namespace
}  // namespace game

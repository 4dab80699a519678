// The unit screen on a loaded new player's town: ranking, auto-equip, combine-all and the list's
// coalesced refreshes, plus the combination panel inside the unit info panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/UnitContent.h"
#include "game/core/JCoroutineManager.h"
#include "game/ui/units/UnitScreenLinks.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

// Runs the whole unit screen against stock counts set by the tests: what auto-equip places, what
// combining makes, and when the list redraws. SetCount changes the stock at once, while the list
// queues the affected cells and redraws them in the next frame, so tests call world.Step before
// reading a list cell. Combining one unit and combining all report through the same event, whose
// numbers the fixture gathers in combined. The last tests open the info panel on a unit and work
// on the combination panel inside it.
constexpr const char* kScreen = "UI_Manager/UI_Town/PanelSub/Panel_unit/UI_Unit";

// Keeps each reported combine total as its own entry, so a test can check how often the event
// fired as well as the number it carried.
struct UnitScreenTest : UnitScreenFixture {
  std::vector<int32_t> combined;
  void SetUp() override {
    UnitScreenFixture::SetUp();
    OpenScreen();
    // The event is static, shared by the combination panel and the screen's combine-all, so this
    // one listener hears both.
    UI_UnitCombine::onCombine().AddListener(
        eng::Callback<int32_t>(eng::CallbackKey{this, this}, [this](int32_t n) { combined.push_back(n); }));
  }
  Panel_Unit_List& List() { return *screen->Panel_Unit_List; }
  UI_UnitInfo& Info() { return *List().UI_UnitInfo; }
  UI_UnitCombine& Combine() { return *Info().UI_UnitCombine; }
  // Finds the list cell by the unit's code. The player's own unit has no cell, so it must not be
  // passed here.
  Slot_Unit& Cell(const UnitItem& unit) { return *List().slotsByUnitId.at(unit.GetCode()); }
  // Slots 1 to 8 locked and empty.
  void LockMercenaries() {
    for (int32_t i = 1; i < 9; ++i) {
      Slot(i).SetUnit(nullptr);
      Slot(i).SetLocked(true);
    }
  }
};

// Returns a std::string so that the ranking test can join it to other text with +.
std::string Letter(int32_t grade) { return GradeInfo::kLetters[grade]; }

TEST_F(UnitScreenTest, TheTownsUnitButtonOpensTheScreenOnTheMainCanvas) {
  EXPECT_EQ(manager->UI_Unit.Get(), screen);
  EXPECT_TRUE(screen->gameObject().activeInHierarchy());
  EXPECT_TRUE(ui.IsShown(std::string(kScreen) + "/btnAutoEquip"));
  EXPECT_TRUE(List().IsSetUp());
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Unit/ButtonClose"));
  // Closing is given a second of game time before the screen is checked.
  world.RunFor(1);
  EXPECT_FALSE(screen->gameObject().activeInHierarchy());
}

TEST_F(UnitScreenTest, RanksUnitsByBaseDamageThenGrade) {
  std::string order;
  for (const auto& entry : screen->BuildUnitRanking())
    order += Letter(entry.grade) + std::to_string(entry.tier) + " ";
  // Grade alone does not decide: A3 stands ahead of S0. The weapon type plays no part, which
  // leaves 5 grades times 4 levels, 20 entries.
  EXPECT_EQ(order, "S3 S2 S1 A3 S0 A2 B3 A1 B2 C3 A0 B1 C2 D3 B0 C1 D2 C0 D1 D0 ");
  // The address is compared, not the content: a second call must hand back the same stored
  // ranking.
  const auto* first = &screen->BuildUnitRanking();
  EXPECT_EQ(&screen->BuildUnitRanking(), first);
  EXPECT_EQ(screen->unitRanking.size(), 20u);
}

TEST_F(UnitScreenTest, AutoEquipFillsOpenPositionsWithTheStrongestOwnedUnits) {
  LockMercenaries();
  Slot(1).SetLocked(false);
  Slot(2).SetLocked(false);
  UnitItem& unit = Unit(1, 0, WeaponType::ShotGun);
  unit.SetCount(1);
  EXPECT_TRUE(screen->IsCanChangeUnit());
  ASSERT_TRUE(ui.Click(std::string(kScreen) + "/btnAutoEquip"));
  world.Step();
  // With one unit for two open positions, the first is filled and the second stays empty.
  EXPECT_EQ(Slot(1).unit, &unit);
  EXPECT_EQ(Slot(2).unit, nullptr);
  EXPECT_EQ(unit.GetCount(), 0);
  // One sound for each pass that changes something. The second pass fills two positions and still
  // adds just one.
  EXPECT_EQ(EquipSounds(), 1);
  EXPECT_FALSE(screen->IsCanChangeUnit());

  // A stronger unit replaces the weaker one, which goes back; the locked positions stay empty.
  UnitItem& better = Unit(2, 1, WeaponType::SniperRifle);
  better.SetCount(2);
  screen->AutoEquip();
  EXPECT_EQ(Slot(1).unit, &better);
  EXPECT_EQ(Slot(2).unit, &better);
  EXPECT_EQ(better.GetCount(), 0);
  // The replaced unit returns to stock, from 0 to 1.
  EXPECT_EQ(unit.GetCount(), 1);
  for (int32_t i = 3; i < 9; ++i) EXPECT_EQ(Slot(i).unit, nullptr) << i;
  EXPECT_EQ(EquipSounds(), 2);

  // The same kind again changes nothing: equal damage, equal grade.
  better.SetCount(1);
  // Takes the weaker unit out of the stock, so the only candidate left for position 1 equals the
  // unit already there. A replacement has to be stronger, or equal units would be exchanged
  // without end.
  unit.SetCount(0);
  EXPECT_FALSE(screen->IsCanChangeUnit(&Slot(1)));
  EXPECT_FALSE(screen->IsCanChangeUnit(&Slot(5))) << "locked";
}

TEST_F(UnitScreenTest, AutoEquipWithNothingOwnedOnlyTellsThePlayer) {
  // An open position is there, so only the lack of units can stop the pass.
  Slot(3).SetLocked(false);
  EXPECT_FALSE(screen->IsCanChangeUnit());
  screen->AutoEquip();
  EXPECT_EQ(Notice(), "교체할 용병이 없습니다");
  EXPECT_EQ(Slot(3).unit, nullptr);
  EXPECT_EQ(EquipSounds(), 0);
}

TEST_F(UnitScreenTest, CombineAllCascadesUpwardsWithinOnePass) {
  // Five units make one of the next level, and what a level gains counts towards the level after
  // it. 130 gives 26; 25 of those give 5 and leave 1; those 5 give 1. The total counts the units
  // made at every level: 26 + 5 + 1 = 32. 24 gives 4 and leaves 4, and 4 is too few to go on.
  const struct {
    int32_t amount;
    std::vector<int32_t> after;  // levels 0 to 3
    int32_t total;
  } kCases[] = {
      {25, {0, 0, 1, 0}, 6},
      {24, {4, 4, 0, 0}, 4},
      {130, {0, 1, 0, 1}, 32},
  };
  int sounds = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount);
    // Each case starts from level 0 alone, so nothing left by the case before adds to the result.
    for (int32_t tier = 0; tier < 4; ++tier)
      Unit(0, tier, WeaponType::AssaultRifle).SetCount(tier == 0 ? c.amount : 0);
    combined.clear();
    ASSERT_TRUE(screen->IsCanCombine());
    ASSERT_TRUE(ui.Click(std::string(kScreen) + "/btnCombineAll"));
    world.Step();
    for (int32_t tier = 0; tier < 4; ++tier)
      EXPECT_EQ(Unit(0, tier, WeaponType::AssaultRifle).GetCount(), c.after[tier]) << "level " << tier;
    // One event for the whole pass, carrying the sum, and not one for each level.
    EXPECT_EQ(combined, std::vector<int32_t>{c.total});
    EXPECT_EQ(CombineSounds(), ++sounds);
  }
}

TEST_F(UnitScreenTest, CombineAllPlaysTheEffectOnEveryCellItFilled) {
  Unit(0, 0, WeaponType::ShotGun).SetCount(25);
  screen->CombineAll();
  // The 5 units made here are used up at once for level 2, which leaves this level at 0. The
  // effect still plays, because it marks what was made and not what remains.
  EXPECT_TRUE(Cell(Unit(0, 1, WeaponType::ShotGun)).effectLevelUp->activeSelf());
  EXPECT_TRUE(Cell(Unit(0, 2, WeaponType::ShotGun)).effectLevelUp->activeSelf());
  EXPECT_FALSE(Cell(Unit(0, 3, WeaponType::ShotGun)).effectLevelUp->activeSelf());
  // Just past the second for which the effect stays on.
  world.RunFor(1.1);
  EXPECT_FALSE(Cell(Unit(0, 2, WeaponType::ShotGun)).effectLevelUp->activeSelf());
}

TEST_F(UnitScreenTest, NothingToCombineTellsThePlayerAndTopLevelsNeverCount) {
  // The top level has nothing above it, so even 50 units do not count. The 4 units on the next
  // line are one short of a combination.
  Unit(4, 3, WeaponType::RocketLauncher).SetCount(50);
  Unit(2, 1, WeaponType::ShotGun).SetCount(4);
  EXPECT_FALSE(screen->IsCanCombine());
  EXPECT_FALSE(screen->IsCanCombine(&Units().mainUnit()));
  screen->CombineAll();
  EXPECT_EQ(Notice(), "승급 가능한 용병이 없습니다");
  EXPECT_TRUE(combined.empty());
  EXPECT_EQ(CombineSounds(), 0);
  EXPECT_EQ(Unit(4, 3, WeaponType::RocketLauncher).GetCount(), 50);
}

TEST_F(UnitScreenTest, TheListRefreshesChangedCellsOnceAfterTheFrame) {
  ASSERT_TRUE(List().IsSetUp());
  // 5 grades times 4 weapon types times 4 levels.
  EXPECT_EQ(List().slotsByUnitId.size(), 80u);
  // Taken as a starting point, since opening the screen may already have laid the list out.
  const int layouts = List().layoutRefreshes();
  UnitItem& a = Unit(3, 2, WeaponType::SniperRifle);
  UnitItem& b = Unit(0, 0, WeaponType::ShotGun);
  // Twenty changes to two units, which must end as two waiting cells and a single layout pass.
  for (int i = 1; i <= 10; ++i) {
    a.SetCount(i);
    b.SetCount(i * 100);
  }
  Units().mainUnit().SetCount(3);  // no cell: ignored
  // The cell keeps its old text until the frame runs, although the count is already 10.
  EXPECT_EQ(Cell(a).textAmount->text(), "0");
  EXPECT_EQ(List().pendingSlots.size(), 2u);
  world.Step();
  EXPECT_EQ(Cell(a).textAmount->text(), "10");
  EXPECT_EQ(Cell(b).textAmount->text(), "1,000");
  EXPECT_EQ(List().layoutRefreshes(), layouts + 1);
  EXPECT_TRUE(List().pendingSlots.empty());
  EXPECT_FALSE(List().contentSizeFitter->enabled()) << "measured again at the end of the next frame";
  world.Step();
  EXPECT_TRUE(List().contentSizeFitter->enabled());

  // Hidden, the cells are still refreshed, without a layout pass.
  ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/MenuBar/Btn_Menu_Unit/ButtonClose"));
  world.Step();
  world.RunFor(1);
  // No cell is on screen now, so the text must follow but the layout count must stay as it was.
  a.SetCount(0);
  world.Step();
  EXPECT_EQ(Cell(a).textAmount->text(), "0");
  EXPECT_TRUE(Cell(a).imageNotActive->activeSelf());
  EXPECT_EQ(List().layoutRefreshes(), layouts + 1);
}

TEST_F(UnitScreenTest, ListRowsFollowTheWeaponTypesAndCellsTheLevels) {
  const auto& types = UnitManager::UnitWeaponTypes;
  for (std::size_t i = 0; i < types.size(); ++i)
    for (int32_t tier = 0; tier < 4; ++tier) {
      SCOPED_TRACE(testing::Message() << "row " << i << " level " << tier);
      // The order of UnitWeaponTypes is the order of the rows, and the level is the column.
      // Changing that order moves every row.
      EXPECT_EQ(List().bundleGrade_B[i]->Slots[tier]->unit, &Unit(2, tier, types[i]));
      EXPECT_EQ(List().bundleGrade_S[i]->Slots[tier]->unit, &Unit(4, tier, types[i]));
    }
  EXPECT_EQ(List().bundlesByHeader.size(), 5u);
}

TEST_F(UnitScreenTest, ACellOpensTheInfoPanelWithItsUnit) {
  UnitItem& unit = Unit(1, 2, WeaponType::RocketLauncher);
  unit.SetCount(7);
  // Lets the refresh queued by SetCount finish before the list is clicked.
  world.Step();
  // Row 3 of grade C, column 2: this path holds only while RocketLauncher has index 3 in the
  // weapon types.
  ASSERT_TRUE(ui.Click(std::string(kScreen) + "/Panel_Unit_List/Content/bundleGrade_C_3/Slot_Unit_2"));
  world.Step();
  EXPECT_TRUE(Info().gameObject().activeSelf());
  EXPECT_EQ(Info().unit, &unit);
  EXPECT_EQ(Info().slot->textAmount->text(), "7");
}

// --- The combination panel ---

TEST_F(UnitScreenTest, TheCombinationPanelShowsWhatTheAmountAllows) {
  // The five ingredient cells light up from the first on: 3 units light cells 0 to 2, and 12 light
  // all five. The maximum is the amount divided by 5 and rounded down, so 12 gives 2.
  const struct {
    int32_t amount;
    int active_cells;
    const char* have;
    const char* max;
    bool combine;
  } kCases[] = {
      {3, 3, "(보유 : 3명)", "(0회 승급)", false},
      {12, 5, "(보유 : 12명)", "(2회 승급)", true},
      {0, 0, "(보유 : 0명)", "(0회 승급)", false},
  };
  UnitItem& unit = Unit(2, 0, WeaponType::ShotGun);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.amount);
    unit.SetCount(c.amount);
    Info().OpenPanel(&unit);
    ASSERT_TRUE(Combine().gameObject().activeInHierarchy());
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Combine().slot_UnitIngridient[i]->imageNotActive->activeSelf(), i >= c.active_cells) << i;
    EXPECT_EQ(Combine().textHaveAmount->text(), c.have);
    EXPECT_EQ(Combine().textMaxAmount->text(), c.max);
    EXPECT_EQ(Combine().btnCombine->interactable(), c.combine);
    // The next level is shown even when it cannot be made yet; it is then greyed out.
    EXPECT_EQ(Combine().slot_UnitNext->unit, &Unit(2, 1, WeaponType::ShotGun));
    EXPECT_EQ(Combine().slot_UnitNext->imageNotActive->activeSelf(), !c.combine);
    EXPECT_FALSE(Combine().deco_locked->activeSelf());
  }
}

TEST_F(UnitScreenTest, TheCombineButtonMakesOneUnitOfTheNextLevel) {
  UnitItem& unit = Unit(2, 0, WeaponType::ShotGun);
  UnitItem& next = Unit(2, 1, WeaponType::ShotGun);
  unit.SetCount(12);
  Info().OpenPanel(&unit);
  Combine().btnCombine->Click();
  // 12 - 5 = 7, which still allows one more combination, as the text below shows.
  EXPECT_EQ(unit.GetCount(), 7);
  EXPECT_EQ(next.GetCount(), 1);
  EXPECT_EQ(Combine().textMaxAmount->text(), "(1회 승급)");
  EXPECT_EQ(CombineSounds(), 1);
  EXPECT_EQ(combined, std::vector<int32_t>{1});
}

TEST_F(UnitScreenTest, TheTopLevelIsLockedButCombineAllStaysPressable) {
  UnitItem& top = Unit(3, 3, WeaponType::SniperRifle);
  top.SetCount(9);
  Info().OpenPanel(&top);
  EXPECT_TRUE(Combine().deco_locked->activeSelf());
  EXPECT_FALSE(Combine().btnCombine->interactable());
  EXPECT_TRUE(Combine().btnCombine_All->interactable());
  // Called directly, past the disabled button, so the method itself has to refuse the top level.
  Combine().CombineOnce();
  EXPECT_EQ(top.GetCount(), 9);
  EXPECT_TRUE(combined.empty());
}

TEST_F(UnitScreenTest, CombiningNeverTrustsTheResultCell) {
  UnitItem& unit = Unit(1, 1, WeaponType::AssaultRifle);
  // Exactly five, the smallest amount that combines.
  unit.SetCount(5);
  Info().OpenPanel(&unit);
  // The result cell left showing another kind: the combination still goes to the unit's next level.
  Combine().slot_UnitNext->SetSlot(&Unit(4, 3, WeaponType::RocketLauncher));
  Combine().CombineOnce();
  EXPECT_EQ(Unit(1, 2, WeaponType::AssaultRifle).GetCount(), 1);
  EXPECT_EQ(Unit(4, 3, WeaponType::RocketLauncher).GetCount(), 0);
  // The player's own unit is its own next level: it never combines.
  EXPECT_EQ(UI_UnitCombine::GetNextUnit(&Units().mainUnit()), nullptr);
  EXPECT_EQ(UI_UnitCombine::GetNextUnit(nullptr), nullptr);
}

TEST_F(UnitScreenTest, TheCombinationPanelWaitsForItsGuideStep) {
  // The step now exists but is not the current one, which is what hides the panel. In the tests
  // above no such step was added and the panel shows.
  AddStep(UnitScreenLinks::kCombineStep);
  UnitItem& unit = Unit(0, 0, WeaponType::ShotGun);
  // Enough to combine, so the amount cannot be what keeps the panel hidden.
  unit.SetCount(10);
  Info().OpenPanel(&unit);
  EXPECT_FALSE(Combine().gameObject().activeSelf());
  Tutorial().currentStepId = UnitScreenLinks::kCombineStep;
  // The panel is opened again because the guide step is looked at on opening.
  Info().OpenPanel(&unit);
  EXPECT_TRUE(Combine().gameObject().activeSelf());
}

}  // namespace
}  // namespace game

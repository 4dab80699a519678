// The guide quest that puts a second mercenary on the squad: its count, the shop's free unit box
// button it shows, and its forced chain through the shop and the unit screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ScrollView.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/tutorial/Btn_Tuto.h"
#include "game/tutorial/quests/Quest_EquipMercenary.h"
#include "game/ui/CorePopups.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/units/Bundle_Slot_Unit.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "game/ui/units/Panel_Unit_List.h"
#include "game/ui/units/Slot_EquipedUnit.h"
#include "game/ui/units/Slot_Unit.h"
#include "game/ui/units/UI_Unit.h"
#include "game/ui/units/UI_UnitInfo.h"
#include "game/ui/widgets/JTap_Controller.h"
#include "tests/game/tutorial/quests/GearQuestFixture.h"

namespace game {
namespace {

// Follows the mercenary quest across the shop, the unit screen and the squad data behind them.
// Ownership of the shotgun decides the route: without it the guide first collects the free box,
// with it the guide goes straight to the unit menu. Both routes share WalkUnitScreen, which
// presses each pointed element in turn and stops at the fifth position. The tests set the
// shotgun's count and the fifth character's lock before starting the quest, because the first
// pointed button depends on that state.
struct EquipMercenaryTest : testing_gear::GearQuestFixture {
  UnitItem& Unit(int32_t grade, int32_t tier, WeaponType type) {
    return *player->UnitManager->GetUnit(UnitItem::MakeCode(grade, tier, type));
  }
  UnitItem& Shotgun() { return *player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun)); }
  Character& Member(int32_t i) { return *player->CharacterManager->GetCharacter(i); }
  UI_Shop& Shop() { return *dynamic_cast<UI_Shop*>(manager->UI_Shop.Get()); }
  Btn_Tuto_UnitBox& FreeBox() { return *Shop().Panel_UnitBox->buttonTutorial; }
  UI_Unit& Units() { return *dynamic_cast<UI_Unit*>(manager->UI_Unit.Get()); }
  // Index 4 is the fifth position counted from zero, and it shows the same squad place as
  // Member(4).
  Slot_EquipedUnit& Position4() { return *Units().Panel_Unit_Equiped->slots[4]; }
  std::string MenuButton(Btn_Menu_Town* menu) { return PathOf(menu->buttonOpen.Get()); }
  Quest_EquipMercenary& StartQuest() {
    return Start(std::make_unique<Quest_EquipMercenary>(
        QuestParams{.title = "가이드 퀘스트 7", .reward = TutorialManager::TimerReward(10)}));
  }
  // The chain from the unit menu button to the keyed box on the fifth position.
  void WalkUnitScreen(bool locked) {
    // A failed ASSERT returns from this helper only, so the calling test still runs its remaining
    // lines.
    ASSERT_EQ(PointedPath(), MenuButton(manager->Btn_Menu_Unit.Get()));
    ASSERT_TRUE(PressPointed());
    Wait(0.5f);
    // A locked position diverts the guide before it reaches the list. The helper returns with the
    // unlock button pointed at but not pressed, leaving that to the caller.
    if (locked) {
      EXPECT_EQ(PointedPath(), PathOf(Position4().btnUnLock.Get()));
      return;
    }
    // This slot holds the shotgun: once it is picked and equipped, the shotgun is the unit found
    // on the fifth position.
    Slot_Unit& pick = *Units().Panel_Unit_List->bundleGrade_D[1]->Slots[0];
    auto* scroll = Units().Panel_Unit_List->gameObject().GetComponent<eng::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->vertical()) << "scrolling is held while the list slot is pointed at";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), Quest_EquipMercenary::kListScroll);
    // The list is placed and held half a second before its slot is pointed at, so the slot appears
    // a full second after the menu press.
    Wait(0.5f);
    ASSERT_EQ(PointedPath(), PathOf(&pick));
    ASSERT_TRUE(PressPointed());
    // Scrolling is released by the press itself, before the info panel's equip button is pointed
    // at a tenth of a second later.
    EXPECT_TRUE(scroll->vertical());
    Wait(0.1f);
    ASSERT_EQ(PointedPath(), PathOf(Units().Panel_Unit_List->UI_UnitInfo->btnEquip.Get()));
    ASSERT_TRUE(PressPointed());
    EXPECT_EQ(PointedPath(), PathOf(&Position4()));
    // This step waits for a named key, so an unrelated guide signal such as "sell_item" leaves the
    // box open.
    EXPECT_EQ(box->pointing().closeKey, std::optional<std::string_view>(Quest_EquipMercenary::kEquipKey));
  }
};

TEST_F(EquipMercenaryTest, CountsTheSecondHolderAndShowsTheFreeBoxOnlyWhileNoShotgunIsOwned) {
  Shotgun().SetCount(0);
  Quest_EquipMercenary& q = StartQuest();
  EXPECT_EQ(q.GetDescription(), "용병을 장착하세요");
  EXPECT_EQ(q.GetProgress(), 0) << "the main character's unit is not counted";
  EXPECT_EQ(q.shopTab, 2);
  EXPECT_TRUE(FreeBox().gameObject().activeSelf());
  EXPECT_EQ(FreeBox().Tartget, &Shotgun());
  EXPECT_EQ(FreeBox().Amount, 1);
  Shotgun().SetCount(1);
  EXPECT_FALSE(FreeBox().gameObject().activeSelf()) << "hidden once the shotgun is owned";
  Shotgun().SetCount(0);
  EXPECT_TRUE(FreeBox().gameObject().activeSelf());
  Member(4).SetLocked(false);
  Member(4).SetUnit(&Shotgun());
  EXPECT_EQ(q.GetProgress(), 1);
  EXPECT_TRUE(q.IsDone());
  // A count of zero showed the button while the quest was open, so here completion alone keeps it
  // hidden.
  Shotgun().SetCount(0);
  EXPECT_FALSE(FreeBox().gameObject().activeSelf()) << "hidden once the quest is complete";
  q.End();
  // Emptying the position and zeroing the count restores the state that showed the button earlier.
  // It stays hidden because the ended quest no longer reacts.
  Member(4).SetUnit(nullptr);
  Shotgun().SetCount(0);
  EXPECT_FALSE(FreeBox().gameObject().activeSelf()) << "no longer followed after the end";
}

TEST_F(EquipMercenaryTest, ASecondHolderAtTheStartNeedsNoGuide) {
  Shotgun().SetCount(0);
  Member(4).SetLocked(false);
  // The holder need not carry the shotgun: an assault rifle completes the quest too, and the free
  // box stays hidden even though no shotgun is owned.
  Member(4).SetUnit(&Unit(0, 0, WeaponType::AssaultRifle));
  Quest_EquipMercenary& q = StartQuest();
  EXPECT_TRUE(q.IsDone());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->Forced());
  EXPECT_FALSE(FreeBox().gameObject().activeSelf());
}

TEST_F(EquipMercenaryTest, WithoutAShotgunTheChainGetsOneFromTheShopFirst) {
  Shotgun().SetCount(0);
  Member(4).SetLocked(false);
  StartQuest();
  EXPECT_TRUE(box->Forced());
  ASSERT_EQ(PointedPath(), MenuButton(manager->Btn_Menu_Shop.Get()));
  ASSERT_TRUE(PressPointed());
  // Another tab is selected first, so that the guide has to point at tab 2, the quest's shopTab.
  Shop().tap->SetSelectedIndex(0);
  world.Step();
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Shop().tap->GetTap(2)));
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Shop().tap->SelectedIndex(), 2);
  ASSERT_EQ(PointedPath(), PathOf(&FreeBox()));
  ASSERT_TRUE(PressPointed());
  // The free box delivers the shotgun at once. The guide waits a second more before it points at
  // the box screen's close button.
  EXPECT_EQ(Shotgun().GetCount(), 1);
  EXPECT_FALSE(FreeBox().gameObject().activeSelf());
  Wait(1.0f);
  auto& boxes = *dynamic_cast<BoxManager*>(manager->BoxManager.Get());
  ASSERT_EQ(PointedPath(), PathOf(boxes.btnClose.Get()));
  ASSERT_TRUE(PressPointed());
  // Owned now: the guide starts again on the equipping branch.
  EXPECT_TRUE(box->Forced());
  WalkUnitScreen(false);
}

TEST_F(EquipMercenaryTest, WithTheShotgunOwnedTheChainSkipsTheShopAndEndsOnTheKeyedPosition) {
  Shotgun().SetCount(1);
  Member(4).SetLocked(false);
  Quest_EquipMercenary& q = StartQuest();
  EXPECT_TRUE(box->Forced());
  EXPECT_FALSE(FreeBox().gameObject().activeSelf());
  WalkUnitScreen(false);
  // Another guide signal leaves the keyed box up.
  GameEvents::Get().onGuideSignal.Invoke("sell_item");
  EXPECT_TRUE(Shown());
  // The single click on the position does everything at once: it closes the keyed box, ends forced
  // mode and seats the shotgun, which completes the quest.
  ASSERT_TRUE(ui.Click(PathOf(&Position4())));
  world.Step();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->Forced());
  EXPECT_EQ(Member(4).unit, &Shotgun());
  EXPECT_TRUE(q.IsDone());
}

TEST_F(EquipMercenaryTest, ALockedFifthPositionIsUnlockedAndConfirmedFirst) {
  PlayerLinks::Depth()->SetBestDepth(CharacterManager::UnlockDepths[1]);
  Shotgun().SetCount(1);
  Member(4).SetLocked(true);
  // The position is redrawn after the depth and the lock are set, so the screen agrees with the
  // state the guide starts from.
  Position4().UpdateUI();
  StartQuest();
  WalkUnitScreen(true);
  ASSERT_TRUE(PressPointed());
  // Unlocking passes through the confirm popup, whose button the guide also points at. Half a
  // second after confirming, the guide is on the same list slot as in the unlocked walk.
  JCore_UI_Confirm& confirm = *JCore_UI::Instance()->JCore_UI_Confirm;
  ASSERT_EQ(PointedPath(), PathOf(confirm.btnConfirm.Get()));
  ASSERT_TRUE(PressPointed());
  EXPECT_FALSE(Member(4).IsLocked());
  Wait(0.5f);
  EXPECT_EQ(PointedPath(), PathOf(Units().Panel_Unit_List->bundleGrade_D[1]->Slots[0].Get()));
  EXPECT_TRUE(box->Forced());
}

}  // namespace
}  // namespace game

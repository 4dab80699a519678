// The equipment screen on a loaded new player: its slots and lines, the equipment level bar, the box
// level mark, the two modes and the follow camera's offset.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/InventoryManager.h"
#include "game/mine/FollowCam.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "tests/game/ui/equipment/EquipTestItems.h"
#include "tests/game/ui/units/UnitScreenFixture.h"

namespace game {
namespace {

struct WeaponBoxDetailTest : UnitScreenFixture {
  UI_WeaponBox_Detail* detail = nullptr;
  FollowCam* follow = nullptr;

  // The base part must run first: manager and game, used just below, are its work. A fatal failure
  // in SetUp keeps gtest from running the test body, so the tests use detail without checking it
  // again.
  void SetUp() override {
    UnitScreenFixture::SetUp();
    testitems::RegisterGradeGradients();
    detail = dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
    ASSERT_NE(detail, nullptr);
    // The component goes on the object that the game's FollowCam refers to, and the tests read the
    // offset back from its gapY.
    follow = &game->FollowCam->gameObject().AddComponent<FollowCam>();
  }
  EquipItemManager& Equipment() { return *player->EquipItemManager; }
  EquipBoxManager& Bag() { return Equipment().boxManager; }
  void Open() {
    detail->gameObject().SetActive(true);
    world.Step();
  }
  // A null reference counts as hidden, and activeSelf reads the object's own flag, whatever its
  // parents are.
  bool Shown(const eng::Ref<eng::SceneObject>& object) const { return object && object->activeSelf(); }
};

TEST_F(WeaponBoxDetailTest, ShowingLowersTheCameraAndHidingRaisesIt) {
  Open();
  EXPECT_EQ(follow->gapY, UI_WeaponBox_Detail::kGapShown);
  // No frame is stepped before the check, so the offset has to change during the deactivation
  // itself.
  detail->gameObject().SetActive(false);
  EXPECT_EQ(follow->gapY, UI_WeaponBox_Detail::kGapHidden);
}

TEST_F(WeaponBoxDetailTest, TheSlotsShowTheWornItemsAndSeveralChangesRedrawOnceAfterTheFrame) {
  Open();
  for (std::size_t i = 0; i < detail->slot_Equips.size(); ++i) {
    SCOPED_TRACE(i);
    // Slots count from 0 and worn items from 1: slot index 0 belongs to GetItem(1), so the items
    // equipped below as 3 and 4 land at indexes 2 and 3.
    EXPECT_EQ(detail->slot_Equips[i]->gameObject().activeSelf(), Equipment().GetItem(static_cast<int32_t>(i) + 1) != nullptr);
  }
  Equipment().Equip(testitems::Make(3, 0, 1, "010020110"));
  Equipment().Equip(testitems::Make(4, 0, 1, "010020110"));
  // Nothing before the frame ends.
  EXPECT_FALSE(detail->slot_Equips[2]->gameObject().activeSelf());
  world.Step();
  EXPECT_TRUE(detail->slot_Equips[2]->gameObject().activeSelf());
  EXPECT_TRUE(detail->slot_Equips[3]->gameObject().activeSelf());
  // The equipment's attack shows on the first line; lines without a bonus are hidden.
  EXPECT_TRUE(detail->slot_Abilities[0]->gameObject().activeSelf());
  EXPECT_FALSE(detail->slot_Abilities[9]->gameObject().activeSelf());
}

TEST_F(WeaponBoxDetailTest, TheFirstRefreshOnlyRecordsAndSmallChangesFloatNothing) {
  Open();
  ASSERT_TRUE(detail->valuesShown);
  const double dps = detail->lastDps;
  // Half a point is too small to float, yet it still becomes the recorded value. The next call is
  // therefore measured from dps + 0.5 and makes a step of 10, while the experience, recorded
  // unchanged here, then rises by 3 and reads "+3".
  detail->ShowValueChanges(dps + 0.5, detail->lastExp);
  EXPECT_FALSE(detail->valueChnageShow_DPS->gameObject().activeSelf());
  EXPECT_DOUBLE_EQ(detail->lastDps, dps + 0.5);
  detail->ShowValueChanges(dps + 10.5, detail->lastExp + 3);
  EXPECT_TRUE(detail->valueChnageShow_DPS->gameObject().activeSelf());
  EXPECT_EQ(detail->valueChnageShow_EXP->text->text(), "+3");
  // Showing again starts over.
  detail->gameObject().SetActive(false);
  detail->gameObject().SetActive(true);
  // The calls above left dps + 10.5 behind. Equality with the real power shows that hiding and
  // showing dropped it and recorded afresh, without a frame step.
  EXPECT_DOUBLE_EQ(detail->lastDps, EquipScreenLinks::GetPower());
}

TEST_F(WeaponBoxDetailTest, TheEquipmentLevelBarReadsMaxFromTheLastLevel) {
  Open();
  EquipLevelCounter& level = Bag().equipLevel;
  level.SetLevel(5);
  level.SetExp(0);
  detail->ShowEquipLevel();
  EXPECT_EQ(detail->textEquipLevel->text(), "장비레벨 Lv.5");
  EXPECT_EQ(detail->textSliderEquipLevel->text(),
            "0 / " + std::to_string(static_cast<int64_t>(level.RequiredExp(5))));
  // No experience is added for this level, so the full bar and the MAX text come from the level
  // alone and not from a ratio.
  level.SetLevel(30000);
  detail->ShowEquipLevel();
  EXPECT_EQ(detail->textEquipLevel->text(), "장비레벨 Lv.30000");
  EXPECT_EQ(detail->textSliderEquipLevel->text(), "MAX");
  EXPECT_FLOAT_EQ(detail->sliderEquipLevel->value(), 1.0f);
}

TEST_F(WeaponBoxDetailTest, TheBoxLevelMarkNeedsTheQuestAnOpenOptionAndTheBolts) {
  Open();
  AddStep(UI_WeaponBox_Detail::kBoxLevelQuest);
  // The bolts are there from the start, so the quest is the one condition missing at the first
  // check.
  Give(ItemCodes::Bolt, 100);
  detail->ShowBoxLevel();
  EXPECT_FALSE(Shown(detail->noticeBoxLevel)) << "before the guide quest";
  MakeCurrent(UI_WeaponBox_Detail::kBoxLevelQuest);
  detail->ShowBoxLevel();
  EXPECT_TRUE(Shown(detail->noticeBoxLevel));
  EXPECT_EQ(detail->textBoxLevel->text(), "1");
  // ShowBoxLevel isn't called after the unlocking, so the mark has to go out through the screen's
  // own reaction to the change.
  for (int32_t kind = 0; kind < WeaponBoxData::kOptionCount; ++kind) Bag().boxData.UnlockOption(kind);
  EXPECT_FALSE(Shown(detail->noticeBoxLevel)) << "every option done";
}

TEST_F(WeaponBoxDetailTest, CloseLeavesBoxLevelModeFirst) {
  Open();
  ASSERT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/Btn_BoxLevel"));
  world.Step();
  EXPECT_TRUE(detail->IsUpgradeMode());
  EXPECT_TRUE(Shown(detail->Panel_Resource_TimeSkip));
  EXPECT_TRUE(Shown(detail->Panel_WeaponBoxLevel)) << "box level mode shows the box level panel";
  // Close works in two stages: the first press only returns to normal mode and leaves the screen
  // up, the second hides it.
  ASSERT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/Btn_Close"));
  world.Step();
  EXPECT_FALSE(detail->IsUpgradeMode());
  EXPECT_FALSE(Shown(detail->Panel_Resource_TimeSkip));
  EXPECT_FALSE(Shown(detail->Panel_WeaponBoxLevel));
  EXPECT_TRUE(detail->gameObject().activeSelf());
  ASSERT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/Btn_Close"));
  world.Step();
  EXPECT_FALSE(detail->gameObject().activeSelf());
  // Every show starts in normal mode.
  detail->SetUpgradeMode(true);
  Open();
  EXPECT_FALSE(detail->IsUpgradeMode());
}

TEST_F(WeaponBoxDetailTest, TheOpenButtonOpensABoxIntoTheNewWeaponScreen) {
  InventoryManager::Instance().Insert(ItemAmount(ItemCodes::WeaponBox, 3, false));
  while (Bag().GetFirstPending()) Bag().SellFirstPending();
  // With the waiting list empty, a first pending item after the click can only come from the box
  // it opened.
  Open();
  eng::Transform& box = detail->Btn_WeaponBoxOpen->gameObject().transform();
  const eng::Vector3 rest = box.localPosition();
  ASSERT_TRUE(ui.Click("UI_Manager/UI_WeaponBox_Detail/Btn_NewEquip"));
  world.Step();
  EXPECT_NE(Bag().GetFirstPending(), nullptr) << "a box was opened";
  EXPECT_TRUE(detail->ui_Weapon->gameObject().activeSelf()) << "and its item is shown";
  bool shook = false;
  // The shake may pass through the rest position, so one frame proves nothing; the loop looks at
  // up to 30 frames and stops at the first one away from rest.
  for (int i = 0; i < 30 && !shook; ++i) {
    world.Step();
    shook = box.localPosition() != rest;
  }
  EXPECT_TRUE(shook) << "the box opening animation shakes the open button";
}

TEST_F(WeaponBoxDetailTest, ASlotTapShowsItsItemAndHidingTheDetailClearsTheHighlight) {
  Open();
  Equipment().Equip(testitems::Make(3, 0, 1, "010020110"));
  world.Step();
  // ClickSlot takes the index, so 2 is the slot of item 3.
  detail->ClickSlot(2);
  EXPECT_TRUE(detail->infoItem->gameObject().activeSelf());
  EXPECT_EQ(detail->infoItem->equippedItem, Equipment().GetItem(3));
  EXPECT_TRUE(detail->slot_Equips[2]->highlightEffect->activeSelf());
  detail->infoItem->gameObject().SetActive(false);
  EXPECT_FALSE(detail->slot_Equips[2]->highlightEffect->activeSelf());
}

}  // namespace
}  // namespace game

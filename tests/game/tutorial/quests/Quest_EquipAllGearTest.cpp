// The guide quest that fills every equipment slot: its count, and its forced chain through the weapon
// box screen.
#include <gtest/gtest.h>

#include <memory>

#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/tutorial/quests/Quest_EquipAllGear.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "tests/game/tutorial/quests/GearQuestFixture.h"

namespace game {
namespace {

// Exercises the gear quest from two sides: slots filled directly through the player's equipment
// manager, and slots filled by following the guide. The helpers resolve the weapon box screen's
// buttons to paths, so a test can compare them with the path the tutorial box points at and then
// press it. Quest progress, forced mode and the box's visibility are read after each stage, with
// waits in between because the guide moves on by timer.
struct EquipAllGearTest : testing_gear::GearQuestFixture {
  EquipItemManager& Equipment() { return *player->EquipItemManager; }
  // Kind 1 is built from code 11 while the other kinds serve as their own code, so WearAll equips
  // 11, 2, 3, 4, 5, 6 and 7.
  void Wear(int32_t kind) { Equipment().Equip(std::make_unique<EquipItem>(kind == 1 ? 11 : kind, 1, 0, 1)); }
  void WearAll() {
    for (int32_t kind = 1; kind <= 7; ++kind) Wear(kind);
  }
  UI_WeaponBox_Detail& Detail() {
    return *dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
  }
  std::string OpenButton() { return PathOf(Detail().Btn_WeaponBoxOpen.Get()); }
  std::string EquipButton() {
    // The equip button is reached through the open button, which carries the weapon view. A failed
    // cast gives "(missing)", so the path comparison fails instead of a null being dereferenced.
    auto* open = dynamic_cast<Btn_NewEquip*>(Detail().Btn_WeaponBoxOpen.Get());
    auto* weapon = open ? dynamic_cast<UI_Weapon*>(open->UI_Weapon.Get()) : nullptr;
    return weapon ? PathOf(weapon->btn_Equip.Get()) : "(missing)";
  }
  Quest_EquipAllGear& StartQuest() {
    return Start(std::make_unique<Quest_EquipAllGear>(
        QuestParams{.title = "가이드 퀘스트 1", .reward = ItemAmount(ItemCodes::WeaponBox, 10, false)}));
  }
};

TEST_F(EquipAllGearTest, CountsTheFilledSlotsAndAllSevenAreCompleteWithoutPointing) {
  WearAll();
  Quest_EquipAllGear& q = StartQuest();
  EXPECT_EQ(q.GetDescription(), "모든 장비를 착용하세요");
  EXPECT_EQ(q.targetCount, 7);
  EXPECT_EQ(q.GetProgress(), 7);
  EXPECT_TRUE(q.IsDone());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(box->Forced());
}

TEST_F(EquipAllGearTest, TheForcedChainOpensBoxesAndEquipsUntilEverySlotIsFilled) {
  Give(ItemCodes::WeaponBox, 20);
  Quest_EquipAllGear& q = StartQuest();
  const int32_t start = q.GetProgress();
  // The chain needs an empty slot: with all seven filled the quest would start complete and point
  // at nothing.
  ASSERT_LT(start, 7);
  EXPECT_TRUE(box->Forced());
  auto& opener = *dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(manager->Btn_OpenUI_WeaponBoxDetail.Get());
  EXPECT_EQ(PointedPath(), PathOf(opener.button.Get()));
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(Detail().gameObject().activeInHierarchy());
  EXPECT_FALSE(Shown()) << "the open button is pointed at half a second later";
  Wait(0.5f);
  EXPECT_EQ(PointedPath(), OpenButton());
  ASSERT_TRUE(PressPointed());
  Wait(2.0f);
  EXPECT_EQ(PointedPath(), EquipButton());
  ASSERT_TRUE(PressPointed());
  // Progress may stay level here, since equipping into a slot that is already filled adds nothing
  // to the count.
  EXPECT_GE(q.GetProgress(), start);
  // Not yet complete: back to the open button after a tenth of a second, still forced.
  EXPECT_TRUE(box->Forced());
  Wait(0.1f);
  EXPECT_EQ(PointedPath(), OpenButton());
  ASSERT_TRUE(PressPointed());
  Wait(2.0f);
  ASSERT_EQ(PointedPath(), EquipButton());
  WearAll();  // every slot filled meanwhile: the next equip press ends the chain
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(q.IsDone());
  EXPECT_FALSE(box->Forced());
  Wait(0.5f);
  EXPECT_FALSE(Shown());
}

TEST_F(EquipAllGearTest, ItsEndHidesTheBoxScreen) {
  Quest_EquipAllGear& q = StartQuest();
  // With slots still empty the quest starts out guiding. Forced mode and the box are put away,
  // then the screen is shown by hand, so its hiding can be put down to End.
  box->SetForced(false);
  box->CloseTutorial(false);
  Detail().gameObject().SetActive(true);
  q.End();
  EXPECT_FALSE(Detail().gameObject().activeSelf());
}

}  // namespace
}  // namespace game

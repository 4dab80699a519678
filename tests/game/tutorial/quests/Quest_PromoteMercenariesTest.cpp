// The guide quest that combines mercenaries and equips the best: done by the auto-equip press, and its
// chain over the unit screen's buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/ScrollView.h"
#include "game/data/units/Character.h"
#include "game/data/units/CharacterManager.h"
#include "game/data/units/UnitItem.h"
#include "game/data/units/UnitManager.h"
#include "game/tutorial/quests/Quest_PromoteMercenaries.h"
#include "game/ui/units/UI_Unit.h"
#include "tests/game/tutorial/quests/GearQuestFixture.h"

namespace game {
namespace {

// Sets up owned units and mercenary slots in the player's data, then checks how the quest reacts
// to the unit screen's buttons. Units() tells whether anything can be combined or changed, and
// that decides whether the quest points at something or finishes at once. Tests clear the owned
// units before adding their own, so these answers depend on the test's setup. Progress is 0 or 1
// here and turns to 1 on the auto-equip press, not on combining.
struct PromoteMercenariesTest : testing_gear::GearQuestFixture {
  UnitItem& Unit(int32_t grade, int32_t tier, WeaponType type) {
    // Grade, tier and type together make the unit's code, so the result of combining Unit(0, 0,
    // ShotGun) is found at Unit(0, 1, ShotGun).
    return *player->UnitManager->GetUnit(UnitItem::MakeCode(grade, tier, type));
  }
  Character& Member(int32_t i) { return *player->CharacterManager->GetCharacter(i); }
  UI_Unit& Units() { return *dynamic_cast<UI_Unit*>(manager->UI_Unit.Get()); }
  Quest_PromoteMercenaries& StartQuest(bool forced) {
    return Start(std::make_unique<Quest_PromoteMercenaries>(
        QuestParams{.title = "가이드 퀘스트 17", .reward = Reward(), .forced = forced}));
  }
  void ClearOwnedUnits() {
    for (const auto& unit : player->UnitManager->units()) unit->SetCount(0);
  }
};

TEST_F(PromoteMercenariesTest, NothingToCombineOrChangeCompletesAtOnceWithoutPointing) {
  ClearOwnedUnits();
  ASSERT_FALSE(Units().IsCanCombine());
  ASSERT_FALSE(Units().IsCanChangeUnit());
  for (bool forced : {true, false}) {
    SCOPED_TRACE(forced ? "forced" : "unforced");
    auto q = std::make_unique<Quest_PromoteMercenaries>(
        QuestParams{.title = "가이드 퀘스트 17", .reward = Reward(), .forced = forced});
    EXPECT_EQ(q->GetDescription(), "용병을 승급하고 장착하세요");
    EXPECT_EQ(q->GetProgress(), 0);
    // Begin and End are called directly on a quest the test owns, so each pass starts with a new
    // one and ends it before it is destroyed.
    q->Begin();
    EXPECT_EQ(q->GetProgress(), 1);
    EXPECT_TRUE(q->IsDone());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(box->Forced());
    q->End();
  }
}

TEST_F(PromoteMercenariesTest, TheChainCombinesWhileItCanThenAutoEquipsAndLeavesForcedMode) {
  ClearOwnedUnits();
  // Unlocks a mercenary for auto-equip to fill; the last check finds the combined unit there.
  Member(4).SetLocked(false);
  // Five tier 0 shotguns combine into one of tier 1, which leaves nothing more to combine, so the
  // chain moves on to the auto-equip button.
  Unit(0, 0, WeaponType::ShotGun).SetCount(5);
  Quest_PromoteMercenaries& q = StartQuest(true);
  EXPECT_TRUE(box->Forced());
  ASSERT_EQ(PointedPath(), PathOf(manager->Btn_Menu_Unit->buttonOpen.Get()));
  ASSERT_TRUE(PressPointed());
  Wait(0.5f);
  ASSERT_EQ(PointedPath(), PathOf(Units().btnCombineAll.Get()));
  auto* scroll = Units().Panel_Unit_List->gameObject().GetComponent<eng::ScrollView>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0) << "the list shows its bottom";
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(Unit(0, 1, WeaponType::ShotGun).GetCount(), 1);
  ASSERT_FALSE(Units().IsCanCombine());
  ASSERT_EQ(PointedPath(), PathOf(Units().btnAutoEquip.Get()));
  // Combining alone earns no progress.
  EXPECT_EQ(q.GetProgress(), 0);
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(q.GetProgress(), 1);
  EXPECT_FALSE(box->Forced());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Member(4).unit, &Unit(0, 1, WeaponType::ShotGun));
}

TEST_F(PromoteMercenariesTest, AnyAutoEquipPressCountsUntilTheEndAndTheUnforcedGuideBlocksNothing) {
  ClearOwnedUnits();
  Member(4).SetLocked(false);
  Unit(0, 0, WeaponType::ShotGun).SetCount(1);
  Quest_PromoteMercenaries& q = StartQuest(false);
  EXPECT_FALSE(box->Forced());
  EXPECT_EQ(PointedPath(), PathOf(manager->Btn_Menu_Unit->buttonOpen.Get()));
  // Clicks the button itself while the pointer is still on the menu button, showing that the press
  // counts without following the guide.
  Units().btnAutoEquip->Click();
  EXPECT_EQ(q.GetProgress(), 1);
  // Progress is put back to 0 by hand so that a press still heard after End would show as 1.
  q.done = 0;
  q.End();
  Units().btnAutoEquip->Click();
  EXPECT_EQ(q.GetProgress(), 0);
}

}  // namespace
}  // namespace game

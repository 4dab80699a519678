// The mercenary position quest: its forced guidance (two notices around the unit menu, then positions
// 4 and 1 kept pressable until the swap), the tutorial event keys it counts, and its count's life.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/data/core/GameEvents.h"
#include "game/tutorial/quests/Quest_SwapMercenaryPosition.h"
#include "game/ui/units/Panel_Unit_Equiped.h"
#include "tests/game/tutorial/quests/GrowthQuestFixture.h"

namespace game {
namespace {

using testing_growth::kUnitMenu;
using testing_growth::kUnitScreen;

// Drives the quest's forced guidance with real presses and a real drag on the mercenary screen.
// SetUp puts the rifle in position 1 and the shotgun in position 4, and GuideToTheSwap presses
// through both notices to the point where the quest waits for the swap. The tests then go on in
// different ways: the drag, bare guide signals, or a hidden position. The count sits in the quest
// object and rises on the unit_switch signal, so a signal sent by hand counts like a swap.
struct SwapMercenaryPositionTest : testing_growth::GrowthQuestFixture {
  UnitItem* shotgun = nullptr;
  UnitItem* rifle = nullptr;

  void SetUp() override {
    GrowthQuestFixture::SetUp();
    shotgun = player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::ShotGun));
    rifle = player->UnitManager->GetUnit(UnitItem::MakeCode(0, 0, WeaponType::AssaultRifle));
    ASSERT_NE(shotgun, nullptr);
    ASSERT_NE(rifle, nullptr);
    // Both positions are unlocked and filled before a quest starts. The drag from 4 to 1 must
    // exchange exactly these two units, which is what the checks after it compare.
    for (auto [i, unit] : {std::pair{1, rifle}, std::pair{4, shotgun}}) {
      Member(i).SetLocked(false);
      Member(i).SetUnit(unit);
    }
  }
  Quest_SwapMercenaryPosition& StartQuest() {
    return Start(62, std::make_unique<Quest_SwapMercenaryPosition>(QuestParams{
                         .title = "가이드 퀘스트 8", .reward = ItemAmount(ItemCodes::Coin, 55000, false)}));
  }
  static std::string Cell(int i) {
    return std::string(kUnitScreen) + "/Panel_Unit_Equiped/Slot_EquipedUnit" + std::to_string(i);
  }
  std::string NoticeText() const {
    eng::SceneObject* notice = box->tutoNotice.Get();
    // A missing, hidden or childless notice reads as empty text, so a wrong state fails the
    // comparison instead of dereferencing null.
    if (!notice || !notice->activeSelf() || notice->transform().childCount() == 0) return "";
    auto* label = notice->transform().GetChild(0)->gameObject().GetComponent<eng::TextBase>();
    return label ? label->text() : "";
  }
  eng::SceneObject& SwitchFrame() { return *Units().Panel_TutoSwitch; }
  // Follows the guidance up to the swap it waits for.
  void GuideToTheSwap() {
    // A failed ASSERT here returns from this helper only; the calling test still runs its own
    // checks.
    EXPECT_TRUE(Forced());
    EXPECT_EQ(NoticeText(), Quest_SwapMercenaryPosition::kShotgunNotice);
    ASSERT_TRUE(PressPointed());
    ASSERT_EQ(Pointed(), ui.Find(kUnitMenu));
    ASSERT_TRUE(PressPointed());
    Wait(0.5f);
    EXPECT_EQ(NoticeText(), "장착된 용병을 드래그 하여\n앞쪽 슬롯으로 옮기세요");
    ASSERT_TRUE(PressPointed());
  }
};

TEST_F(SwapMercenaryPositionTest, TheGuidanceWaitsForTheSwapWhichCompletesIt) {
  Quest_SwapMercenaryPosition& quest = StartQuest();
  EXPECT_EQ(quest.GetDescription(), "용병 위치를 변경하세요");
  EXPECT_EQ(NoticeText(),
            "샷건은 사거리가 짧고\n가까운 적에게 높은 피해를 줍니다\n앞쪽에 배치하는게 유리합니다");
  GuideToTheSwap();
  ASSERT_TRUE(Shown());
  EXPECT_TRUE(Forced());
  EXPECT_TRUE(SwitchFrame().activeSelf()) << "the frame the arrow points at";
  // The pointing closes on this event key and not on a press: the two other keys below leave it
  // shown, and the swap ends it.
  EXPECT_EQ(box->pointing().closeKey, std::optional<std::string_view>("unit_switch"));
  EXPECT_EQ(box->pointing().raised.size(), 2u);
  EXPECT_NE(ui.WhyNotPressable(Cell(2)), "") << "other positions stay blocked";
  for (const char* other : {"equip_unit", "sell_equip"}) {
    GameEvents::Get().onGuideSignal.Invoke(other);
    EXPECT_EQ(quest.switchCount, 0) << other;
    EXPECT_TRUE(Shown()) << other;
  }
  ASSERT_TRUE(ui.Drag(Cell(4), ui.CenterOf(Cell(1))));
  world.Step();
  EXPECT_EQ(Member(1).unit, shotgun);
  EXPECT_EQ(Member(4).unit, rifle);
  EXPECT_EQ(quest.switchCount, 1);
  EXPECT_TRUE(quest.IsDone());
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(SwitchFrame().activeSelf());
  EXPECT_EQ(world.log().Count("is null"), 0) << "the pointed frame has a rect and a look to copy";
}

TEST_F(SwapMercenaryPositionTest, TheCountLivesWithTheObjectAndStopsAtTheClaim) {
  Quest_SwapMercenaryPosition& quest = StartQuest();
  // Clears the guidance from the first Begin, so the Shown check after the second Begin sees only
  // what that call does.
  box->CloseTutorial(false);
  GameEvents::Get().onGuideSignal.Invoke("unit_switch");
  EXPECT_EQ(quest.switchCount, 1);
  quest.Begin();
  EXPECT_EQ(quest.switchCount, 1) << "Begin does not reset it";
  EXPECT_FALSE(Shown()) << "begun complete it guides nothing";
  GameEvents::Get().onGuideSignal.Invoke("unit_switch");
  // The count goes from 1 to 2 on one signal; a second subscription from the repeated Begin would
  // have made it 3.
  EXPECT_EQ(quest.switchCount, 2) << "Begin twice still listens once";
  Tutorial().Complete();
  EXPECT_FALSE(Forced());
  GameEvents::Get().onGuideSignal.Invoke("unit_switch");
  EXPECT_EQ(quest.switchCount, 2);
}

TEST_F(SwapMercenaryPositionTest, AHiddenPositionEndsTheForcedGuidance) {
  // Hidden before the quest starts, yet both notices still run; the position matters only when the
  // swap is due. Forced mode must end there, or the player would be held with nothing to press.
  Units().Panel_Unit_Equiped->slots[4]->gameObject().SetActive(false);
  StartQuest();
  GuideToTheSwap();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(Forced());
  EXPECT_FALSE(SwitchFrame().activeSelf());
  EXPECT_EQ(world.log().Count("장착 용병 슬롯이 없거나 꺼져있습니다"), 1);
}

TEST_F(SwapMercenaryPositionTest, WithTheMercenaryScreenAlreadyOpenTheGuideGoesStraightToTheDrag) {
  // The screen is opened before the quest begins, so the menu's open face is already gone and
  // cannot be a step. The first notice's press must therefore lead directly to the second notice,
  // with no menu press or half-second wait between them.
  ASSERT_TRUE(ui.Click(kUnitMenu));
  world.Step();
  Wait(0.5f);
  ASSERT_TRUE(ui.IsShown(kUnitScreen));
  ASSERT_FALSE(ui.IsShown(kUnitMenu)) << "the menu shows its close face";
  StartQuest();
  EXPECT_EQ(NoticeText(), Quest_SwapMercenaryPosition::kShotgunNotice);
  ASSERT_TRUE(PressPointed());
  EXPECT_EQ(NoticeText(), "장착된 용병을 드래그 하여\n앞쪽 슬롯으로 옮기세요");
  ASSERT_TRUE(PressPointed());
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(Forced());
  EXPECT_EQ(box->pointing().raised.size(), 2u);
}

}  // namespace
}  // namespace game

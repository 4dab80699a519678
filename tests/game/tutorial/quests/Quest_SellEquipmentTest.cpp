// The equipment level quest: the level as progress, the once-only notice on the first sale while the
// first sell quest runs, and the guide through the box screen to the drawn item.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"
#include "game/data/core/GameEvents.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/tutorial/quests/Quest_SellEquipment.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

struct SellEquipmentTest : ClaimsQuestFixture {
  static std::unique_ptr<Quest_SellEquipment> Make(int32_t target) {
    return std::make_unique<Quest_SellEquipment>(QuestParams{
        .title = "가이드 퀘스트 3", .target = target, .reward = TutorialManager::CoinReward(20000)});
  }
  // The pressed face of the town screen's weapon box button.
  std::string BoxScreenButton() { return claims_quests::WeaponBoxOpener(manager)->Path(); }
  std::string OpenButton() { return claims_quests::BoxOpenButton()->gameObject().Path(); }
  std::string NoticeText() {
    eng::SceneObject* notice = PointingBox().tutoNotice.Get();
    return notice->transform().GetChild(0)->gameObject().GetComponent<eng::TextBase>()->text();
  }
  bool NoticeShown() { return Shown() && PointingBox().tutoNotice->activeSelf(); }
  static void Signal(const std::string& key) { GameEvents::Get().onGuideSignal.Invoke(key); }
};

TEST_F(SellEquipmentTest, TheLevelIsTheProgressAndALevelReachedCompletesItAtOnce) {
  struct Case {
    uint64_t level;
    int32_t target;
    bool guides;
  };
  for (const Case& c : {Case{1, 2, true}, Case{2, 2, false}, Case{5, 2, false}}) {
    SCOPED_TRACE(c.level);
    ResetCatalogue();
    Boxes().equipLevel.SetLevel(c.level);
    Quest_SellEquipment& quest = Start(30, Make(c.target));
    EXPECT_EQ(quest.GetDescription(), "장비를 판매하여 장비레벨을 올리세요");
    EXPECT_EQ(quest.GetProgress(), static_cast<int32_t>(c.level));
    EXPECT_EQ(quest.IsDone(), !c.guides);
    EXPECT_EQ(Pointed(), c.guides ? BoxScreenButton() : "");
    quest.End();
  }
}

TEST_F(SellEquipmentTest, ALevelChangeRedrawsThePanelWhileItRuns) {
  Quest_SellEquipment& quest = Start(31, Make(6));
  auto* panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  manager->UI_Controller->gameObject().SetActive(true);
  world.Step();
  Boxes().equipLevel.SetLevel(4);
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>4</color>/6)");
  quest.End();
  panel->text_Condition->SetText("stale");
  Boxes().equipLevel.SetLevel(6);
  EXPECT_EQ(panel->text_Condition->text(), "stale");
}

TEST_F(SellEquipmentTest, TheSaleNoticeShowsOnceAndOnlyWhileTheFirstSellQuestRuns) {
  struct Case {
    int32_t id;
    bool notices;
  };
  for (const Case& c : {Case{30, true}, Case{31, false}}) {
    SCOPED_TRACE(c.id);
    ResetCatalogue();
    Boxes().equipLevel.SetLevel(10);  // complete: no guidance in the way
    Quest_SellEquipment& quest = Start(c.id, Make(2));
    ASSERT_FALSE(Shown());
    Signal("equip_unit");
    EXPECT_FALSE(Shown()) << "other keys are ignored";
    Signal("sell_equip");
    EXPECT_EQ(NoticeShown(), c.notices);
    if (c.notices) {
      EXPECT_EQ(NoticeText(), "장비를 판매하면\n[다이아]를 획득할 수 있습니다!!");
      EXPECT_TRUE(PointingBox().Forced());
      PressPointed();
      EXPECT_FALSE(Shown());
      EXPECT_FALSE(PointingBox().Forced()) << "the press ends forced mode";
    }
    Signal("sell_equip");
    EXPECT_FALSE(Shown()) << "shown once";
    quest.End();
  }
}

TEST_F(SellEquipmentTest, TheGuidePointsAtTheDrawnItemOnlyUntilTheFirstSellQuestIsClaimed) {
  Give(ItemCodes::WeaponBox, 10);
  for (int32_t id : {30, 31}) {  // 31 alone in the catalogue: 30 counts as claimed
    SCOPED_TRACE(id);
    ResetCatalogue();
    Boxes().equipLevel.SetLevel(1);
    Start(id, Make(20));
    Follow(BoxScreenButton(), 0.6);
    Follow(OpenButton(), 2.1);
    EXPECT_EQ(Pointed(), id == 30 ? claims_quests::NewWeaponInfo()->Path() : "");
    // A press on the quest panel hides the box screen and guides again; the drawn item is still
    // waiting there, so the chain goes from the box screen button straight to it.
    PointingBox().CloseTutorial(false);
    auto* detail = dynamic_cast<UI_WeaponBox_Detail*>(manager->UI_WeaponBox_Detail.Get());
    detail->gameObject().SetActive(false);
    world.Step();
    Tutorial().GetStep(id)->ShowGuide();
    PressPointed(0.6);
    ASSERT_TRUE(detail->ui_Weapon->gameObject().activeInHierarchy());
    EXPECT_EQ(Pointed(), id == 30 ? claims_quests::NewWeaponInfo()->Path() : "");
    PointingBox().CloseTutorial(false);
    Tutorial().GetStep(id)->End();
    detail->ui_Weapon->gameObject().SetActive(false);
    detail->gameObject().SetActive(false);
    world.Step();
  }
}

}  // namespace
}  // namespace game

// The box opening quest: it counts the boxes opened while it runs, begins its guide only before the
// automatic box quest, and stops after the box screen button while automatic opening is not stopped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/tutorial/quests/Quest_OpenEquipBoxes.h"
#include "game/ui/equipment/Info_Weapon_New.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "tests/game/data/tutorial/FixtureSteps.h"
#include "tests/game/tutorial/quests/ClaimsQuestFixture.h"

namespace game {
namespace {

using testing_quests::ClaimsQuestFixture;

struct OpenEquipBoxesTest : ClaimsQuestFixture {
  std::vector<std::string> journal;

  ~OpenEquipBoxesTest() override { Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP); }
  static std::unique_ptr<Quest_OpenEquipBoxes> Make(int32_t target = 5) {
    return std::make_unique<Quest_OpenEquipBoxes>(QuestParams{
        .title = "가이드 퀘스트 5", .target = target, .reward = ItemAmount(ItemCodes::WeaponBox, 10, false)});
  }
  std::unique_ptr<fakes::FixtureStep> AutoBoxQuest() {
    return std::make_unique<fakes::FixtureStep>("가이드 퀘스트 54", 1, ItemAmount(ItemCodes::Dia, 500, false),
                                                "자동 뽑기를 진행하세요", &journal);
  }
  // The pressed face of the town screen's weapon box button.
  std::string BoxScreenButton() { return claims_quests::WeaponBoxOpener(manager)->Path(); }
  std::string OpenButton() { return claims_quests::BoxOpenButton()->gameObject().Path(); }
};

TEST_F(OpenEquipBoxesTest, ItCountsTheBoxesOpenedWhileItRunsATenBatchAddsTen) {
  Quest_OpenEquipBoxes& quest = Add(207, Make(10));
  Give(ItemCodes::WeaponBox, 30);
  ASSERT_TRUE(Boxes().OpenBoxes(1));
  EXPECT_EQ(quest.GetProgress(), 0) << "not running yet: nothing is counted";
  Select();
  EXPECT_EQ(quest.GetDescription(), "장비상자를 오픈하세요");
  ASSERT_TRUE(Boxes().OpenBoxes(10));
  EXPECT_EQ(quest.openedCount, 10);
  EXPECT_TRUE(quest.IsDone());
  // Made the running quest again: the count is not reset.
  quest.End();
  ASSERT_TRUE(Boxes().OpenBoxes(2));
  quest.Begin();
  EXPECT_EQ(quest.openedCount, 10) << "boxes opened while it did not run are not counted";
  ASSERT_TRUE(Boxes().OpenBoxes(3));
  EXPECT_EQ(quest.openedCount, 13);
}

TEST_F(OpenEquipBoxesTest, BeginGuidesOnlyWhileTheAutoBoxQuestIsNeitherDoneNorCurrent) {
  struct Case {
    const char* name;
    bool autoQuestListed;  // an id the catalogue does not hold counts as claimed
    bool autoQuestCurrent;
    bool guides;
  };
  for (const Case& c : {Case{"auto box quest still ahead", true, false, true},
                        Case{"auto box quest running", true, true, false},
                        Case{"auto box quest claimed", false, false, false}}) {
    SCOPED_TRACE(c.name);
    ResetCatalogue();
    if (c.autoQuestCurrent) Add(Quest_OpenEquipBoxes::kAutoBoxQuest, AutoBoxQuest());
    Quest_OpenEquipBoxes& quest = Add(201, Make());
    if (c.autoQuestListed && !c.autoQuestCurrent) Add(Quest_OpenEquipBoxes::kAutoBoxQuest, AutoBoxQuest());
    Select();
    if (c.autoQuestCurrent) quest.Begin();  // as the manager would, with quest 53 running
    EXPECT_EQ(Pointed(), c.guides ? BoxScreenButton() : "");
    quest.End();
    // A press on the quest panel still guides.
    quest.ShowGuide();
    EXPECT_EQ(Pointed(), BoxScreenButton());
  }
}

TEST_F(OpenEquipBoxesTest, TheGuideStopsAfterTheBoxScreenButtonUnlessAutomaticOpeningIsStopped) {
  Give(ItemCodes::WeaponBox, 20);
  Quest_OpenEquipBoxes& quest = Start(201, Make());
  for (AutoBoxMode mode : {AutoBoxMode::PAUSE, AutoBoxMode::PLAYING}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Panel_AutoBox::Mode().SetValue(mode);
    quest.ShowGuide();
    Follow(BoxScreenButton(), 1.0);
    EXPECT_EQ(Pointed(), "") << "the chain ended";
    manager->UI_WeaponBox_Detail->gameObject().SetActive(false);
    world.Step();
  }
  Panel_AutoBox::Mode().SetValue(AutoBoxMode::STOP);
  quest.ShowGuide();
  Follow(BoxScreenButton(), 0.6);
  const int32_t before = quest.openedCount;
  Follow(OpenButton(), 0);
  EXPECT_EQ(quest.openedCount, before + 1) << "the press opened a box";
  // The drawn item shows after 2 s when it carries the new mark, else after 0.2 s.
  eng::SceneObject* info = claims_quests::NewWeaponInfo();
  const bool marked = info->GetComponent<Info_Weapon_New>()->newIcon->activeSelf();
  world.RunFor(0.3);
  EXPECT_EQ(Pointed(), marked ? "" : info->Path());
  world.RunFor(1.8);
  EXPECT_EQ(Pointed(), info->Path());
  EXPECT_FALSE(PointingBox().pointing().hasOnClose) << "the last step has no next step";
}

TEST_F(OpenEquipBoxesTest, TheWaitForTheDrawnItemFollowsItsNewMark) {
  eng::SceneObject* icon = claims_quests::NewWeaponInfo()->GetComponent<Info_Weapon_New>()->newIcon.Get();
  ASSERT_NE(icon, nullptr);
  for (bool shown : {true, false}) {
    icon->SetActive(shown);
    EXPECT_FLOAT_EQ(claims_quests::GetOpenResultWait(), shown ? 2.0f : 0.2f) << shown;
  }
}

}  // namespace
}  // namespace game

// The guide-quest panel over the fixture catalogue: what it shows, and what a press on it does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/tutorial/TutorialViews.h"
#include "game/tutorial/UI_Tutorial.h"
#include "game/ui/UI_Controller.h"
#include "tests/game/data/tutorial/FixtureSteps.h"
#include "tests/game/tutorial/TutorialBoxFixture.h"

namespace game {
namespace {

using fakes::FixtureStep;
using Strings = std::vector<std::string>;

// The base is built with quests, so ids 3 (goal 10) and 4 (goal 1) are linked before the panel is
// looked up, but none is current until a test selects one.
struct QuestPanelTest : testing_tutorial::TutorialBoxFixture {
  UI_Tutorial* panel = nullptr;

  QuestPanelTest() : TutorialBoxFixture(true) {
    // Registers a clip named "click" under the panel's sound key, which lets Clicks() count the
    // panel's presses by that name.
    JSoundManager::Instance()->RegistAudio(UI_Tutorial::kClickSound,
                                           eng::AudioClip::Register(world.world(), "click", 0.1f));
    panel = dynamic_cast<UI_Tutorial*>(manager->UI_Controller->UI_Tutorial.Get());
  }
  void ShowRunScreen() {
    manager->UI_Controller->gameObject().SetActive(true);
    world.Step();
  }
  // The cast is unchecked: a quest must be current, and it holds because the fixture adds
  // FixtureStep objects only.
  FixtureStep& Current() { return *static_cast<FixtureStep*>(tutorial.currentStep); }
  // Counts from the start of the test, so a second accepted press reads 2, not 1.
  int Clicks() { return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, "click"); }
  void PressPanel() {
    ui.Press(panel->gameObject().Path());
    ui.Release();
    world.Step();
  }
  bool Pointer() const { return panel->guidePointer->activeSelf(); }
};

TEST_F(QuestPanelTest, ThePanelShowsTheRunningQuestAndItsCompletion) {
  ASSERT_NE(panel, nullptr);
  tutorial.SelectCurrentStep();
  ShowRunScreen();
  // Plugged in for the quests: the panel and the core UI's box.
  EXPECT_EQ(TutorialViews::Panel(), static_cast<ITutorialPanel*>(panel));
  EXPECT_EQ(TutorialViews::Box(), static_cast<ITutorialBox*>(box));
  EXPECT_EQ(panel->TutorialBox(), box);
  EXPECT_TRUE(panel->gameObject().activeSelf()) << "the quest chosen before the screen showed is drawn";
  EXPECT_EQ(panel->text_Name->text(), "가이드 퀘스트 1");
  // 3 of 10 is short of the goal, so the count carries a colour tag and the completion effect
  // stays off; at 10 the tag goes and both the effect and the pointer appear.
  Current().progress = 3;
  Current().UpdateUI();
  EXPECT_EQ(panel->text_Name->text(), "가이드 퀘스트 1");
  EXPECT_EQ(panel->text_Info->text(), "광물을 파괴 하세요");
  EXPECT_EQ(panel->text_Condition->text(), "(<color=#CC4C4C>3</color>/10)");
  EXPECT_EQ(panel->text_RewardsAmount->text(), "25,000");
  EXPECT_FALSE(panel->effectComplete->activeSelf());
  Current().progress = 10;
  Current().UpdateUI();
  EXPECT_EQ(panel->text_Condition->text(), "(10/10)");
  EXPECT_TRUE(panel->effectComplete->activeSelf());
  EXPECT_TRUE(Pointer());
}

TEST_F(QuestPanelTest, APressClaimsACompleteQuestOrStartsItsGuideAgain) {
  tutorial.SelectCurrentStep();
  ShowRunScreen();
  // Drops what selecting the quest logged, so the comparison below sees the press alone.
  quests.clear();
  // Switched on by hand, so finding it off after the press shows that the press hid it.
  panel->ShowGuidePointer(true);
  ASSERT_TRUE(manager->UI_Controller->gameObject().activeSelf());
  ASSERT_TRUE(panel->gameObject().activeSelf());
  PressPanel();  // not complete: the guide starts again
  EXPECT_EQ(quests, (Strings{"ShowGuide 가이드 퀘스트 1"}));
  EXPECT_FALSE(Pointer());
  EXPECT_EQ(Clicks(), 1);
  // Reaches the goal of 10 without UpdateUI, so the press has to judge completion from the quest's
  // progress rather than from what the panel last drew.
  Current().progress = 10;
  quests.clear();
  PressPanel();  // complete: claimed, the next quest begins and is drawn
  EXPECT_EQ(quests, (Strings{"End 가이드 퀘스트 1", "Begin 가이드 퀘스트 2"}));
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(panel->text_Name->text(), "가이드 퀘스트 2");
}

TEST_F(QuestPanelTest, APressWhileAPointingIsShownDoesNothing) {
  tutorial.SelectCurrentStep();
  ShowRunScreen();
  // The quest is made claimable on purpose: if the press got through, it would log an End and move
  // the current id from 3 to 4.
  Current().progress = 10;
  quests.clear();
  box->OpenTutorial_ActionClick(&Element("Target"), Record("step"), ArrowDirection::DOWN);
  PressPanel();  // the panel hears the press first and ignores it; then the press closes the box
  EXPECT_TRUE(quests.empty());
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(Clicks(), 0);
  EXPECT_EQ(tutorial.currentStepId, 3);
  EXPECT_FALSE(Shown());
}

TEST_F(QuestPanelTest, WithNoQuestLeftThePanelHidesAndClosesThePointing) {
  // Both ids of the catalogue are marked as claimed, which leaves nothing to select.
  tutorial.completedStepIds = {3, 4};
  tutorial.SelectCurrentStep();
  ShowRunScreen();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(Shown());
  // The panel and a pointing are brought back by hand to give UpdateUI something to hide and
  // close; the recorded action must not run, since closing this way is not a press on the target.
  panel->gameObject().SetActive(true);
  box->OpenTutorial_ActionClick(&Element("Target"), Record("never"), ArrowDirection::DOWN);
  panel->UpdateUI();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(journal.empty());
}

TEST_F(QuestPanelTest, TheTutorialSwitchedOffHidesThePanelForGood) {
  // This setting is shared by the whole process, so it is put back at the end; the check in
  // between is an EXPECT, which lets the test run on to that line even when it fails.
  GameConfig::Get().skipTutorial = true;
  tutorial.SelectCurrentStep();
  ShowRunScreen();
  EXPECT_FALSE(panel->gameObject().activeSelf());
  GameConfig::Get().skipTutorial = false;
}

}  // namespace
}  // namespace game

// The lock over a feature: it hides once its guide quest runs or is done, and a press on it names the
// quest to do first.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialContents.h"
#include "game/tutorial/quests/QuestCatalogue.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game {
namespace {

// Quest ids 60 and 80 at their places in the game's list, with the manager linked; a screen with a
// feature button and the lock over it.
struct TutorialContentsTest : ::testing::Test {
  eng::TestWorld world;
  eng::UiDriver ui{world};
  std::vector<std::string> journal;
  TutorialManager tutorial;
  eng::SceneObject* root = nullptr;
  eng::SceneObject* screen = nullptr;

  TutorialContentsTest() {
    for (int32_t id : {60, 80}) {
      const QuestRow* row = QuestCatalogue::FindRow(id);
      tutorial.AddStep(id, std::make_unique<fakes::FixtureStep>(QuestCatalogue::QuestName(row->place), 1,
                                                                ItemAmount(ItemCodes::Dia, 500, false),
                                                                "퀘스트", &journal));
    }
    TutorialLinks::SetTutorial(&tutorial);
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();
    root = &world.Spawn("Canvas");
    root->AddComponent<eng::Canvas>();
    eng::RectTransform::Of(*root);
    NewScreen("Screen");
  }
  ~TutorialContentsTest() override { TutorialLinks::SetTutorial(nullptr); }

  // A hidden screen with the feature's button; the lock goes on the newest one.
  void NewScreen(const std::string& name) {
    if (screen) screen->SetActive(false);
    screen = &content::Panel(*root, name);
    screen->SetActive(false);
    content::MakeButton(*screen, "btnFeature", "기능", {200, 120});
    world.Step();
  }
  // The lock with its quest id and the object it shows once open; the screen is not shown yet.
  TutorialContents& AddLock(int32_t code) {
    eng::Image& cover = content::Picture(*screen, "Lock", {200, 120});
    auto& lock = cover.gameObject().AddComponent<TutorialContents>();
    lock.TutorialCode = code;
    eng::SceneObject& badge = content::Panel(*screen, "NewBadge");
    lock.HideObjectOnBlock = &badge;
    return lock;
  }
  void ShowScreen() {
    screen->SetActive(true);
    world.Step();
  }
  std::string Path(const char* name) const { return "Canvas/" + screen->name() + "/" + name; }
  bool Shown(const char* name) { return ui.IsShown(Path(name)); }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    return core->UI_Notice && core->UI_Notice->textMsg ? core->UI_Notice->textMsg->text() : "";
  }
};

TEST_F(TutorialContentsTest, AReachedOrUnknownQuestOpensTheFeatureAtOnce) {
  const struct {
    const char* what;
    int32_t code;
    bool select_first;  // the first quest (id 60) becomes the running one
  } kCases[] = {
      {"the running quest", 60, true},
      {"an id no quest has", 14, false},
      {"a claimed quest", 80, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    tutorial.completedStepIds = {80};
    if (c.select_first) tutorial.SelectCurrentStep();
    NewScreen(c.what);
    AddLock(c.code);
    ShowScreen();
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_TRUE(Shown("NewBadge"));
    EXPECT_TRUE(ui.WhyNotPressable(Path("btnFeature")).empty());
    tutorial.currentStepId = 0;
    tutorial.currentStep = nullptr;
  }
}

TEST_F(TutorialContentsTest, ALockedFeatureNamesItsQuestAndOpensWhenTheQuestStarts) {
  AddLock(80);
  ShowScreen();
  EXPECT_TRUE(Shown("Lock"));
  EXPECT_FALSE(Shown("NewBadge"));
  EXPECT_FALSE(ui.WhyNotPressable(Path("btnFeature")).empty()) << "covered by the lock";
  ui.Click(Path("Lock"));
  world.Step();
  EXPECT_EQ(Notice(), "가이드 퀘스트 12 진행이 필요합니다");

  tutorial.SelectCurrentStep();  // id 60 runs: still locked
  EXPECT_TRUE(Shown("Lock"));
  const size_t listeners = tutorial.onChanged.Count();
  tutorial.completedStepIds = {60};
  tutorial.SelectCurrentStep();  // id 80 runs
  EXPECT_FALSE(Shown("Lock"));
  EXPECT_TRUE(Shown("NewBadge"));
  EXPECT_EQ(tutorial.onChanged.Count(), listeners) << "the listener goes only after the frame";
  world.Step();
  EXPECT_EQ(tutorial.onChanged.Count(), listeners - 1);
  // Unlocked for good: a later change of quest does not lock it again.
  tutorial.completedStepIds.clear();
  tutorial.SelectCurrentStep();
  EXPECT_FALSE(Shown("Lock"));
}

TEST_F(TutorialContentsTest, APressWithoutAQuestOfThatIdShowsTheBareText) {
  TutorialContents& lock = AddLock(80);
  ShowScreen();
  lock.TutorialCode = 999;  // changed after the screen started: the lock stays until a refresh
  ui.Click(Path("Lock"));
  world.Step();
  EXPECT_EQ(Notice(), " 진행이 필요합니다");
}

TEST_F(TutorialContentsTest, EveryFeatureIsOpenWithoutQuests) {
  const struct {
    const char* what;
    bool skip_tutorial;
    bool linked;
  } kCases[] = {{"the tutorial switched off", true, true}, {"no tutorial manager", false, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    GameConfig::Get().skipTutorial = c.skip_tutorial;
    TutorialLinks::SetTutorial(c.linked ? &tutorial : nullptr);
    NewScreen(c.what);
    AddLock(80);
    ShowScreen();
    EXPECT_FALSE(Shown("Lock"));
    EXPECT_TRUE(Shown("NewBadge"));
  }
  GameConfig::Get().skipTutorial = false;
}

}  // namespace
}  // namespace game

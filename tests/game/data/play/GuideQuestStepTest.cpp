#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/JCore_UI.h"
#include "game/data/tutorial/TutorialViews.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

using testing::ElementsAre;

namespace game {
namespace {

using fakes::FixtureStep;

TEST(GuideQuestStepTest, ProgressTextIsRedUntilTheTargetIsReached) {
  std::vector<std::string> journal;
  FixtureStep step("가이드 퀘스트 4", 3, ItemAmount(ItemCodes::Dia, 500, false), "광물을 파괴 하세요",
                   &journal);
  const struct {
    int32_t progress;
    bool done;
    const char* text;
  } kCases[] = {
      {0, false, "(<color=#CC4C4C>0</color>/3)"},
      {1, false, "(<color=#CC4C4C>1</color>/3)"},
      {3, true, "(3/3)"},
      {4, true, "(4/3)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.progress);
    step.progress = c.progress;
    EXPECT_EQ(step.IsDone(), c.done);
    EXPECT_EQ(step.GetProgressText(), c.text);
  }
  EXPECT_EQ(step.GetTargetText(), "3");
  EXPECT_EQ(step.GetReward(), ItemAmount(ItemCodes::Dia, 500, false));
  EXPECT_EQ(step.title, "가이드 퀘스트 4");
}

class FakePanel : public ITutorialPanel, public eng::Lifetime {
 public:
  void UpdateUI() override { calls.push_back("UpdateUI"); }
  void ShowGuidePointer(bool show) override { calls.push_back(show ? "pointer on" : "pointer off"); }
  std::vector<std::string> calls;
};

class FakeBox : public eng::Component, public ITutorialBox {
  ENG_COMPONENT(FakeBox)

 public:
  bool Forced() const override { return forced; }
  void SetForced(bool f) override { forced = f; }
  bool forced = false;
};

TEST(GuideQuestStepTest, StepsReachThePanelAndTheBoxOnceTheyExist) {
  eng::TestWorld world;
  std::vector<std::string> journal;
  FixtureStep step("가이드 퀘스트 1", 1, ItemAmount(ItemCodes::Coin, 10, false), "x", &journal);
  // Nothing there yet: the calls go nowhere.
  step.UpdateUI();
  step.SetForced(true);
  EXPECT_EQ(step.TutorialView(), nullptr);

  FakePanel panel;
  TutorialViews::SetPanel(&panel, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&panel)));
  auto& ui = world.Spawn("JCore_UI").AddComponent<JCore_UI>();
  auto& box = world.Spawn("JTutorialBox").AddComponent<FakeBox>();
  ui.JTutorialBox = &box;
  EXPECT_EQ(step.TutorialView(), &panel);
  step.UpdateUI();
  EXPECT_THAT(panel.calls, ElementsAre("UpdateUI"));
  step.SetForced(true);
  EXPECT_TRUE(box.forced);
  EXPECT_EQ(TutorialViews::Box(), &box);
  step.SetForced(false);
  EXPECT_FALSE(box.forced);
  TutorialViews::SetPanel(nullptr, {});
}

}  // namespace
}  // namespace game

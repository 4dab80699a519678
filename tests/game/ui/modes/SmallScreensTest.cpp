// The paged manual and the development speed keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/services/GamesService.h"
#include "engine/testing/TestWorld.h"
#include "game/content/ModeScreensContent.h"
#include "game/content/UiBuild.h"
#include "game/ui/modes/ManualScripts.h"
#include "game/ui/modes/TimeController.h"

namespace game {
namespace {

struct ManualScriptsTest : testing::Test {
  eng::TestWorld world;
  eng::SceneObject& contents = world.Spawn("Contents");
  ManualScripts* manual = nullptr;

  ManualScriptsTest() {
    content::MakeCanvas(contents, 0);
    manual = &content::BuildManual(contents);
    manual->gameObject().SetActive(true);
    world.Step();
  }
  // The index of the one page shown, or -1.
  int ShownPage() {
    int shown = -1;
    for (size_t i = 0; i < manual->PageObj.size(); ++i)
      if (manual->PageObj[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
};

TEST_F(ManualScriptsTest, StartsOnTheFirstPageAndStepsWithinTheBounds) {
  EXPECT_EQ(ShownPage(), 1);
  EXPECT_EQ(manual->txtPage->text(), "PAGE 1 / 5");
  const struct {
    int step, page;
  } kCases[] = {{10, 5}, {1, 5}, {-1, 4},         {-2, 2},         {-10, 1},
                {-1, 1}, {3, 4}, {2147483647, 5}, {-2147483647, 1}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "step " << c.step);
    manual->ChangedPage(c.step);
    EXPECT_EQ(manual->currentPage, c.page);
    EXPECT_EQ(ShownPage(), c.page);
    EXPECT_EQ(manual->txtPage->text(), "PAGE " + std::to_string(c.page) + " / 5");
  }
}

TEST_F(ManualScriptsTest, PagesItDoesNotHoldArePassedOver) {
  manual->PageObj.resize(3);
  manual->PageObj[2] = nullptr;
  manual->ChangedPage(10);
  EXPECT_EQ(manual->txtPage->text(), "PAGE 5 / 5");
  EXPECT_FALSE(manual->PageObj[1]->activeSelf());
  manual->ChangedPage(-10);
  EXPECT_TRUE(manual->PageObj[1]->activeSelf());
}

TEST(TimeControllerTest, KeysChangeTheSpeedInDevelopmentBuildsNeverBelowZero) {
  eng::TestWorld world;
  world.Spawn("TimeController").AddComponent<TimeController>().difference = 0.25f;
  auto& input = world->System<eng::InputSystem>();
  const auto scale = [&world] { return world->Clock().timeScale(); };
  const auto hold = [&](eng::KeyCode key, int frames) {
    input.QueueKeyDown(key);
    world.RunFrames(frames);
    input.QueueKeyUp(key);
    world.Step();
  };
  hold(eng::KeyCode::S, 2);
  const float raised = scale();
  hold(eng::KeyCode::A, 12);
  const float lowered = scale();
  hold(eng::KeyCode::D, 1);
  const float reset_scale = scale();
  if constexpr (eng::kDebugBuild) {
    EXPECT_FLOAT_EQ(raised, 1.5f);
    EXPECT_FLOAT_EQ(lowered, 0.0f);
    EXPECT_FALSE(world.log().Contains("out of range"));
    EXPECT_FLOAT_EQ(reset_scale, 1.0f);
  } else {
    EXPECT_FLOAT_EQ(raised, 1.0f);
    EXPECT_FLOAT_EQ(lowered, 1.0f);
    EXPECT_FLOAT_EQ(reset_scale, 1.0f);
  }
}

}  // namespace
}  // namespace game

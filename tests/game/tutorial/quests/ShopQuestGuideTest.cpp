// The pointing the shop quests rely on: a pointed button whose own press hides it (as the town menu
// buttons swap to their close face) still runs the next step, once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/tutorial/TutorialBoxFixture.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using ShopPointingTest = testing_tutorial::TutorialBoxFixture;

TEST_F(ShopPointingTest, APointedButtonThatHidesItselfStillRunsTheStepOnce) {
  eng::SceneObject& target = Element("Target");
  target.GetComponent<eng::Button>()->onClick.AddListener([&target] { target.SetActive(false); });
  box->OpenTutorial_ActionClick(&target, Record("next step"), ArrowDirection::DOWN);
  ASSERT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target", "next step"}));
  EXPECT_FALSE(Shown());
  // Shown again and pressed: the button no longer hears the closed pointing.
  target.SetActive(true);
  journal.clear();
  ASSERT_TRUE(ui.Click(Path("Target")));
  world.Step();
  EXPECT_EQ(journal, (Strings{"clicked Target"}));
}

}  // namespace
}  // namespace game

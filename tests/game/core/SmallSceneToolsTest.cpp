// The small components scene recipes put on objects: the circle layout, the steady turn, the
// self-hiding object and the show/hide events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "game/core/JEvent_OnDisable.h"
#include "game/core/JPolygonalGrid.h"
#include "game/core/JToggleEvent.h"
#include "game/core/JTools_AutoDisable.h"
#include "game/core/JTransformRotater.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

void ExpectNear(eng::Vector3 got, eng::Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-5f);
  EXPECT_NEAR(got.y, want.y, 1e-5f);
  EXPECT_NEAR(got.z, want.z, 1e-5f);
}

// The angle between two rotations, in degrees.
float AngleBetween(eng::Quaternion a, eng::Quaternion b) { return eng::Quaternion::Angle(a, b); }

struct SmallSceneToolsTest : testing::Test {
  eng::TestWorld world;
};

TEST_F(SmallSceneToolsTest, ActiveChildrenGoOnACircle) {
  eng::SceneObject& root = world.Spawn("Grid");
  auto& grid = root.AddComponent<JPolygonalGrid>();
  grid.radius = 2;
  std::vector<eng::SceneObject*> children;
  for (int i = 0; i < 5; ++i) children.push_back(&world.Spawn("c" + std::to_string(i), &root));
  children[2]->SetActive(false);  // skipped and left where it is
  children[2]->transform().SetLocalPosition({9, 9, 9});
  grid.SetTransformChild();
  ExpectNear(children[0]->transform().localPosition(), {2, 0, 0});
  ExpectNear(children[1]->transform().localPosition(), {0, 0, 2});
  ExpectNear(children[2]->transform().localPosition(), {9, 9, 9});
  ExpectNear(children[3]->transform().localPosition(), {-2, 0, 0});
  ExpectNear(children[4]->transform().localPosition(), {0, 0, -2});

  eng::SceneObject& empty = world.Spawn("Empty");
  eng::SceneObject& hidden = world.Spawn("Hidden", &empty);
  hidden.SetActive(false);
  hidden.transform().SetLocalPosition({1, 2, 3});
  empty.AddComponent<JPolygonalGrid>().SetTransformChild();
  ExpectNear(hidden.transform().localPosition(), {1, 2, 3});
}

TEST_F(SmallSceneToolsTest, TheRotaterTurnsPerFixedStepAndIgnoredChildrenKeepTheirDirection) {
  const struct {
    double step;
    float perStep;  // degrees the object turns per step about z
  } kCases[] = {{1.0 / 60, 5}, {0.02, 6}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.step);
    world->MutableClock().SetFixedDeltaTime(c.step);
    world.RunFrames(1, c.step);  // settle the step accumulator before the rotater exists
    eng::SceneObject& body = world.Spawn("Body");
    eng::SceneObject& flag = world.Spawn("Flag", &body);
    auto& rotater = body.AddComponent<JTransformRotater>();
    rotater.rotVector = {0, 0, 5};
    rotater.TransformsIgnore.push_back(&flag.transform());
    const eng::Quaternion flag_start = flag.transform().rotation();
    world.RunFrames(1, c.step);  // one fixed step
    EXPECT_NEAR(body.transform().localEulerAngles().z, c.perStep, 1e-3f);
    world.RunFrames(3, c.step);
    EXPECT_NEAR(body.transform().localEulerAngles().z, 4 * c.perStep, 1e-3f);
    // Turned back by rotVector alone: still at 60 steps a second, drifting at other rates.
    EXPECT_NEAR(AngleBetween(flag.transform().rotation(), flag_start), 4 * (c.perStep - 5), 1e-2f);
  }
}

TEST_F(SmallSceneToolsTest, AutoDisableHidesTimeAfterTheLastShowing) {
  eng::SceneObject& popup = world.Spawn("Popup");
  popup.SetActive(false);
  auto& tool = popup.AddComponent<JTools_AutoDisable>();
  tool.time = 1.5f;
  popup.SetActive(true);
  world.RunFor(1.0);
  popup.SetActive(false);  // hidden early: the pending wait goes
  popup.SetActive(true);
  world.RunFor(1.0);
  EXPECT_TRUE(popup.activeSelf());  // 2 s after the first showing, 1 s after the second
  world.RunFor(0.45);
  EXPECT_TRUE(popup.activeSelf());
  world.RunFor(0.1);
  EXPECT_FALSE(popup.activeSelf());

  // Hidden and left hidden: nothing shows it again, nothing fails.
  popup.SetActive(true);
  world.RunFor(0.5);
  popup.SetActive(false);
  world.RunFor(3);
  EXPECT_FALSE(popup.activeSelf());
}

TEST_F(SmallSceneToolsTest, ToggleEventsOnShowAndHideAlsoWhenAddedAtRunTime) {
  std::vector<std::string>& journal = world.journal();
  eng::SceneObject& panel = world.Spawn("Panel");
  auto& toggle = panel.AddComponent<JToggleEvent>();  // added at run time to a shown object
  toggle.onEnable.Add([&journal] { journal.push_back("enable"); });
  toggle.onDisable.Add([&journal] { journal.push_back("disable"); });
  panel.SetActive(false);
  panel.SetActive(true);
  panel.SetActive(true);  // already shown: nothing
  EXPECT_THAT(journal, ElementsAre("disable", "enable"));

  // Set up on a hidden object, as a recipe does: the first showing raises onEnable.
  journal.clear();
  eng::SceneObject& later = world.Spawn("Later");
  later.SetActive(false);
  auto& recipe = later.AddComponent<JToggleEvent>();
  recipe.onEnable.Add([&journal] { journal.push_back("later enable"); });
  recipe.onDisable.Add([] { throw std::runtime_error("listener failed"); });
  recipe.onDisable.Add([&journal] { journal.push_back("later disable"); });
  later.SetActive(true);
  later.SetActive(false);  // a failing listener does not stop the next one
  EXPECT_THAT(journal, ElementsAre("later enable", "later disable"));
  EXPECT_TRUE(world.log().Contains("listener failed"));
}

TEST_F(SmallSceneToolsTest, OnDisableCallsItsCallbackWhenHidden) {
  int calls = 0;
  eng::SceneObject& object = world.Spawn("Object");
  auto& hook = object.AddComponent<JEvent_OnDisable>();
  object.SetActive(false);  // nothing set yet
  object.SetActive(true);
  hook.onEvent = [&calls] { ++calls; };
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(calls, 1);
  hook.onEvent = [] { throw std::runtime_error("hook failed"); };
  object.SetActive(false);
  EXPECT_TRUE(world.log().Contains("hook failed"));
}

}  // namespace
}  // namespace game

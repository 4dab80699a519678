#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/LifecycleProbe.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

TEST(LifecycleTest, DestroyIsDeferredToEndOfFrame) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  go.AddComponent<LifecycleProbe>(&log);
  world.RunFrames(1);
  world->Destroy(&go);
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Start", "Update", "Disable", "Destroy"));
}

TEST(LifecycleTest, AddToActiveObjectRunsCreateAndEnableInsideTheCall) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  go.AddComponent<LifecycleProbe>(&log);
  EXPECT_THAT(log, ElementsAre("Create", "Enable"));
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Start", "Update", "Update"));
}

TEST(LifecycleTest, AddToInactiveObjectWaitsForFirstActivation) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  go.SetActive(false);
  go.AddComponent<LifecycleProbe>(&log);
  world.RunFrames(2);
  EXPECT_TRUE(log.empty());
  go.SetActive(true);
  EXPECT_THAT(log, ElementsAre("Create", "Enable"));
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Start", "Update"));
}

TEST(LifecycleTest, ParentHideAndShowWalksParentFirstChildrenInOrder) {
  TestWorld world;
  auto& log = world.journal();
  auto& parent = world.Spawn("P");
  auto& a = world.Spawn("A", &parent);
  auto& b = world.Spawn("B", &parent);
  LifecycleProbe::Options quiet{false, false, false, false};
  parent.AddComponent<LifecycleProbe>(&log, "P", quiet);
  a.AddComponent<LifecycleProbe>(&log, "A", quiet);
  b.AddComponent<LifecycleProbe>(&log, "B", quiet);
  b.SetActive(false);
  log.clear();
  parent.SetActive(false);
  EXPECT_THAT(log, ElementsAre("P:Disable", "A:Disable"));
  parent.SetActive(false);  // same value: nothing
  log.clear();
  b.SetActive(true);        // parent still hidden: no step
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_THAT(log, ElementsAre("P:Enable", "A:Enable", "B:Enable"));
}

}  // namespace
}  // namespace eng

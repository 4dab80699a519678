#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/LifecycleProbe.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

// Freed components must leave every list the world walks later (checked under the sanitizers).
TEST(FreeAtEndOfFrameTest, DestroyedObjectsComponentsLeaveTheLiveList) {
  TestWorld world;
  auto& log = world.journal();
  auto& a = world.Spawn("A");
  a.AddComponent<LifecycleProbe>(&log, "A");
  world.Spawn("B").AddComponent<LifecycleProbe>(&log, "B");
  world.RunFrames(1);
  world->Destroy(&a);
  log.clear();
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("B:Update", "A:Disable", "A:Destroy", "B:Update"));
}

TEST(FreeAtEndOfFrameTest, ComponentAddedAndDestroyedInOneFrameNeverStarts) {
  TestWorld world;
  auto& log = world.journal();
  auto& host = world.Spawn("Host");
  auto& probe = host.AddComponent<LifecycleProbe>(nullptr);
  probe.onStep = [&](LifecycleProbe&, const std::string& step) {
    if (step != "Update" || world->Clock().frameCount() != 1) return;
    auto& fx = world.Spawn("Fx");
    fx.AddComponent<LifecycleProbe>(&log, "Fx");
    world->Destroy(&fx);
  };
  world.RunFrames(3);
  EXPECT_THAT(log, ElementsAre("Fx:Create", "Fx:Enable", "Fx:Disable", "Fx:Destroy"));
}

}  // namespace
}  // namespace eng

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

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> names;
  for (const SceneObject* o : objects) names.push_back(o->name());
  return names;
}

// Many objects destroyed in one frame leave their lists in one sweep; each tree is still torn down
// in the order of the Destroy calls, disable then destruction, and the survivors keep their order.
TEST(FreeAtEndOfFrameTest, ABatchOfDestroysKeepsTheTeardownOrderAndTheSurvivorsOrder) {
  const struct {
    const char* name;
    bool under_parent;
    std::vector<int> destroy;  // indices of the five objects, in call order
    std::vector<std::string> want_log;
    std::vector<std::string> want_left;
  } kCases[] = {
      {"children",
       true,
       {3, 0, 1},
       {"O3:Disable", "O3:Destroy", "O0:Disable", "O0:Destroy", "O1:Disable", "O1:Destroy"},
       {"O2", "O4"}},
      {"roots", false, {4, 1}, {"O4:Disable", "O4:Destroy", "O1:Disable", "O1:Destroy"}, {"O0", "O2", "O3"}},
      {"all roots",
       false,
       {0, 1, 2, 3, 4},
       {"O0:Disable", "O0:Destroy", "O1:Disable", "O1:Destroy", "O2:Disable", "O2:Destroy", "O3:Disable",
        "O3:Destroy", "O4:Disable", "O4:Destroy"},
       {}},
  };
  const LifecycleProbe::Options quiet{false, false, false, false};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& log = world.journal();
    SceneObject* parent = c.under_parent ? &world.Spawn("P") : nullptr;
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 5; ++i) {
      auto& o = world.Spawn("O" + std::to_string(i), parent);
      o.AddComponent<LifecycleProbe>(&log, o.name(), quiet);
      objects.emplace_back(&o);
    }
    world.RunFrames(1);
    log.clear();
    for (int i : c.destroy) world->Destroy(objects[i].Get());
    world.RunFrames(1);
    EXPECT_EQ(log, c.want_log);
    const auto& left = parent ? parent->children() : world->ActiveScene()->roots;
    EXPECT_EQ(Names(left), c.want_left);
    for (int i : c.destroy) EXPECT_TRUE(objects[i].IsEmpty());
  }
}

// A child made under an object after it was destroyed goes with its parent's tree, also when it is
// destroyed itself; a teardown step that moves a later root of the batch under a survivor leaves no
// trace of it there.
TEST(FreeAtEndOfFrameTest, ObjectsMovedOrAddedDuringTheBatchAreStillFreed) {
  TestWorld world;
  auto& log = world.journal();
  const LifecycleProbe::Options quiet{false, false, false, false};
  auto& p = world.Spawn("P");
  p.AddComponent<LifecycleProbe>(&log, "P", quiet);
  auto& mover = world.Spawn("Mover");
  auto& moved = world.Spawn("Moved");
  moved.AddComponent<LifecycleProbe>(&log, "Moved", quiet);
  auto& keeper = world.Spawn("Keeper");
  auto& mover_probe = mover.AddComponent<LifecycleProbe>(&log, "Mover", quiet);
  mover_probe.onStep = [&](LifecycleProbe&, const std::string& step) {
    if (step == "Destroy") moved.SetParent(&keeper);
  };
  world.RunFrames(1);
  log.clear();
  world->Destroy(&p);
  auto& late = world.Spawn("Late", &p);
  late.AddComponent<LifecycleProbe>(&log, "Late", quiet);
  world->Destroy(&late);
  world->Destroy(&mover);
  world->Destroy(&moved);
  const Ref<SceneObject> late_ref(&late);
  const Ref<SceneObject> moved_ref(&moved);
  world.RunFrames(1);
  EXPECT_THAT(
      log, ElementsAre("Late:Create", "Late:Enable", "P:Disable", "Late:Disable", "P:Destroy", "Late:Destroy",
                       "Mover:Disable", "Mover:Destroy", "Moved:Disable", "Moved:Destroy"));
  EXPECT_TRUE(late_ref.IsEmpty());
  EXPECT_TRUE(moved_ref.IsEmpty());
  EXPECT_TRUE(keeper.children().empty());
  EXPECT_THAT(Names(world->ActiveScene()->roots), ElementsAre("Keeper"));
}

}  // namespace
}  // namespace eng

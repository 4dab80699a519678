/*
 * Checks when components get their steps, by running small worlds frame by frame and comparing the
 * journal that probe components write with an exact expected list. A typical test spawns objects,
 * adds probes, makes a change and compares, either at once for steps that run inside the call or
 * after RunFrames for steps that wait for a frame. Probes of one world share the journal, so the
 * lists check order across objects as well as presence. Later tests use small component classes of
 * their own to check which components the per-frame walks reach, and in what order.
 */
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/LifecycleProbe.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

// Destroy is called between two frames. The second frame adds Disable and Destroy but no second
// Update, so a marked object is already left out of the walk although it is freed only at the end
// of that frame.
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

// Start is not part of the AddComponent call: it comes with the next frame, once, ahead of the
// first Update. The second frame therefore adds only another Update.
TEST(LifecycleTest, AddToActiveObjectRunsCreateAndEnableInsideTheCall) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  go.AddComponent<LifecycleProbe>(&log);
  EXPECT_THAT(log, ElementsAre("Create", "Enable"));
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Start", "Update", "Update"));
}

// Create is owed until the object is first active. Frames that pass while it is hidden neither run
// the step nor use it up, and SetActive(true) then runs Create and Enable before it returns.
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
  // With these four flags off the probe keeps per-frame steps out of the journal. Start is still
  // written, as the copy test below shows, so tests that run frames must expect it or clear it.
  LifecycleProbe::Options quiet{false, false, false, false};
  parent.AddComponent<LifecycleProbe>(&log, "P", quiet);
  a.AddComponent<LifecycleProbe>(&log, "A", quiet);
  b.AddComponent<LifecycleProbe>(&log, "B", quiet);
  // B is hidden by its own flag before the journal is cleared, so hiding the parent finds nothing
  // to disable there and the list below has no B entry.
  b.SetActive(false);
  log.clear();
  parent.SetActive(false);
  EXPECT_THAT(log, ElementsAre("P:Disable", "A:Disable"));
  parent.SetActive(false);  // same value: nothing
  log.clear();
  b.SetActive(true);        // parent still hidden: no step
  EXPECT_TRUE(log.empty());
  // B's own flag was turned on while the parent was hidden. That ran no step, but the flag was
  // kept, so B is enabled here along with its parent.
  parent.SetActive(true);
  EXPECT_THAT(log, ElementsAre("P:Enable", "A:Enable", "B:Enable"));
}

// The look of a character is dressed this way: a whole tree hidden object by object from its root
// down, then a few parts shown again.
TEST(LifecycleTest, HidingEachObjectOfAHiddenTreeRunsNoStepAndShownPartsEnableAlone) {
  TestWorld world;
  auto& log = world.journal();
  auto& p = world.Spawn("P");
  auto& a = world.Spawn("A", &p);
  auto& a1 = world.Spawn("A1", &a);
  auto& b = world.Spawn("B", &p);
  LifecycleProbe::Options quiet{false, false, false, false};
  // One element has to spell out std::pair, because the element type of the range cannot be
  // deduced from bare braces alone.
  for (auto [o, name] : {std::pair{&p, "P"}, {&a, "A"}, {&a1, "A1"}, {&b, "B"}})
    o->AddComponent<LifecycleProbe>(&log, name, quiet);
  log.clear();
  p.SetActive(false);
  EXPECT_THAT(log, ElementsAre("P:Disable", "A:Disable", "A1:Disable", "B:Disable"));
  log.clear();
  // These objects are already inactive through P, so only their own flags change. The flags matter
  // later: they stop the objects from coming back when P is shown.
  for (SceneObject* o : {&a, &a1, &b}) o->SetActive(false);
  EXPECT_TRUE(log.empty());
  for (SceneObject* o : {&p, &a, &a1, &b}) EXPECT_FALSE(o->activeInHierarchy()) << o->name();
  p.SetActive(true);
  EXPECT_THAT(log, ElementsAre("P:Enable"));
  // Showing A stops at A1, whose own flag is still off. An object is active in the hierarchy only
  // if its own flag and those of its ancestors are on.
  a.SetActive(true);
  EXPECT_THAT(log, ElementsAre("P:Enable", "A:Enable"));
  EXPECT_FALSE(a1.activeInHierarchy());
  EXPECT_FALSE(b.activeInHierarchy());
  a1.SetActive(true);
  EXPECT_THAT(log, ElementsAre("P:Enable", "A:Enable", "A1:Enable"));
}

// A build's pass walks from its copy alone; what the old walk of the whole tree did beside the copy
// still happens at the same point.
TEST(LifecycleTest, CopyBesideASiblingDestroyedThisFrameDisablesTheSiblingFirst) {
  TestWorld world;
  auto& log = world.journal();
  LifecycleProbe::Options quiet{false, false, false, false};
  auto& holder = world.Spawn("Holder");
  auto& gone = world.Spawn("Gone", &holder);
  auto& kept = world.Spawn("Kept", &holder);
  gone.AddComponent<LifecycleProbe>(&log, "Gone", quiet);
  kept.AddComponent<LifecycleProbe>(&log, "Kept", quiet);
  auto& sample = world.Spawn("Sample");
  sample.AddComponent<LifecycleProbe>(&log, "Copy", quiet);
  // Runs the pending Start steps now, so that the cleared journal holds only what the destroy and
  // the copy cause.
  world.RunFrames(1);
  log.clear();
  world->Destroy(&gone);
  // Destroy alone runs no step. The copy placed under the same holder brings Gone's Disable
  // forward, ahead of the copy's own Create, while Kept gets nothing.
  world->Instantiate(sample, &holder);
  EXPECT_THAT(log, ElementsAre("Gone:Disable", "Copy:Create", "Copy:Enable"));
  // Only the Disable was brought forward. Gone's Destroy still waits for the end of the frame,
  // after the copy's Start, and its Disable is not run a second time.
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("Gone:Disable", "Copy:Create", "Copy:Enable", "Copy:Start", "Gone:Destroy"));
}

TEST(LifecycleTest, ComponentEnabledInsideABuildGetsItsEnableAtTheEndOfTheBuild) {
  TestWorld world;
  auto& log = world.journal();
  LifecycleProbe::Options quiet{false, false, false, false};
  auto& outside = world.Spawn("Outside");
  auto& probe = outside.AddComponent<LifecycleProbe>(&log, "Outside", quiet);
  probe.SetEnabled(false);
  log.clear();
  // The builder leaves its own root alone and enables a component of a live object outside it.
  // That component is not in the tree being built, so its Enable could be missed; the journal must
  // hold it exactly once when LoadTemplate returns.
  world->RegisterTemplate("Corvane/Enabler", [&](SceneObject&) { probe.SetEnabled(true); });
  ASSERT_NE(world->LoadTemplate("Corvane/Enabler"), nullptr);
  EXPECT_THAT(log, ElementsAre("Outside:Enable"));
  EXPECT_TRUE(probe.isActiveAndEnabled());
}

TEST(LifecycleTest, LateEnableStartsOnTheNextFrame) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  auto& probe = go.AddComponent<LifecycleProbe>(&log);
  // Disabled before its first frame, the probe has had Create and Enable but no Start. The two
  // frames below do not run Start; it stays owed until the first frame that finds the probe
  // enabled.
  probe.SetEnabled(false);
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Disable"));
  probe.SetEnabled(true);
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("Create", "Enable", "Disable", "Enable", "Start", "Update"));
}

TEST(LifecycleTest, DisabledAtCreationGetsCreateButNoEnableOrStart) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  go.SetActive(false);
  // The probe is switched off while its object is still hidden, so no step has run yet. Showing
  // the object runs Create regardless of the probe's own flag, whereas Enable and Start need the
  // flag on.
  go.AddComponent<LifecycleProbe>(&log).SetEnabled(false);
  go.SetActive(true);
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("Create"));
}

TEST(LifecycleTest, DelayedDestroyWaitsForScaledSeconds) {
  TestWorld world;
  auto& go = world.Spawn("A");
  // The Ref is what the test may ask after the free; the plain reference go must not be used once
  // the object is gone.
  Ref<SceneObject> ref = &go;
  world->Destroy(&go, 0.5f);
  // The counts fit a frame of one sixtieth of a second: 29 frames make about 0.483 s, just short
  // of 0.5, and the 30th reaches it. The ten frames at time scale 0 add nothing, so a single frame
  // after the scale is restored is enough.
  world.RunFrames(29);
  EXPECT_FALSE(ref.IsEmpty());
  world->SetTimeScale(0);
  world.RunFrames(10);  // game seconds stand still
  EXPECT_FALSE(ref.IsEmpty());
  world->SetTimeScale(1);
  world.RunFrames(1);
  EXPECT_TRUE(ref.IsEmpty());
}

TEST(LifecycleTest, DestroyImmediateOfAComponentRunsItsStepsInsideTheCall) {
  TestWorld world;
  auto& log = world.journal();
  auto& go = world.Spawn("A");
  auto& probe = go.AddComponent<LifecycleProbe>(&log);
  world.RunFrames(1);
  log.clear();
  Ref<LifecycleProbe> ref = &probe;
  // After this call probe refers to a freed component, so the checks go through ref and through
  // the object, which itself stays alive.
  world->DestroyImmediate(&probe);
  EXPECT_THAT(log, ElementsAre("Disable", "Destroy"));
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_EQ(go.GetComponent<LifecycleProbe>(), nullptr);
}

TEST(LifecycleTest, HidingAnObjectDuringAFixedStepSkipsItsLaterSteps) {
  TestWorld world;
  auto& log = world.journal();
  LifecycleProbe::Options all{true, true, true, false};
  auto& a = world.Spawn("a").AddComponent<LifecycleProbe>(&log, "A", all);
  auto& b = world.Spawn("b");
  b.AddComponent<LifecycleProbe>(&log, "B", all);
  // A frame of 0.02 s gives one fixed step here. This first frame runs without the hook, so the
  // Start steps are done before the journal is cleared.
  world.RunFrames(1, 0.02);
  log.clear();
  a.onStep = [&](LifecycleProbe&, const std::string& step) {
    // B comes after A in the walk. Its Disable runs inside this call, and B then gets neither the
    // fixed step of the walk under way nor the Update and LateUpdate of the same frame.
    if (step == "FixedUpdate") b.SetActive(false);
  };
  world.RunFrames(1, 0.02);
  EXPECT_THAT(log, ElementsAre("A:FixedUpdate", "B:Disable", "A:Update", "A:LateUpdate"));
}

// Components whose class leaves a per-frame step as the base has it are dropped from that step's
// walk; the others keep getting it every frame, in creation order, also one disabled for a while and
// one added during a walk (from the next frame on).
class StepLog : public Component {
  ENG_COMPONENT(StepLog)

 public:
  StepLog() = default;
  StepLog(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void Update() override { log_->push_back(tag_ + ".Update"); }

 protected:
  // Points to a journal owned elsewhere, which must live as long as steps run. It is null after
  // default construction and Update writes through it unchecked, so a walked component needs the
  // other constructor.
  std::vector<std::string>* log_ = nullptr;
  std::string tag_;
};

// Overrides all three per-frame steps, so it appears in the three walks. Its second Update also
// creates an object in the middle of the Update walk.
class EveryStepLog : public StepLog {
  ENG_COMPONENT(EveryStepLog)

 public:
  using StepLog::StepLog;
  void FixedUpdate() override { log_->push_back(tag_ + ".FixedUpdate"); }
  void Update() override {
    StepLog::Update();
    // With b enabled from the start this falls in the second frame. The new component must not
    // join the walk under way, so its first Update comes in the third.
    if (++updates_ == 2) world().CreateObject("c").AddComponent<StepLog>(log_, "c");
  }
  void LateUpdate() override { log_->push_back(tag_ + ".LateUpdate"); }

 private:
  int updates_ = 0;
};

// Leaves the per-frame steps as the base has them. It writes nothing, and is there to show that a
// dropped component between two listed ones does not disturb their order.
class NoStepLog : public Component {
  ENG_COMPONENT(NoStepLog)
};

TEST(LifecycleTest, PerFrameStepsReachExactlyTheClassesThatHaveThem) {
  TestWorld world;
  auto& log = world.journal();
  world.Spawn("a").AddComponent<StepLog>(&log, "a");
  world.Spawn("n").AddComponent<NoStepLog>();
  world.Spawn("b").AddComponent<EveryStepLog>(&log, "b");
  auto& d = world.Spawn("d").AddComponent<StepLog>(&log, "d");
  d.SetEnabled(false);
  world.RunFrames(1, 0.02);
  d.SetEnabled(true);
  world.RunFrames(2, 0.02);
  // Frame 1 has no d, which is disabled. Frame 2 has d at its creation place after b, and creates
  // c during b's Update. Frame 3 adds c, last because it was created last. Only b appears in the
  // fixed and late walks.
  EXPECT_THAT(log, ElementsAre("b.FixedUpdate", "a.Update", "b.Update", "b.LateUpdate",                   //
                               "b.FixedUpdate", "a.Update", "b.Update", "d.Update", "b.LateUpdate",       //
                               "b.FixedUpdate", "a.Update", "b.Update", "d.Update", "c.Update", "b.LateUpdate"));
}


// A step hook for the walk tests below.
class HookedStepLog : public StepLog {
  ENG_COMPONENT(HookedStepLog)

 public:
  using StepLog::StepLog;
  // The journal entry is written before the hook runs, so whatever the hook causes is listed after
  // this component's own Update.
  void Update() override {
    StepLog::Update();
    if (onUpdate) onUpdate();
  }
  // May be empty, and Update tests it first, since calling an empty std::function throws.
  std::function<void()> onUpdate;
};

// Hidden components leave the walks and come back in creation order when shown: one shown during a
// walk by an earlier component is walked in that same frame, one shown by a later component waits for
// the next frame, as when every component stayed listed.
TEST(LifecycleTest, ComponentsShownAgainKeepTheirPlaceInTheWalks) {
  TestWorld world;
  auto& log = world.journal();
  auto& a = world.Spawn("a");
  a.AddComponent<StepLog>(&log, "a");
  auto& b = world.Spawn("b").AddComponent<HookedStepLog>(&log, "b");
  auto& c = world.Spawn("c");
  c.AddComponent<StepLog>(&log, "c");
  auto& d = world.Spawn("d");
  d.AddComponent<StepLog>(&log, "d");
  world.RunFrames(1);
  a.SetActive(false);
  c.SetActive(false);
  world.RunFrames(1);  // a and c are left out of the walk
  // Runs in the third frame. The walk has passed a's place, so a waits for the next frame; c and d
  // are still ahead, so c is walked at once and d is dropped. That frame reads b, c.
  b.onUpdate = [&] {
    a.SetActive(true);
    c.SetActive(true);
    d.SetActive(false);
  };
  world.RunFrames(1);
  // d lies behind b, so it is back in the same frame and the fourth frame has all four. In the
  // fifth the call sets a value d already has.
  b.onUpdate = [&] { d.SetActive(true); };
  world.RunFrames(2);
  EXPECT_THAT(log, ElementsAre("a.Update", "b.Update", "c.Update", "d.Update",  //
                               "b.Update", "d.Update",                          //
                               "b.Update", "c.Update",                          //
                               "a.Update", "b.Update", "c.Update", "d.Update",  //
                               "a.Update", "b.Update", "c.Update", "d.Update"));
}

// Showing a tree whose parts show other trees while it is walked: each object is walked once, in
// order, and a later walk sees only its own tree.
TEST(LifecycleTest, WalksStartedInsideAWalkKeepTheOuterOrder) {
  TestWorld world;
  auto& log = world.journal();
  LifecycleProbe::Options quiet{false, false, false, false};
  auto& other = world.Spawn("Q");
  // Q is hidden before its children get their probes, so their Create steps are still owed and run
  // only when c5 shows Q.
  other.SetActive(false);
  for (int i = 0; i < 3; ++i)
    world.Spawn("q" + std::to_string(i), &other).AddComponent<LifecycleProbe>(&log, "q" + std::to_string(i), quiet);
  auto& parent = world.Spawn("P");
  parent.SetActive(false);
  std::vector<std::string> want;
  constexpr int kChildren = 40;  // more than a refresh would keep on the stack
  for (int i = 0; i < kChildren; ++i) {
    const std::string name = "c" + std::to_string(i);
    auto& probe = world.Spawn(name, &parent).AddComponent<LifecycleProbe>(&log, name, quiet);
    want.push_back(name + ":Create");
    want.push_back(name + ":Enable");
    if (i == 5) {
      // Showing Q starts a second walk inside P's. It must finish before P's goes on, so the q
      // entries stand between c5:Enable and c6:Create, and the outer walk must resume at c6
      // without skipping or repeating a child.
      probe.onStep = [&other](LifecycleProbe&, const std::string& step) {
        if (step == "Enable") other.SetActive(true);
      };
      for (const char* q : {"q0", "q1", "q2"}) {
        want.push_back(std::string(q) + ":Create");
        want.push_back(std::string(q) + ":Enable");
      }
    }
  }
  parent.SetActive(true);
  EXPECT_THAT(log, testing::ElementsAreArray(want));
  log.clear();
  // Find returns only active objects; q1 can be found because c5's hook has shown Q. Hiding and
  // showing it must now touch q1 alone, with nothing left over from the large walks and no second
  // Create.
  auto& q1 = *world->Find("q1");
  q1.SetActive(false);
  q1.SetActive(true);
  EXPECT_THAT(log, ElementsAre("q1:Disable", "q1:Enable"));
}

}  // namespace
}  // namespace eng

/*
 * Checks scene loading, lookup by name or tag, templates and copies, and how creation and
 * destruction in the middle of a frame affect that frame. The fixture registers three scenes whose
 * builders each make a root and a child with probes, so a load can be read from the journal as an
 * ordered list of steps. Loads are served over several frames, so tests step the world themselves
 * or use the LoadScene helper. A small component with plain fields and object references shows
 * what a copy takes along and what it points to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/LifecycleProbe.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

struct SceneFixture : testing::Test {
  TestWorld world;
  // Bound to the journal of world, so it must stay declared after world: members are initialized
  // in declaration order.
  std::vector<std::string>& log = world.journal();
  LifecycleProbe::Options quiet{false, false, false, false};

  void SetUp() override {
    for (const char* name : {"Setup1", "Setup2", "Main"}) {
      // Registering only stores the builder; it runs at a load. It captures name as a pointer to a
      // string literal, so it stays valid after the loop, and reaches the journal through the
      // fixture.
      world->RegisterScene(name, [this, name](World& w, Scene&) {
        auto& root = w.CreateObject(std::string(name) + "Root");
        root.AddComponent<LifecycleProbe>(&log, name, quiet);
        auto& child = w.CreateObject(std::string(name) + "Child", &root);
        child.AddComponent<LifecycleProbe>(&log, std::string(name) + "Child", quiet);
      });
    }
  }
};

TEST_F(SceneFixture, LoadTakesFramesHoldsAtNinetyPercentUntilAllowed) {
  auto op = world->LoadSceneAsync("Main");
  ASSERT_TRUE(op);
  // Set before the first step, so the load can prepare but not activate. Progress goes up by 0.45
  // a frame to 0.9 and stays there; the scene's objects do not exist until the flag is set again,
  // and one more step then finishes the load.
  op->allowSceneActivation = false;
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    world.Step();
    progress.push_back(op->progress());
  }
  EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 0.9f, 0.9f));
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(world->Find("MainRoot"), nullptr);
  op->allowSceneActivation = true;
  world.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(world->ActiveSceneName(), "Main");
}

TEST_F(SceneFixture, BuiltSceneRunsEveryCreationBeforeAnyStart) {
  ASSERT_TRUE(world.LoadScene("Main"));
  // LoadScene returns with Create and Enable done and Start still owed, so one more frame is
  // needed to see the Start steps.
  world.Step();
  EXPECT_THAT(log, ElementsAre("Main:Create", "Main:Enable", "MainChild:Create", "MainChild:Enable", "Main:Start",
                               "MainChild:Start"));
}

TEST_F(SceneFixture, AdditiveLoadsThenSingleLoadKeepOnlyPersistentRoots) {
  ASSERT_TRUE(world.LoadScene("Setup1", LoadSceneMode::Additive));
  ASSERT_TRUE(world.LoadScene("Setup2", LoadSceneMode::Additive));
  SceneObject* keep = world->Find("Setup1Root");
  ASSERT_NE(keep, nullptr);
  // Marking the root keeps its whole subtree, including Setup1Child, which was never marked
  // itself.
  world->DontDestroyOnLoad(keep);
  auto& late_child = world.Spawn("LateChild", keep);  // added after the mark: still kept
  Ref<SceneObject> setup2 = world->Find("Setup2Root");
  log.clear();
  ASSERT_TRUE(world.LoadScene("Main"));
  // Setup2's Start steps were still owed when the journal was cleared and run during the frames of
  // the next load. The old tree is then disabled parent first and destroyed parent first, all
  // before Main's first Create. No Setup1 entry appears, as that tree is kept.
  EXPECT_THAT(log, ElementsAre("Setup2:Start", "Setup2Child:Start", "Setup2:Disable", "Setup2Child:Disable", "Setup2:Destroy", "Setup2Child:Destroy",
                               "Main:Create", "Main:Enable", "MainChild:Create", "MainChild:Enable"));
  EXPECT_TRUE(setup2.IsEmpty());
  EXPECT_EQ(world->Find("Setup1Child"), keep->children()[0]);
  EXPECT_EQ(world->Find("LateChild"), &late_child);
  EXPECT_EQ(world->ActiveSceneName(), "Main");
}

TEST_F(SceneFixture, SeveralRequestsInOneFrameAreServedInOrder) {
  std::vector<std::string> loaded;
  auto conn = world->SceneLoaded().Connect([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name); });
  world->LoadSceneAsync("Setup1", LoadSceneMode::Additive);
  world->LoadSceneAsync("Setup2", LoadSceneMode::Additive);
  auto last = world->LoadSceneAsync("Main");
  // Waiting for the last request covers the first two, because requests are served one after
  // another in call order.
  ASSERT_TRUE(world.RunUntil([&] { return last->isDone(); }, 20));
  EXPECT_THAT(loaded, ElementsAre("Setup1", "Setup2", "Main"));
}

TEST_F(SceneFixture, UnknownNameFailsAndTheNextLoadStillWorks) {
  // An unknown name gives no operation at all, only a log entry with the name. Nothing is left
  // queued that could hold up the load below.
  EXPECT_EQ(world->LoadSceneAsync("Nope"), nullptr);
  EXPECT_TRUE(world.log().Contains("Nope"));
  EXPECT_TRUE(world.LoadScene("Main"));
}

TEST_F(SceneFixture, NonRootCannotSurviveLoads) {
  auto& root = world.Spawn("r");
  auto& child = world.Spawn("c", &root);
  // Only roots can be marked. The call is logged and has no effect, so the child goes with its
  // root at the next load; it is looked up by name since the reference is dead by then.
  world->DontDestroyOnLoad(&child);
  EXPECT_TRUE(world.log().Contains("root"));
  ASSERT_TRUE(world.LoadScene("Main"));
  EXPECT_EQ(world->Find("c"), nullptr);
}

TEST_F(SceneFixture, FindSkipsInactiveAndFindsPersistentObjects) {
  auto& a = world.Spawn("Target");
  a.SetActive(false);
  EXPECT_EQ(world->Find("Target"), nullptr);
  auto& holder = world.Spawn("Holder");
  world->DontDestroyOnLoad(&holder);
  auto& b = world.Spawn("Target", &holder);
  b.SetTag("Enemy");
  EXPECT_EQ(world->Find("Target"), &b);
  // The whole name has to match; a prefix finds nothing.
  EXPECT_EQ(world->Find("Targe"), nullptr);
  EXPECT_THAT(world->FindGameObjectsWithTag("Enemy"), ElementsAre(&b));
}

// ---------------------------------------------------------------- templates and copies

class Holder : public Component {
  ENG_COMPONENT(Holder)

 public:
  int value = 0;
  // Stays -1 until Awake has run, which tells a prototype that ran no steps from a copy that saw
  // its fields.
  int value_seen_at_create = -1;
  Ref<SceneObject> child;
  Ref<SceneObject> outside;
  void Awake() override { value_seen_at_create = value; }
  // Shows both references to the visitor. The live copy test depends on this to have child point
  // into the copied tree while outside keeps its target.
  void VisitRefs(RefVisitor& v) override {
    v(child);
    v(outside);
  }
};

TEST_F(SceneFixture, TemplatesLoadTypedAndCopyWithBuilderFields) {
  world->RegisterTemplate("Corvane/Holder", [](SceneObject& root) {
    auto& h = root.AddComponent<Holder>();
    h.value = 7;
    // The copy inherits this flag and so is made hidden. Its Awake waits for SetActive(true) and
    // sees the copied 7, not the field's default 0.
    root.SetActive(false);
  });
  world->RegisterTemplate("Corvane/Plain", [](SceneObject&) {});
  EXPECT_EQ(world->LoadTemplate("Corvane/Missing"), nullptr);
  // The typed load also returns null when the template exists but its root has no such component.
  EXPECT_EQ(world->LoadTemplate<Holder>("Corvane/Plain"), nullptr);
  Holder* proto = world->LoadTemplate<Holder>("Corvane/Holder");
  ASSERT_NE(proto, nullptr);
  EXPECT_EQ(proto->value_seen_at_create, -1);  // prototypes never run steps
  Holder* copy = world->Instantiate(*proto);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->gameObject().name(), "Holder (Copy)");
  EXPECT_FALSE(copy->gameObject().activeSelf());  // keeps the root's active flag
  EXPECT_EQ(world->Find("Holder"), nullptr);
  copy->gameObject().SetActive(true);
  EXPECT_EQ(copy->value_seen_at_create, 7);
}

TEST_F(SceneFixture, LiveCopyRemapsRefsIntoTheCopiedSubtree) {
  auto& other = world.Spawn("Other");
  auto& src = world.Spawn("Src");
  auto& src_child = world.Spawn("Kid", &src);
  auto& h = src.AddComponent<Holder>();
  h.value = 3;
  h.child = &src_child;
  h.outside = &other;
  src.transform().SetLocalPosition({1, 2, 3});
  // Copying through a component copies its whole object with children and returns the matching
  // component. The source is active, so Awake runs inside this call, after the fields were copied,
  // and sees 3.
  Holder* copy = world->Instantiate(h);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->value, 3);
  ASSERT_FALSE(copy->child.IsEmpty());
  EXPECT_NE(copy->child.Get(), &src_child);
  EXPECT_EQ(copy->child->parent(), &copy->gameObject());
  EXPECT_EQ(copy->outside.Get(), &other);
  EXPECT_EQ(copy->gameObject().transform().localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->value_seen_at_create, 3);
}

TEST_F(SceneFixture, LoadAllUnderAFolderIsOrderedByPath) {
  // Registered as b, a, c with a path from another folder between, so neither registration order
  // nor an unfiltered list would pass.
  for (const char* p : {"TestEffectBundle/b", "TestEffectBundle/a", "Other/c", "TestEffectBundle/c"})
    world->RegisterTemplate(p, [](SceneObject&) {});
  std::vector<std::string> names;
  for (SceneObject* o : world->LoadAllTemplates("TestEffectBundle")) names.push_back(o->name());
  EXPECT_THAT(names, ElementsAre("a", "b", "c"));
}

TEST_F(SceneFixture, CreationDuringUpdateStartsNextFrameAndIsNotUpdatedFirst) {
  auto& spawner = world.Spawn("spawner");
  auto& probe = spawner.AddComponent<LifecycleProbe>(&log, "S");
  // S updates in both frames; without this flag it would make another object in the second.
  bool spawned = false;
  probe.onStep = [&](LifecycleProbe&, const std::string& step) {
    if (step == "Update" && !spawned) {
      spawned = true;
      world.Spawn("new").AddComponent<LifecycleProbe>(&log, "N");
    }
  };
  world.RunFrames(1);  // S starts and updates; N is made inside S's update
  log.clear();
  world.RunFrames(1);
  // N owes its Start from the first frame. Start steps run before the Update walk, so N:Start
  // precedes S:Update, and N then updates in its creation place.
  EXPECT_THAT(log, ElementsAre("N:Start", "S:Update", "N:Update"));
}

TEST_F(SceneFixture, DestroyingOrHidingOthersMidPhaseSkipsThem) {
  auto& a = world.Spawn("a");
  auto& b = world.Spawn("b");
  auto& c = world.Spawn("c");
  auto& pa = a.AddComponent<LifecycleProbe>(&log, "A", LifecycleProbe::Options{true, true, false, false});
  b.AddComponent<LifecycleProbe>(&log, "B", LifecycleProbe::Options{true, true, false, false});
  c.AddComponent<LifecycleProbe>(&log, "C", LifecycleProbe::Options{true, true, false, false});
  world.RunFrames(1, 0.02);
  log.clear();
  pa.onStep = [&](LifecycleProbe&, const std::string& step) {
    if (step == "FixedUpdate") world->Destroy(&b);
    if (step == "Update") c.SetActive(false);
  };
  world.RunFrames(1, 0.02);
  // B is marked during A's fixed step and misses the rest of the frame, yet its Disable and
  // Destroy wait for the end. C still gets its fixed step, is disabled inside A's Update and
  // misses only its own.
  EXPECT_THAT(log, ElementsAre("A:FixedUpdate", "C:FixedUpdate", "A:Update", "C:Disable", "B:Disable", "B:Destroy"));
}

}  // namespace
}  // namespace eng

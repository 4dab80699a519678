/*
 * Checks the calling rules of ActionList and ListenerEvent<int>: how a pass reacts when listeners
 * are added or removed during it, which entries are dropped, and how calls deferred to the end of
 * the frame behave. Listener methods write the object's name and a tag to the shared journal, so
 * each test reads the call order from it. Make() must be used to create listeners, since it sets
 * the log pointer they write through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testing/TestWorld.h"
#include "game/data/events/ActionList.h"

using testing::ElementsAre;

namespace game {
namespace {

class Listener : public eng::Component {
  ENG_COMPONENT(Listener)

 public:
  std::vector<std::string>* log = nullptr;
  // When set, A() removes itself from this list during the call; null leaves the entry in place.
  ActionList* list = nullptr;
  ListenerEvent<int>* event = nullptr;
  void A() {
    log->push_back(name() + ":A");
    // Binding the same method and object again gives an equal callback, so no handle from Add has
    // to be kept.
    if (list) list->Remove(eng::Bind<&Listener::A>(this));
  }
  void B() { log->push_back(name() + ":B"); }
  void C() { log->push_back(name() + ":C"); }
  void OnValue(int v) {
    log->push_back(name() + ":" + std::to_string(v));
    if (event) event->RemoveListener(eng::Callback<int>::Bind<&Listener::OnValue>(this));
  }
  void OnValuePlain(int v) { log->push_back(name() + "=" + std::to_string(v)); }
};

struct ActionListFixture : testing::Test {
  eng::TestWorld world;
  std::vector<std::string>& log = world.journal();
  Listener& Make(const std::string& name) {
    auto& l = world.Spawn(name).AddComponent<Listener>();
    l.log = &log;
    return l;
  }
};

TEST_F(ActionListFixture, SelfRemovalSkipsTheNextEntryUntilTheNextInvoke) {
  ActionList list;
  EXPECT_EQ(list.ToString(), "ListenerCount 0");
  auto& x = Make("x");
  x.list = &list;
  EXPECT_TRUE(list.Add(eng::Bind<&Listener::A>(&x)));
  EXPECT_FALSE(list.Add(eng::Bind<&Listener::A>(&x)));
  list.Add(eng::Bind<&Listener::B>(&x));
  list.Add(eng::Bind<&Listener::C>(&x));
  // The walk goes by position. A at 0 removes itself, B and C move down to 0 and 1, and the walk
  // goes on at 1, so C is called and B is missed. The second pass starts again at 0 and calls
  // both.
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("x:A", "x:C"));
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("x:A", "x:C", "x:B", "x:C"));
  EXPECT_EQ(list.ToString(), "ListenerCount 2");
  EXPECT_FALSE(list.Remove(eng::Bind<&Listener::A>(&x)));
}

TEST_F(ActionListFixture, AddedDuringAPassIsCalledDeadOwnersAndFailuresAreSkipped) {
  ActionList list;
  auto& x = Make("x");
  auto& gone = Make("gone");
  list.Add([&] {
    log.push_back("adder");
    // Appended behind the entries already there, and the running pass still reaches it.
    list.Add(eng::Bind<&Listener::B>(&x));
  });
  list.Add(eng::Bind<&Listener::C>(&gone));
  list.Add([] { throw std::runtime_error("listener broke"); });
  list.Add(nullptr);
  world->Destroy(&gone.gameObject());
  world.RunFrames(1);
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("adder", "x:B"));
  EXPECT_TRUE(world.log().Contains("listener broke"));
  // Five entries existed during the pass: the adder, gone's C, the thrower, the empty one and x's
  // B. Dropping two leaves 3; the thrower stays, as failing does not remove a listener.
  EXPECT_EQ(list.Count(), 3u);  // the dead owner's and the empty entry were dropped
  list.Clear();
  EXPECT_EQ(list.ToString(), "ListenerCount 0");
}

TEST_F(ActionListFixture, InvokeAfterFrameMergesForTheListButNotForTheOneArgumentEvent) {
  ActionList list;
  auto& x = Make("x");
  list.Add(eng::Bind<&Listener::B>(&x));
  // Two requests in one frame give a single "x:B", while the event below keeps each call because
  // each has its own argument.
  list.InvokeAfterFrame();
  list.InvokeAfterFrame();
  ListenerEvent<int> event;
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValuePlain>(&x));
  event.InvokeAfterFrame(1);
  event.InvokeAfterFrame(2);
  EXPECT_TRUE(log.empty());
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("x:B", "x=1", "x=2"));
}

TEST_F(ActionListFixture, ListenerEventWalkAndIdentity) {
  ListenerEvent<int> event;
  EXPECT_EQ(event.ToString(), "ListenerCount 0");
  auto& a = Make("a");
  auto& b = Make("b");
  auto& c = Make("c");
  a.event = &event;
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValue>(&a));
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValue>(&a));  // already there
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValuePlain>(&b));
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValuePlain>(&c));
  EXPECT_EQ(event.ToString(), "ListenerCount 3");
  // The same walk by position as in ActionList: a removes itself, b moves into its place and is
  // passed over, and c is called.
  event.Invoke(7);
  EXPECT_THAT(log, ElementsAre("a:7", "c=7"));
  EXPECT_FALSE(event.RemoveListener(eng::Callback<int>::Bind<&Listener::OnValue>(&a)));
}

TEST_F(ActionListFixture, AfterFrameInvokeOfADestroyedListIsSkipped) {
  auto& x = Make("x");
  {
    ActionList list;
    list.Add(eng::Bind<&Listener::B>(&x));
    // The list dies at the end of this block with its call still pending, so the frame below must
    // not reach into it.
    list.InvokeAfterFrame();
  }
  world.RunFrames(1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game

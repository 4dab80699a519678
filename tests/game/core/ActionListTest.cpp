/*
 * Checks how two callback lists behave while they are being walked: ActionList, whose listeners
 * take no argument, and ListenerEvent, tried here with an int. Listeners write their name and a
 * mark into the world's journal, and the tests compare that journal with the exact order expected.
 * Entries are known by object and method, so binding the same pair again finds the entry added
 * before. The cases cover adding and removing during a walk, owners that died while listed, and
 * calls put off until after the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/testing/TestWorld.h"
#include "game/core/ActionList.h"

using testing::ElementsAre;

namespace game {
namespace {

// A listener whose A and OnValue can take themselves off during the call. The journal marks differ
// by method, ":" for most and "=" for OnValuePlain, so an entry tells which one ran.
class Listener : public eng::Component {
  ENG_COMPONENT(Listener)

 public:
  // Must be set before any call, which Make does. The two pointers below may stay null; the
  // listener then stays listed.
  std::vector<std::string>* log = nullptr;
  ActionList* list = nullptr;
  ListenerEvent<int>* event = nullptr;
  void A() {
    log->push_back(name() + ":A");
    // Runs in the middle of the list's own walk. The newly bound action equals the listed one
    // because it names the same object and method.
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

// A plain listener kept in storage of its own, so that a new one can be made where a dead one stood:
// the same address, so the same identity key.
struct PlainListener : eng::Lifetime {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Hit() { log->push_back(name); }
  void HitWith(int v) { log->push_back(name + "=" + std::to_string(v)); }
};

// The journal reference is taken from world, so world has to be declared first.
struct ActionListFixture : testing::Test {
  eng::TestWorld world;
  std::vector<std::string>& log = world.journal();
  Listener& Make(const std::string& name) {
    auto& l = world.Spawn(name).AddComponent<Listener>();
    l.log = &log;
    return l;
  }
};

// The entries are A, B, C. A removes itself at index 0, B slides into its place, and the walk goes
// on to index 1, which is now C. The second pass starts from B, C and calls both.
TEST_F(ActionListFixture, SelfRemovalSkipsTheNextEntryUntilTheNextInvoke) {
  ActionList list;
  EXPECT_EQ(list.ToString(), "ListenerCount 0");
  auto& x = Make("x");
  x.list = &list;
  EXPECT_TRUE(list.Add(eng::Bind<&Listener::A>(&x)));
  EXPECT_FALSE(list.Add(eng::Bind<&Listener::A>(&x)));
  list.Add(eng::Bind<&Listener::B>(&x));
  list.Add(eng::Bind<&Listener::C>(&x));
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("x:A", "x:C"));
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("x:A", "x:C", "x:B", "x:C"));
  EXPECT_EQ(list.ToString(), "ListenerCount 2");
  EXPECT_FALSE(list.Remove(eng::Bind<&Listener::A>(&x)));
}

// Five entries take part: the adder, the dead owner's, the throwing one, the empty one, and x:B,
// which the adder appends during the walk and the same pass still reaches. Dropping the dead entry
// does not skip its neighbour, unlike a self-removal: the throwing listener right after it still
// runs. Its exception is logged and the walk continues.
TEST_F(ActionListFixture, AddedDuringAPassIsCalledDeadOwnersAndFailuresAreSkipped) {
  ActionList list;
  auto& x = Make("x");
  auto& gone = Make("gone");
  list.Add([&] {
    log.push_back("adder");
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
  EXPECT_EQ(list.Count(), 3u);  // the dead owner's and the empty entry were dropped
  list.Clear();
  EXPECT_EQ(list.ToString(), "ListenerCount 0");
}

TEST_F(ActionListFixture, AListenerMadeWhereADeadOneStoodIsAddedAndCalled) {
  std::optional<PlainListener> storage;
  // emplace destroys the current listener, if there is one, and builds the next inside the
  // optional itself, which is why the address stays the same.
  auto place = [&](const char* name) -> PlainListener& {
    storage.emplace();
    storage->log = &log;
    storage->name = name;
    return *storage;
  };
  auto hit = [](PlainListener& l) { return eng::Bind<&PlainListener::Hit>(&l); };
  auto hit_with = [](PlainListener& l) { return eng::Callback<int>::Bind<&PlainListener::HitWith>(&l); };
  ActionList list;
  ListenerEvent<int> event;
  PlainListener& old = place("old");
  const void* address = &old;
  ASSERT_TRUE(list.Add(hit(old)));
  event.AddListener(hit_with(old));
  storage.reset();  // dead, still listed until the next walk

  PlainListener& fresh = place("new");
  // Everything below depends on the shared address; without it the keys would differ and the test
  // would show nothing.
  ASSERT_EQ(static_cast<const void*>(&fresh), address);
  EXPECT_TRUE(list.Add(hit(fresh)));
  EXPECT_FALSE(list.Add(hit(fresh))) << "a live entry still refuses its twin";
  event.AddListener(hit_with(fresh));
  // The repeated add is refused without a result to check here; it shows in the single "new=4" and
  // in the count of 1.
  event.AddListener(hit_with(fresh));
  list.Invoke();
  event.Invoke(4);
  EXPECT_THAT(log, ElementsAre("new", "new=4"));
  // The dead "old" entry was dropped during the walk, leaving only the live one.
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_EQ(event.Count(), 1u);

  // Removing takes the live entry, not a dead one of the same key listed before it.
  storage.reset();
  PlainListener& third = place("third");
  ASSERT_TRUE(list.Add(hit(third)));
  event.AddListener(hit_with(third));
  // Both lists now hold a dead "new" entry ahead of the live "third" one, under equal keys. Taking
  // the first match would leave "third" listed, and it would show up in the journal below.
  EXPECT_TRUE(list.Remove(hit(third)));
  EXPECT_TRUE(event.RemoveListener(hit_with(third)));
  log.clear();
  list.Invoke();
  event.Invoke(5);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(event.Count(), 0u);
}

// Two requests to the list before the frame ends give one x:B. The event keeps both of its calls,
// in order, since each carries a value of its own.
TEST_F(ActionListFixture, InvokeAfterFrameMergesForTheListButNotForTheOneArgumentEvent) {
  ActionList list;
  auto& x = Make("x");
  list.Add(eng::Bind<&Listener::B>(&x));
  list.InvokeAfterFrame();
  list.InvokeAfterFrame();
  ListenerEvent<int> event;
  event.AddListener(eng::Callback<int>::Bind<&Listener::OnValuePlain>(&x));
  event.InvokeAfterFrame(1);
  event.InvokeAfterFrame(2);
  // Nothing runs at the time of the request.
  EXPECT_TRUE(log.empty());
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("x:B", "x=1", "x=2"));
}

// The same walk rule as for the list: a removes itself at index 0, b moves there and is passed
// over, and c is called next.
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
  event.Invoke(7);
  EXPECT_THAT(log, ElementsAre("a:7", "c=7"));
  EXPECT_FALSE(event.RemoveListener(eng::Callback<int>::Bind<&Listener::OnValue>(&a)));
}

// The list dies at the end of the inner block with its call still pending. The listener x is alive
// throughout, so the empty journal is due to the list being gone and not to a dead owner.
TEST_F(ActionListFixture, AfterFrameInvokeOfADestroyedListIsSkipped) {
  auto& x = Make("x");
  {
    ActionList list;
    list.Add(eng::Bind<&Listener::B>(&x));
    list.InvokeAfterFrame();
  }
  world.RunFrames(1);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace game

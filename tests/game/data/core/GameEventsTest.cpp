/*
 * Exercises the keyed event and the two event hubs built for each world. An invoke walks the list
 * of its key first and the all-key list second, and the tests record the calls as strings in a
 * shared log so that order and count are checked together. Listeners are matched by identity,
 * which decides what counts as a duplicate and what a removal takes out. Several cases destroy a
 * listener or add one between or during invokes, because the two lists treat dead entries
 * differently. The last tests go through GameEvents, ServerEvents and the inventory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "engine/testing/TestWorld.h"
#include "game/data/core/GameEvents.h"
#include "game/data/core/KeyedEvent.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/InventoryManager.h"

using testing::ElementsAre;

namespace game {
namespace {

// Writes its object's name, a mark for the method that ran and the value, so one log line tells
// who heard what: ':' for a key listener, '*' for an all-key listener, '+' for the one that adds
// another. Both pointers must be set before a method that uses them is called.
class Hearer : public eng::Component {
  ENG_COMPONENT(Hearer)

 public:
  std::vector<std::string>* log = nullptr;
  KeyedEvent<int, std::string>* event = nullptr;
  void Heard(std::string v) { log->push_back(name() + ":" + v); }
  void HeardAll(std::string v) { log->push_back(name() + "*" + v); }
  // Adds a listener to the end of the list being walked.
  void AddsLate(std::string v) {
    log->push_back(name() + "+" + v);
    event->AddListener(7, Listener<&Hearer::Heard>(), false);
  }
  // Binding the same method on the same object twice gives callbacks that compare as equal. The
  // tests rely on this: they remove a listener with a newly made callback, not with a stored one.
  template <auto M>
  eng::Callback<std::string> Listener() {
    return eng::Callback<std::string>::Bind<M>(this);
  }
};

struct KeyedEventTest : testing::Test {
  eng::TestWorld world;
  // Bound to the world's journal, so world must stay declared before it.
  std::vector<std::string>& log = world.journal();
  Hearer& Make(const std::string& name) {
    auto& h = world.Spawn(name).AddComponent<Hearer>();
    h.log = &log;
    return h;
  }
};

TEST_F(KeyedEventTest, KeyListenersRunFirstThenEveryAllKeyListener) {
  KeyedEvent<int, std::string> event;
  auto& a = Make("a");
  auto& b = Make("b");
  event.AddListener(b.Listener<&Hearer::HeardAll>());
  event.AddListener(1, a.Listener<&Hearer::Heard>(), false);
  event.AddListener(1, b.Listener<&Hearer::Heard>(), false);
  event.AddListener(2, a.Listener<&Hearer::Heard>(), false);
  event.AddListener(a.Listener<&Hearer::HeardAll>());
  event.AddListener(a.Listener<&Hearer::HeardAll>());  // already there
  // Key 1 is walked in the order a, b and then the all-key list in the order b, a, as they were
  // added. The listener under key 2 stays silent.
  event.Invoke(1, "x");
  event.Invoke(3, "y");  // no list for this key: the all-key listeners still hear it
  EXPECT_THAT(log, ElementsAre("a:x", "b:x", "b*x", "a*x", "b*y", "a*y"));
  // The text counts all-key listeners and leaves key lists out: three keyed entries exist here,
  // yet it says 2.
  EXPECT_EQ(event.ToString(), "ListenerCount 2");

  log.clear();
  event.RemoveListener(1, a.Listener<&Hearer::Heard>());
  event.RemoveListener(9, a.Listener<&Hearer::Heard>());  // no such key: nothing
  event.RemoveListener(b.Listener<&Hearer::HeardAll>());
  event.Invoke(1, "z");
  EXPECT_THAT(log, ElementsAre("b:z", "a*z"));
  EXPECT_EQ(event.ToString(), "ListenerCount 1");
}

TEST_F(KeyedEventTest, TheAddHookRunsOnceOnlyForANewListenerThatAsksForIt) {
  std::vector<std::string> hooked;
  KeyedEvent<int, std::string> event([&](const int& key, const eng::Callback<std::string>& l) {
    hooked.push_back(std::to_string(key));
    // The hook receives the new listener itself and can call it before AddListener returns.
    l("now");
  });
  auto& a = Make("a");
  event.AddListener(5, a.Listener<&Hearer::Heard>(), false);  // not asked
  // The duplicate check comes before the flag, so asking on a second add doesn't run the hook for
  // key 5.
  event.AddListener(5, a.Listener<&Hearer::Heard>(), true);   // already there: nothing at all
  event.AddListener(6, a.Listener<&Hearer::Heard>(), true);
  EXPECT_THAT(hooked, ElementsAre("6"));
  EXPECT_THAT(log, ElementsAre("a:now"));
  EXPECT_EQ(event.CountFor(5), 1u);

  KeyedEvent<int, std::string> plain;  // without a hook the flag does nothing
  plain.AddListener(5, a.Listener<&Hearer::Heard>(), true);
  EXPECT_THAT(log, ElementsAre("a:now"));
}

TEST_F(KeyedEventTest, EmptyEntriesAreDroppedFromKeyListsButOnlySkippedInTheAllKeyList) {
  KeyedEvent<int, std::string> event;
  auto& gone = Make("gone");
  auto& next = Make("next");
  event.AddListener(1, gone.Listener<&Hearer::Heard>(), false);
  event.AddListener(1, next.Listener<&Hearer::Heard>(), false);
  event.AddListener(gone.Listener<&Hearer::HeardAll>());
  event.AddListener(next.Listener<&Hearer::HeardAll>());
  event.AddListener(
      1, [&](std::string) -> void { throw std::runtime_error("keyed listener broke"); }, false);
  world->Destroy(&gone.gameObject());
  // The frame lets the destruction finish, so the bound object is dead when the event is invoked.
  world.RunFrames(1);
  event.Invoke(1, "x");
  // The entry after the dead one is still called; a failing listener is logged and the walk goes on.
  EXPECT_THAT(log, ElementsAre("next:x", "next*x"));
  EXPECT_TRUE(world.log().Contains("keyed listener broke"));
  // Three were added under key 1. The dead one was dropped during the walk, while the one that
  // threw keeps its place beside next.
  EXPECT_EQ(event.CountFor(1), 2u);
  // The dead all-key entry is still counted, so this size is not the number of listeners that can
  // hear.
  EXPECT_EQ(event.allKeyListeners.size(), 2u);
  EXPECT_EQ(event.ToString(), "ListenerCount 2");
}

// Plain listeners in storage of their own: a new one made where a dead one stood has its identity key.
struct PlainHearer : eng::Lifetime {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void Heard(std::string v) { log->push_back(name + ":" + v); }
};

// A duplicate check on the identity key alone would take the fresh listener for the dead one and
// refuse it. The check must also ask whether the listed entry is still alive.
TEST_F(KeyedEventTest, AListenerMadeWhereADeadOneStoodIsAddedInBothLists) {
  std::optional<PlainHearer> storage;
  auto place = [&](const char* name) -> PlainHearer& {
    storage.emplace();
    storage->log = &log;
    storage->name = name;
    return *storage;
  };
  auto heard = [](PlainHearer& h) { return eng::Callback<std::string>::Bind<&PlainHearer::Heard>(&h); };
  KeyedEvent<int, std::string> event;
  PlainHearer& old = place("old");
  const void* address = &old;
  event.AddListener(1, heard(old), false);
  event.AddListener(heard(old));
  storage.reset();

  PlainHearer& fresh = place("new");
  // Without the same address the keys would differ and the rest would prove nothing, so the test
  // stops here.
  ASSERT_EQ(static_cast<const void*>(&fresh), address);
  event.AddListener(1, heard(fresh), false);
  event.AddListener(1, heard(fresh), false);  // a live twin is still refused
  event.AddListener(heard(fresh));
  event.Invoke(1, "x");
  // One call comes from the key list and one from the all-key list; the dead entries and the
  // refused twin add none.
  EXPECT_THAT(log, ElementsAre("new:x", "new:x"));
  EXPECT_EQ(event.CountFor(1), 1u);

  // Removing takes the live entry, not the dead one listed before it.
  event.RemoveListener(heard(fresh));
  log.clear();
  // Key 2 has no list, so only an all-key listener could write to the log here.
  event.Invoke(2, "y");
  EXPECT_TRUE(log.empty());
}

// The walk has to notice that the list grew and must survive its storage moving. An end or
// iterator taken before the first call would miss the late entry or dangle.
TEST_F(KeyedEventTest, AListenerAddedDuringTheWalkIsCalledInTheSameInvoke) {
  KeyedEvent<int, std::string> event;
  auto& a = Make("a");
  a.event = &event;
  event.AddListener(7, a.Listener<&Hearer::AddsLate>(), false);
  event.Invoke(7, "x");
  EXPECT_THAT(log, ElementsAre("a+x", "a:x"));
}

TEST(GameEventsTest, TheHubsStartCleanInEveryWorldAndMoveDirectionIsForward) {
  {
    eng::TestWorld world;
    GameEvents& events = GameEvents::Get();
    EXPECT_EQ(&GameEvents::Get(), &events);
    EXPECT_EQ(events.moveDirection, eng::Vector3(0, 0, 1));
    events.onGuideSignal.AddListener([](std::string) {});
    EXPECT_EQ(events.onGuideSignal.Count(), 1u);
    ServerEvents& server = ServerEvents::Get();
    // A code's event is made on first request and kept, so asking twice for 501 yields one object
    // and the map ends with two entries.
    EXPECT_EQ(&server.GetCodeEvent("501"), &server.GetCodeEvent("501"));
    EXPECT_NE(&server.GetCodeEvent("501"), &server.GetCodeEvent("111"));
    EXPECT_EQ(server.codeEvents.size(), 2u);
  }
  eng::TestWorld world;
  EXPECT_EQ(GameEvents::Get().onGuideSignal.Count(), 0u);
  EXPECT_TRUE(ServerEvents::Get().codeEvents.empty());
}

// The add hook answers with result NONE, which lets a listener tell the present amount from a real
// change. The third number in the callback key keeps the two listeners apart, as both use the same
// pointers.
TEST(GameEventsTest, AnItemListenerThatAsksIsToldTheCurrentAmountAtOnce) {
  eng::TestWorld world;
  InventoryManager::Instance().Insert(ItemAmount(3, 250, false));
  std::vector<ItemChange> heard;
  GameEvents::Get().onItemChanged.AddListener(
      3,
      eng::Callback<ItemChange>(eng::CallbackKey{&heard, &heard, 1},
                                [&](ItemChange c) { heard.push_back(c); }),
      true);
  GameEvents::Get().onItemChanged.AddListener(
      9,
      eng::Callback<ItemChange>(eng::CallbackKey{&heard, &heard, 2},
                                [&](ItemChange c) { heard.push_back(c); }),
      true);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].result, ItemChangeResult::NONE);
  EXPECT_EQ(heard[0].change, ItemAmount(3, 250, false));
  EXPECT_EQ(heard[0].entry, InventoryManager::Instance().GetEntry(3));
  // A code never held: its entry is made on the spot and reads 0.
  EXPECT_EQ(heard[1].change, ItemAmount(9, 0, false));
  EXPECT_FALSE(heard[1].entry->IsKnown());
}

}  // namespace
}  // namespace game

// Subscriptions on the game's three event kinds: the connection lets its listener go when it dies,
// once, and is harmless after the event is gone. One typed suite drives every kind through a small
// adapter, so each behaviour is written once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/testing/TestWorld.h"
#include "game/core/ActionList.h"
#include "game/data/core/KeyedEvent.h"

using testing::ElementsAre;

namespace game {
namespace {

using Log = std::vector<std::string>;

// A plain subscriber: its connection dies with it.
struct PlainSubscriber : eng::Lifetime {
  Log* log = nullptr;
  std::string name;
  eng::Connection connection;
  void Hit() { log->push_back(name); }
  void HitWith(int v) { log->push_back(name + "=" + std::to_string(v)); }
};

// A world subscriber, as the game's screens are.
class ComponentSubscriber : public eng::Component {
  ENG_COMPONENT(ComponentSubscriber)

 public:
  Log* log = nullptr;
  eng::Connection connection;
  void Hit() { log->push_back(name()); }
  void HitWith(int v) { log->push_back(name() + "=" + std::to_string(v)); }
};

struct ActionListKind {
  using Event = ActionList;
  using Callback = eng::Action;
  static constexpr const char* kName = "ActionList";
  template <class S>
  static Callback Bound(S* s) {
    return eng::Bind<&S::Hit>(s);
  }
  static Callback Plain(Log* log, std::string tag) {
    return [log, tag] { log->push_back(tag); };
  }
  static eng::Connection Subscribe(Event& e, Callback cb) { return e.Subscribe(std::move(cb)); }
  static void Add(Event& e, Callback cb) { e.Add(std::move(cb)); }
  static void Fire(Event& e) { e.Invoke(); }
  static size_t Count(const Event& e) { return e.Count(); }
  static std::string Heard(const std::string& name) { return name; }
};

struct ListenerEventKind {
  using Event = ListenerEvent<int>;
  using Callback = eng::Callback<int>;
  template <class S>
  static Callback Bound(S* s) {
    return Callback::Bind<&S::HitWith>(s);
  }
  static Callback Plain(Log* log, std::string tag) {
    return [log, tag](int v) { log->push_back(tag + "=" + std::to_string(v)); };
  }
  static eng::Connection Subscribe(Event& e, Callback cb) { return e.Subscribe(std::move(cb)); }
  static void Add(Event& e, Callback cb) { e.AddListener(std::move(cb)); }
  static void Fire(Event& e) { e.Invoke(5); }
  static size_t Count(const Event& e) { return e.Count(); }
  static std::string Heard(const std::string& name) { return name + "=5"; }
};

// A keyed event heard under one key: the other key's list must stay as it was.
struct KeyedEventByKeyKind {
  using Event = KeyedEvent<int, int>;
  using Callback = eng::Callback<int>;
  template <class S>
  static Callback Bound(S* s) {
    return Callback::Bind<&S::HitWith>(s);
  }
  static Callback Plain(Log* log, std::string tag) { return ListenerEventKind::Plain(log, std::move(tag)); }
  static eng::Connection Subscribe(Event& e, Callback cb) { return e.Subscribe(3, std::move(cb), false); }
  static void Add(Event& e, Callback cb) { e.AddListener(3, std::move(cb), false); }
  static void Fire(Event& e) { e.Invoke(3, 5); }
  static size_t Count(const Event& e) { return e.CountFor(3); }
  static std::string Heard(const std::string& name) { return name + "=5"; }
};

struct KeyedEventAllKeysKind {
  using Event = KeyedEvent<int, int>;
  using Callback = eng::Callback<int>;
  template <class S>
  static Callback Bound(S* s) {
    return Callback::Bind<&S::HitWith>(s);
  }
  static Callback Plain(Log* log, std::string tag) { return ListenerEventKind::Plain(log, std::move(tag)); }
  static eng::Connection Subscribe(Event& e, Callback cb) { return e.Subscribe(std::move(cb)); }
  static void Add(Event& e, Callback cb) { e.AddListener(std::move(cb)); }
  static void Fire(Event& e) { e.Invoke(9, 5); }
  static size_t Count(const Event& e) { return e.allKeyListeners.size(); }
  static std::string Heard(const std::string& name) { return name + "=5"; }
};

template <class Kind>
struct SubscriptionTest : testing::Test {
  eng::TestWorld world;
  Log log;
  std::unique_ptr<PlainSubscriber> MakePlain(std::string name) {
    auto s = std::make_unique<PlainSubscriber>();
    s->log = &log;
    s->name = std::move(name);
    return s;
  }
};

using Kinds = testing::Types<ActionListKind, ListenerEventKind, KeyedEventByKeyKind, KeyedEventAllKeysKind>;
TYPED_TEST_SUITE(SubscriptionTest, Kinds);

TYPED_TEST(SubscriptionTest, ADestroyedSubscriberIsRemovedAtOnce) {
  using K = TypeParam;
  typename K::Event event;
  auto a = this->MakePlain("a");
  auto b = this->MakePlain("b");
  a->connection = K::Subscribe(event, K::Bound(a.get()));
  b->connection = K::Subscribe(event, K::Bound(b.get()));
  EXPECT_TRUE(a->connection.Connected());
  EXPECT_EQ(K::Count(event), 2u);
  a.reset();
  EXPECT_EQ(K::Count(event), 1u) << "gone without waiting for the next call";
  K::Fire(event);
  EXPECT_THAT(this->log, ElementsAre(K::Heard("b")));

  // A component holding its connection: freed at the end of the frame, and its entry with it.
  auto& c = this->world.Spawn("c").template AddComponent<ComponentSubscriber>();
  c.log = &this->log;
  c.connection = K::Subscribe(event, K::Bound(&c));
  EXPECT_EQ(K::Count(event), 2u);
  this->world->Destroy(&c.gameObject());
  this->world.Step();
  EXPECT_EQ(K::Count(event), 1u);
}

TYPED_TEST(SubscriptionTest, AMovedSubscriptionRemovesOnce) {
  using K = TypeParam;
  typename K::Event event;
  auto a = this->MakePlain("a");
  eng::Connection moved;
  {
    eng::Connection first = K::Subscribe(event, K::Bound(a.get()));
    moved = std::move(first);
    EXPECT_FALSE(first.Connected());  // NOLINT: a moved-from connection reads as empty
  }
  EXPECT_TRUE(moved.Connected()) << "the moved-from one let nothing go";
  moved.Disconnect();
  EXPECT_FALSE(moved.Connected());
  EXPECT_EQ(K::Count(event), 0u);
  // The same identity added again by hand: neither the disconnected handle nor its old self removes it.
  K::Add(event, K::Bound(a.get()));
  moved.Disconnect();
  moved = eng::Connection();
  EXPECT_EQ(K::Count(event), 1u);
  K::Fire(event);
  EXPECT_THAT(this->log, ElementsAre(K::Heard("a")));

  // Assigning over a live connection lets its old listener go, and only that one.
  auto b = this->MakePlain("b");
  auto c = this->MakePlain("c");
  eng::Connection held = K::Subscribe(event, K::Bound(b.get()));
  held = K::Subscribe(event, K::Bound(c.get()));
  EXPECT_EQ(K::Count(event), 2u);
  this->log.clear();
  K::Fire(event);
  EXPECT_THAT(this->log, ElementsAre(K::Heard("a"), K::Heard("c")));
}

TYPED_TEST(SubscriptionTest, AnEventDestroyedFirstLeavesTheConnectionHarmless) {
  using K = TypeParam;
  auto a = this->MakePlain("a");
  auto event = std::make_unique<typename K::Event>();
  a->connection = K::Subscribe(*event, K::Bound(a.get()));
  eng::Connection plain = K::Subscribe(*event, K::Plain(&this->log, "p"));
  EXPECT_TRUE(plain.Connected());
  event.reset();
  EXPECT_FALSE(a->connection.Connected());
  EXPECT_FALSE(plain.Connected());
  plain.Disconnect();
  eng::Connection taken = std::move(a->connection);
  a.reset();  // its (moved-from) connection dies after the event: nothing to do
  taken = eng::Connection();
  EXPECT_TRUE(this->log.empty());
}

// Subscriptions keep the event's order: they take the place Add would, and a removal by connection is
// a removal by key, so the walk's rules (a listener removing itself makes the next skip this pass)
// hold as they did for removals written by hand.
TYPED_TEST(SubscriptionTest, KeepsTheEventsOrderAndIdentity) {
  using K = TypeParam;
  typename K::Event event;
  auto a = this->MakePlain("a");
  auto b = this->MakePlain("b");
  a->connection = K::Subscribe(event, K::Bound(a.get()));
  K::Add(event, K::Plain(&this->log, "p"));
  b->connection = K::Subscribe(event, K::Bound(b.get()));
  eng::Connection again = K::Subscribe(event, K::Bound(a.get()));
  EXPECT_FALSE(again.Connected()) << "refused as already present";
  again = eng::Connection();
  EXPECT_TRUE(a->connection.Connected()) << "the empty handle removed nothing";
  // Two listeners without identity: each connection removes its own.
  eng::Connection q = K::Subscribe(event, K::Plain(&this->log, "q"));
  eng::Connection r = K::Subscribe(event, K::Plain(&this->log, "r"));
  q.Disconnect();
  K::Fire(event);
  EXPECT_THAT(this->log, ElementsAre(K::Heard("a"), K::Heard("p"), K::Heard("b"), K::Heard("r")));
}

TEST(SubscriptionOrderTest, ADisconnectDuringAPassSkipsTheNextListenerAsAHandRemovalDoes) {
  Log log;
  ActionList list;
  eng::Connection first;
  first = list.Subscribe([&] {
    log.push_back("first");
    first.Disconnect();
  });
  list.Add([&] { log.push_back("second"); });
  list.Add([&] { log.push_back("third"); });
  list.Invoke();
  EXPECT_THAT(log, ElementsAre("first", "third"));
}

TEST(SubscriptionOrderTest, KeyedSubscriptionTellsTheNewListenerAtOnceWhenAsked) {
  Log log;
  KeyedEvent<int, int> event([&](const int& key, const eng::Callback<int>& listener) {
    log.push_back("told " + std::to_string(key));
    listener(key * 10);
  });
  eng::Connection c = event.Subscribe(
      4, [&](int v) { log.push_back("heard " + std::to_string(v)); }, true);
  EXPECT_THAT(log, ElementsAre("told 4", "heard 40"));
  c.Disconnect();
  EXPECT_EQ(event.CountFor(4), 0u);
}

}  // namespace
}  // namespace game

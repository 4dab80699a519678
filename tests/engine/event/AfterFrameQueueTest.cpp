/*
 * Checks work put off to the end of the frame and the callbacks and signals behind it. A queue
 * pass runs the entries it holds once, in order; entries added meanwhile wait for the next pass.
 * Callbacks know their owner, so equal bindings merge and those of a destroyed owner are skipped.
 * Signals keep a listener only as long as its connection lives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/event/AfterFrameQueue.h"
#include "engine/testing/TestWorld.h"

using testing::ElementsAre;

namespace eng {
namespace {

class Counter : public Component {
  ENG_COMPONENT(Counter)

 public:
  // Must be set before either method runs, as both write through it unchecked.
  std::vector<std::string>* log = nullptr;
  void Ping() { log->push_back("ping:" + name()); }
  void Pong() { log->push_back("pong:" + name()); }
};

TEST(AfterFrameQueueTest, EqualBindingsMergeLambdasDoNot) {
  TestWorld world;
  auto& log = world.journal();
  auto& c = world.Spawn("c").AddComponent<Counter>();
  c.log = &log;
  auto& q = world->AfterFrame();
  EXPECT_TRUE(q.Add(Bind<&Counter::Ping>(&c)));
  // Same object and same method as the entry already waiting, so it is not added and the call
  // returns false.
  EXPECT_FALSE(q.Add(Bind<&Counter::Ping>(&c)));
  EXPECT_TRUE(q.Add(Bind<&Counter::Pong>(&c)));
  q.Add([&] { log.push_back("lambda"); });
  q.Add([&] { log.push_back("lambda"); });
  world.RunFrames(1);
  EXPECT_THAT(log, ElementsAre("ping:c", "pong:c", "lambda", "lambda"));
  log.clear();
  // The first frame emptied the queue, so a second one runs nothing.
  world.RunFrames(1);
  EXPECT_TRUE(log.empty());
}

TEST(AfterFrameQueueTest, EntriesQueuedDuringThePassRunNextFrameAndCountsAreReported) {
  TestWorld world;
  auto& log = world.journal();
  std::vector<std::pair<size_t, size_t>> reports;
  world->SetAfterFrameReport([&](AfterFrameQueue::PassCounts c) { reports.emplace_back(c.before, c.after); });
  world->AfterFrame().Add([&] {
    log.push_back("first@" + std::to_string(world->Clock().frameCount()));
    world->AfterFrame().Add([&] { log.push_back("second@" + std::to_string(world->Clock().frameCount())); });
  });
  world.RunFrames(3);
  EXPECT_THAT(log, ElementsAre("first@1", "second@2"));
  // The first pass starts with one entry and counts two at its end, as the one added on the way is
  // included. The third frame has an empty queue and sends no report.
  EXPECT_THAT(reports, ElementsAre(std::make_pair(1u, 2u), std::make_pair(1u, 1u)));
}

TEST(AfterFrameQueueTest, FailingEntryRunsOnceAndDeadOwnersAreSkipped) {
  TestWorld world;
  auto& log = world.journal();
  auto& gone = world.Spawn("gone").AddComponent<Counter>();
  gone.log = &log;
  // A queue apart from the world's own: the frame below removes the destroyed object without
  // running these entries.
  AfterFrameQueue q;
  int throws = 0;
  q.Add([&] {
    ++throws;
    throw std::runtime_error("nope");
  });
  q.Add(Bind<&Counter::Ping>(&gone));
  q.Add([&] { log.push_back("after-failure"); });
  world->Destroy(&gone.gameObject());
  world.RunFrames(1);
  q.RunPass();
  // The second pass must do nothing: the entry that threw was used up by the first one and is not
  // tried again.
  q.RunPass();
  EXPECT_EQ(throws, 1);
  EXPECT_THAT(log, ElementsAre("after-failure"));
  EXPECT_TRUE(world.log().Contains("nope"));
}

TEST(CallbackTest, IdentityRules) {
  TestWorld world;
  auto& a = world.Spawn("a").AddComponent<Counter>();
  auto& b = world.Spawn("b").AddComponent<Counter>();
  // Static because a function of a local struct cannot use the ordinary local variables around it.
  static int free_calls = 0;
  struct Free {
    static void Fn() { ++free_calls; }
    static void Other() {}
  };
  EXPECT_EQ(Bind<&Counter::Ping>(&a), Bind<&Counter::Ping>(&a));
  EXPECT_FALSE(Bind<&Counter::Ping>(&a) == Bind<&Counter::Ping>(&b));
  EXPECT_FALSE(Bind<&Counter::Ping>(&a) == Bind<&Counter::Pong>(&a));
  EXPECT_EQ(Action(&Free::Fn), Action(&Free::Fn));
  EXPECT_FALSE(Action(&Free::Fn) == Action(&Free::Other));
  Action lambda([] {});
  // A lambda has no identity to compare, so it is not even equal to itself; this is why the queue
  // never merges lambdas.
  EXPECT_FALSE(lambda == lambda);
  // An explicit key gives lambdas an identity: two actions with the same key are equal whatever
  // they wrap.
  const CallbackKey key{&a, &free_calls, 1};
  EXPECT_EQ(Action(key, [] {}), Action(key, [] {}));
}

TEST(CallbackTest, DestroyedOwnerReadsEmpty) {
  TestWorld world;
  auto& log = world.journal();
  auto& a = world.Spawn("a").AddComponent<Counter>();
  a.log = &log;
  Action cb = Bind<&Counter::Ping>(&a);
  world->Destroy(&a.gameObject());
  EXPECT_FALSE(cb.IsEmpty());  // alive until the end of the frame
  world.RunFrames(1);
  EXPECT_TRUE(cb.IsEmpty());
  // Calling a callback whose owner is gone does nothing.
  cb();
  EXPECT_TRUE(log.empty());

  struct Plain : Lifetime {
    void Hit() {}
  };
  auto plain = std::make_unique<Plain>();
  Action pcb = Action::Bind<&Plain::Hit>(plain.get());
  EXPECT_FALSE(pcb.IsEmpty());
  // An owner outside the scene is gone at once, with no frame to wait for.
  plain.reset();
  EXPECT_TRUE(pcb.IsEmpty());
}

TEST(SignalTest, RaiiConnectionsAndRemovalDuringInvoke) {
  Signal<int> s;
  std::vector<std::string> log;
  Connection second;
  Connection first = s.Connect([&](int v) {
    log.push_back("first" + std::to_string(v));
    // Runs during the first Invoke, before the second listener's turn, so that listener is not
    // called even once; the scoped one after it still is.
    second.Disconnect();
  });
  second = s.Connect([&](int v) { log.push_back("second" + std::to_string(v)); });
  {
    Connection scoped = s.Connect([&](int v) { log.push_back("scoped" + std::to_string(v)); });
    s.Invoke(1);
  }
  s.Invoke(2);
  EXPECT_THAT(log, ElementsAre("first1", "scoped1", "first2"));
  EXPECT_EQ(s.ListenerCount(), 1u);
}

TEST(AfterFrameQueueTest, PassesRunEachEntryOnceAlsoWithAPassInsideAPass) {
  TestWorld world;
  std::vector<std::string> log;
  AfterFrameQueue q;
  auto note = [&log](const char* what) { return [&log, what] { log.push_back(what); }; };
  q.Add(note("a"));
  q.Add([&] {
    log.push_back("b");
    q.Add(note("c"));
    q.RunPass();  // runs c at once, from a list of its own
    q.Add(note("d"));
  });
  // In the first pass "d" is queued after the inner pass has ended, so it waits for the second
  // pass. The empty passes show that nothing runs twice.
  const struct {
    const char* queued;  // added before the pass
    std::vector<std::string> want;
  } kPasses[] = {
      {nullptr, {"a", "b", "c"}},
      {nullptr, {"d"}},
      {nullptr, {}},
      {"e", {"e"}},
      {nullptr, {}},
  };
  for (size_t i = 0; i < std::size(kPasses); ++i) {
    SCOPED_TRACE(testing::Message() << "pass " << i);
    if (kPasses[i].queued) q.Add(note(kPasses[i].queued));
    log.clear();
    q.RunPass();
    EXPECT_EQ(log, kPasses[i].want);
  }
}

}  // namespace
}  // namespace eng

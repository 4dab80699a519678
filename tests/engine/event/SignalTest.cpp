#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/event/Signal.h"

using testing::ElementsAre;

namespace eng {
namespace {

// A listener that connects others while it runs: enough of them that the list's storage moves,
// and the running listener still reads its own captures after that (a small capture, stored inside
// the function object itself).
TEST(SignalTest, ListenersConnectingDuringACallRunFromTheNextCall) {
  struct Context {
    Signal<int> signal;
    std::vector<std::string> log;
    std::vector<Connection> added;
    Connection adder;
  } ctx;
  ctx.adder = ctx.signal.Connect([c = &ctx, id = 7](int v) {
    for (int i = 0; i < 16; ++i)
      c->added.push_back(c->signal.Connect(
          [c, i](int w) { c->log.push_back("added" + std::to_string(i) + ":" + std::to_string(w)); }));
    c->log.push_back("adder" + std::to_string(id) + ":" + std::to_string(v));
    c->adder.Disconnect();
  });
  ctx.signal.Invoke(1);
  EXPECT_THAT(ctx.log, ElementsAre("adder7:1"));
  ctx.log.clear();
  ctx.signal.Invoke(2);
  ASSERT_EQ(ctx.log.size(), 16u);
  EXPECT_EQ(ctx.log.front(), "added0:2");
  EXPECT_EQ(ctx.log.back(), "added15:2");
  EXPECT_EQ(ctx.signal.ListenerCount(), 16u);
}

TEST(SignalTest, ListenersDisconnectingDuringACall) {
  const struct {
    const char* name;
    bool disconnect_self;
    bool disconnect_next;
    std::vector<std::string> first_call;
    std::vector<std::string> second_call;
  } kCases[] = {
      {"itself", true, false, {"a:1", "b:1"}, {"b:2"}},
      {"the next one", false, true, {"a:1"}, {"a:2"}},
      {"both", true, true, {"a:1"}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Signal<int> s;
    std::vector<std::string> log;
    Connection a;
    Connection b;
    const std::string tag = "a";
    a = s.Connect([&, tag](int v) {
      if (c.disconnect_self) a.Disconnect();  // destroys nothing the running listener still uses
      if (c.disconnect_next) b.Disconnect();
      log.push_back(tag + ":" + std::to_string(v));
    });
    b = s.Connect([&](int v) { log.push_back("b:" + std::to_string(v)); });
    s.Invoke(1);
    EXPECT_EQ(log, c.first_call);
    log.clear();
    s.Invoke(2);
    EXPECT_EQ(log, c.second_call);
  }
}

TEST(SignalTest, AListenerMayDestroyTheSignalsOwner) {
  struct Owner {
    Signal<int> changed;
  };
  auto owner = std::make_unique<Owner>();
  std::vector<std::string> log;
  const std::string tag = "first";
  Connection first = owner->changed.Connect([&, tag](int v) {
    owner.reset();
    log.push_back(tag + ":" + std::to_string(v));
  });
  Connection second = owner->changed.Connect([&](int v) { log.push_back("second:" + std::to_string(v)); });
  owner->changed.Invoke(1);
  EXPECT_EQ(owner, nullptr);
  EXPECT_THAT(log, ElementsAre("first:1"));  // a destroyed signal calls no more listeners
  EXPECT_FALSE(first.Connected());
  EXPECT_FALSE(second.Connected());
}

TEST(SignalTest, NestedCallsSeeTheSameOrderRules) {
  Signal<int> s;
  std::vector<std::string> log;
  Connection late;
  Connection outer = s.Connect([&](int v) {
    log.push_back("outer:" + std::to_string(v));
    if (v == 1) {
      late = s.Connect([&](int w) { log.push_back("late:" + std::to_string(w)); });
      s.Invoke(2);  // the nested call already includes the listener connected before it
    }
  });
  s.Invoke(1);
  EXPECT_THAT(log, ElementsAre("outer:1", "outer:2", "late:2"));
  EXPECT_EQ(s.ListenerCount(), 2u);
}

}  // namespace
}  // namespace eng

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Connection.h"

using testing::ElementsAre;

namespace eng {
namespace {

// A stand-in event: its lifetime is a token, its listeners a list of names.
struct Source {
  std::shared_ptr<char> life = std::make_shared<char>(0);
  std::vector<std::string> held;
  Connection Hold(std::string name) {
    held.push_back(name);
    return Connection(
        life, [this, name] { std::erase(held, name); },
        [this, name] { return std::find(held.begin(), held.end(), name) != held.end(); });
  }
};

TEST(ConnectionTest, RemovesOnceAndIsHarmlessAfterTheSource) {
  Source source;
  Connection a = source.Hold("a");
  Connection b = source.Hold("b");
  EXPECT_TRUE(a.Connected());
  Connection moved = std::move(a);
  EXPECT_FALSE(a.Connected());  // NOLINT: moved from
  a.Disconnect();
  EXPECT_THAT(source.held, ElementsAre("a", "b")) << "the moved-from handle removes nothing";
  moved.Disconnect();
  moved.Disconnect();
  EXPECT_THAT(source.held, ElementsAre("b"));
  source.held.push_back("a");  // the same listener again, by other means
  moved = Connection();
  EXPECT_THAT(source.held, ElementsAre("b", "a"));

  b.Release();
  b = Connection();
  EXPECT_THAT(source.held, ElementsAre("b", "a")) << "a released listener stays";

  Connection late = source.Hold("c");
  source.life.reset();
  EXPECT_FALSE(late.Connected()) << "the source is gone";
  late.Disconnect();  // would touch the source if it did not check: nothing happens
  EXPECT_THAT(source.held, ElementsAre("b", "a", "c"));
}

TEST(ConnectionTest, SubscriptionsEndTogetherAndACopyStartsEmpty) {
  Source source;
  Subscriptions group;
  group += source.Hold("a");
  group += Connection();  // a refused subscription is not kept
  group += source.Hold("b");
  EXPECT_EQ(group.Size(), 2u);
  EXPECT_TRUE(group.Connected());

  Subscriptions copy(group);
  EXPECT_TRUE(copy.Empty());
  copy = group;
  EXPECT_TRUE(copy.Empty()) << "a copy never takes the original's listeners";
  copy += source.Hold("c");

  group.Clear();
  EXPECT_THAT(source.held, ElementsAre("c"));
  EXPECT_FALSE(group.Connected());
  {
    Subscriptions scoped;
    scoped += source.Hold("d");
  }
  EXPECT_THAT(source.held, ElementsAre("c"));
  source.life.reset();
  EXPECT_FALSE(copy.Connected());
}

}  // namespace
}  // namespace eng

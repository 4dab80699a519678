#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/event/Callback.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

class Listener : public Component {
  ENG_COMPONENT(Listener)

 public:
  int* calls = nullptr;
  void Hit() { ++*calls; }
};

struct Holder : Lifetime {
  int* calls = nullptr;
  void Hit() { ++*calls; }
};

// An owner's liveness: only Static() says "never dies"; nobody, and the owner of a null pointer,
// read as dead from the start.
TEST(CallbackOwnerTest, OnlyTheStaticMarkerNeverDies) {
  TestWorld world;
  auto& listener = world.Spawn("l").AddComponent<Listener>();
  auto holder = std::make_unique<Holder>();
  const struct {
    const char* name;
    CallbackOwner owner;
    bool alive;
  } kCases[] = {
      {"nobody", CallbackOwner{}, false},
      {"a null object", CallbackOwner::For(static_cast<const Object*>(nullptr)), false},
      {"a null lifetime", CallbackOwner::For(static_cast<const Lifetime*>(nullptr)), false},
      {"static", CallbackOwner::Static(), true},
      {"a live component", CallbackOwner::Of(&listener), true},
      {"a live lifetime", CallbackOwner::Of(holder.get()), true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.owner.Alive(), c.alive);
  }
}

// A callback bound to a component or a Lifetime, or keyed with one as its owner, is never called
// once the owner is gone; one without an owner stays callable.
TEST(CallbackOwnerTest, ADeadOwnersCallbackIsDroppedNeverCalled) {
  TestWorld world;
  int calls = 0;
  auto& listener = world.Spawn("l").AddComponent<Listener>();
  listener.calls = &calls;
  auto holder = std::make_unique<Holder>();
  holder->calls = &calls;
  const Action to_component = Bind<&Listener::Hit>(&listener);
  const Action to_lifetime = Bind<&Holder::Hit>(holder.get());
  const Action keyed(
      CallbackKey{holder.get(), &calls, 1}, [&] { ++calls; }, CallbackOwner::Of(holder.get()));
  const Action keyed_nobody(
      CallbackKey{&calls, &calls, 2}, [&] { ++calls; }, CallbackOwner{});
  const Action ownerless(CallbackKey{&calls, &calls, 3}, [&] { ++calls; });
  world->Destroy(&listener.gameObject());
  world.RunFrames(1);
  holder.reset();
  for (const Action* a : {&to_component, &to_lifetime, &keyed, &keyed_nobody}) {
    EXPECT_TRUE(a->IsEmpty());
    (*a)();
  }
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(ownerless.IsEmpty());
  ownerless();
  EXPECT_EQ(calls, 1);
}

// A callable larger than a function's own storage is shared by the copies of its callback: each copy
// calls the same callable, and a copy outlives the original. Small ones are copied as they were.
TEST(CallbackTest, CopiesOfLargeAndSmallCallablesCallTheSameWay) {
  int calls = 0;
  const std::string tag = "a text too long for the short-string storage";
  std::vector<std::string> seen;
  auto large = std::make_unique<Callback<int>>([&calls, &seen, tag](int n) {
    calls += n;
    seen.push_back(tag);
  });
  const Callback<int> small([&calls](int n) { calls += 10 * n; });
  Callback<int> large_copy = *large;
  const Callback<int> small_copy = small;
  large.reset();  // the copy keeps the shared callable alive
  ASSERT_FALSE(large_copy.IsEmpty());
  large_copy(1);
  small_copy(2);
  small(3);
  EXPECT_EQ(calls, 1 + 20 + 30);
  EXPECT_EQ(seen, std::vector<std::string>{tag});
  large_copy = nullptr;
  EXPECT_TRUE(large_copy.IsEmpty());
}

// A keyed callback keeps its key and owner whichever way its callable is stored.
TEST(CallbackTest, KeyedLargeCallableDiesWithItsOwner) {
  int calls = 0;
  auto holder = std::make_unique<Holder>();
  const std::string tag = "another text too long for the short-string storage";
  const Action keyed(
      CallbackKey{holder.get(), &calls, 7}, [&calls, tag] { calls += static_cast<int>(tag.size() > 0); },
      CallbackOwner::Of(holder.get()));
  const Action copy = keyed;
  EXPECT_TRUE(copy.SameAs(keyed));
  copy();
  EXPECT_EQ(calls, 1);
  holder.reset();
  EXPECT_TRUE(copy.IsEmpty());
  copy();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace eng

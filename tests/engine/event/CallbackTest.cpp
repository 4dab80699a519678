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

}  // namespace
}  // namespace eng

/*
 * Checks that a Ref never leads to an object that is gone: it turns empty once its target is
 * destroyed, and stays so when new objects or another world follow.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

class Marker : public Component {
  ENG_COMPONENT(Marker)
};

// A component of another type, for the checked downcast.
struct Other : Component {
  ENG_COMPONENT(Other)
};

TEST(RefTest, LiveUntilTheEndOfTheFrameThenEmptyAlsoAfterSlotReuse) {
  TestWorld world;
  auto& a = world.Spawn("a");
  Ref<SceneObject> ref = &a;
  Ref<Marker> comp = &a.AddComponent<Marker>();
  Ref<Transform> tr = &a.transform();
  // Destruction waits for the end of the frame, so the object and its component can still be
  // reached until then.
  world->Destroy(&a);
  EXPECT_EQ(ref.Get(), &a);
  EXPECT_FALSE(comp.IsEmpty());
  world.RunFrames(1);
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_TRUE(comp.IsEmpty());
  EXPECT_TRUE(tr.IsEmpty());
  EXPECT_TRUE(ref == nullptr);
  // The freed slots are reused by new objects; the old handles stay empty.
  for (int i = 0; i < 8; ++i) world.Spawn("n" + std::to_string(i)).AddComponent<Marker>();
  EXPECT_TRUE(ref.IsEmpty());
  EXPECT_TRUE(comp.IsEmpty());
}

TEST(RefTest, ComparableHashableAndCastable) {
  TestWorld world;
  auto& a = world.Spawn("a");
  auto& b = world.Spawn("b");
  // The first object is put in twice; equal refs hash alike, so the set holds two.
  std::unordered_set<Ref<SceneObject>> set{&a, &b, &a};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(Ref<SceneObject>(&a) == Ref<SceneObject>(&a));
  EXPECT_FALSE(Ref<SceneObject>(&a) == Ref<SceneObject>(&b));
  Ref<Component> base = &a.AddComponent<Marker>();
  EXPECT_NE(base.As<Marker>().Get(), nullptr);
  // A cast to the wrong component type gives an empty ref, not a bad pointer.
  EXPECT_EQ(base.As<Other>().Get(), nullptr);
}

TEST(RefTest, RefsOfAnotherWorldReadEmpty) {
  Ref<SceneObject> ref;
  {
    TestWorld first;
    ref = &first.Spawn("a");
  }
  TestWorld second;
  // Same name and same order of creation as in the first world, yet the old ref must not match
  // this object.
  second.Spawn("a");
  EXPECT_TRUE(ref.IsEmpty());
}

TEST(RefDeathTest, DereferencingAnEmptyRefStops) {
  // This style runs the death test in a newly started process, which stays reliable when other
  // threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Ref<SceneObject> empty;
  EXPECT_DEATH((void)empty->name(), "empty Ref");
}

}  // namespace
}  // namespace eng

// The typed view of a component handle: cast once per target, cast again when the handle is turned to
// another object, null for a target of another type or one that is gone.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/CastCache.h"

namespace game {
namespace {

class Marker {
 public:
  virtual ~Marker() = default;
  virtual int Mark() const = 0;
};

class Marked : public eng::Component, public Marker {
  ENG_COMPONENT(Marked)

 public:
  int Mark() const override { return mark; }
  int mark = 0;
};

class Plain : public eng::Component {
  ENG_COMPONENT(Plain)
};

TEST(CastCacheTest, FollowsTheHandlesTargetAndItsType) {
  eng::TestWorld world;
  Marked& first = world.Spawn("First").AddComponent<Marked>();
  first.mark = 1;
  Marked& second = world.Spawn("Second").AddComponent<Marked>();
  second.mark = 2;
  Plain& plain = world.Spawn("Plain").AddComponent<Plain>();

  CastCache<Marker> view;
  eng::Ref<eng::Component> handle;
  EXPECT_EQ(view.Get(handle), nullptr) << "no target";
  struct Step {
    const char* name;
    eng::Component* target;
    int mark;  // 0: null expected
  } steps[] = {
      {"first", &first, 1}, {"first again", &first, 1}, {"of another type", &plain, 0},
      {"second", &second, 2}, {"back to the first", &first, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    handle = s.target;
    Marker* seen = view.Get(handle);
    if (s.mark == 0) {
      EXPECT_EQ(seen, nullptr);
    } else {
      ASSERT_NE(seen, nullptr);
      EXPECT_EQ(seen->Mark(), s.mark);
    }
  }
  world.world().Destroy(&first.gameObject());
  world.RunFrames(1);
  EXPECT_EQ(view.Get(handle), nullptr) << "the target is gone";
  handle = &second;
  ASSERT_NE(view.Get(handle), nullptr);
  EXPECT_EQ(view.Get(handle)->Mark(), 2);
}

}  // namespace
}  // namespace game

// Effects shown for a time and given back to their pool by themselves.
#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"

namespace game {
namespace {

TEST(JEffectTest, ActionsRunWhileActiveAndOnReturnOnlyOnce) {
  eng::TestWorld world;
  auto& pool = ComponentPool<JEffect>::Instance();
  eng::SceneObject& sample = world.Spawn("Spark");
  pool.RegistObject(sample.AddComponent<JEffect>());
  JEffect* effect = pool.GetObject("Spark");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->SetSize(2).transform().localScale(), (eng::Vector3{2, 2, 2}));

  int frames = 0, returns = 0;
  size_t idleAtReturn = 99;
  effect->ActivateEffect(
      1,
      [&](JEffect* e) {
        ++returns;
        idleAtReturn = pool.IdleCount("Spark");
        EXPECT_EQ(e, effect);
      },
      [&] { ++frames; });
  EXPECT_TRUE(effect->gameObject().activeSelf());
  world.RunFor(0.5);
  EXPECT_GT(frames, 0);
  world.RunFor(0.6);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(idleAtReturn, 4u) << "on-return runs before the effect is back";
  EXPECT_EQ(pool.IdleCount("Spark"), 5u);
  EXPECT_FALSE(effect->actionOnFixedUpdate);
  EXPECT_FALSE(effect->gameObject().activeSelf());

  // The next use, with no actions, calls neither of the old ones.
  const int framesBefore = frames;
  for (int i = 0; i < 4; ++i) pool.GetObject("Spark");
  ASSERT_EQ(pool.GetObject("Spark"), effect);
  effect->ActivateEffect(1);
  world.RunFor(1.2);
  EXPECT_EQ(returns, 1);
  EXPECT_EQ(frames, framesBefore);
}

}  // namespace
}  // namespace game

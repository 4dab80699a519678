// The straight, steady and drifting 2D hits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JHit2DMotions.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"

namespace game {
namespace {

// Fires pooled hits in a small world and checks their velocity, drift and position after single
// steps of 1/32 second. Two kinds are driven through their rigidbody's velocity; the drifting kind
// also works without a body and moves its own transform. Take supplies the hit, the test sets
// rotation, duration and drift, and Activate comes last, before the first step.
constexpr double kStep = 1.0 / 32.0;

struct MotionFixture : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  std::vector<HitInfo> hits;

  template <class T>
  T& Take(const std::string& name, bool with_body = true) {
    // The sample is built once per name, inactive, and registered as the template. with_body
    // therefore counts just for the first call with a name, and the cast below needs a name to
    // stay with one hit type.
    auto& pool = ComponentPool<JHit>::Instance();
    if (!pool.ContainsObject(name)) {
      eng::SceneObject& sample = world.Spawn(name);
      sample.SetActive(false);
      if (with_body) sample.AddComponent<eng::Rigidbody2D>().SetGravityScale(0);
      auto& c = sample.AddComponent<eng::CircleCollider2D>();
      c.SetRadius(0.25f);
      c.SetIsTrigger(true);
      pool.RegistObject(name, sample.AddComponent<T>(), 1);
    }
    return *static_cast<T*>(pool.GetObject(name));
  }
  eng::Callback<HitInfo> Record() {
    return [this](HitInfo info) { hits.push_back(info); };
  }
};

TEST_F(MotionFixture, AVelocityHitLeavesAlongItsUpAxis) {
  auto& hit = Take<JHit2D_Velocity>("Bullet");
  // A turn of 90 degrees about z brings the up axis to world -x, so a speed of 25 becomes (-25,
  // 0).
  hit.transform().SetRotation(eng::Quaternion::Euler(0, 0, 90));
  hit.Activate(nullptr, Record(), 1, 5, false);
  EXPECT_NEAR(hit.body->velocity().x, -25, 1e-4);
  EXPECT_NEAR(hit.body->velocity().y, 0, 1e-4);
  world.Step(kStep);
  EXPECT_NEAR(hit.transform().position().x, -25 * kStep, 1e-4);
}

TEST_F(MotionFixture, ASteadyHitIsHeldAtItsSpeedInItsNewDirection) {
  auto& hit = Take<JHit2D_Velocity_Steady>("Steady");
  hit.Activate(nullptr, Record(), 1, 5, false);
  EXPECT_EQ(hit.body->velocity(), (eng::Vector2{0, 25}));
  struct Case {
    eng::Vector2 set, expected;
  } cases[] = {
      {{6, -8}, {15, -20}},  // slowed to 10 by a bounce: back at 25, new direction
      {{0, 50}, {0, 25}},    // too fast
      {{15, 20}, {15, 20}},  // exactly 25 long: untouched
      {{0, 0}, {0, 0}},      // at rest stays at rest
  };
  // The velocity is written straight to the body and corrected within one step. For (6, -8) the
  // length is 10, so the factor 25 / 10 gives (15, -20); a zero vector has no direction to scale.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y);
    hit.body->SetVelocity(c.set);
    world.Step(kStep);
    EXPECT_NEAR(hit.body->velocity().x, c.expected.x, 1e-4);
    EXPECT_NEAR(hit.body->velocity().y, c.expected.y, 1e-4);
  }
}

TEST_F(MotionFixture, TheDriftMovesThenDecaysInTheHitsOwnAxes) {
  auto& hit = Take<JHit2D_Drag>("Drag", false);
  hit.Duration = 1;
  hit.transform().SetRotation(eng::Quaternion::Euler(0, 0, 90));
  hit.SetDriftVelocity({0, 4});
  hit.Activate(nullptr, Record(), -1, 5, false);
  world.Step(kStep);
  // Up in its own axes is world -x; the move uses the drift before its decay.
  EXPECT_NEAR(hit.transform().position().x, -4 * kStep, 1e-6);
  EXPECT_NEAR(hit.transform().position().y, 0, 1e-6);
  // After one step the drift is 4 * (1 - 0.03125) = 3.875, while the position moved by the full 4
  // / 32 = 0.125.
  EXPECT_FLOAT_EQ(hit.driftVelocity.y, 4 * (1 - kStep));
  // Ending the hit does not clear the drift, so whoever takes it from the pool next has to set its
  // own.
  hit.DeActivate();
  EXPECT_FLOAT_EQ(hit.driftVelocity.y, 4 * (1 - kStep)) << "the drift carries over";
}

TEST_F(MotionFixture, ADriftWithoutDurationNeverDecaysAndAZeroDriftStaysPut) {
  struct Case {
    float duration;
    eng::Vector2 drift;
  } cases[] = {{0, {2, 0}}, {-1, {2, 0}}, {1, {0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.duration);
    auto& hit = Take<JHit2D_Drag>("Drag", false);
    hit.transform().SetPosition({0, 0, 0});
    hit.Duration = c.duration;
    hit.SetDriftVelocity(c.drift);
    // A lifetime of 0 arms no timer, so the hit stays until the DeActivate at the end of the loop.
    hit.Activate(nullptr, Record(), -1, 0, false);
    world.RunFrames(4, kStep);
    EXPECT_EQ(hit.driftVelocity, c.drift);
    // Four undamped steps at 2 a second make 2 * 4 / 32 = 0.25.
    EXPECT_NEAR(hit.transform().position().x, c.drift.x * 4 * kStep, 1e-5);
    hit.DeActivate();
  }
}

TEST_F(MotionFixture, TheDriftFlipsItsSidewaysPartAtEnemyWalls) {
  auto& physics = eng::PhysicsSystem::Of(world.world());
  physics.layers().SetName(9, "WallForEnemy");
  eng::SceneObject& wall = world.Spawn("Wall");
  wall.SetLayer(9);
  wall.AddComponent<eng::BoxCollider2D>().SetSize({1, 1});
  eng::SceneObject& other = world.Spawn("Other");
  other.transform().SetPosition({10, 0, 0});
  other.AddComponent<eng::BoxCollider2D>().SetSize({1, 1});

  // The hit starts inside the wall, so the first step already reports the contact. The sideways 3
  // turns to -3 and the 5 along its up axis is kept.
  auto& hit = Take<JHit2D_Drag>("Drag");
  hit.Duration = 0;
  hit.SetDriftVelocity({3, 5});
  hit.Activate(nullptr, Record(), -1, 5, false);
  world.Step(kStep);
  EXPECT_FLOAT_EQ(hit.driftVelocity.x, -3);
  EXPECT_FLOAT_EQ(hit.driftVelocity.y, 5);
  EXPECT_TRUE(hits.empty()) << "a wall is no unit";

  // Any other layer leaves the drift alone.
  hit.SetDriftVelocity({0, 0});
  // The hit is moved onto the box that was given no layer, so this step brings a new contact of
  // the other kind.
  hit.transform().SetPosition({10, 0, 0});
  hit.SetDriftVelocity({3, 5});
  world.Step(kStep);
  EXPECT_FLOAT_EQ(hit.driftVelocity.x, 3);
  hit.DeActivate();
}

}  // namespace
}  // namespace game

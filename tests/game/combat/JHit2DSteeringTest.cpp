// The homing, chaining and side-launched 2D hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JHit2DSideLaunch.h"
#include "game/combat/JHit2DTrackers.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"

namespace game {
namespace {

// Lets steering hits loose among units placed by hand and follows their target, heading and speed
// from step to step. A homing or chaining hit searches for a unit above it, turns towards it and
// forgets its target when it ends. The side-launched hit first brakes on its way left, then climbs
// along its up axis or is stopped by an enemy overhead. The tests read the hits' public fields
// between steps, so their counts depend on the step of 1/32 second.
constexpr double kStep = 1.0 / 32.0;

// Degrees between the hit's up axis and world up.
float TiltFromUp(const eng::Transform& t) {
  // Taking the absolute x makes a tilt to the left and to the right read the same, from 0 for
  // straight up through 90 for level to 180 for straight down. The factor turns radians into
  // degrees.
  const eng::Vector3 up = t.up();
  return std::atan2(std::fabs(up.x), up.y) * 57.29578f;
}

struct SteeringFixture : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  std::vector<HitInfo> hits;

  // Health is set before the object wakes. The collider is optional because the searches in these
  // tests find units without one; it is needed where a contact has to be reported, and is a
  // trigger so that the hit can pass through.
  JUnit& Unit(const std::string& name, eng::Vector3 at, bool with_collider = false) {
    eng::SceneObject& o = world.Spawn(name);
    o.SetActive(false);
    auto& u = o.AddComponent<JUnit>();
    o.transform().SetPosition(at);
    u.Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
    if (with_collider) {
      auto& box = o.AddComponent<eng::BoxCollider2D>();
      box.SetSize({0.5f, 0.5f});
      box.SetIsTrigger(true);
    }
    o.SetActive(true);
    return u;
  }
  template <class T>
  T& Take(const std::string& name) {
    // The sample becomes the template for its name on the first call. Gravity is off so that
    // changes of speed come from the hit's own steering.
    auto& pool = ComponentPool<JHit>::Instance();
    if (!pool.ContainsObject(name)) {
      eng::SceneObject& sample = world.Spawn(name);
      sample.SetActive(false);
      sample.AddComponent<eng::Rigidbody2D>().SetGravityScale(0);
      sample.AddComponent<eng::CircleCollider2D>().SetRadius(0.25f);
      pool.RegistObject(name, sample.AddComponent<T>(), 1);
    }
    return *static_cast<T*>(pool.GetObject(name));
  }
  eng::Callback<HitInfo> Record() {
    return [this](HitInfo info) { hits.push_back(info); };
  }
};

TEST_F(SteeringFixture, TheHomingMissileSpeedsUpBy15PercentToItsCap) {
  auto& hit = Take<JHit2D_Accel_Tracker>("Homing");
  hit.Activate(nullptr, Record(), 1, 5, false);
  EXPECT_FLOAT_EQ(hit.body->speed(), 7);
  float expected = 7;
  for (int step = 1; step <= 10; ++step) {
    SCOPED_TRACE(step);
    world.Step(kStep);
    // A step writes the velocity before it raises the speed, so step 1 still shows 7. Step 8 shows
    // 7 * 1.15^7 = 18.62; step 9 would show 21.41 and is held at 19.
    EXPECT_NEAR(hit.body->speed(), std::min(expected, 19.0f), 1e-3);
    EXPECT_NEAR(hit.body->velocity().x, 0, 1e-4) << "nothing above: straight up";
    expected *= 1.15f;
  }
  EXPECT_FLOAT_EQ(hit.body->speed(), 19) << "19 from the ninth step";
}

TEST_F(SteeringFixture, TheHomingMissileTurnsUpFirstThenLocksOnTheNearestUnitAboveWithin35) {
  // One unit lies below the hit and one beyond 35, which leaves Near, about 20.2 away, as the
  // first choice.
  Unit("Below", {0, -0.5f, 0});
  Unit("Far", {0, 36, 0});
  JUnit& near = Unit("Near", {3, 20, 0});
  auto& hit = Take<JHit2D_Accel_Tracker>("Homing");
  hit.transform().SetRotation(eng::Quaternion::Euler(0, 0, 90));
  hit.Activate(nullptr, Record(), 1, 5, false);
  world.Step(kStep);  // 0.03125 s: still turning up
  EXPECT_EQ(hit.transformTarget.Get(), nullptr);
  EXPECT_LT(TiltFromUp(hit.transform()), 90);
  world.Step(kStep);  // 0.0625 s: the search
  EXPECT_EQ(hit.transformTarget.Get(), &near.transform());

  // A target whose object goes inactive is dropped for the next one found.
  JUnit& other = Unit("Other", {-2, 25, 0});
  near.gameObject().SetActive(false);
  EXPECT_FALSE(hit.IsTargetLive());
  world.Step(kStep);
  EXPECT_EQ(hit.transformTarget.Get(), &other.transform());
  // The end clears the target and puts the speed back to 7, so the next use from the pool starts
  // afresh.
  hit.DeActivate();
  EXPECT_EQ(hit.transformTarget.Get(), nullptr);
  EXPECT_FLOAT_EQ(hit.currentSpeed, 7);
}

TEST_F(SteeringFixture, TheChainTrackerTurnsAt500ThenAt700DegreesPerSecond) {
  auto& hit = Take<JHit2D_Accel_ChainTracker>("Chain");
  hit.transform().SetRotation(eng::Quaternion::Euler(0, 0, 90));
  hit.Activate(nullptr, Record(), 3, 5, false);
  world.Step(kStep);
  // The first turn takes 500 / 32 = 15.625 degrees off the 90 and leaves 74.375; the second takes
  // 700 / 32 = 21.875 and leaves 52.5.
  EXPECT_NEAR(TiltFromUp(hit.transform()), 90 - 500 * kStep, 0.05);
  world.Step(kStep);
  EXPECT_NEAR(TiltFromUp(hit.transform()), 90 - 500 * kStep - 700 * kStep, 0.05);
  EXPECT_EQ(hit.turnCount, 2);
  EXPECT_NEAR(hit.body->speed(), 10, 1e-4);
}

TEST_F(SteeringFixture, ChainTrackersSkipOnlyTheLastTargetAndUnitsWithinOneAbove) {
  JUnit& close = Unit("Close", {0, 0.9f, 0});
  JUnit& b = Unit("B", {0, 4, 0});
  JUnit& c = Unit("C", {0, 6, 0});
  (void)close;
  // Both chaining types carry the same member names, so one generic lambda puts them through the
  // same sequence.
  auto run = [&](auto& hit) {
    hit.Activate(nullptr, Record(), 5, 0, false);
    hit.body->SetIsKinematic(true);
    world.Step(kStep);
    EXPECT_EQ(hit.transformTarget.Get(), &b.transform()) << "the unit within one above is never taken";
    // Setting the last target and clearing the current one by hand stands for a touch of B. The
    // next search then passes over B, though it is nearer, and takes C.
    hit.transformTargetBefore = &b.transform();
    hit.transformTarget = nullptr;
    world.Step(kStep);
    EXPECT_EQ(hit.transformTarget.Get(), &c.transform());
    // With C as the last target B is free again, since just one earlier target is remembered.
    hit.transformTargetBefore = &c.transform();
    hit.transformTarget = nullptr;
    world.Step(kStep);
    EXPECT_EQ(hit.transformTarget.Get(), &b.transform()) << "a unit touched two targets before comes back";
    hit.DeActivate();
    EXPECT_EQ(hit.transformTarget.Get(), nullptr);
    EXPECT_EQ(hit.transformTargetBefore.Get(), nullptr);
  };
  {
    SCOPED_TRACE("accelerating");
    run(Take<JHit2D_Accel_ChainTracker>("Chain"));
  }
  {
    SCOPED_TRACE("velocity");
    run(Take<JHit2D_Velocity_ChainTracker>("Shot"));
  }
}

TEST_F(SteeringFixture, AChainTrackerReportsOnlyItsTarget) {
  JUnit& passed = Unit("Passed", {0, 0.5f, 0}, true);
  JUnit& target = Unit("Target", {0, 3, 0}, true);
  auto& hit = Take<JHit2D_Velocity_ChainTracker>("Shot");
  hit.Activate(nullptr, Record(), 2, 0, false);
  // At a speed of 10, twelve steps cover at most 3.75, enough to cross Passed and reach the box
  // around y = 3.
  world.RunFrames(12, kStep);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, &target);
  EXPECT_EQ(hit.Life(), 1);
  // The touch costs one of two lives and moves the unit from current to last target, which keeps
  // the next search from choosing it again.
  EXPECT_EQ(hit.transformTargetBefore.Get(), &target.transform());
  EXPECT_NE(hit.transformTarget.Get(), &target.transform());
  (void)passed;
  hit.DeActivate();
}

TEST_F(SteeringFixture, TheVelocityChainShotKeepsItsVelocityWithoutTarget) {
  auto& hit = Take<JHit2D_Velocity_ChainTracker>("Shot");
  hit.Activate(nullptr, Record(), 2, 0, false);
  hit.body->SetVelocity({3, 1});
  world.Step(kStep);
  // With no unit in the world the hit leaves the body's velocity as it was set and does not force
  // it to its own speed of 10.
  EXPECT_EQ(hit.body->velocity(), (eng::Vector2{3, 1}));
  JUnit& unit = Unit("U", {4, 4, 0});
  world.RunFrames(2, kStep);
  EXPECT_EQ(hit.transformTarget.Get(), &unit.transform());
  const eng::Vector2 v = hit.body->velocity();
  const eng::Vector3 to = unit.transform().position() - hit.transform().position();
  EXPECT_NEAR(v.Magnitude(), 10, 1e-4);
  // This is the cross product of velocity and direction to the unit, which is 0 when they are
  // parallel. With lengths of about 10 and 5 the tolerance of 0.3 allows roughly a third of a
  // degree.
  EXPECT_NEAR(v.x * to.y - v.y * to.x, 0, 0.3) << "faces its target";
  hit.DeActivate();
}

struct SideLaunchFixture : SteeringFixture {
  // A slab without a JUnit on a layer named Enemy. Its width of 200 keeps it overhead however far
  // the hit slides left.
  void Enemy(float y) {
    auto& physics = eng::PhysicsSystem::Of(world.world());
    physics.layers().SetName(8, "Enemy");
    eng::SceneObject& o = world.Spawn("Enemy");
    o.SetLayer(8);
    o.transform().SetPosition({0, y, 0});
    o.AddComponent<eng::BoxCollider2D>().SetSize({200, 0.5f});
  }
  // Steps until the predicate holds; the number of steps, or -1.
  template <class P>
  int StepsUntil(P predicate, int max = 400) {
    // The predicate is asked after a step, not before the first, so the world stands right behind
    // the step that met it.
    for (int i = 1; i <= max; ++i) {
      world.Step(kStep);
      if (predicate()) return i;
    }
    return -1;
  }
};

TEST_F(SideLaunchFixture, LeavesLeftwardsBrakesThenClimbsAtMost15) {
  auto& hit = Take<JHit2D_Accel_SideLaunch>("Side");
  hit.transform().SetRotation(eng::Quaternion::Euler(0, 0, 30));
  hit.Activate(nullptr, Record(), 1, 0, false);
  // The launch goes along world -x whatever the rotation; the 30 degrees matter later, when the
  // hit climbs along its up axis.
  EXPECT_EQ(hit.body->velocity(), (eng::Vector2{-7, 0}));
  float speed_at_climb = -1;
  const int climb = StepsUntil([&] {
    // The speed is caught in the very step that ends the launch, before the climb can raise it
    // again.
    if (!hit.isLaunching && speed_at_climb < 0) speed_at_climb = hit.body->speed();
    return !hit.isLaunching;
  });
  ASSERT_GT(climb, 0);
  EXPECT_LE(speed_at_climb, 0.2f);
  const eng::Vector3 up = hit.transform().up();
  for (int i = 0; i < 10; ++i) {
    world.Step(kStep);
    EXPECT_LE(hit.body->speed(), 15.0001f);
  }
  EXPECT_NEAR(hit.body->velocity().x, up.x * 15, 1e-3);
  EXPECT_NEAR(hit.body->velocity().y, up.y * 15, 1e-3);
  hit.DeActivate();
  // The flag is set again at the end, so a reused hit begins with its sideways launch.
  EXPECT_TRUE(hit.isLaunching);
}

TEST_F(SideLaunchFixture, AnEnemyAboveSeenWhileSlowStopsItFifteenStepsLater) {
  struct Case {
    float enemy_y;
    bool stops;
  } cases[] = {{4, true}, {6, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.enemy_y);
    SideLaunchFixture::Enemy(c.enemy_y);
    auto& hit = Take<JHit2D_Accel_SideLaunch>("Side");
    // Both cases use the same pool name, so the hit is put back under the middle of the slab.
    hit.transform().SetPosition({0, 0, 0});
    hit.Activate(nullptr, Record(), 1, 0, false);
    // The second condition ends the wait in the case at 6, where the launch finishes without a
    // sighting.
    const int seen = StepsUntil([&] { return hit.isEnemyAbove || !hit.isLaunching; });
    ASSERT_GT(seen, 0);
    EXPECT_EQ(hit.isEnemyAbove, c.stops);
    if (c.stops) {
      EXPECT_LT(hit.body->speed(), 4.5f);
      EXPECT_GT(hit.body->speed(), 0.2f);
      // Fourteen steps must leave the hit still launching and moving, so that the next single step
      // pins the stop to the 15th.
      world.RunFrames(14, kStep);
      EXPECT_TRUE(hit.isLaunching);
      EXPECT_GT(hit.body->speed(), 0.2f);
      world.Step(kStep);
      EXPECT_FALSE(hit.isLaunching) << "stopped in the 15th step after the sighting";
      EXPECT_EQ(hit.stopCountdown, 15);
    }
    hit.DeActivate();
    // The slab has to be gone before the next case, or the one at 4 would still be seen when the
    // test expects nothing within sight at 6.
    world->Destroy(world->Find("Enemy"));
    world.Step(kStep);
  }
}

}  // namespace
}  // namespace game

/*
 * Runs bodies in small worlds and compares their motion with values worked out by hand from the
 * step of 0.02. A test sets velocity, forces or state on a body, runs frames through the world,
 * then reads position and velocity back from the same body. Table-driven tests build a separate
 * world for each case, so nothing carries over. The projectile tests build on the same fixture and
 * also read the journal that a ContactProbe writes, while the last tests repeat the main rules for
 * 2D bodies.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/ContactProbe.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

using testing_physics::ContactProbe;
using testing_physics::kStep;

// Compares axis by axis with an absolute tolerance. Being EXPECT checks, all three axes are
// reported when several are off.
void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-5f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

class BodiesTest : public ::testing::Test {
 protected:
  // Gravity is off unless asked for, so the expected numbers come only from what the test itself
  // sets. The world holds the body; the reference is of no use once the body is destroyed.
  Rigidbody& Body(const std::string& name = "Body", bool gravity = false) {
    auto& o = world_.Spawn(name);
    auto& b = o.AddComponent<Rigidbody>();
    b.SetUseGravity(gravity);
    return b;
  }
  void Step(int n = 1) { world_.RunFrames(n, kStep); }
  TestWorld world_;
};

TEST_F(BodiesTest, ImpulsesChangeVelocityAtOnceForcesInTheNextStep) {
  const struct Case {
    ForceMode mode;
    float right_after;
    float after_step;
  } kCases[] = {
      {ForceMode::Impulse, 5, 5},           // 10 / mass 2
      {ForceMode::VelocityChange, 10, 10},  // mass ignored
      {ForceMode::Force, 0, 0.1f},          // 10 / 2 x 0.02
      {ForceMode::Acceleration, 0, 0.2f},   // 10 x 0.02
  };
  // SCOPED_TRACE adds the mode's number to a failure, since the checks are the same for all rows.
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TestWorld world;
    auto& b = world.Spawn("B").AddComponent<Rigidbody>();
    b.SetUseGravity(false);
    b.SetMass(2);
    b.AddForce({10, 0, 0}, c.mode);
    EXPECT_NEAR(b.velocity().x, c.right_after, 1e-6f);
    EXPECT_NEAR(b.speed(), c.right_after, 1e-6f);
    world.RunFrames(1, kStep);
    EXPECT_NEAR(b.velocity().x, c.after_step, 1e-6f);
    EXPECT_NEAR(b.position().x, c.after_step * 0.02f, 1e-6f) << "the step moves by the new velocity";
    // The second step shows that the force was used up. Were it kept, Force would reach 0.2 and
    // Acceleration 0.4.
    world.RunFrames(1, kStep);
    EXPECT_NEAR(b.velocity().x, c.after_step, 1e-6f) << "a force lasts one step";
  }
}

TEST_F(BodiesTest, GravityPullsOnlyWhenOn) {
  auto& falling = Body("Falling", true);
  auto& floating = Body("Floating", false);
  Step(10);
  // Ten steps of 0.02 make 0.2 of pull. Step k moves by k x 9.81 x 0.02 x 0.02, and 1 + 2 + ... +
  // 10 = 55, which gives a fall of about 0.216.
  EXPECT_NEAR(falling.velocity().y, -9.81f * 0.2f, 1e-5f);
  // Semi-implicit: each step moves by the velocity after that step's pull.
  EXPECT_NEAR(falling.position().y, -9.81f * 0.02f * 0.02f * 55, 1e-5f);
  EXPECT_EQ(floating.velocity(), Vector3::Zero());
  EXPECT_EQ(floating.position(), Vector3::Zero());
  PhysicsSystem::Of(world_.world()).SetGravity({0, 0, 0});
  // Without gravity or drag on the way the velocity must stay exactly as it was, so the comparison
  // below has no tolerance.
  const Vector3 v = falling.velocity();
  Step();
  EXPECT_EQ(falling.velocity(), v);
}

// The expected speeds follow 10 x (1 - drag x 0.02), held at zero: drag 5 leaves 0.9 of the speed,
// 25 leaves half. At 1000 the factor would be -19, and without the floor the body would shoot
// backwards at 190.
TEST_F(BodiesTest, DragScalesVelocityEachStep) {
  const struct Case {
    float drag;
    float want;
  } kCases[] = {{0, 10}, {5, 9}, {25, 5}, {50, 0}, {1000, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.drag);
    TestWorld world;
    auto& b = world.Spawn("B").AddComponent<Rigidbody>();
    b.SetUseGravity(false);
    b.SetDrag(c.drag);
    b.SetVelocity({10, 0, 0});
    world.RunFrames(1, kStep);
    EXPECT_NEAR(b.velocity().x, c.want, 1e-5f);
  }
}

TEST_F(BodiesTest, FrozenAxesNeitherMoveNorTurn) {
  auto& b = Body();
  b.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  b.SetVelocity({1, 2, 3});
  // Gravity is on so that the frozen y axis has to resist a pull as well as the velocity of 2 set
  // above.
  b.SetUseGravity(true);
  b.AddTorque({0, 5, 0}, ForceMode::Impulse);
  Step();
  ExpectNear(b.position(), {0.02f, 0, 0.06f});
  // Freezing clears the velocity itself, not just the movement, so no speed builds up behind the
  // constraint.
  EXPECT_EQ(b.velocity().y, 0);
  EXPECT_EQ(b.angularVelocity(), Vector3::Zero());
  EXPECT_EQ(b.rotation(), Quaternion::Identity());
  EXPECT_TRUE(b.freezeRotation());
}

TEST_F(BodiesTest, TorqueImpulseUsesTheMassAsInertia) {
  auto& b = Body();
  b.SetMass(2);
  // Cleared so that no default angular drag can slow the turn measured below.
  b.SetAngularDrag(0);
  b.AddTorque({0, 2, 0}, ForceMode::Impulse);
  // An impulse of 2 over mass 2 gives 1 radian per second, at once and before any step.
  ExpectNear(b.angularVelocity(), {0, 1, 0});
  Step();
  // Angular velocity is in radians but EulerAngles is in degrees: 0.02 radians is about 1.146
  // degrees.
  EXPECT_NEAR(b.rotation().EulerAngles().y, 0.02f * kRad2Deg, 1e-3f);
}

TEST_F(BodiesTest, KinematicBodyMovesOnlyWhereItIsSent) {
  auto& b = Body("K", true);
  b.SetIsKinematic(true);
  // The velocity is stored and can be read back, yet it does not move a kinematic body.
  b.SetVelocity({5, 0, 0});
  b.AddForce({100, 0, 0}, ForceMode::Impulse);
  EXPECT_EQ(b.velocity(), Vector3(5, 0, 0)) << "forces do not reach a kinematic body";
  b.MovePosition({3, 4, 5});
  EXPECT_EQ(b.position(), Vector3::Zero()) << "applied in the step";
  Step();
  EXPECT_EQ(b.position(), Vector3(3, 4, 5));
  Step(5);
  EXPECT_EQ(b.position(), Vector3(3, 4, 5)) << "neither gravity nor velocity moves it";
}

// In the first step the target wins over the 0.2 that the velocity would add on x. The velocity
// itself survives, so the second step moves on from the target by 10 x 0.02.
TEST_F(BodiesTest, MovePositionOfADynamicBodyReplacesThatStepsMotion) {
  auto& b = Body();
  b.SetVelocity({10, 0, 0});
  b.MovePosition({0, 0, 1});
  Step();
  EXPECT_EQ(b.position(), Vector3(0, 0, 1));
  Step();
  ExpectNear(b.position(), {0.2f, 0, 1});
}

// The step starts from the transform's current position, not from one the body remembers: 7 +
// 0.02.
TEST_F(BodiesTest, BodyReadsTheTransformMovedByOthers) {
  auto& b = Body();
  b.transform().SetPosition({7, 0, 0});
  b.SetVelocity({1, 0, 0});
  Step();
  ExpectNear(b.position(), {7.02f, 0, 0});
}

// The collider's body follows every change of the hierarchy and of the components above it.
TEST_F(BodiesTest, AColliderFindsItsBodyAfterEveryChangeAbove) {
  auto& part = world_.Spawn("Part");
  auto& collider = part.AddComponent<SphereCollider>();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);

  Rigidbody& carrier = Body("Carrier");
  part.SetParent(&carrier.gameObject());
  EXPECT_EQ(collider.attachedRigidbody(), &carrier);

  // The nearest body going up wins, and the collider's own object counts first.
  Rigidbody& own = part.AddComponent<Rigidbody>();
  EXPECT_EQ(collider.attachedRigidbody(), &own);
  // DestroyImmediate takes effect before it returns, so the collider falls back to the carrier
  // without a step.
  world_.world().DestroyImmediate(&own);
  EXPECT_EQ(collider.attachedRigidbody(), &carrier);

  part.SetParent(nullptr);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  part.SetParent(&carrier.gameObject());
  // Destroy waits for the end of the frame, hence the step before the check. Only the body
  // component goes; the carrier object is still the parent.
  world_.world().Destroy(&carrier);
  Step();
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
}

TEST_F(BodiesTest, InactiveBodyDoesNotMove) {
  auto& b = Body();
  b.SetVelocity({1, 0, 0});
  b.gameObject().SetActive(false);
  Step(3);
  EXPECT_EQ(b.transform().position(), Vector3::Zero());
}

// Bodies are stepped only while enabled on active objects: each change of that state, made between
// steps or by a contact handler during one, holds from the next step on, and undoing it moves the body
// again.
TEST_F(BodiesTest, BodiesMoveOnlyWhileEnabledOnActiveObjects) {
  enum class Change { HideObject, HideParent, DisableBody, DisableInsideContact };
  const struct Case {
    const char* name;
    Change change;
  } kCases[] = {{"hide object", Change::HideObject},
                {"hide parent", Change::HideParent},
                {"disable body", Change::DisableBody},
                {"disable inside a contact", Change::DisableInsideContact}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& parent = world.Spawn("Parent");
    auto& o = world.Spawn("Shot");
    o.SetParent(&parent);
    auto& b = o.AddComponent<Rigidbody>();
    b.SetUseGravity(false);
    b.SetVelocity({10, 0, 0});  // 0.2 per step
    o.AddComponent<SphereCollider>(0.1f);
    auto& probe = o.AddComponent<ContactProbe>(nullptr, "Shot");
    auto& wall = world.Spawn("Wall");
    wall.transform().SetPosition({0.5f, 0, 0});
    wall.AddComponent<BoxCollider>(Vector3{0.2f, 1, 1}).SetIsTrigger(true);
    // Passing true switches the body off in the way of this case, false undoes it. The contact
    // case shares the DisableBody branch because its handler does the switching off and only the
    // undoing comes through here.
    const auto apply = [&](bool off) {
      switch (c.change) {
        case Change::HideObject:
          o.SetActive(!off);
          break;
        case Change::HideParent:
          parent.SetActive(!off);
          break;
        case Change::DisableBody:
        case Change::DisableInsideContact:
          b.SetEnabled(!off);
          break;
      }
    };
    if (c.change == Change::DisableInsideContact) {
      probe.onContact = [&](ContactProbe&, const std::string&) { b.SetEnabled(false); };
      // The wall's near face is at 0.4. The ball's front is at 0.3 after one step and at 0.5 after
      // two.
      world.RunFrames(2, kStep);  // the trigger is reached in the second step
    } else {
      world.RunFrames(2, kStep);
      apply(true);
    }
    // All four cases stop at 0.4, as the handler runs after the second step has already moved the
    // body.
    const float stopped = b.position().x;
    EXPECT_NEAR(stopped, 0.4f, 1e-5f);
    world.RunFrames(3, kStep);
    EXPECT_EQ(b.position().x, stopped);
    // The velocity outlives the pause, so the first step afterwards covers the usual 0.2.
    apply(false);
    world.RunFrames(1, kStep);
    EXPECT_NEAR(b.position().x, stopped + 0.2f, 1e-5f);
  }
}

TEST_F(BodiesTest, BodiesCopiedOrDestroyedAreSteppedAsTheyLive) {
  auto& b = Body("Original");
  b.SetVelocity({1, 0, 0});
  // The copy takes over the velocity set on the original, which is why it moves without being
  // given one.
  auto& copy = world_->Instantiate(b.gameObject());
  Step();
  EXPECT_NEAR(b.position().x, 0.02f, 1e-6f);
  EXPECT_NEAR(copy.transform().position().x, 0.02f, 1e-6f) << "a copy moves from its first step";
  world_->Destroy(&b.gameObject());
  Step(2);  // destroyed at the end of the first frame
  EXPECT_NEAR(copy.transform().position().x, 0.06f, 1e-6f);
  auto& o = world_.Spawn("Body2D");
  auto& b2 = o.AddComponent<Rigidbody2D>();
  b2.SetGravityScale(0);
  b2.SetVelocity({1, 0});
  b2.SetEnabled(false);
  Step();
  EXPECT_EQ(b2.position().x, 0);
  b2.SetEnabled(true);
  Step();
  EXPECT_NEAR(b2.position().x, 0.02f, 1e-6f);
}

// A sphere fired at 80 units per second (1.6 per step) at a box 0.1 thick whose near face is at 9.95.
class FastProjectileTest : public BodiesTest {
 protected:
  void SetUp() override {
    auto& wall = world_.Spawn("Wall");
    wall.transform().SetPosition({10, 0, 0});
    wall.AddComponent<BoxCollider>(Vector3{0.1f, 4, 4});
    auto& rocket = world_.Spawn("Rocket");
    rocket.AddComponent<SphereCollider>(0.25f);
    body_ = &rocket.AddComponent<Rigidbody>();
    body_->SetUseGravity(false);
    body_->SetVelocity({80, 0, 0});
    probe_ = &rocket.AddComponent<ContactProbe>(&world_.journal(), "Rocket");
    probe_->onContact = [this](ContactProbe&, const std::string&) {
      // Recorded inside the handler, so the test can tell that the body was already put back when
      // the contact was told.
      hit_at_ = body_->position();
      body_->SetVelocity(Vector3::Zero());  // the game ends the shot on its hit
    };
  }
  Rigidbody* body_ = nullptr;
  ContactProbe* probe_ = nullptr;
  // Empty until a contact is reported.
  std::optional<Vector3> hit_at_;
};

// After step 6 the centre is at 9.6 and the front at 9.85, short of 9.95. After step 7 the centre
// is at 11.2 and the rear at 10.95, past the far face at 10.05. No end pose touches the box.
TEST_F(FastProjectileTest, DiscreteProjectileSkipsTheThinBox) {
  Step(10);
  EXPECT_THAT(world_.journal(), IsEmpty());
  EXPECT_NEAR(body_->position().x, 16, 1e-3f);
}

TEST_F(FastProjectileTest, ContinuousProjectileStopsAtTheThinBox) {
  body_->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  Step(6);
  EXPECT_THAT(world_.journal(), IsEmpty());
  // The seventh step would go from 9.6 to 11.2, and its path meets the box with the centre at 9.95
  // - 0.25 = 9.7.
  Step();
  EXPECT_THAT(world_.journal(), ElementsAre("Rocket:CollisionEnter(Wall)"));
  ASSERT_TRUE(hit_at_.has_value());
  EXPECT_NEAR(hit_at_->x, 9.7f, 1e-3f) << "put back where its sphere first touches";
  ASSERT_EQ(probe_->collisions.size(), 1u);
  EXPECT_NEAR(probe_->collisions[0].GetContact(0).point.x, 9.95f, 1e-3f);
  // The normal points from the wall back towards the rocket.
  EXPECT_NEAR(probe_->collisions[0].GetContact(0).normal.x, -1.0f, 1e-3f);
  Step(3);
  EXPECT_NEAR(body_->position().x, 9.7f, 1e-3f);
  EXPECT_THAT(world_.journal(), ElementsAre("Rocket:CollisionEnter(Wall)"));
}

TEST_F(FastProjectileTest, ContinuousProjectileThatFliesOnLeavesTheBoxBehind) {
  body_->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
  // Without the handler nothing clears the velocity, so the rocket still has its 80 after the hit.
  probe_->onContact = nullptr;
  Step(7);
  EXPECT_THAT(world_.journal(), ElementsAre("Rocket:CollisionEnter(Wall)"));
  Step(3);  // not held by a contact it already has
  EXPECT_GT(body_->position().x, 12);
  EXPECT_THAT(world_.journal(), ElementsAre("Rocket:CollisionEnter(Wall)", "Rocket:CollisionExit(Wall)"));
}

// ---- 2D ----

TEST_F(BodiesTest, Body2DGravityScaleImpulseAndForce) {
  auto& o = world_.Spawn("B");
  auto& b = o.AddComponent<Rigidbody2D>();
  b.SetGravityScale(2);
  b.SetMass(2);
  b.AddForce({4, 0}, ForceMode2D::Impulse);
  EXPECT_EQ(b.velocity(), Vector2(2, 0));
  // 100 / 2 x 0.02 adds 1 to y, but only in the step, so the velocity read next is unchanged.
  b.AddForce({0, 100}, ForceMode2D::Force);
  EXPECT_EQ(b.velocity(), Vector2(2, 0));
  Step();
  EXPECT_NEAR(b.velocity().x, 2, 1e-6f);
  // The scale of 2 multiplies gravity and the mass plays no part in it: 1 - 0.3924 = 0.6076.
  EXPECT_NEAR(b.velocity().y, 1 - 2 * 9.81f * 0.02f, 1e-5f);
  EXPECT_NEAR(b.speed(), b.velocity().Magnitude(), 1e-6f);
  EXPECT_NEAR(b.position().x, 0.04f, 1e-6f);
}

TEST_F(BodiesTest, Body2DMovesToPositionKeepingDepthAndSpins) {
  auto& o = world_.Spawn("B");
  o.transform().SetPosition({0, 0, 5});
  auto& b = o.AddComponent<Rigidbody2D>();
  b.SetGravityScale(0);
  b.SetAngularDrag(0);
  b.SetAngularVelocity(90);
  // The 2D target sets x and y alone and leaves z at 5. It replaces the linear motion only, so the
  // spin still runs in the same step.
  b.MovePosition({3, 4});
  Step();
  EXPECT_EQ(o.transform().position(), Vector3(3, 4, 5));
  // 2D angular velocity is in degrees, unlike the 3D one: 90 x 0.02 = 1.8.
  EXPECT_NEAR(b.rotation(), 1.8f, 1e-3f);
  b.SetVelocity({0, 0});
  b.SetAngularVelocity(0);
  Step();
  EXPECT_EQ(o.transform().position(), Vector3(3, 4, 5));
}

TEST_F(BodiesTest, Body2DDragAndKinematic) {
  auto& b = world_.Spawn("B").AddComponent<Rigidbody2D>();
  b.SetGravityScale(0);
  b.SetDrag(5);
  b.SetVelocity({10, 0});
  Step();
  EXPECT_NEAR(b.velocity().x, 9, 1e-5f);
  // The body still has its velocity of 9 here, so staying in place is due to being kinematic.
  b.SetIsKinematic(true);
  const Vector2 at = b.position();
  Step();
  EXPECT_EQ(b.position(), at);
}

}  // namespace
}  // namespace eng

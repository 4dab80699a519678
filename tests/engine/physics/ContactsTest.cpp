/*
 * Places small shapes with known overlaps, runs fixed frames and compares the contact log with an
 * exact result, first in 3D and then in 2D. The probes write into the journal of their world, so
 * the log grows over the frames until a test clears it. Spawn order matters: the expected lists
 * put pairs of earlier objects first, and within a pair the earlier side. Two spheres or circles
 * of radius 0.5 overlap when their centres are closer than 1, which is why 0.8 and 0.9 serve as
 * touching distances.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/ContactProbe.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace eng {
namespace {

using testing_physics::ContactProbe;
using testing_physics::kStep;

constexpr int kEnemy = 8;
constexpr int kWall = 9;

// Filled by position in the tables: {false, true} is a solid with a body, {true} a static trigger.
// The kinematic flag is read only when body is set.
struct Side {
  bool trigger = false;
  bool body = false;
  bool kinematic = false;
  int layer = 0;
};

class ContactsTest : public ::testing::Test {
 protected:
  // A sphere of radius 0.5 at x, with a probe labelled by its name.
  SceneObject& Ball(const std::string& name, float x, Side side = {}) {
    auto& o = world_.Spawn(name);
    o.transform().SetPosition({x, 0, 0});
    o.SetLayer(side.layer);
    o.AddComponent<SphereCollider>().SetIsTrigger(side.trigger);
    if (side.body) {
      auto& b = o.AddComponent<Rigidbody>();
      b.SetUseGravity(false);
      b.SetIsKinematic(side.kinematic);
    }
    o.AddComponent<ContactProbe>(&log(), name);
    return o;
  }
  void Step(int n = 1) { world_.RunFrames(n, kStep); }
  std::vector<std::string>& log() { return world_.journal(); }
  PhysicsSystem& physics() { return PhysicsSystem::Of(world_.world()); }

  TestWorld world_;
};

// The rows run in worlds of their own, not in the fixture's. A at 0 and B at 0.8 overlap by 0.2,
// so an empty list means that the pair was ruled out, by having no body on either side or by the
// layer matrix, and not that it was too far apart.
TEST_F(ContactsTest, PairTableGivesEventsToBothSidesLowerIdFirst) {
  const struct Case {
    const char* name;
    Side a, b;
    bool ignore_layers;
    std::vector<std::string> want;
  } kCases[] = {
      {"solid body on solid static",
       {false, true},
       {},
       false,
       {"A:CollisionEnter(B)", "B:CollisionEnter(A)"}},
      {"solid static on solid body",
       {},
       {false, true},
       false,
       {"A:CollisionEnter(B)", "B:CollisionEnter(A)"}},
      {"two solid bodies",
       {false, true},
       {false, true},
       false,
       {"A:CollisionEnter(B)", "B:CollisionEnter(A)"}},
      {"trigger static, solid body",
       {true},
       {false, true},
       false,
       {"A:TriggerEnter(B)", "B:TriggerEnter(A)"}},
      {"trigger body, solid static", {true, true}, {}, false, {"A:TriggerEnter(B)", "B:TriggerEnter(A)"}},
      {"two trigger bodies", {true, true}, {true, true}, false, {"A:TriggerEnter(B)", "B:TriggerEnter(A)"}},
      {"kinematic body, trigger static",
       {false, true, true},
       {true},
       false,
       {"A:TriggerEnter(B)", "B:TriggerEnter(A)"}},
      {"two statics", {}, {}, false, {}},
      {"static trigger and static", {true}, {}, false, {}},
      {"different layers that touch",
       {false, true, false, kEnemy},
       {false, false, false, kWall},
       false,
       {"A:CollisionEnter(B)", "B:CollisionEnter(A)"}},
      {"layers the matrix keeps apart", {false, true, false, kEnemy}, {true, false, false, kWall}, true, {}},
      {"one layer kept from itself", {false, true, false, kEnemy}, {false, true, false, kEnemy}, true, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& log = world.journal();
    auto& physics = PhysicsSystem::Of(world.world());
    if (c.ignore_layers) physics.matrix().IgnoreLayerCollision(c.a.layer, c.b.layer);
    for (const auto& [name, side, x] : {std::tuple{"A", c.a, 0.0f}, std::tuple{"B", c.b, 0.8f}}) {
      auto& o = world.Spawn(name);
      o.transform().SetPosition({x, 0, 0});
      o.SetLayer(side.layer);
      o.AddComponent<SphereCollider>().SetIsTrigger(side.trigger);
      if (side.body) {
        auto& b = o.AddComponent<Rigidbody>();
        b.SetUseGravity(false);
        b.SetIsKinematic(side.kinematic);
      }
      o.AddComponent<ContactProbe>(&log, name);
    }
    world.RunFrames(1, kStep);
    EXPECT_EQ(log, c.want);
    world.RunFrames(2, kStep);
    EXPECT_EQ(log, c.want) << "an enter comes once per contact";
  }
}

// Names and positions are out of step with the spawn order Y, X, Z, so the expected list follows
// the ids and neither of the others. Y and Z are 1.6 apart and do not touch; X at 0 touches both,
// giving the pairs Y-X and X-Z.
TEST_F(ContactsTest, PairsGoInIdOrderAcrossTheStep) {
  Ball("Y", 0.8f);
  Ball("X", 0, {false, true});
  Ball("Z", -0.8f);
  Step();
  EXPECT_THAT(log(), ElementsAre("Y:CollisionEnter(X)", "X:CollisionEnter(Y)", "X:CollisionEnter(Z)",
                                 "Z:CollisionEnter(X)"));
}

// A starts in touch with B at 0.8 and clear of C at 5. After the jump to 5 it is 4.2 from B and on
// top of C, so a single step holds both an exit and an enter, and the exit lines are expected
// first.
TEST_F(ContactsTest, ExitsComeWhenPairsPartAndBeforeEnters) {
  auto& a = Ball("A", 0, {true, true});
  Ball("B", 0.8f);
  Ball("C", 5);
  Step();
  log().clear();
  a.transform().SetPosition({5, 0, 0});
  Step();
  EXPECT_THAT(log(),
              ElementsAre("A:TriggerExit(B)", "B:TriggerExit(A)", "A:TriggerEnter(C)", "C:TriggerEnter(A)"));
}

// H has the lowest id, so its receivers are told first, and U1 comes before U2. Hiding H in the
// very first call must therefore silence H2, U1 and the whole pair with U2.
TEST_F(ContactsTest, HandlerThatHidesItsObjectDropsItsLaterContactsOfTheStep) {
  auto& hit = Ball("H", 0, {true, true});
  Ball("U1", 0.8f);
  Ball("U2", -0.8f);
  Ball("Far", 10);
  hit.GetComponent<ContactProbe>()->onContact = [](ContactProbe& p, const std::string&) {
    p.gameObject().SetActive(false);  // back to the pool
  };
  hit.AddComponent<ContactProbe>(&log(), "H2");  // a second receiver on the same object
  Step();
  EXPECT_THAT(log(), ElementsAre("H:TriggerEnter(U1)"));
  Step();
  EXPECT_THAT(log(), ElementsAre("H:TriggerEnter(U1)")) << "a hidden side gets no exit";
  // Shown again where it was, it enters anew.
  hit.GetComponent<ContactProbe>()->onContact = nullptr;
  hit.SetActive(true);
  log().clear();
  Step();
  EXPECT_THAT(log(), ElementsAre("H:TriggerEnter(U1)", "H2:TriggerEnter(U1)", "U1:TriggerEnter(H)",
                                 "H:TriggerEnter(U2)", "H2:TriggerEnter(U2)", "U2:TriggerEnter(H)"));
}

// Destroying U1 leaves H able to receive: H2 and U1 lose the rest of the first pair, while the
// pair with U2 runs in full.
TEST_F(ContactsTest, HandlerThatDestroysTheOtherSideEndsThatPairOnly) {
  auto& hit = Ball("H", 0, {false, true});
  auto& u1 = Ball("U1", 0.8f);
  Ball("U2", -0.8f);
  hit.GetComponent<ContactProbe>()->onContact = [this, &u1](ContactProbe&, const std::string&) {
    world_->Destroy(&u1);
  };
  hit.AddComponent<ContactProbe>(&log(), "H2");
  Step();
  EXPECT_THAT(log(), ElementsAre("H:CollisionEnter(U1)", "H:CollisionEnter(U2)", "H2:CollisionEnter(U2)",
                                 "U2:CollisionEnter(H)"));
}

TEST_F(ContactsTest, DisabledColliderGetsNoneUntilEnabled) {
  Ball("A", 0, {false, true});
  auto& b = Ball("B", 0.8f);
  // Off before the first step, so the three steps find no pair although the spheres overlap by
  // 0.2.
  b.GetComponent<SphereCollider>()->SetEnabled(false);
  Step(3);
  EXPECT_THAT(log(), IsEmpty());
  b.GetComponent<SphereCollider>()->SetEnabled(true);
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B:CollisionEnter(A)"));
  // Switched off while touching: the pair ends without an exit.
  b.GetComponent<SphereCollider>()->SetEnabled(false);
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B:CollisionEnter(A)"));
}

TEST_F(ContactsTest, DisabledOrDestroyedReceiversAreSkipped) {
  Ball("A", 0, {false, true});
  auto& b = Ball("B", 0.8f);
  b.GetComponent<ContactProbe>()->SetEnabled(false);
  b.AddComponent<ContactProbe>(&log(), "B2");
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)"));
}

// The receivers of an object follow its components through play: one added between steps or inside
// a callback gets the contacts that begin afterwards, one destroyed (also inside a callback, by
// another receiver) gets none from then on, and nothing is called on what was freed.
TEST_F(ContactsTest, ReceiversFollowTheComponentsOfATouchedObject) {
  Ball("A", 0, {false, true});
  auto& b = Ball("B", 0.8f);
  auto& collider = *b.GetComponent<SphereCollider>();
  // Ends the pair without an exit, then lets it enter anew.
  auto touch_again = [&] {
    // The step between off and on is needed, since that is where the pair ends; switching off and
    // on between two steps would leave no step that sees the collider disabled. Clearing the log
    // afterwards leaves only the lines of the new enter.
    collider.SetEnabled(false);
    Step();
    collider.SetEnabled(true);
    log().clear();
    Step();
  };
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B:CollisionEnter(A)"));

  auto& second = b.AddComponent<ContactProbe>(&log(), "B2");
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B:CollisionEnter(A)", "B2:CollisionEnter(A)"));

  world_->Destroy(b.GetComponent<ContactProbe>());
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)"));

  // B2 adds B3 while it is told: B3 is not told this contact, but the next one.
  second.onContact = [&](ContactProbe&, const std::string&) {
    b.AddComponent<ContactProbe>(&log(), "B3");
    // Cleared after one use, or B2 would add another probe at the next touch.
    second.onContact = nullptr;
  };
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)"));
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)", "B3:CollisionEnter(A)"));

  // B2 destroys B3 while it is told: B3 is skipped at once, and after it is freed.
  auto* third = b.GetComponents<ContactProbe>().back();
  // The pointer third is the last probe in the list, B3. It stands after B2, so B2's callback runs
  // before B3's turn in the same contact.
  second.onContact = [&](ContactProbe&, const std::string&) {
    world_->Destroy(third);
    second.onContact = nullptr;
  };
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)"));
  // The touch before this one shows B3 skipped in the contact that destroys it; this one shows
  // that it stays out of later contacts.
  touch_again();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B2:CollisionEnter(A)"));
}

// Only the child has a collider, and only the parent has a body. C and S are level at y 1 and
// start 0.8 apart; the parent's velocity carries C 0.06 closer, to 0.74, so they touch. C's own
// probe is told before the one on the body's object.
TEST_F(ContactsTest, ChildColliderReportsToItsObjectThenToTheBodysObject) {
  auto& parent = world_.Spawn("P");
  auto& body = parent.AddComponent<Rigidbody>();
  body.SetUseGravity(false);
  body.SetVelocity({3, 0, 0});
  parent.AddComponent<ContactProbe>(&log(), "P");
  auto& child = world_.Spawn("C", &parent);
  child.transform().SetLocalPosition({0, 1, 0});
  child.AddComponent<SphereCollider>();
  child.AddComponent<ContactProbe>(&log(), "C");
  auto& wall = world_.Spawn("S");
  wall.transform().SetPosition({0.8f, 1, 0});
  wall.AddComponent<SphereCollider>();
  auto& wall_probe = wall.AddComponent<ContactProbe>(&log(), "S");
  Step();
  EXPECT_THAT(log(), ElementsAre("C:CollisionEnter(S)", "P:CollisionEnter(S)", "S:CollisionEnter(C)"));
  ASSERT_EQ(wall_probe.collisions.size(), 1u);
  const Collision& seen_by_wall = wall_probe.collisions[0];
  // The report tells the part that was hit from what carries it: collider is the child's, while
  // rigidbody and gameObject belong to the parent. The probe logs the collider's object, hence
  // S:CollisionEnter(C) and not P.
  EXPECT_EQ(seen_by_wall.collider, child.GetComponent<SphereCollider>());
  EXPECT_EQ(seen_by_wall.rigidbody, &body);
  EXPECT_EQ(seen_by_wall.gameObject, &parent) << "the struck object is the body's";
}

TEST_F(ContactsTest, CollisionReportSeesTheOtherSide) {
  auto& ball = Ball("Ball", 0, {false, true});
  ball.GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
  auto& box = world_.Spawn("Box");
  // Raised by 0.2 so that the contact point can be told from the box centre: the ball's centre at
  // y 0 lies within the box's span of -0.3 to 0.7, so the nearest point of the face is at y 0.
  box.transform().SetPosition({1, 0.2f, 0});
  box.AddComponent<BoxCollider>();
  auto& box_probe = box.AddComponent<ContactProbe>(&log(), "Box");
  Step();  // the ball moves 0.06 and reaches 0.56, past the face at 0.5
  auto* ball_probe = ball.GetComponent<ContactProbe>();
  ASSERT_EQ(ball_probe->collisions.size(), 1u);
  ASSERT_EQ(box_probe.collisions.size(), 1u);
  const Collision& mine = ball_probe->collisions[0];
  EXPECT_EQ(mine.collider, box.GetComponent<BoxCollider>());
  EXPECT_EQ(mine.rigidbody, nullptr);
  EXPECT_EQ(mine.transform, &box.transform());
  EXPECT_EQ(mine.transform->position(), Vector3(1, 0.2f, 0));
  ASSERT_EQ(mine.contactCount(), 1);
  EXPECT_NEAR(mine.GetContact(0).point.x, 0.5f, 1e-5f);
  EXPECT_NEAR(mine.GetContact(0).point.y, 0.0f, 1e-5f);
  EXPECT_NEAR(mine.GetContact(0).normal.x, -1.0f, 1e-5f) << "from the box toward the ball";
  // Negative means overlap: the face at 0.5 minus the ball's edge at 0.56.
  EXPECT_NEAR(mine.GetContact(0).separation, -0.06f, 1e-4f);
  EXPECT_EQ(mine.GetContact(0).thisCollider, ball.GetComponent<SphereCollider>());
  // This is the other side's velocity minus the receiver's own: 0 - 3 here, and 3 - 0 in the box's
  // report below.
  EXPECT_EQ(mine.relativeVelocity, Vector3(-3, 0, 0));
  const Collision& theirs = box_probe.collisions[0];
  EXPECT_EQ(theirs.collider, ball.GetComponent<SphereCollider>());
  EXPECT_EQ(theirs.gameObject, &ball);
  EXPECT_NEAR(theirs.GetContact(0).normal.x, 1.0f, 1e-5f);
  EXPECT_EQ(theirs.relativeVelocity, Vector3(3, 0, 0));
}

// Boxes of side 2 touch face to face up to a distance of 2. Turned by 45 degrees, one reaches
// about 1.414, and 1 + 1.414 = 2.414 is beyond 2.3. The capsule reaches 2 down and the box 1 up,
// so the limit of 3 lies between the 2.9 and 3.1 rows.
TEST_F(ContactsTest, BoxesAndCapsulesTouchByTheirShapes) {
  const struct Case {
    const char* name;
    Vector3 at;
    float yaw;
    bool touch;
  } kCases[] = {
      {"box face to face", {1.9f, 0, 0}, 0, true},
      {"box apart", {2.1f, 0, 0}, 0, false},
      {"turned box reaches further", {2.3f, 0, 0}, 45, true},
      {"capsule end over the box", {0, 2.9f, 0}, 0, true},
      {"capsule end clear of the box", {0, 3.1f, 0}, 0, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& log = world.journal();
    auto& box = world.Spawn("Box");
    box.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    box.AddComponent<ContactProbe>(&log, "Box");
    auto& other = world.Spawn("Other");
    other.transform().SetPosition(c.at);
    other.transform().SetEulerAngles({0, c.yaw, 0});
    // The height picks the shape, so a box row has to keep y at 0.
    if (c.at.y != 0)
      other.AddComponent<CapsuleCollider>(0.5f, 4.0f);  // reaches 2 below its centre
    else
      other.AddComponent<BoxCollider>(Vector3{2, 2, 2});
    // One side needs a body, since two statics give no contact. Only Box carries a probe, so a
    // touch gives one line and not two.
    other.AddComponent<Rigidbody>().SetUseGravity(false);
    world.RunFrames(1, kStep);
    EXPECT_EQ(log.size(), c.touch ? 1u : 0u);
  }
}

// The probe logs before its callback throws, so A's line is there all the same; B's line shows
// that the other side is still told.
TEST_F(ContactsTest, ThrowingHandlerIsContainedAndTheStepGoesOn) {
  auto& a = Ball("A", 0, {false, true});
  Ball("B", 0.8f);
  a.GetComponent<ContactProbe>()->onContact = [](ContactProbe&, const std::string&) {
    throw std::runtime_error("boom");
  };
  world_.ExpectContainedExceptions(1);
  Step();
  EXPECT_THAT(log(), ElementsAre("A:CollisionEnter(B)", "B:CollisionEnter(A)"));
  EXPECT_TRUE(world_.log().Contains("A (ContactProbe).OnCollisionEnter"));
}

// ---- 2D ----

class Contacts2DTest : public ContactsTest {
 protected:
  SceneObject& Disc(const std::string& name, Vector2 at, bool trigger, bool body) {
    auto& o = world_.Spawn(name);
    o.transform().SetPosition(at);
    o.AddComponent<CircleCollider2D>().SetIsTrigger(trigger);
    if (body) o.AddComponent<Rigidbody2D>().SetGravityScale(0);
    o.AddComponent<ContactProbe>(&log(), name);
    return o;
  }
};

// Hit is the only trigger and the only body, which is enough to make both pairs trigger contacts.
// Enemy and Wall are about 1.27 apart and do not touch.
TEST_F(Contacts2DTest, TriggerAndSolidContactsOfThe2DWorld) {
  Disc("Hit", {0, 0}, true, true);
  Disc("Enemy", {0, 0.9f}, false, false);
  Disc("Wall", {-0.9f, 0}, false, false);
  Step();
  EXPECT_THAT(log(), ElementsAre("Hit:TriggerEnter2D(Enemy)", "Enemy:TriggerEnter2D(Hit)",
                                 "Hit:TriggerEnter2D(Wall)", "Wall:TriggerEnter2D(Hit)"));
}

TEST_F(Contacts2DTest, SolidContactReportsPointAndNormalInThePlane) {
  auto& hit = Disc("Hit", {0, 0}, false, true);
  hit.GetComponent<Rigidbody2D>()->SetVelocity({0, 5});
  auto& box = world_.Spawn("Enemy");
  box.transform().SetPosition({0, 1.05f, 7});  // z plays no part in 2D
  box.AddComponent<BoxCollider2D>(Vector2{4, 1});
  box.AddComponent<ContactProbe>(&log(), "Enemy");
  Step();  // moves 0.1 up: the circle's top reaches 0.6, past the box's bottom at 0.55
  auto* probe = hit.GetComponent<ContactProbe>();
  ASSERT_EQ(probe->collisions2D.size(), 1u);
  const Collision2D& c = probe->collisions2D[0];
  EXPECT_EQ(c.collider, box.GetComponent<BoxCollider2D>());
  // Here otherCollider is the receiver's own collider, and collider is the one it ran into.
  EXPECT_EQ(c.otherCollider, hit.GetComponent<CircleCollider2D>());
  ASSERT_EQ(c.contactCount(), 1);
  EXPECT_NEAR(c.GetContact(0).point.y, 0.55f, 1e-5f);
  EXPECT_NEAR(c.GetContact(0).normal.y, -1.0f, 1e-5f);
  EXPECT_EQ(c.relativeVelocity, Vector2(0, -5));
  EXPECT_THAT(log(), ElementsAre("Hit:CollisionEnter2D(Enemy)", "Enemy:CollisionEnter2D(Hit)"));
}

TEST_F(Contacts2DTest, ReceiverAddedDuringPlayIsTold) {
  Disc("Hit", {0, 0}, true, true);
  auto& enemy = Disc("Enemy", {0, 0.9f}, false, false);
  Step();
  // Added while the pair is already touching. Switching the collider off for one step ends that
  // pair, so the last step brings a new enter that this probe can be told of.
  enemy.AddComponent<ContactProbe>(&log(), "Enemy2");
  enemy.GetComponent<CircleCollider2D>()->SetEnabled(false);
  Step();
  enemy.GetComponent<CircleCollider2D>()->SetEnabled(true);
  log().clear();
  Step();
  EXPECT_THAT(log(), ElementsAre("Hit:TriggerEnter2D(Enemy)", "Enemy:TriggerEnter2D(Hit)",
                                 "Enemy2:TriggerEnter2D(Hit)"));
}

// Both stand at the origin with solid bodies, so neither distance nor a missing body explains the
// silence: a 2D and a 3D collider form no pair.
TEST_F(Contacts2DTest, TheTwoWorldsNeverMeet) {
  auto& a = Disc("A", {0, 0}, false, true);
  auto& b = Ball("B", 0, {false, true});
  (void)a;
  (void)b;
  Step();
  EXPECT_THAT(log(), IsEmpty());
}

}  // namespace
}  // namespace eng

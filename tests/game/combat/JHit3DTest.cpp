// The 3D hits: contact reports, the direction cone, the speed hold, and the aim-point seeker.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JHit3D.h"
#include "game/combat/JHit_Target.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"

namespace game {
namespace {

// Places solid or trigger spheres around pooled 3D hits and checks which contacts are reported,
// with which point, and what they cost. Most contacts come from a real physics step; two tests
// hand a contact straight to the hit to reach cases a step would not give. The remaining tests
// follow the body's velocity and the seeker's aim point, which is fixed by SetTarget before
// Activate and cleared when the hit ends.
constexpr double kStep = 1.0 / 32.0;

struct Hit3DFixture : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  std::vector<HitInfo> hits;

  // The object is set up while inactive and wakes complete. Its sphere is solid, so whether a
  // contact counts as a trigger depends on the hit's own collider.
  eng::SceneObject& Struck(const std::string& name, eng::Vector3 at, bool unit, float radius) {
    eng::SceneObject& o = world.Spawn(name);
    o.SetActive(false);
    o.transform().SetPosition(at);
    if (unit) o.AddComponent<JUnit>().Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
    o.AddComponent<eng::SphereCollider>().SetRadius(radius);
    o.SetActive(true);
    return o;
  }
  template <class T>
  T& Take(const std::string& name, bool trigger, float radius) {
    auto& pool = ComponentPool<JHit>::Instance();
    if (!pool.ContainsObject(name)) {
      eng::SceneObject& sample = world.Spawn(name);
      sample.SetActive(false);
      // The template starts with gravity on, which lets the tests see that the velocity hit and
      // the seeker switch it off.
      sample.AddComponent<eng::Rigidbody>().SetUseGravity(true);
      auto& c = sample.AddComponent<eng::SphereCollider>();
      c.SetRadius(radius);
      c.SetIsTrigger(trigger);
      pool.RegistObject(name, sample.AddComponent<T>(), 1);
    }
    return *static_cast<T*>(pool.GetObject(name));
  }
  eng::Callback<HitInfo> Record() {
    return [this](HitInfo info) { hits.push_back(info); };
  }
};

TEST_F(Hit3DFixture, ATriggerReportsTheUnitAtTheHitsHeightOrTheHitsOwnPosition) {
  // The centres are about 7.5 apart and the radii add up to 8.5, so the spheres overlap although
  // the unit's position lies well away from the hit.
  eng::SceneObject& unit = Struck("Unit", {5, 0, 9}, true, 8);
  auto& hit = Take<JHit3D>("Blast", true, 0.5f);
  hit.transform().SetPosition({1, 2, 3});
  hit.SetAngle(10);  // triggers ignore the cone
  hit.Activate(nullptr, Record(), -1, 5, false);
  world.Step(kStep);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, unit.GetComponent<JUnit>());
  // The point takes x and z from the unit and the height 2 from the hit, which is the height of
  // the blast and not of the unit's origin.
  EXPECT_EQ(hits[0].point, (eng::Vector3{5, 2, 9}));

  // Without a unit: no target, the hit's own position, and the base ends it when asked.
  unit.SetActive(false);
  Struck("Rock", {1, 2, 4}, false, 0.6f);
  // The same hit is armed again, now with the end on contacts without a unit. The rock is 1 away
  // and the radii add up to 1.1.
  hit.Activate(nullptr, Record(), -1, 5, true);
  world.Step(kStep);
  EXPECT_FALSE(hit.gameObject().activeSelf());
  // The count is still the one from the unit, so the rock ended the hit without calling the
  // listener.
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(Hit3DFixture, TheConeDropsSolidContactsOutsideHalfTheAngle) {
  // The angle is the full width of the cone: 60 lets 30 degrees through on either side, so 29
  // passes and 31 does not, with or without a unit. Values of 0 and -1 mean no cone, so even 80
  // passes.
  struct Case {
    float degrees;
    bool unit;
    float angle;
    bool passes;
  } cases[] = {
      {29, true, 60, true},  {31, true, 60, false}, {31, false, 60, false},
      {29, false, 60, true}, {80, true, -1, true},  {80, true, 0, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " unit " << c.unit << " angle " << c.angle);
    hits.clear();
    // The sphere sits 3 away on the ground plane and 0.5 up, about 3.04 in all, just inside the
    // summed radii of 3.1. With that height the direction at 29 degrees is about 30.4 degrees off
    // forward in space, yet the contact is expected to pass.
    const float r = c.degrees * 3.14159265f / 180;
    eng::SceneObject& struck =
        Struck("S" + std::to_string(n++), {3 * std::sin(r), 0.5f, 3 * std::cos(r)}, c.unit, 0.5f);
    auto& hit = Take<JHit3D>("Solid", false, 2.6f);
    hit.transform().SetPosition({0, 0, 0});
    hit.SetAngle(c.angle);
    hit.Activate(nullptr, Record(), 1, 5, true);
    world.Step(kStep);
    const bool ended = !hit.gameObject().activeSelf();
    EXPECT_EQ(ended, c.passes) << "a passed contact uses the life or ends on a non-unit";
    EXPECT_EQ(hits.size(), c.passes && c.unit ? 1u : 0u);
    if (!hits.empty()) {
      EXPECT_NE(hits[0].point, struck.transform().position()) << "the contact point";
    }
    // A contact outside the cone leaves the hit running, so it is ended here before the next case
    // takes one.
    if (!ended) hit.DeActivate();
    // The struck sphere is removed so that the next case touches just its own.
    world->Destroy(&struck);
    world.Step(kStep);
  }
}

TEST_F(Hit3DFixture, ASolidReportWithoutContactPointsUsesTheStruckObjectsPosition) {
  // The unit stands 20 away and no step is run, so the report built below is the one contact the
  // hit gets.
  eng::SceneObject& unit = Struck("Unit", {0, 0, 20}, true, 0.5f);
  auto& hit = Take<JHit3D>("Solid", false, 0.5f);
  hit.Activate(nullptr, Record(), 1, 5, false);
  eng::Collision report;
  report.collider = unit.GetComponent<eng::Collider>();
  report.gameObject = &unit;
  report.transform = &unit.transform();
  hit.OnCollisionEnter(report);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].point, (eng::Vector3{0, 0, 20}));
}

TEST_F(Hit3DFixture, AnInactiveHitTakesNoContact) {
  eng::SceneObject& unit = Struck("Unit", {0, 0, 0}, true, 0.5f);
  auto& hit = Take<JHit3D>("Solid", false, 0.5f);
  // The hit is armed first and hidden afterwards, so its listener and its life are in place and
  // being inactive is the sole reason for ignoring the contact.
  hit.Activate(nullptr, Record(), 1, 0, false);
  hit.gameObject().SetActive(false);
  hit.OnTriggerEnter(*unit.GetComponent<eng::Collider>());
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(hit.Life(), 1);
}

TEST_F(Hit3DFixture, TheVelocityHitIsRaisedToItsSpeedNeverBrakedAndFliesWithoutGravity) {
  auto& hit = Take<JHit3D_Velocity>("Shell", true, 0.1f);
  hit.SetSpeed(10).Activate(nullptr, Record(), 1, 5, false);
  EXPECT_FALSE(hit.body->useGravity()) << "the template's gravity is switched off on creation";
  EXPECT_EQ(hit.body->velocity(), (eng::Vector3{0, 0, 10}));
  struct Case {
    // The speed is compared by length: (0, 7, 7) is about 9.9 long, under 10, and is replaced by
    // 10 along the forward axis instead of being scaled. At 12 the velocity is left alone, even
    // though it points sideways.
    eng::Vector3 set, expected;
  } cases[] = {{{0, 0, 9.99f}, {0, 0, 10}}, {{0, 7, 7}, {0, 0, 10}}, {{12, 0, 0}, {12, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set);
    hit.body->SetVelocity(c.set);
    world.Step(kStep);
    EXPECT_EQ(hit.body->velocity(), c.expected);
  }
  hit.DeActivate();
  EXPECT_EQ(hit.body->velocity(), (eng::Vector3{0, 0, 0}));
}

TEST_F(Hit3DFixture, TheSeekerAimsAboveAndAheadOfItsTarget) {
  eng::SceneObject& unit = Struck("Unit", {10, 0, 20}, true, 0.5f);
  auto& hit = Take<JHit_Target>("Seeker", true, 0.1f);
  hit.SetTarget(*unit.GetComponent<JUnit>());
  // The aim is the unit's position plus 1 up and 4 along z. It is a copy, so moving the unit
  // afterwards does not shift it.
  EXPECT_EQ(hit.targetPos, (eng::Vector3{10, 1, 24}));
  unit.transform().SetPosition({0, 0, 0});
  hit.Activate(nullptr, Record(), 1, 5, false);
  EXPECT_EQ(hit.targetPos, (eng::Vector3{10, 1, 24})) << "fixed when set, kept by the enabling";
  EXPECT_FALSE(hit.body->useGravity());
}

TEST_F(Hit3DFixture, TheSeekerNosesDownFirstThenHoldsWithoutAnAimPoint) {
  auto& hit = Take<JHit_Target>("Seeker", true, 0.1f);
  hit.transform().SetPosition({0, 50, 0});
  hit.Activate(nullptr, Record(), 1, 5, false);
  EXPECT_EQ(hit.body->velocity(), (eng::Vector3{0, 0, 15}));
  float expected_speed = 15;
  for (int step = 1; step <= 9; ++step) {  // elapsed up to 0.28125: launch steps
    SCOPED_TRACE(step);
    const eng::Quaternion before = hit.transform().rotation();
    world.Step(kStep);
    EXPECT_FALSE(hit.transform().rotation() == before);
    EXPECT_LT(hit.transform().forward().y, 0) << "noses down";
    // The velocity of a step uses the speed from before its raise: step 1 flies at 15 while
    // currentSpeed is already 17.25. The seventh raise would give 39.9 and is held at 35.
    EXPECT_NEAR(hit.body->velocity().Magnitude(), expected_speed, 1e-3);
    expected_speed = std::min(expected_speed * 1.15f, 35.0f);
    EXPECT_NEAR(hit.currentSpeed, expected_speed, 1e-3);
  }
  const eng::Quaternion held = hit.transform().rotation();
  const eng::Vector3 velocity = hit.body->velocity();
  // The launch phase is over and no aim point was set, so rotation and velocity must stay exactly
  // as they were.
  world.RunFrames(5, kStep);
  EXPECT_EQ(hit.transform().rotation(), held);
  EXPECT_EQ(hit.body->velocity(), velocity);
  EXPECT_LE(hit.currentSpeed, 35);
}

TEST_F(Hit3DFixture, TheSeekerEndsWithinReachWithoutAnOnHitCallback) {
  eng::SceneObject& unit = Struck("Unit", {0, -1, 12}, true, 0.1f);
  auto& hit = Take<JHit_Target>("Seeker", true, 0.1f);
  hit.SetTarget(*unit.GetComponent<JUnit>());  // aim (0, 0, 16)
  hit.Activate(nullptr, Record(), 1, 5, true);
  // The start is recorded too, so entry i is the position after i steps.
  std::vector<eng::Vector3> at{hit.transform().position()};
  int steps = 0;
  // The limit of 200 steps keeps a seeker that misses its aim from hanging the test.
  while (hit.gameObject().activeSelf() && steps < 200) {
    world.Step(kStep);
    at.push_back(hit.transform().position());
    ++steps;
    EXPECT_LE(hit.currentSpeed, 35);
  }
  ASSERT_FALSE(hit.gameObject().activeSelf());
  const eng::Vector3 aim{0, 0, 16};
  // The test of a step reads the position the previous step left.
  EXPECT_LT((at[at.size() - 2] - aim).SqrMagnitude(), 5);
  // Each earlier position was at least the root of 5, about 2.24, from the aim, so the hit ended
  // in the first step that could see itself within reach.
  for (size_t i = 0; i + 2 < at.size(); ++i) EXPECT_GE((at[i] - aim).SqrMagnitude(), 5) << i;
  EXPECT_TRUE(hits.empty());
  // The aim goes back to zero, which counts as no aim point, so a reused seeker does not fly to
  // the old place.
  EXPECT_EQ(hit.targetPos, (eng::Vector3{0, 0, 0}));
  EXPECT_EQ(hit.Target.Get(), unit.GetComponent<JUnit>()) << "the unit is kept";
  EXPECT_EQ(hit.body->velocity(), (eng::Vector3{0, 0, 0}));
}

}  // namespace
}  // namespace game

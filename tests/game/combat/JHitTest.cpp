// Hits: the contact judgement, lives, the lifetime timer, the end and reset; the 2D contact reports and
// the remover.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/JHit.h"
#include "game/combat/JHit2D.h"
#include "game/combat/JUnit.h"
#include "game/core/ComponentPool.h"

namespace game {
namespace {

// Takes hits from the pool, arms them with Activate and follows them to their end. A contact first
// passes the checks for attacker, dead and excepted units, then calls the listener, then costs a
// life; the hit ends by its lives, its timer, a contact without a unit or a call to DeActivate.
// The end runs its callback, resets the hit and, for a hit with a lifetime, gives it back to the
// pool. The first tests hand contacts over directly, and the later ones let 2D physics produce
// them.
constexpr double kStep = 1.0 / 32.0;

// A hit whose contacts the test hands over itself.
class ProbeHit : public JHit {
  ENG_COMPONENT(ProbeHit)

 public:
  // The probe adds no fields of its own and lists those of its base.
  static void Fields(eng::FieldList<Self> f) { JHit::Fields(f); }
  using JHit::ProcessHit;
};

struct HitFixture : testing::Test {
  eng::TestWorld world;
  std::vector<HitInfo> hits;
  int before_return = 0;
  int deactivated = 0;

  // Health is set to 10 while the object is inactive, so the unit wakes alive and is not taken for
  // a dead one by the contact check.
  JUnit& Unit(const std::string& name, eng::Vector3 at) {
    eng::SceneObject& o = world.Spawn(name);
    o.SetActive(false);
    auto& u = o.AddComponent<JUnit>();
    o.transform().SetPosition(at);
    u.Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
    o.SetActive(true);
    return u;
  }
  // The probe has neither body nor collider, so no contact arrives unless a test calls ProcessHit.
  ProbeHit& TakeProbe() {
    auto& pool = ComponentPool<JHit>::Instance();
    if (!pool.ContainsObject("Probe")) {
      eng::SceneObject& sample = world.Spawn("Probe");
      sample.SetActive(false);
      pool.RegistObject("Probe", sample.AddComponent<ProbeHit>(), 1);
    }
    return *static_cast<ProbeHit*>(pool.GetObject("Probe"));
  }
  eng::Callback<HitInfo> Record() {
    return [this](HitInfo info) { hits.push_back(info); };
  }
  // Comparing this count before and after tells a hit given back to the pool from one that is
  // merely hidden.
  size_t Idle() { return ComponentPool<JHit>::Instance().IdleCount("Probe"); }
};

TEST_F(HitFixture, LifetimeTimerRunsTheLeadCallbackThenReturnsTheHit) {
  ProbeHit& hit = TakeProbe();
  // The count is read after the hit was taken, so its return shows as exactly one more.
  const size_t idle = Idle();
  // The lead counts back from the end of the lifetime: with 1 second and a lead of 0.3 the
  // callback is due at 0.7, between frame 22 at 0.6875 and frame 23 at 0.71875.
  hit.SetActionBeforeAutoReturn([this](JHit*) { ++before_return; }, 0.3f);
  hit.Activate(nullptr, Record(), 1, 1, false);
  EXPECT_TRUE(hit.gameObject().activeSelf());
  world.RunFrames(22, kStep);  // 0.6875 s
  EXPECT_EQ(before_return, 0);
  world.RunFrames(1, kStep);  // 0.71875 s
  EXPECT_EQ(before_return, 1);
  world.RunFrames(8, kStep);  // 0.96875 s
  EXPECT_TRUE(hit.gameObject().activeSelf());
  // Frame 33 ends at 1.03125 seconds, past the lifetime of 1.
  world.RunFrames(2, kStep);
  EXPECT_FALSE(hit.gameObject().activeSelf());
  EXPECT_EQ(Idle(), idle + 1) << "back in the pool";
  EXPECT_EQ(before_return, 1);
}

TEST_F(HitFixture, LeadLongerThanTheLifetimeNeverRuns) {
  ProbeHit& hit = TakeProbe();
  // The callback would be due at 0.25 - 2, before the hit was even armed. It is dropped and not
  // run at once.
  hit.SetActionBeforeAutoReturn([this](JHit*) { ++before_return; }, 2);
  hit.Activate(nullptr, Record(), 1, 0.25f, false);
  // Seven frames make 0.21875 seconds and nine make 0.28125, one on each side of the lifetime of
  // 0.25.
  world.RunFrames(7, kStep);
  EXPECT_TRUE(hit.gameObject().activeSelf());
  world.RunFrames(2, kStep);
  EXPECT_FALSE(hit.gameObject().activeSelf());
  EXPECT_EQ(before_return, 0);
}

TEST_F(HitFixture, AHitEndedEarlyIsNotEndedAgainByItsOldTimer) {
  JUnit& target = Unit("Target", {0, 0, 0});
  ProbeHit& hit = TakeProbe();
  hit.Activate(nullptr, Record(), 1, 1, false);
  world.RunFrames(3, kStep);
  // The single life is used up after three frames, while the timer of 1 second is still pending.
  hit.ProcessHit(HitInfo(nullptr, &target, "", {}));
  ASSERT_FALSE(hit.gameObject().activeSelf());

  // Taken again and armed without a timer: the first use's timer must not end it.
  ComponentPool<JHit>& pool = ComponentPool<JHit>::Instance();
  // The pool may hand out other probes first, so hits are drawn until the same object returns; the
  // old timer could touch no other one.
  JHit* again = nullptr;
  while (again != &hit) again = pool.GetObject("Probe");
  hit.Activate(nullptr, Record(), -1, 0, false);
  // Forty frames are 1.25 seconds, well beyond the moment at which the first timer was due.
  world.RunFrames(40, kStep);
  EXPECT_TRUE(hit.gameObject().activeSelf());
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(HitFixture, LivesDecideWhetherAContactEndsTheHit) {
  JUnit& target = Unit("Target", {1, 2, 3});
  struct Case {
    int life;
    bool active_after;
  } cases[] = {{0, false}, {1, false}, {2, true}, {-1, true}};
  // A life of 0 or 1 ends with the first contact, 2 leaves one more, and -1 has no limit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    hits.clear();
    ProbeHit& hit = TakeProbe();
    hit.SkillCode = "S7";
    hit.Activate(nullptr, Record(), c.life, 5, false);
    hit.ProcessHit(HitInfo(nullptr, &target, hit.SkillCode, {1, 2, 3}));
    ASSERT_EQ(hits.size(), 1u) << "the contact that ends the hit is still reported";
    EXPECT_EQ(hits[0].target, &target);
    EXPECT_EQ(hits[0].skillCode, "S7");
    EXPECT_EQ(hit.gameObject().activeSelf(), c.active_after);
    // Hits that survive their case are ended here, so they do not stay armed while the next case
    // runs.
    if (hit.gameObject().activeSelf()) hit.DeActivate();
  }
}

TEST_F(HitFixture, UseLifeEndsBelowOne) {
  struct Case {
    int life, used, left;
    bool active_after;
  } cases[] = {{3, 2, 1, true}, {1, 2, -1, false}, {-1, 2, -1, true}};
  // The second and third case both finish at -1 but differ in the outcome. Going from 1 to -1 is a
  // used-up life and ends the hit; a life that was -1 beforehand is unlimited and is not counted
  // down.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.life);
    ProbeHit& hit = TakeProbe();
    hit.Activate(nullptr, Record(), c.life, 5, false);
    hit.UseLife(c.used);
    EXPECT_EQ(hit.Life(), c.left);
    EXPECT_EQ(hit.gameObject().activeSelf(), c.active_after);
    if (hit.gameObject().activeSelf()) hit.DeActivate();
  }
}

TEST_F(HitFixture, AttackerDeadAndExceptedUnitsRunNothingAndUseNoLife) {
  JUnit& attacker = Unit("Attacker", {});
  JUnit& dead = Unit("Dead", {});
  JUnit& excepted = Unit("Excepted", {});
  JUnit& late = Unit("Late", {});
  // The damage of 1000 against a health of 10 makes sure the unit is dead before the hit meets it.
  dead.HP().Damage(1000, false);
  ASSERT_TRUE(dead.HP().isDead());
  // The list is shared by pointer: the test keeps its own reference and can look at it after the
  // hit has let go.
  auto shared = std::make_shared<JHit::JUnitList>(JHit::JUnitList{&excepted});

  ProbeHit& hit = TakeProbe();
  hit.SetExceptionJUnitList(shared);
  hit.Activate(&attacker, Record(), 1, 5, false);
  shared->push_back(&late);  // the list is held, so a unit added later is excepted too
  for (JUnit* unit : {&attacker, &dead, &excepted, &late}) {
    SCOPED_TRACE(unit->gameObject().name());
    hit.ProcessHit(HitInfo(&attacker, unit, "", {}));
    EXPECT_TRUE(hit.gameObject().activeSelf());
    // The life must still be 1 after each unit, or the following ones would meet a hit that has
    // already ended and prove nothing.
    EXPECT_EQ(hit.Life(), 1);
  }
  EXPECT_TRUE(hits.empty());
  // This reset lets go of the list. Clearing the shared list instead would take the exceptions
  // away from any other hit that holds it.
  hit.DeActivate();
  EXPECT_EQ(shared->size(), 2u) << "the end drops the reference, not the contents";
}

TEST_F(HitFixture, AContactWithoutUnitEndsTheHitOnlyWhenAsked) {
  for (bool end_on_non_unit : {false, true}) {
    SCOPED_TRACE(end_on_non_unit);
    ProbeHit& hit = TakeProbe();
    hit.Activate(nullptr, Record(), 1, 5, end_on_non_unit);
    hit.ProcessHit(HitInfo(nullptr, nullptr, "", {}));
    EXPECT_EQ(hit.gameObject().activeSelf(), !end_on_non_unit);
    // The life stays at 1 even when the contact ends the hit, because lives are paid for units and
    // not for other objects.
    EXPECT_EQ(hit.Life(), 1);
    if (hit.gameObject().activeSelf()) hit.DeActivate();
  }
  EXPECT_TRUE(hits.empty());
}

TEST_F(HitFixture, DeActivateRunsItsCallbackThenResetsAndALifetimeOfZeroOnlyHides) {
  JUnit& unit = Unit("U", {});
  ProbeHit& hit = TakeProbe();
  eng::SceneObject& holder = world.Spawn("Muzzle");
  // The parent shows what the end does with the object: a hit hidden in place keeps it, and the
  // idle count stays as it was.
  hit.gameObject().SetParent(&holder, false);
  const size_t idle = Idle();
  int activated = 0;
  // The setters return the hit and can be chained. Each value set here differs from its default,
  // so the checks after the end show that it was really reset.
  hit.SetSize(3).SetAngle(60).SetRotation(eng::Vector3{1, 0, 0});
  hit.SetActionOnActivate([&](JHit*) { ++activated; })
      .SetActionOnDeActivate([this](JHit* h) {
        ++deactivated;
        EXPECT_FLOAT_EQ(h->angle, 60) << "the callback runs before the reset";
      })
      .SetActionBeforeAutoReturn([this](JHit*) { ++before_return; }, 0.1f)
      .AddExceptionJUnit(unit);
  // With a lifetime of 0 no timer is armed and the end does not give the hit back to the pool;
  // whoever holds it keeps it.
  hit.Activate(nullptr, Record(), 1, 0, false);
  EXPECT_EQ(activated, 1);
  hit.DeActivate();
  EXPECT_EQ(deactivated, 1);
  EXPECT_FALSE(hit.gameObject().activeSelf());
  EXPECT_EQ(hit.gameObject().parent(), &holder) << "hidden in place";
  EXPECT_EQ(Idle(), idle);
  // Callbacks left in place would run for the next use of the hit, possibly after the objects they
  // capture are gone.
  EXPECT_FALSE(hit.actionOnActivate);
  EXPECT_FALSE(hit.actionOnDeActivate);
  EXPECT_FALSE(hit.actionBeforeAutoReturn);
  EXPECT_FLOAT_EQ(hit.timeBeforeAutoReturn, 0);
  EXPECT_EQ(hit.transform().localScale(), (eng::Vector3{1, 1, 1}));
  EXPECT_EQ(hit.transform().rotation(), eng::Quaternion::Identity());
  // An angle of -1 means no cone, so a reused hit does not inherit the 60 degrees.
  EXPECT_FLOAT_EQ(hit.angle, -1);
  EXPECT_EQ(hit.exceptionJUnitList(), nullptr);
}

TEST_F(HitFixture, SetRotationPointsTheUpAxis) {
  ProbeHit& hit = TakeProbe();
  hit.SetRotation(eng::Vector2{-1, 0});
  EXPECT_NEAR(hit.transform().up().x, -1, 1e-5);
  EXPECT_NEAR(hit.transform().up().y, 0, 1e-5);
}

TEST_F(HitFixture, ACallbackThatThrowsIsContainedAndTheLifeStillUsed) {
  world.ExpectContainedExceptions(0);
  JUnit& target = Unit("Target", {});
  ProbeHit& hit = TakeProbe();
  // The exception must not leave ProcessHit: the one life is still taken, the hit ends, and the
  // log carries the callback's name with the exception's text.
  hit.Activate(
      nullptr, [](HitInfo) { throw std::runtime_error("boom"); }, 1, 5, false);
  hit.ProcessHit(HitInfo(nullptr, &target, "", {}));
  EXPECT_FALSE(hit.gameObject().activeSelf());
  EXPECT_TRUE(world.log().Contains("JHit.actionOnHit 실패 : boom"));
}

// The listener runs from a local while it runs: one that re-arms its own hit keeps its closure alive
// to its end and leaves the new listener in place; one that does not stays armed for the next
// contact; a contact handed over inside it reaches whichever listener is armed then.
TEST_F(HitFixture, AListenerThatReArmsItsHitWhileRunningLeavesTheNewOneArmed) {
  JUnit& target = Unit("Target", {});
  struct Case {
    const char* name;
    bool rearm;
    bool rearm_with_none;  // re-armed without a listener
    bool nested;
    // In the fourth case the first contact logs first, re-arms and hands over a nested contact
    // that logs second; the second contact logs second again. In the last case the nested and the
    // second contact find no listener, so one entry remains.
    std::vector<std::string> calls;  // after two contacts
  } cases[] = {
      {"stays armed", false, false, false, {"first", "first"}},
      {"re-armed", true, false, false, {"first", "second"}},
      {"nested, not re-armed", false, false, true, {"first", "first", "first"}},
      {"nested after re-arming", true, false, true, {"first", "second", "second"}},
      {"nested after re-arming with none", true, true, true, {"first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> calls;
    ProbeHit& hit = TakeProbe();
    bool nested_done = false;
    // A closure too large for std::function's own storage, so that destroying it while it runs would
    // be seen by the sanitizers.
    const std::string first_name = std::string("first") + std::string(40, '\0');
    hit.Activate(
        nullptr,
        [&, first_name](HitInfo info) {
          // The captured string holds 40 zero bytes after the word, and c_str stops at the first
          // of them, so the entry reads just first.
          calls.push_back(first_name.c_str());
          // The check on the number of calls lets the listener re-arm the hit once, during its
          // first run.
          if (c.rearm && calls.size() == 1) {
            eng::Callback<HitInfo> second;
            if (!c.rearm_with_none) second = [&](HitInfo) { calls.push_back("second"); };
            hit.Activate(nullptr, std::move(second), -1, 5, false);
          }
          if (c.nested && !nested_done) {
            // The flag is set before the nested call; otherwise a listener that is still armed
            // would call itself without end.
            nested_done = true;
            hit.ProcessHit(info);
          }
          // The captured string is read once more after the re-arming. The part from position 5 of
          // a five-letter word is empty, so the last entry does not change.
          calls.back() += std::string(first_name.c_str()).substr(5);  // the closure is still whole
        },
        -1, 5, false);
    hit.ProcessHit(HitInfo(nullptr, &target, "", {}));
    hit.ProcessHit(HitInfo(nullptr, &target, "", {}));
    EXPECT_EQ(calls, c.calls);
    // The field must hold a listener in every case but the one re-armed with none, so the running
    // one is not put back over its replacement.
    EXPECT_EQ(static_cast<bool>(hit.actionOnHit), !c.rearm_with_none) << "the last armed listener stays";
    EXPECT_FALSE(world.log().Contains("JHit.actionOnHit 실패")) << "no empty listener was called";
    hit.DeActivate();
  }
}

// 2D contacts through the physics step.
struct Hit2DFixture : HitFixture {
  Hit2DFixture() { eng::PhysicsSystem::Of(world.world()); }
  // The box joins a unit that is already active. It is a trigger unless a test asks for a solid
  // contact.
  JUnit& BodyUnit(const std::string& name, eng::Vector3 at, bool trigger = true) {
    JUnit& u = Unit(name, at);
    auto& box = u.gameObject().AddComponent<eng::BoxCollider2D>();
    box.SetSize({1, 1});
    box.SetIsTrigger(trigger);
    return u;
  }
  // The radius counts when a name is first registered; later calls with that name get copies of
  // the existing template. The circle stays solid, so the unit's box decides which kind of contact
  // arises.
  JHit2D& Take2D(const std::string& name, float radius = 0.5f) {
    auto& pool = ComponentPool<JHit>::Instance();
    if (!pool.ContainsObject(name)) {
      eng::SceneObject& sample = world.Spawn(name);
      sample.SetActive(false);
      sample.AddComponent<eng::Rigidbody2D>().SetGravityScale(0);
      sample.AddComponent<eng::CircleCollider2D>().SetRadius(radius);
      pool.RegistObject(name, sample.AddComponent<JHit2D>(), 1);
    }
    return *static_cast<JHit2D*>(pool.GetObject(name));
  }
};

TEST_F(Hit2DFixture, ATriggerReportsTheUnitsPositionASolidContactItsFirstPointFlat) {
  JUnit& in_trigger = BodyUnit("Trigger", {0, 0, 4}, true);
  JHit2D& hit = Take2D("Zone");
  // A life of -1 keeps the hit going through both contacts of this test.
  hit.Activate(nullptr, Record(), -1, 5, false);
  world.RunFrames(2);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, &in_trigger);
  EXPECT_EQ(hits[0].point, (eng::Vector3{0, 0, 4}));

  hits.clear();
  // The first unit is switched off so that the next report can come from the solid one alone.
  in_trigger.gameObject().SetActive(false);
  // At 0.9 up, the half box and the radius, 0.5 each, still overlap by 0.1. The unit's depth of 4
  // does not reach the reported point, which lies at z = 0.
  JUnit& solid = BodyUnit("Solid", {0, 0.9f, 4}, false);
  world.RunFrames(2);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, &solid);
  EXPECT_FLOAT_EQ(hits[0].point.z, 0);
  EXPECT_NE(hits[0].point, solid.transform().position());
  hit.DeActivate();
}

TEST_F(Hit2DFixture, OneLifeTakesOnlyTheFirstUnitOfAStep) {
  JUnit& first = BodyUnit("First", {0, 0, 0});
  BodyUnit("Second", {0.2f, 0, 0});
  JHit2D& hit = Take2D("Bullet");
  // Both boxes overlap the hit from the start. The first contact uses the single life and ends the
  // hit, so the second one arrives at an inactive hit and is dropped.
  hit.Activate(nullptr, Record(), 1, 5, false);
  world.RunFrames(3);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].target, &first);
  EXPECT_FALSE(hit.gameObject().activeSelf());
}

TEST_F(Hit2DFixture, AContactWithoutUnitNeverEndsA2DHit) {
  eng::SceneObject& wall = world.Spawn("Wall");
  wall.AddComponent<eng::BoxCollider2D>().SetSize({1, 1});
  JHit2D& hit = Take2D("Bullet");
  // The end on contacts without a unit is asked for here, yet the 2D hit does not pass the wall on
  // to that rule, unlike the probe and the 3D hit.
  hit.Activate(nullptr, Record(), 1, 5, true);
  world.RunFrames(3);
  EXPECT_TRUE(hit.gameObject().activeSelf());
  EXPECT_TRUE(hits.empty());
  hit.DeActivate();
}

TEST_F(Hit2DFixture, TheRemoverReturnsAHitWithoutItsEndCallback) {
  eng::SceneObject& edge = world.Spawn("Edge");
  edge.AddComponent<eng::BoxCollider2D>().SetSize({1, 1});
  edge.AddComponent<JHit_Remover>();
  JHit2D& hit = Take2D("Rocket");
  const size_t idle = ComponentPool<JHit>::Instance().IdleCount("Rocket");
  hit.SetActionOnDeActivate([this](JHit*) { ++deactivated; });
  hit.Activate(nullptr, Record(), 1, 5, false);
  world.RunFrames(2);
  EXPECT_FALSE(hit.gameObject().activeSelf());
  EXPECT_EQ(ComponentPool<JHit>::Instance().IdleCount("Rocket"), idle + 1);
  // The remover gives the hit back to the pool without going through DeActivate. The end callback
  // is therefore not run and stays set on the idle hit.
  EXPECT_EQ(deactivated, 0);
  EXPECT_TRUE(hit.actionOnDeActivate) << "no reset ran";
}

TEST_F(Hit2DFixture, ResetStopsTheBody) {
  JHit2D& hit = Take2D("Bullet");
  hit.Activate(nullptr, Record(), 1, 5, false);
  // Both velocities are set by hand so that the reset has something to clear; left in place, they
  // would carry a reused hit away.
  hit.body->SetVelocity({3, 4});
  hit.body->SetAngularVelocity(90);
  hit.DeActivate();
  EXPECT_EQ(hit.body->velocity(), (eng::Vector2{0, 0}));
  EXPECT_FLOAT_EQ(hit.body->angularVelocity(), 0);
}

}  // namespace
}  // namespace game

// Units: the registry's searches, damage intake, death relays, and the homing helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/HomingUtil.h"
#include "game/combat/JHit.h"
#include "game/combat/JUnit.h"
#include "game/combat/JUnitManager.h"
#include "game/data/core/GameEvents.h"

namespace game {
namespace {

// Builds small scenes of units in a fresh world, then checks what the registry finds, what a hit
// returns and removes, in which order death listeners run, and how far the homing helpers turn or
// see. Most units come from the fixture's builder, which gives them 10 health. The damage block
// switch is static, so a test that turns it on has to turn it off again before it goes on to
// normal hits.
struct JUnitTest : testing::Test {
  eng::TestWorld world;
  JUnit& Unit(const std::string& name, eng::Vector3 at, int team = 0) {
    eng::SceneObject& o = world.Spawn(name);
    // The object stays inactive until team, position and health source are set, so activation
    // meets a finished unit, a negative team included.
    o.SetActive(false);
    auto& u = o.AddComponent<JUnit>();
    u.Team = team;
    o.transform().SetPosition(at);
    u.Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
    o.SetActive(true);
    return u;
  }
};

TEST_F(JUnitTest, NearestSearchesAndDistanceLists) {
  // A and B both lie exactly 3 from the origin, which makes the tie and both range limits
  // testable.
  JUnit& a = Unit("A", {3, 0, 0});
  JUnit& b = Unit("B", {-3, 0, 0});
  JUnitManager& units = *JUnitManager::Instance();
  EXPECT_EQ(units.GetNearlistJUnit(eng::Vector3{0, 0, 0}, 5, nullptr), &a) << "a tie goes to the first scanned";
  EXPECT_EQ(units.GetNearlistJUnit(eng::Vector3{0, 0, 0}, 3, nullptr), nullptr) << "the range is exclusive";
  // Unlike the nearest search, the distance list takes in units exactly at the range, in scan
  // order.
  EXPECT_EQ(units.GetUnitDistance({0, 0, 0}, 3), (std::vector<JUnit*>{&a, &b}));
  // A skips itself and B is the excluded unit, so nobody is left.
  EXPECT_EQ(units.GetNearlistJUnit(a, 10, &b), nullptr);
  // The cast picks the overload that takes an excluded unit; B, 6 away, is then found.
  EXPECT_EQ(units.GetNearlistJUnit(a, 10, static_cast<const JUnit*>(nullptr)), &b);

  JUnit& low = Unit("Low", {0, 3, 0});
  JUnit& high = Unit("High", {0, 3.5f, 0});
  // Low sits on the search point itself and is passed over, although it is closer than High, half
  // a unit above.
  EXPECT_EQ(units.GetNearlistJUnit2D_UP({0, 3}, 10, nullptr), &high);

  // A removed unit's slot goes to the next unit, so it is scanned first.
  world->Destroy(&a.gameObject());
  // The destruction takes effect with the frame, so the slot is free only after this step.
  world.Step();
  JUnit& c = Unit("C", {3, 0, 0});
  EXPECT_EQ(units.GetUnitDistance({0, 0, 0}, 3), (std::vector<JUnit*>{&c, &b, &low}));
}

TEST_F(JUnitTest, NegativeTeamIsNeverRegistered) {
  // At distance 1 the ghost is well inside the search range of 100, so only the missing
  // registration can hide it.
  JUnit& ghost = Unit("Ghost", {1, 0, 0}, -1);
  EXPECT_TRUE(world.log().Contains("등록예외 " + ghost.ToString()));
  EXPECT_EQ(JUnitManager::Instance()->GetNearlistJUnit(eng::Vector3{0, 0, 0}, 100, nullptr), nullptr);
  EXPECT_EQ(JUnitManager::Instance()->GetJUnit(ghost.JID), nullptr);
}

TEST_F(JUnitTest, HitsBelowZeroOrWhileBlockedDealNothing) {
  JUnit& target = Unit("T", {});
  JUnit& attacker = Unit("Atk", {});
  int raised = 0;
  GameEvents::Get().onDamage.AddListener([&](DamageData) { ++raised; });
  struct Case {
    double value;
    bool block;
  };
  // In both cases the returned data keeps attacker, tag and last field while its value becomes 0,
  // and no damage event is raised.
  for (Case c : {Case{-5, false}, Case{4, true}}) {
    SCOPED_TRACE(c.value);
    JHit::SetBlockDamage(c.block);
    DamageData got = target.OnHitDamage(DamageData(&attacker, "gun", c.value, 2));
    EXPECT_EQ(got, DamageData(&attacker, "gun", 0, 2));
    EXPECT_EQ(target.HP().value(), 10);
  }
  EXPECT_EQ(raised, 0);
  // With the switch off again the same attacker's hit of 4 counts: 10 - 4 leaves 6.
  JHit::SetBlockDamage(false);
  EXPECT_EQ(target.OnHitDamage(DamageData(&attacker, "gun", 4, 0)).value, 4);
  EXPECT_EQ(target.HP().value(), 6);
  EXPECT_EQ(raised, 1);
}

TEST_F(JUnitTest, LayersReviveThenDieAndRunTheDeathCallbacks) {
  eng::SceneObject& o = world.Spawn("Layered");
  o.SetActive(false);
  auto& u = o.AddComponent<JUnit>();
  u.UnitCode = 7;
  u.Ability().GetAbility(UnitHealth::kHealthCode)->SetSource(0, 10);
  // Three layers of 10 health: hits one and two each use up a layer and revive, the third kills,
  // and the fourth finds a dead unit and adds nothing to the journal.
  u.Ability().GetAbility(UnitHealth::kLayerCode)->SetSource(0, 3);
  o.SetActive(true);
  std::vector<std::string> journal;
  GameEvents::Get().onUnitRevived.AddListener([&](JUnit*) { journal.push_back("revived"); });
  // The listener is filed under 7, the UnitCode set above; with another code it would not hear
  // this death.
  GameEvents::Get().onUnitDied.AddListener(7, [&](JUnit*) { journal.push_back("died"); }, false);
  u.InsertActionOnDieOnce([&] { journal.push_back("callback"); });
  for (int i = 0; i < 4; ++i) u.OnHitDamage(DamageData(nullptr, "t", 10, 0));
  EXPECT_EQ(journal, (std::vector<std::string>{"revived", "revived", "died", "callback"}));
}

TEST_F(JUnitTest, DeadEnemyTakesNothing) {
  eng::SceneObject& o = world.Spawn("Ore");
  auto& ore = o.AddComponent<EnemyUnit>();
  ore.SetStats(5, 2);
  EXPECT_EQ(ore.Armor(), 2);
  JHit::SetBlockDamage(true);
  EXPECT_EQ(ore.OnHitDamage(DamageData(nullptr, "t", 3, 0)).value, 3) << "enemies ignore the block switch";
  JHit::SetBlockDamage(false);
  // The first hit of 3 left 2 of the 5 health, so this one kills. Armor does not shrink the hits
  // here: cut to 1 each, two of them would leave 3.
  ore.OnHitDamage(DamageData(nullptr, "t", 3, 0));
  ASSERT_TRUE(ore.HP().isDead());
  EXPECT_EQ(ore.OnHitDamage(DamageData(nullptr, "t", 3, 0)), DamageData::Empty);
  // Setting the stats again refills the health, so a dead enemy can be used anew.
  ore.SetStats(5, 2);
  EXPECT_FALSE(ore.HP().isDead());
}

TEST_F(JUnitTest, TurnTowardsIsBoundedByTheTurnSpeed) {
  eng::SceneObject& o = world.Spawn("Rocket");
  struct Case {
    float degreesAway;
    float expectTurned;
  };
  // At 180 degrees per second, 0.1 s allows 18 degrees: a target 90 away is approached by 18, one
  // 10 away is reached without overshoot.
  for (Case c : {Case{90, 18}, Case{10, 10}}) {
    SCOPED_TRACE(c.degreesAway);
    // Both cases share one transform, so the turn of the previous case has to be undone first.
    o.transform().SetRotation(eng::Quaternion::Identity());
    const eng::Quaternion start = o.transform().rotation();
    const float rad = c.degreesAway * eng::kDeg2Rad;
    // The vector is +y turned by the angle, so 90 degrees gives (-1, 0, 0); the rocket's nose is
    // its up axis.
    HomingUtil::TurnTowards(o.transform(), eng::Vector3{-std::sin(rad), std::cos(rad), 0}, 180, 0.1f);
    EXPECT_NEAR(eng::Quaternion::Angle(start, o.transform().rotation()), c.expectTurned, 0.01f);
  }
}

TEST_F(JUnitTest, RaycastSeesOnlyTheEnemyLayer) {
  auto& physics = eng::PhysicsSystem::Of(world.world());
  int enemy = physics.layers().NameToLayer("Enemy");
  // A negative index means that no layer bears the name yet, so the test names one itself.
  if (enemy < 0) {
    enemy = 9;
    physics.layers().SetName(enemy, "Enemy");
  }
  eng::SceneObject& self = world.Spawn("Self");
  eng::SceneObject& wall = world.Spawn("Wall");
  // The wall stands between Self and the foe, so a ray that did not filter by layer would meet it
  // first.
  wall.transform().SetPosition({0, 2, 0});
  wall.AddComponent<eng::CircleCollider2D>(0.5f);
  eng::SceneObject& foe = world.Spawn("Foe");
  foe.SetLayer(enemy);
  foe.transform().SetPosition({0, 4, 0});
  foe.AddComponent<eng::CircleCollider2D>(0.5f);
  EXPECT_EQ(HomingUtil::RaycastEnemyAhead(self.transform(), 10), &foe.transform());
  // The foe's near edge is at 4 - 0.5 = 3.5, just out of reach for a ray of 3.
  EXPECT_EQ(HomingUtil::RaycastEnemyAhead(self.transform(), 3), nullptr);
}

}  // namespace
}  // namespace game

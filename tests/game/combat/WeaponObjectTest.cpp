// The weapon object: alternating fire points, the base shot's bullet and blast with its one number,
// the instant sphere's shared roll, the delayed hits' range steps with their falloff, and the damage
// block over all of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/combat/JHit.h"
#include "game/combat/JHit3D.h"
#include "game/combat/WeaponObject.h"
#include "game/content/Content.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/data/core/GameConfig.h"
#include "tests/game/combat/WeaponTestSupport.h"

namespace game {
namespace {

// An exact binary fraction, so frame times add up without rounding.
constexpr double kStep = 1.0 / 32.0;
// Far above any damage dealt through the weapon here, so units survive their hits and the missing
// health is exactly the damage taken.
constexpr double kHealth = 1e6;

struct WeaponObjectTest : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  ScriptedPlayer* player = nullptr;
  WeaponObject* weapon = nullptr;
  eng::Transform* fire_a = nullptr;
  eng::Transform* fire_b = nullptr;
  int enemy_layer = 9;

  WeaponObjectTest() {
    // Ore puts its units on this layer, so its name and their layer number have to stay in step.
    eng::PhysicsSystem::Of(world.world()).layers().SetName(enemy_layer, "Enemy");
    content::RegisterCombatTemplates(world.world());
    player = &world.Spawn("Player").AddComponent<ScriptedPlayer>();
    player->Plug();
    // The names must match the ones given to SetBulletInfo and to the delayed hits, since the
    // weapon takes its bullets, blasts and effects from the pools by name.
    Sample<JHit3D>("Bullet", 0.2f);
    Sample<JHit3D>(WeaponObject::kBlastName, 1);
    Effect("Muzzle");
    Effect("Impact");
    Effect("Slash");

    eng::SceneObject& o = world.Spawn("Weapon");
    // The object stays inactive until its fire points, tag and bullet info are set, so it never
    // becomes active half configured.
    o.SetActive(false);
    weapon = &o.AddComponent<WeaponObject>();
    eng::SceneObject& a = world.Spawn("A", &o);
    // The first fire point sits at x = -1. Units meant to be straight ahead of the delayed hits
    // are therefore placed at x = -1, not 0.
    a.transform().SetLocalPosition({-1, 0, 0});
    eng::SceneObject& b = world.Spawn("B", &o);
    b.transform().SetLocalPosition({1, 0, 0});
    fire_a = &a.transform();
    fire_b = &b.transform();
    weapon->trFires = {fire_a};
    weapon->damageTag = "Character 1";
    weapon->SetBulletInfo(WeaponEffect("Muzzle", "Bullet", "Impact", 1, 1, 1));
    o.SetActive(true);
  }

  // Registers an inactive object as the pool's sample for this name. It is stored under JHit
  // whatever T is, because the lookups go through ComponentPool<JHit>.
  template <class T>
  void Sample(const std::string& name, float radius) {
    eng::SceneObject& s = world.Spawn(name);
    s.SetActive(false);
    s.AddComponent<eng::Rigidbody>();
    auto& c = s.AddComponent<eng::SphereCollider>();
    c.SetRadius(radius);
    c.SetIsTrigger(true);
    ComponentPool<JHit>::Instance().RegistObject(name, s.AddComponent<T>(), 1);
  }
  void Effect(const std::string& name) {
    eng::SceneObject& s = world.Spawn(name);
    s.SetActive(false);
    ComponentPool<JEffect>::Instance().RegistObject(name, s.AddComponent<JEffect>(), 1);
  }
  // Layer, position and collider are in place before the unit is activated. Health is set last,
  // and Taken measures from it.
  EnemyUnit& Ore(eng::Vector3 at) {
    eng::SceneObject& o = world.Spawn("Ore");
    o.SetActive(false);
    o.SetLayer(enemy_layer);
    o.transform().SetPosition(at);
    auto& unit = o.AddComponent<EnemyUnit>();
    o.AddComponent<eng::SphereCollider>().SetRadius(0.25f);
    o.SetActive(true);
    unit.SetStats(kHealth, 0);
    return unit;
  }
  static double Taken(JUnit& unit) { return kHealth - unit.HP().value(); }
  // The newest rental is at the back of the list. The list itself can be null when nothing has
  // been taken under the name.
  static JHit* LastTaken(const std::string& name) {
    const auto* out = ComponentPool<JHit>::Instance().GetRentalList(name);
    return out && !out->empty() ? out->back().Get() : nullptr;
  }
  // The damage texts on screen.
  static std::vector<JDamageText*> Shown() {
    std::vector<JDamageText*> shown;
    eng::SceneObject* root = DamageTextPool::Instance().root();
    for (eng::SceneObject* child : root->children()) {
      if (child->activeSelf()) shown.push_back(child->GetComponent<JDamageText>());
    }
    return shown;
  }
};

TEST_F(WeaponObjectTest, ShotsAlternateBetweenTwoFirePoints) {
  for (bool two : {false, true}) {
    SCOPED_TRACE(two ? "two fire points" : "one fire point");
    weapon->trFires = two ? std::vector<eng::Ref<eng::Transform>>{fire_a, fire_b}
                          : std::vector<eng::Ref<eng::Transform>>{fire_a};
    // The index moves on with the shots of the previous pass, so it is reset to make each pass
    // start at fire_a.
    weapon->fireIndex = 0;
    const std::vector<eng::Transform*> expected = two ? std::vector<eng::Transform*>{fire_a, fire_b, fire_a}
                                                      : std::vector<eng::Transform*>{fire_a, fire_a, fire_a};
    for (eng::Transform* from : expected) {
      // A null target is allowed: the shot still leaves from the fire point.
      weapon->FireAction(10, 1, nullptr);
      JHit* bullet = LastTaken("Bullet");
      ASSERT_NE(bullet, nullptr);
      EXPECT_EQ(bullet->transform().position(), from->position());
      EXPECT_FLOAT_EQ(bullet->speed, WeaponObject::kBulletSpeed);
      EXPECT_EQ(bullet->Attacker.Get(), player);
      // One life means the bullet is spent on its first hit, unlike the blast, whose life is the
      // largest int32 so that it can strike any number of units.
      EXPECT_EQ(bullet->life, 1);
      EXPECT_FLOAT_EQ(bullet->lifeTime, WeaponObject::kBulletLifeTime);
      EXPECT_TRUE(bullet->deActivateOnNonUnit);
    }
  }
}

TEST_F(WeaponObjectTest, ABlastShowsOneNumberTheFirstUnitsResult) {
  EnemyUnit& first = Ore({0, 0, 5});
  EnemyUnit& second = Ore({0, 0, 6});
  EnemyUnit& third = Ore({1, 0, 5});
  // The scripted rolls, one for each unit. In this script kind 0 deals the damage once, 1 twice
  // and 2 three times, hence 2000, 1000 and 3000 below.
  player->kinds = {1, 0, 2};
  weapon->FireAction(1000, 1.5f, &first);
  EXPECT_EQ(weapon->Target.Get(), &first);
  JHit* bullet = LastTaken("Bullet");
  ASSERT_NE(bullet, nullptr);
  const eng::Vector3 point{0, 0, 4.8f};
  // The hit is reported by hand instead of through physics, which fixes the contact point and,
  // further down, the order in which the units are struck.
  bullet->actionOnHit(HitInfo(player, &first, "", point));
  JHit* blast = LastTaken(WeaponObject::kBlastName);
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->transform().position(), point);
  // The blast's sample has radius 1, so a scale equal to the explode range gives a blast of that
  // radius.
  EXPECT_FLOAT_EQ(blast->transform().localScale().x, 1.5f);
  EXPECT_EQ(blast->life, 2147483647);
  EXPECT_FLOAT_EQ(blast->lifeTime, WeaponObject::kBlastLifeTime);
  EXPECT_FALSE(blast->deActivateOnNonUnit);
  EXPECT_TRUE(player->requests.empty()) << "the bullet deals nothing itself";

  for (JUnit* unit :
       {static_cast<JUnit*>(&first), static_cast<JUnit*>(&second), static_cast<JUnit*>(&third)}) {
    blast->actionOnHit(HitInfo(player, unit, "", unit->transform().position()));
  }
  EXPECT_DOUBLE_EQ(Taken(first), 2000);
  EXPECT_DOUBLE_EQ(Taken(second), 1000);
  EXPECT_DOUBLE_EQ(Taken(third), 3000);
  ASSERT_EQ(player->requests.size(), 3u);
  for (const auto& r : player->requests) {
    EXPECT_EQ(r.text, "Character 1");
    // A kind of -1 asks for a new roll; any other value passes on a roll already made.
    EXPECT_EQ(r.kind, -1) << "each unit of the blast has its own roll";
  }
  const std::vector<JDamageText*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  // The number is the first unit's 2000, neither the highest result, 3000, nor the sum, 6000.
  EXPECT_EQ(shown[0]->textDamage->text(), DamageData(player, "", 2000, 1).ToString());
  // The number stands 2 above the blast's point, not above the unit.
  EXPECT_EQ(shown[0]->transform().position(), (point + eng::Vector3{0, 2, 0}));
  EXPECT_FLOAT_EQ(shown[0]->transform().localScale().x, 1.5f * 1.2f);
}

TEST_F(WeaponObjectTest, TheBoxHitStrikesItsRangeStepsOneAfterAnotherWithFalloff) {
  EnemyUnit& near_unit = Ore({-1, 0, 3});
  EnemyUnit& mid_unit = Ore({-1, 0, 10});
  EnemyUnit& far_unit = Ore({-1, 0, 20});
  EnemyUnit& beside = Ore({-1 + 5, 0, 10});
  player->kinds = {0};
  // Distances count from the fire point: 3, 10 and 20 divided by 5.85 give 0.51, 1.71 and 3.42,
  // and the whole part plus one is the step.
  weapon->ActionHit_Box_DelayHit("Slash", 1000, 10, 10, 3, 30, 150);
  // Step 5.85: the units fall into steps 1, 2 and 4, one step a frame after the first.
  EXPECT_DOUBLE_EQ(Taken(near_unit), 1000);
  EXPECT_DOUBLE_EQ(Taken(mid_unit), 0);
  world.Step(kStep);
  // One step was struck before this one, so 10 percent is gone: 1000 * 0.9.
  EXPECT_DOUBLE_EQ(Taken(mid_unit), 900);
  EXPECT_DOUBLE_EQ(Taken(far_unit), 0);
  world.Step(kStep);
  EXPECT_DOUBLE_EQ(Taken(far_unit), 0) << "the empty step 3 takes its turn";
  world.Step(kStep);
  // Only struck steps weaken the hit. Step 3 was empty, so it costs a frame but no damage: 1000 *
  // 0.9 * 0.9 = 810, not 729.
  EXPECT_NEAR(Taken(far_unit), 810, 1e-9);
  EXPECT_DOUBLE_EQ(Taken(beside), 0) << "outside the box";
  // Three units are struck but four requests are made: the first one only rolls, and the other
  // three reuse its kind 0.
  ASSERT_EQ(player->requests.size(), 4u);
  EXPECT_EQ(player->requests[0].kind, -1) << "one roll for the whole hit";
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(player->requests[i].kind, 0);
  EXPECT_EQ(Shown().size(), 3u) << "one number a struck step";
}

TEST_F(WeaponObjectTest, TheSectorKeepsItsConeAndTheSphereShowsOnlyItsFirstStep) {
  EnemyUnit& ahead = Ore({-1, 0, 5});
  EnemyUnit& aside = Ore({-1 + 5, 0, 2});
  weapon->ActionHit_Sector_DelayHit("Slash", 100, 50, 10, 60, 10, 100);
  world.RunFrames(5, kStep);
  EXPECT_DOUBLE_EQ(Taken(ahead), 100);
  EXPECT_DOUBLE_EQ(Taken(aside), 0) << "68 degrees off the axis, outside the 60 degree cone";

  // Clears the sector's numbers, so that the counts below are the sphere's alone.
  for (JDamageText* text : Shown()) DamageTextPool::Instance().ReturnText(text);
  EnemyUnit& inner = Ore({10, 0, 0});
  EnemyUnit& outer = Ore({10, 0, 3});
  // The inner unit is at the centre and is struck at once. The outer one, 3 away, falls in a later
  // step and gets 100 less 50 percent.
  weapon->ActionHit_Sphere_DelayHit({10, 0, 0}, 100, 50, 10, 5, 60);
  EXPECT_DOUBLE_EQ(Taken(inner), 100);
  std::vector<JDamageText*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->transform().position(), (eng::Vector3{10, 2, 0}));
  world.RunFrames(5, kStep);
  EXPECT_DOUBLE_EQ(Taken(outer), 50);
  EXPECT_EQ(Shown().size(), 1u) << "only the lowest step shows its number";
}

TEST_F(WeaponObjectTest, AUnitGoneBeforeItsRangeStepIsPassedOver) {
  EnemyUnit& near_unit = Ore({-1, 0, 3});
  // Both in range step 4, three frames after the first.
  EnemyUnit& far_unit = Ore({-1, 0, 20});
  EnemyUnit& dead_unit = Ore({-1, 0, 21});
  weapon->ActionHit_Box_DelayHit("Slash", 1000, 10, 10, 3, 30, 150);
  EXPECT_DOUBLE_EQ(Taken(near_unit), 1000);
  // Both units were already sorted into step 4 when the hit began. One loses its object and the
  // other only its health, so the step has to check for each when its turn comes.
  world->Destroy(&far_unit.gameObject());
  dead_unit.HP().Damage(kHealth, false);
  ASSERT_TRUE(dead_unit.HP().isDead());
  // Step 4 comes on the third frame, so four frames cover it. The one number left is the near
  // unit's.
  world.RunFrames(4, kStep);
  EXPECT_EQ(Shown().size(), 1u) << "a step whose units are all passed over shows nothing";
}

TEST_F(WeaponObjectTest, TheInstantSphereSharesOneRoll) {
  EnemyUnit& a = Ore({0, 0, 5});
  EnemyUnit& b = Ore({0, 0, 6});
  // The second entry must go unused: if b had its own roll it would take 100 instead of 300.
  player->kinds = {2, 0};
  weapon->ActionHit_Sphere({0, 0, 5}, 100, 3);
  EXPECT_DOUBLE_EQ(Taken(a), 300);
  EXPECT_DOUBLE_EQ(Taken(b), 300);
  ASSERT_EQ(player->requests.size(), 2u);
  EXPECT_EQ(player->requests[0].kind, -1);
  EXPECT_EQ(player->requests[1].kind, 2);
  const std::vector<JDamageText*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  // The number belongs to the sphere's centre, {0, 0, 5}, raised by 2.
  EXPECT_EQ(shown[0]->transform().position(), (eng::Vector3{0, 2, 5}));
}

TEST_F(WeaponObjectTest, NothingIsDealtWhileDamageIsBlocked) {
  EnemyUnit& unit = Ore({-1, 0, 3});
  // Bullet and blast are both made before the block is set, so that the block is tested on hits
  // already under way as well as on new ones.
  weapon->FireAction(1000, 1, &unit);
  JHit* bullet = LastTaken("Bullet");
  ASSERT_NE(bullet, nullptr);
  bullet->actionOnHit(HitInfo(player, &unit, "", {0, 0, 3}));
  JHit* blast = LastTaken(WeaponObject::kBlastName);
  ASSERT_NE(blast, nullptr);

  // The flag is static and outlives this test's world. Everything up to the reset uses EXPECT,
  // because an ASSERT could return early and leave damage blocked for the tests that follow.
  JHit::SetBlockDamage(true);
  blast->actionOnHit(HitInfo(player, &unit, "", {0, 0, 3}));
  EXPECT_DOUBLE_EQ(Taken(unit), 0) << "the blast of a bullet that struck before the block";
  const size_t blasts = ComponentPool<JHit>::Instance().GetRentalList(WeaponObject::kBlastName)->size();
  // Under the block a striking bullet does not even take a blast from the pool, so the rental
  // count must not change.
  bullet->actionOnHit(HitInfo(player, &unit, "", {0, 0, 3}));
  EXPECT_EQ(ComponentPool<JHit>::Instance().GetRentalList(WeaponObject::kBlastName)->size(), blasts);
  weapon->ActionHit_Sphere({-1, 0, 3}, 100, 3);
  weapon->ActionHit_Box_DelayHit("Slash", 1000, 10, 10, 3, 30, 150);
  weapon->ActionHit_Sphere_DelayHit({-1, 0, 3}, 100, 50, 10, 5, 60);
  // The delayed hits spread over several frames; ten give later steps the time to come due and
  // show that they deal nothing either.
  world.RunFrames(10, kStep);
  EXPECT_DOUBLE_EQ(Taken(unit), 0);
  EXPECT_TRUE(Shown().empty());
  JHit::SetBlockDamage(false);
}

TEST_F(WeaponObjectTest, OptionsGateNumbersAndEffects) {
  EnemyUnit& unit = Ore({-1, 0, 3});
  GameConfig::Get().showDamageNumbers = false;
  GameConfig::Get().showFireEffects = false;
  weapon->FireAction(1000, 1, &unit);
  // A null list means that no muzzle effect was ever taken, not merely that one was returned.
  EXPECT_EQ(ComponentPool<JEffect>::Instance().GetRentalList("Muzzle"), nullptr);
  weapon->ActionHit_Sphere({-1, 0, 3}, 100, 3);
  // The option hides the number only; the damage is dealt as usual.
  EXPECT_DOUBLE_EQ(Taken(unit), 100);
  EXPECT_TRUE(Shown().empty());
  GameConfig::Get().showFireEffects = true;
  weapon->FireAction(1000, 1, &unit);
  EXPECT_NE(ComponentPool<JEffect>::Instance().GetRentalList("Muzzle"), nullptr);
}

TEST(WeaponRangeSteps, IndexAndFactor) {
  struct IndexCase {
    float sqr_distance, step;
    int32_t index;
  };
  // A distance exactly on a border belongs to the next step: 5 / 2.5 = 2 gives 3. A step of 0 or
  // less puts everything in step 1. The last case would be about 1e21, far beyond int32, and is
  // capped at 1 << 20.
  const IndexCase indices[] = {
      {0, 5.85f, 1}, {9, 5.85f, 1}, {100, 5.85f, 2},        {400, 5.85f, 4}, {4 * 2.5f * 2.5f, 2.5f, 3},
      {25, 0, 1},    {25, -1, 1},   {1e30f, 1e-6f, 1 << 20}};
  for (const IndexCase& c : indices) {
    SCOPED_TRACE(testing::Message() << c.sqr_distance << " step " << c.step);
    EXPECT_EQ(WeaponObject::GetRangeIndex(c.sqr_distance, c.step), c.index);
  }
  struct FactorCase {
    double decrease, minimum;
    int32_t count;
    double factor;
  };
  // The factor is (1 - decrease / 100) to the power of count, but not below minimum / 100. 0.9 to
  // the power of 40 is about 0.015, so the minimum of 10 percent applies; a decrease of 100 with
  // no minimum reaches 0 after one step.
  const FactorCase factors[] = {
      {10, 10, 0, 1}, {10, 10, 1, 0.9}, {10, 10, 2, 0.81}, {10, 10, 40, 0.1}, {100, 0, 1, 0}};
  for (const FactorCase& c : factors) {
    SCOPED_TRACE(testing::Message() << c.decrease << " " << c.minimum << " " << c.count);
    EXPECT_NEAR(WeaponObject::RangeStepFactor(c.decrease, c.minimum, c.count), c.factor, 1e-12);
  }
}

}  // namespace
}  // namespace game

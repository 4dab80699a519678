// The squad's guns: the rocket's rings with their falloff and one roll, the assault rifle's burst, the
// main gun that fires nothing, the shotgun's cone of range steps and pellets, and the sniper's line.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/AssaultRifle.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/combat/JHit3D.h"
#include "game/combat/MainGun.h"
#include "game/combat/RocketLauncher.h"
#include "game/combat/ShotGun.h"
#include "game/combat/SniperRifle.h"
#include "game/combat/WeaponController.h"
#include "game/content/Content.h"
#include "game/core/ComponentPool.h"
#include "game/core/JEffect.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameConfig.h"
#include "tests/game/combat/WeaponTestSupport.h"

namespace game {
namespace {

// A power of two, so a frame's length and any sum of frames are exact in binary and frame counts
// do not drift.
constexpr double kStep = 1.0 / 32.0;
// Far above the damage any test here deals, so no unit dies and the health lost is the whole
// damage dealt.
constexpr double kHealth = 1e6;

// Fixture shared by the gun tests. The constructor fills the pools with inactive templates under
// the names "Bullet", "Muzzle" and "Impact", Gun() builds a weapon that refers to those same
// names, and Ore() puts up targets. The static helpers then read the results back from the pools,
// the audio log and the player's request list, so a test fires, runs frames and counts.
struct GunsTest : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};
  ScriptedPlayer* player = nullptr;
  int enemy_layer = 9;

  GunsTest() {
    // Gives the layer its name before a gun or target exists; Ore() places its units on this same
    // number.
    eng::PhysicsSystem::Of(world.world()).layers().SetName(enemy_layer, "Enemy");
    content::RegisterCombatTemplates(world.world());
    player = &world.Spawn("Player").AddComponent<ScriptedPlayer>();
    player->Plug();
    eng::SceneObject& bullet = world.Spawn("Bullet");
    // The template stays inactive: it is only registered with the pool and never takes part in the
    // scene itself.
    bullet.SetActive(false);
    bullet.AddComponent<eng::Rigidbody>();
    auto& c = bullet.AddComponent<eng::SphereCollider>();
    c.SetRadius(0.05f);
    c.SetIsTrigger(true);
    ComponentPool<JHit>::Instance().RegistObject("Bullet", bullet.AddComponent<JHit3D>(), 1);
    for (const char* name : {"Muzzle", "Impact"}) {
      eng::SceneObject& s = world.Spawn(name);
      s.SetActive(false);
      ComponentPool<JEffect>::Instance().RegistObject(name, s.AddComponent<JEffect>(), 1);
    }
    // The clip name is "sound" plus the code, the same string Sounds() builds, so the two must
    // change together. A gun with a new sound code needs it added here.
    for (int code : {60, 61, 63, 65})
      JSoundManager::Instance()->RegistAudio(
          code, eng::AudioClip::Register(world.world(), "sound" + std::to_string(code), 1));
  }

  // A weapon at the origin facing +z, with fire points at x = -1 and 1 when asked.
  template <class T>
  T& Gun(bool twoFirePoints = false) {
    eng::SceneObject& o = world.Spawn("Gun");
    // Held inactive until the fire points, tag and bullet info are set, so the weapon never wakes
    // half configured.
    o.SetActive(false);
    T& gun = o.AddComponent<T>();
    // The order matters to the burst test: index 0 is x = -1 and index 1 is x = 1.
    for (float x : twoFirePoints ? std::vector<float>{-1, 1} : std::vector<float>{0}) {
      eng::SceneObject& fire = world.Spawn("Fire", &o);
      fire.transform().SetLocalPosition({x, 0, 0});
      gun.trFires.push_back(&fire.transform());
    }
    gun.damageTag = "Character 0";
    // The 1.5 comes back as the bullet's scale in the rocket and rifle tests.
    gun.SetBulletInfo(WeaponEffect("Muzzle", "Bullet", "Impact", 1.5f, 1, 1));
    o.SetActive(true);
    return gun;
  }
  EnemyUnit& Ore(eng::Vector3 at) {
    eng::SceneObject& o = world.Spawn("Ore");
    o.SetActive(false);
    o.SetLayer(enemy_layer);
    o.transform().SetPosition(at);
    auto& unit = o.AddComponent<EnemyUnit>();
    // A radius of 0.01 makes the target almost a point, so whether it is reached depends on its
    // position and hardly on its size.
    o.AddComponent<eng::SphereCollider>().SetRadius(0.01f);
    o.SetActive(true);
    unit.SetStats(kHealth, 0);
    return unit;
  }
  // Counts from full health, so the figure accumulates over every hit of a test; a test with
  // several rounds has to subtract the earlier total.
  static double Taken(JUnit& unit) { return kHealth - unit.HP().value(); }
  static size_t Out(const std::string& name) {
    // The rental list may be null, which counts as nothing lent out.
    const auto* hits = ComponentPool<JHit>::Instance().GetRentalList(name);
    return hits ? hits->size() : 0;
  }
  static size_t EffectsOut(const std::string& name) {
    const auto* effects = ComponentPool<JEffect>::Instance().GetRentalList(name);
    return effects ? effects->size() : 0;
  }
  int Sounds(int code) {
    return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot,
                                                   "sound" + std::to_string(code));
  }
  size_t Rolls() const {
    // A request with a negative kind is one that still needs a roll; requests that carry a kind of
    // 0 or more already have their result and are left out.
    size_t rolls = 0;
    for (const auto& r : player->requests) rolls += r.kind < 0;
    return rolls;
  }
  static std::vector<JDamageText*> Shown() {
    std::vector<JDamageText*> shown;
    // Texts in the pool hang under one root and only active ones are on screen, so the result
    // follows child order, not the order of damage.
    for (eng::SceneObject* child : DamageTextPool::Instance().root()->children())
      if (child->activeSelf()) shown.push_back(child->GetComponent<JDamageText>());
    return shown;
  }
};

// Targets stand at distances 0, 3, 9, 10 and 12 from the centre, with a radius of 11.5. The
// expected shares of 1000 are 100%, 90%, 70% and 70%; the two at 9 and 10 lie in different rings
// yet take the same, which shows the floor. The one at 12 is out of reach.
TEST_F(GunsTest, RocketRingsFallOffToSeventyPercentWithOneRoll) {
  auto& rocket = Gun<RocketLauncher>();
  EXPECT_FLOAT_EQ(RocketLauncher::ExplosionRadius(10), 11.5f);
  // The first argument is a squared distance, so the radius is squared by hand; the edge of the
  // blast falls in ring 9.
  EXPECT_EQ(WeaponObject::GetRangeIndex(11.5f * 11.5f, RocketLauncher::kRingWidth), 9);
  const eng::Vector3 centre{0, 0, 50};
  EnemyUnit& at_centre = Ore(centre);
  EnemyUnit& ring3 = Ore(centre + eng::Vector3{3, 0, 0});
  EnemyUnit& ring7 = Ore(centre + eng::Vector3{0, 0, 9});
  EnemyUnit& ring8 = Ore(centre + eng::Vector3{-10, 0, 0});
  EnemyUnit& outside = Ore(centre + eng::Vector3{0, 0, -12});
  player->kinds = {0};
  // The blast is set one unit above the targets' plane.
  rocket.Explode(centre + eng::Vector3{0, 1, 0}, 1000, RocketLauncher::ExplosionRadius(10));
  EXPECT_EQ(Sounds(RocketLauncher::kHitSound), 1);
  ASSERT_EQ(Shown().size(), 1u) << "ring 1 at once";
  // The number floats one above the blast point: 1 for the raised blast plus 1 makes y = 2.
  EXPECT_EQ(Shown()[0]->transform().position(), (centre + eng::Vector3{0, 2, 0}));
  EXPECT_DOUBLE_EQ(Taken(ring3), 0) << "one ring a frame";
  // Twelve frames are more than the nine rings need at one a frame.
  world.RunFrames(12, kStep);
  EXPECT_DOUBLE_EQ(Taken(at_centre), 1000);
  EXPECT_DOUBLE_EQ(Taken(ring3), 900);
  EXPECT_DOUBLE_EQ(Taken(ring7), 700);
  EXPECT_DOUBLE_EQ(Taken(ring8), 700);
  EXPECT_DOUBLE_EQ(Taken(outside), 0);
  EXPECT_EQ(Rolls(), 1u) << "one critical roll for every ring";
  // The centre's number and a hexagon of six at ring 8, the second-to-last.
  EXPECT_EQ(Shown().size(), 7u);
  // The whole blast shares a single impact effect, however many rings it runs through.
  EXPECT_EQ(EffectsOut("Impact"), 1u);

  // A fired rocket flies at 80 for at most a second, then explodes.
  rocket.FireAction(1000, 0, nullptr);
  // The newest rental is at the back of the list, which is how these tests get hold of the bullet
  // just fired.
  JHit* flying = ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back().Get();
  EXPECT_FLOAT_EQ(flying->speed, RocketLauncher::kRocketSpeed);
  EXPECT_FLOAT_EQ(flying->transform().localScale().x, 1.5f);
  EXPECT_FLOAT_EQ(flying->lifeTime, RocketLauncher::kRocketLifeTime);
  world.RunFor(0.5, kStep);
  // The count is cumulative, so the 1 is still the direct Explode call above and the rocket has
  // not gone off yet.
  EXPECT_EQ(Sounds(RocketLauncher::kHitSound), 1);
  world.RunFor(0.6, kStep);
  EXPECT_EQ(Sounds(RocketLauncher::kHitSound), 2) << "no contact: it explodes after its lifetime";
}

TEST_F(GunsTest, AssaultRifleBurstsThreeShotsFromSuccessiveFirePoints) {
  auto& rifle = Gun<AssaultRifle>(true);
  EXPECT_TRUE(rifle.IsThreeShot);
  // Bullets fly along +z, so x keeps the value of the fire point even when it is read some frames
  // after the shot.
  auto last_x = [] {
    return ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back()->transform().position().x;
  };
  rifle.FireAction(100, 1, nullptr);
  EXPECT_EQ(Out("Bullet"), 1u);
  std::vector<float> from{last_x()};
  // The waits bracket the gap between shots: the first leaves within the call, none has followed
  // at 0.09 s, the second is out by 0.12 s and the third by 0.22 s.
  world.RunFor(0.09, kStep);
  EXPECT_EQ(Out("Bullet"), 1u);
  world.RunFor(0.03, kStep);
  ASSERT_EQ(Out("Bullet"), 2u);
  from.push_back(last_x());
  world.RunFor(0.1, kStep);
  ASSERT_EQ(Out("Bullet"), 3u);
  from.push_back(last_x());
  EXPECT_EQ(from, (std::vector<float>{1, -1, 1})) << "each shot moves to the next fire point first";
  JHit* shot = ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back().Get();
  EXPECT_FLOAT_EQ(shot->speed, AssaultRifle::kShotSpeed);
  EXPECT_FLOAT_EQ(shot->lifeTime, AssaultRifle::kShotLifeTime);
  EXPECT_FLOAT_EQ(shot->transform().localScale().x, 1.5f);
  EXPECT_EQ(Sounds(AssaultRifle::kShotSound), 1) << "one sound a burst";
  // Longer than a shot lives, so all three are back in the pool and the counts below start from
  // nothing.
  world.RunFor(0.5, kStep);
  EXPECT_EQ(Out("Bullet"), 0u);

  // Two bursts 0.05 s apart: the second one is silent.
  rifle.FireAction(100, 1, nullptr);
  world.RunFor(0.05, kStep);
  rifle.FireAction(100, 1, nullptr);
  // One from the first burst of the test and one from the first of this pair; a third would mean
  // the close follower had sounded too.
  EXPECT_EQ(Sounds(AssaultRifle::kShotSound), 2);
  world.RunFor(0.5, kStep);

  // A single shot, without a sound.
  rifle.IsThreeShot = false;
  rifle.FireAction(100, 1, nullptr);
  // A burst would have sent its second shot by 0.12 s, so one bullet after 0.2 s shows that none
  // followed.
  world.RunFor(0.2, kStep);
  EXPECT_EQ(Out("Bullet"), 1u);
  EXPECT_EQ(Sounds(AssaultRifle::kShotSound), 2);
}

// Targets stand 0, 1.5 and 2 from the point of impact, on either side of the 1.75 radius.
TEST_F(GunsTest, AssaultRifleShotsExplodeInASmallSphere) {
  auto& rifle = Gun<AssaultRifle>();
  rifle.IsThreeShot = false;
  EnemyUnit& struck = Ore({0, 0, 3});
  EnemyUnit& near_it = Ore({1.5f, 0, 3});  // inside 1 × 0.45 + 1.3 = 1.75
  EnemyUnit& far_off = Ore({2, 0, 3});
  rifle.FireAction(100, 1, nullptr);
  JHit* shot = ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back().Get();
  // The hit callback is called by hand, so the impact point is exactly the struck unit's position
  // and does not depend on the physics step.
  shot->actionOnHit(HitInfo(player, &struck, "", {0, 0, 3}));
  // The struck unit takes 100 and not 200: the direct hit and the sphere do not add up.
  EXPECT_DOUBLE_EQ(Taken(struck), 100);
  EXPECT_DOUBLE_EQ(Taken(near_it), 100);
  EXPECT_DOUBLE_EQ(Taken(far_off), 0);
  EXPECT_EQ(EffectsOut("Impact"), 1u);
  // Two units were hurt, but the explosion shows one number.
  EXPECT_EQ(Shown().size(), 1u);
}

// Bullets in flight at once each strike with what they were fired with, whichever lands first, and a
// pooled bullet fired again strikes with its new figures.
TEST_F(GunsTest, AssaultRifleBulletsInFlightKeepTheirOwnDamage) {
  auto& rifle = Gun<AssaultRifle>();
  rifle.IsThreeShot = false;
  std::vector<EnemyUnit*> ores;
  // Ten units apart, far more than the blast radius, so each impact reaches one ore only.
  for (int i = 0; i < 3; ++i) ores.push_back(&Ore({10.0f * static_cast<float>(i), 0, 3}));
  struct Round {
    const char* name;
    std::vector<double> damages;  // fired in this order, all in flight together
  } rounds[] = {
      {"first bullets", {100, 7, 55}},
      {"pooled bullets again", {30, 2, 9}},
      {"and once more", {1, 20, 300}},
  };
  std::vector<double> taken_before(ores.size(), 0);
  std::set<JHit*> distinct;
  for (const Round& r : rounds) {
    SCOPED_TRACE(r.name);
    std::vector<JHit*> bullets;
    for (double damage : r.damages) {
      rifle.FireAction(damage, 1, nullptr);
      bullets.push_back(ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back().Get());
      distinct.insert(bullets.back());
    }
    // Bullets land in reverse order of firing. The test runs before the decrement, so the unsigned
    // index visits 2, 1, 0 and ends without wrapping.
    for (size_t i = bullets.size(); i-- > 0;) {
      eng::Vector3 at = ores[i]->transform().position();
      bullets[i]->actionOnHit(HitInfo(player, ores[i], "", at));
    }
    for (size_t i = 0; i < ores.size(); ++i) {
      // Ores keep their wounds between rounds: ore 0 stands at 100, then 130, then 131, and only
      // the difference belongs to this round.
      EXPECT_DOUBLE_EQ(Taken(*ores[i]) - taken_before[i], r.damages[i]) << "ore " << i;
      taken_before[i] = Taken(*ores[i]);
    }
    // Lets the bullets expire and return, so that the next round can rent the same objects again.
    world.RunFor(0.5, kStep);
    EXPECT_EQ(Out("Bullet"), 0u);
  }
  // Nine shots were fired in all. Fewer distinct bullets proves that reuse took place, without
  // which the next check would say nothing about it.
  EXPECT_LT(distinct.size(), 9u) << "the pool lent some bullet twice";
  EXPECT_EQ(rifle.KeptShots(), distinct.size()) << "a bullet fired again reuses its entry";
}

TEST_F(GunsTest, TheMainGunFiresNothing) {
  auto& gun = Gun<MainGun>();
  EnemyUnit& ore = Ore({0, 0, 3});
  // The ore stands straight ahead and is also handed over as the target, so the zeros below come
  // from the gun and not from a missing target.
  gun.FireAction(100, 1, &ore);
  world.RunFor(0.5, kStep);
  EXPECT_EQ(Out("Bullet"), 0u);
  EXPECT_EQ(EffectsOut("Muzzle"), 0u);
  EXPECT_DOUBLE_EQ(Taken(ore), 0);
}

// Runs the same shot twice, with hit effects on and off. The targets stand on the axis, one to a
// range step, and the setting changes the expected damage as well as the looks.
TEST_F(GunsTest, ShotgunStrikesItsConeStepByStep) {
  struct Case {
    bool hitEffects;
    std::vector<double> taken;
  };
  // With effects on, steps 5 and 6 each lose a tenth: 1000 × 0.9 = 900 and 900 × 0.9 = 810. With
  // effects off, every step takes the full damage.
  const Case kCases[] = {{true, {1000, 1000, 1000, 1000, 900, 810}},
                         {false, {1000, 1000, 1000, 1000, 1000, 1000}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hitEffects ? "hit effects on" : "hit effects off");
    GameConfig::Get().showEffects = c.hitEffects;
    // The player outlives the loop's cases, so its requests are cleared to let Rolls() count this
    // shot alone.
    player->requests.clear();
    auto& shotgun = Gun<ShotGun>();
    std::vector<EnemyUnit*> steps;
    for (float z : {1.5f, 4.5f, 7.5f, 10.5f, 13.5f, 16.2f}) steps.push_back(&Ore({0, 0, z}));
    EnemyUnit& beyond = Ore({0, 0, 17});
    EnemyUnit& aside = Ore({4, 0, 8});  // 26.6° off the axis, outside the 12° half-angle
    shotgun.FireAction(1000, 1, nullptr);
    ASSERT_EQ(Out("Bullet"), 7u);
    const auto& pellets = *ComponentPool<JHit>::Instance().GetRentalList("Bullet");
    for (size_t i = 0; i < 7; ++i) {
      // The angle lies in the xz plane with 0 along +z. Pellets fan out 3.6° apart from -10.8° to
      // 10.8°, symmetrical about the axis.
      const eng::Vector3 f = pellets[i]->transform().forward();
      EXPECT_NEAR(std::atan2(f.x, f.z) * eng::kRad2Deg, -10.8f + 3.6f * static_cast<float>(i), 1e-3) << i;
    }
    // Pellet 3 is the middle one: -10.8 + 3 × 3.6 = 0. It is read before a frame runs, since the
    // number's place is worked out from where the pellet was fired.
    const eng::Transform& middle = pellets[3]->transform();
    const eng::Vector3 number_at = middle.position() + middle.forward() * 4 + eng::Vector3::Up();
    const std::vector<JDamageText*> first = Shown();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front()->transform().position(), number_at) << "the first steps' number at pellet 3";
    // Enough frames for all six steps.
    world.RunFrames(8, kStep);
    for (size_t i = 0; i < steps.size(); ++i)
      EXPECT_NEAR(Taken(*steps[i]), c.taken[i], 1e-6) << "step " << i + 1;
    EXPECT_DOUBLE_EQ(Taken(beyond), 0) << "beyond the range of 16.6";
    EXPECT_DOUBLE_EQ(Taken(aside), 0);
    EXPECT_EQ(Rolls(), 1u) << "one roll for the whole shot";
    // Pellets must be back in the pool before the next case, which asserts exactly seven out.
    world.RunFor(2, kStep);
    for (EnemyUnit* unit : steps) world->Destroy(&unit->gameObject());
    world->Destroy(&beyond.gameObject());
    world->Destroy(&aside.gameObject());
    world->Destroy(&shotgun.gameObject());
    // Shown() hands over its own copy of the list, so returning texts does not upset the loop. A
    // text left over would be taken for the next shot's first number.
    for (JDamageText* text : Shown()) DamageTextPool::Instance().ReturnText(text);
    world.Step(kStep);
  }
}

// One unit is near the line's start, one is 0.5 off the axis and so inside the half width, and one
// lies outside it. The farther of the two struck takes 90% of the 1000.
TEST_F(GunsTest, SniperStrikesItsLineWithATrailFromStepThree) {
  auto& sniper = Gun<SniperRifle>();
  EXPECT_FLOAT_EQ(SniperRifle::LineLength(1), 28);
  EXPECT_FLOAT_EQ(SniperRifle::LineWidth(1), 1.55f);
  EnemyUnit& step2 = Ore({0, 0, 5});
  EnemyUnit& step5 = Ore({0.5f, 0, 16});
  EnemyUnit& wide = Ore({1, 0, 10});  // outside the half width of 0.775
  sniper.FireAction(1000, 1, nullptr);
  JHit* bullet = ComponentPool<JHit>::Instance().GetRentalList("Bullet")->back().Get();
  EXPECT_FLOAT_EQ(bullet->speed, 150);
  EXPECT_FLOAT_EQ(bullet->transform().localScale().x, 1.55f * 0.8f);
  EXPECT_NEAR(bullet->lifeTime, 0.143f, 1e-3);
  EXPECT_EQ(Sounds(SniperRifle::kShotSound), 1);
  world.RunFrames(10, kStep);
  EXPECT_DOUBLE_EQ(Taken(step2), 1000);
  EXPECT_DOUBLE_EQ(Taken(step5), 900);
  EXPECT_DOUBLE_EQ(Taken(wide), 0);
  // Steps 3 to 8 inclusive make six effects, none of them for the first two steps.
  EXPECT_EQ(EffectsOut("Impact"), 6u) << "the trail at steps 3 to 8";
  EXPECT_EQ(Shown().size(), 2u);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Checks the concrete class behind every grade of every weapon kind. A new kind needs its own case
// in the switch, as there is no default branch to fail for it.
TEST(GunSetTest, EachWeaponKindHasItsOwnGunAtEveryGrade) {
  eng::TestWorld world;
  WeaponController& controller = content::AddWeaponController(world.Spawn("Member"));
  ASSERT_EQ(controller.gradeWeaponObjects.size(), 5u);
  for (const auto& kind : controller.gradeWeaponObjects) {
    SCOPED_TRACE(EnumName(kind->unitType));
    ASSERT_FALSE(kind->gradeObjects.empty());
    for (const auto& gun : kind->gradeObjects) {
      WeaponObject* weapon = gun.Get();
      switch (kind->unitType) {
        case WeaponType::Main:
          // The cast gives null for a gun of another class and for an empty entry alike, so either
          // fails.
          EXPECT_NE(dynamic_cast<MainGun*>(weapon), nullptr);
          break;
        case WeaponType::AssaultRifle:
          EXPECT_NE(dynamic_cast<AssaultRifle*>(weapon), nullptr);
          break;
        case WeaponType::ShotGun:
          EXPECT_NE(dynamic_cast<ShotGun*>(weapon), nullptr);
          break;
        case WeaponType::SniperRifle:
          EXPECT_NE(dynamic_cast<SniperRifle*>(weapon), nullptr);
          break;
        case WeaponType::RocketLauncher:
          EXPECT_NE(dynamic_cast<RocketLauncher*>(weapon), nullptr);
          break;
      }
    }
  }
}

}  // namespace
}  // namespace game

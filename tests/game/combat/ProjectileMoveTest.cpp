// The self-contained projectile and the lifetime of the effects it shows.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/ProjectileMove.h"

namespace game {
namespace {

// Flies projectiles through a world whose frames and physics steps both last 1/32 s, so each frame
// moves them by speed / 32. A collision or an elapsed effect time is then awaited by counting
// frames. Objects that may vanish on the way are held through a Ref, which reads false once its
// target is destroyed, or looked up by name again.
constexpr double kStep = 1.0 / 32.0;

struct ProjectileFixture : testing::Test {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, kStep, 2}};

  ProjectileMove& Projectile(float speed) {
    eng::SceneObject& o = world.Spawn("Projectile");
    // The body is kinematic, so the flight comes from the component and not from forces.
    o.AddComponent<eng::Rigidbody>().SetIsKinematic(true);
    o.AddComponent<eng::SphereCollider>().SetRadius(0.25f);
    auto& p = o.AddComponent<ProjectileMove>();
    p.speed = speed;
    return p;
  }
  void Wall(float z) {
    eng::SceneObject& o = world.Spawn("Wall");
    o.transform().SetPosition({0, 0, z});
    o.AddComponent<eng::SphereCollider>().SetRadius(0.5f);
  }
};

TEST_F(ProjectileFixture, FliesAlongItsForwardAxisAndIsDestroyedOnItsFirstCollision) {
  ProjectileMove& p = Projectile(8);
  eng::SceneObject& object = p.gameObject();
  eng::Ref<eng::SceneObject> alive = &object;
  object.transform().SetRotation(eng::Quaternion::Euler(0, 90, 0));  // forward along +x
  world.RunFrames(4, kStep);
  // 8 units per second over 4 / 32 s is 1 unit.
  EXPECT_NEAR(object.transform().position().x, 8 * 4 * kStep, 1e-4);
  EXPECT_NEAR(object.transform().position().z, 0, 1e-4);
  Wall(0);
  // The builder places walls along z only, so this one is moved into the path on x. The radii 0.25
  // and 0.5 touch at x = 2.25, five frames of 0.25 from x = 1; eight frames leave room.
  world->Find("Wall")->transform().SetPosition({3, 0, 0});
  world.RunFrames(8, kStep);
  // From here on only the Ref may be asked; the plain references lead to a destroyed object.
  EXPECT_FALSE(alive) << "destroyed at the wall";
}

TEST_F(ProjectileFixture, WithoutSpeedItStaysAndLogsEveryFrame) {
  ProjectileMove& p = Projectile(0);
  world.RunFrames(3, kStep);
  EXPECT_EQ(p.transform().position(), (eng::Vector3{0, 0, 0}));
  EXPECT_TRUE(world.log().Contains("No Speed"));
}

TEST_F(ProjectileFixture, EffectCopiesLiveForTheirParticlesDurationOrGoAtOnce) {
  // Muzzle: particles on its first child, 0.5 s. Impact: no particles anywhere.
  eng::SceneObject& muzzle = world.Spawn("Muzzle");
  eng::SceneObject& child = world.Spawn("Sparks", &muzzle);
  eng::ParticleMain main;
  main.duration = 0.5f;
  main.loop = false;
  child.AddComponent<eng::ParticleSystem>(main);
  eng::SceneObject& impact = world.Spawn("Impact");

  ProjectileMove& p = Projectile(8);
  // Both templates are assigned before the first frame, because the muzzle copy appears in that
  // frame.
  p.muzzleTemplate = &muzzle;
  p.hitTemplate = &impact;
  Wall(1);
  world.Step(kStep);
  eng::Ref<eng::SceneObject> muzzle_copy = world->Find("Muzzle (Copy)");
  ASSERT_TRUE(muzzle_copy);
  EXPECT_EQ(muzzle_copy->transform().forward(), p.transform().forward());
  world.RunFrames(10, kStep);  // the projectile hits the wall
  // The muzzle copy outlives the projectile that made it, so its lifetime cannot hang on that
  // object.
  EXPECT_EQ(world->Find("Projectile"), nullptr);
  EXPECT_EQ(world->Find("Impact (Copy)"), nullptr) << "a copy without particles goes at once";
  EXPECT_TRUE(muzzle_copy) << "0.34 s of 0.5";
  // Now 17 frames have run in all, 0.53 s, which is past the 0.5 s of the particles on the
  // template's child.
  world.RunFrames(6, kStep);
  EXPECT_FALSE(muzzle_copy);
}

}  // namespace
}  // namespace game

// The keyboard mover: the raw axes move its 2D body by moveSpeed per second of physics steps.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerMovement.h"

namespace game {
namespace {

TEST(PlayerMovementTest, TheAxesMoveTheBodyOnPhysicsSteps) {
  eng::TestWorld world{eng::World::Options{eng::TestWorld::kSeed, {}, 1.0 / 32, 2}};
  eng::SceneObject& o = world.Spawn("Mover");
  auto& body = o.AddComponent<eng::Rigidbody2D>();
  auto& mover = o.AddComponent<PlayerMovement>();
  mover.rb = &body;
  EXPECT_EQ(PlayerMovement::instance(), &mover);
  auto& input = world->System<eng::InputSystem>();
  input.QueueKeyDown(eng::KeyCode::D);
  input.QueueKeyDown(eng::KeyCode::S);
  world.RunFrames(2, 1.0 / 32);  // the input is read in the first frame's update, after its step
  world.RunFrames(32, 1.0 / 32);
  EXPECT_NEAR(body.position().x, 5 * 33 / 32.0f, 1e-4);
  EXPECT_NEAR(body.position().y, -5 * 33 / 32.0f, 1e-4);
  world->Destroy(&o);
  world.Step();
  EXPECT_EQ(PlayerMovement::instance(), nullptr);
}

}  // namespace
}  // namespace game

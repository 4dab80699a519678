/*
 * Walks a NavAgent through a test world in counted frames and checks where it is, how fast it
 * moves and how far it has to go. The fixture spawns one object with one agent; a typical test
 * sets a destination, runs some frames and compares the result with speed times frame time. Those
 * frame counts rest on the fixture's speed, so a change there shifts the numbers in many tests.
 * Other tests interrupt the walk by stopping, disabling or slowing it and check what is left of it
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/nav/NavAgent.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Frames of 1/60 s; at speed 15 an agent walks 0.25 per frame.
class NavAgentTest : public ::testing::Test {
 protected:
  NavAgentTest() : object_(world_.Spawn("Walker")), agent_(object_.AddComponent<NavAgent>()) {
    // The height of 3 differs from the destinations' 0, so a walk that followed their height would
    // show.
    object_.transform().SetPosition({0, 3, 0});
    agent_.SetSpeed(15);
    // No turning unless a test asks for it.
    agent_.SetAngularSpeed(0);
  }
  Vector3 Position() const { return object_.transform().position(); }

  // Members are initialized in declaration order: the world has to exist before it can spawn the
  // object, and the object before it can take the agent.
  TestWorld world_;
  SceneObject& object_;
  NavAgent& agent_;
};

TEST_F(NavAgentTest, ReachesTheDestinationAfterTheExpectedFrames) {
  // The length is sqrt(6*6 + 8*8) = 10; the 3 units of height are not counted.
  ASSERT_TRUE(agent_.SetDestination({6, 0, 8}));  // 10 away on the ground plane
  EXPECT_EQ(agent_.destination(), Vector3(6, 0, 8));
  EXPECT_FLOAT_EQ(agent_.remainingDistance(), 10);
  // 39 frames of 0.25 make 9.75, which leaves 0.25 for the last one.
  world_.RunFrames(39);
  EXPECT_NEAR(agent_.remainingDistance(), 0.25f, 1e-4f);
  EXPECT_NEAR(agent_.velocity().Magnitude(), 15, 1e-3f);
  // The x share of the way is 6 of 10, so 0.6 * 15 = 9.
  EXPECT_NEAR(agent_.velocity().x, 9, 1e-3f);
  world_.RunFrames(1);
  EXPECT_EQ(Position(), Vector3(6, 3, 8)) << "lands on it, keeping its own height";
  EXPECT_EQ(agent_.remainingDistance(), 0);
  world_.RunFrames(1);
  EXPECT_EQ(agent_.velocity(), Vector3::Zero());
  EXPECT_EQ(Position(), Vector3(6, 3, 8));
}

TEST_F(NavAgentTest, StopsWithinItsStoppingDistance) {
  // Frames are (10 - stopping) / 0.25, rounded up. For 1.9 that is 8.1 / 0.25 = 32.4, so 33 with a
  // shorter last step. At 10 and 12 the agent is already close enough and does not move.
  const struct Case {
    float stopping;
    int frames;
  } kCases[] = {{0, 40}, {2, 32}, {1.9f, 33}, {10, 0}, {12, 0}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stopping);
    // The cases share one agent, so each has to start from the origin again.
    object_.transform().SetPosition({0, 0, 0});
    agent_.SetStoppingDistance(c.stopping);
    ASSERT_TRUE(agent_.SetDestination({10, 0, 0}));
    int frames = 0;
    Vector3 before = Position();
    // The bound of 60 lies above the longest expected walk of 40 and ends the loop if the agent
    // never settles. The first frame without movement breaks out uncounted.
    for (int i = 0; i < 60; ++i) {
      world_.RunFrames(1);
      if (Position() == before) break;
      before = Position();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    // With a stopping distance of 12 the agent never leaves its start, so 10 remain, not 12.
    EXPECT_NEAR(agent_.remainingDistance(), std::min(10.0f, c.stopping), 1e-4f);
    EXPECT_EQ(agent_.velocity(), Vector3::Zero());
  }
}

TEST_F(NavAgentTest, StopEndsTheWalkWhereItStands) {
  agent_.SetDestination({10, 0, 0});
  world_.RunFrames(8);
  agent_.Stop();
  EXPECT_EQ(agent_.velocity(), Vector3::Zero());
  // Stop moves the destination to the agent's own position, which is why nothing remains and the
  // walk cannot resume.
  EXPECT_EQ(agent_.destination(), Position());
  const Vector3 at = Position();
  world_.RunFrames(10);
  EXPECT_EQ(Position(), at);
  EXPECT_EQ(agent_.remainingDistance(), 0);
}

TEST_F(NavAgentTest, StoppedFlagHoldsTheWalkAndKeepsTheDestination) {
  agent_.SetDestination({10, 0, 0});
  // Four frames cover 1 unit; the 9 left take the 36 frames run after the release.
  world_.RunFrames(4);
  agent_.SetIsStopped(true);
  world_.RunFrames(10);
  EXPECT_NEAR(Position().x, 1, 1e-4f);
  EXPECT_EQ(agent_.velocity(), Vector3::Zero());
  EXPECT_EQ(agent_.destination(), Vector3(10, 0, 0));
  agent_.SetIsStopped(false);
  world_.RunFrames(36);
  EXPECT_EQ(Position(), Vector3(10, 3, 0));
}

TEST_F(NavAgentTest, DisabledAgentRefusesDestinationsAndDoesNotMove) {
  agent_.SetDestination({10, 0, 0});
  world_.RunFrames(4);
  agent_.SetEnabled(false);
  world_.RunFrames(10);
  EXPECT_NEAR(Position().x, 1, 1e-4f);
  // A refusal returns false, logs the object's name and leaves the old destination in place.
  EXPECT_FALSE(agent_.SetDestination({-10, 0, 0}));
  EXPECT_TRUE(world_.log().Contains("SetDestination can only be called on an active agent: 'Walker'"));
  EXPECT_EQ(agent_.destination(), Vector3(10, 0, 0)) << "the old destination stays";
  // The object goes inactive before the agent is enabled again, so the next refusal can only come
  // from the object.
  object_.SetActive(false);
  agent_.SetEnabled(true);
  EXPECT_FALSE(agent_.SetDestination({-10, 0, 0})) << "an inactive object counts as disabled";
  object_.SetActive(true);
  // The old walk goes on from x = 1: 36 frames for the other 9 units.
  world_.RunFrames(36);
  EXPECT_EQ(Position(), Vector3(10, 3, 0));
}

TEST_F(NavAgentTest, SpeedChangeOnTheWayTakesEffectNextFrame) {
  agent_.SetDestination({10, 0, 0});
  world_.RunFrames(20);  // 5 walked
  EXPECT_NEAR(Position().x, 5, 1e-4f);
  agent_.SetSpeed(30);  // 0.5 per frame for the other 5
  // Nine frames of 0.5 cover 4.5 of the 5 left, and the tenth lands.
  world_.RunFrames(9);
  EXPECT_NEAR(agent_.remainingDistance(), 0.5f, 1e-4f);
  world_.RunFrames(1);
  EXPECT_EQ(Position(), Vector3(10, 3, 0));
}

TEST_F(NavAgentTest, WalksOnScaledTime) {
  agent_.SetDestination({10, 0, 0});
  // At half time a frame covers 0.125, so four make 0.5. At scale 0 the agent stays there.
  world_->SetTimeScale(0.5f);
  world_.RunFrames(4);
  EXPECT_NEAR(Position().x, 0.5f, 1e-4f);
  world_->SetTimeScale(0);
  world_.RunFrames(4);
  EXPECT_NEAR(Position().x, 0.5f, 1e-4f);
}

TEST_F(NavAgentTest, TurnsTowardItsWayAtItsAngularSpeed) {
  agent_.SetAngularSpeed(120);        // 2 degrees per frame
  agent_.SetDestination({10, 0, 0});  // a quarter turn to the right
  world_.RunFrames(3);
  // Three frames of 2 degrees give 6 of the 90 needed, so the turn is gradual and not a snap.
  EXPECT_NEAR(object_.transform().eulerAngles().y, 6, 1e-2f);
  // Zero angular speed freezes the heading even though the turn is unfinished.
  agent_.SetAngularSpeed(0);
  world_.RunFrames(3);
  EXPECT_NEAR(object_.transform().eulerAngles().y, 6, 1e-2f);
}

TEST_F(NavAgentTest, KeepsTheSettingsItIsGiven) {
  agent_.SetAcceleration(300);
  agent_.SetAutoBraking(false);
  agent_.SetAvoidancePriority(20);
  agent_.SetObstacleAvoidanceType(ObstacleAvoidanceType::MediumQuality);
  agent_.SetRadius(1.3f);
  agent_.SetHeight(6);
  EXPECT_EQ(agent_.acceleration(), 300);
  EXPECT_FALSE(agent_.autoBraking());
  EXPECT_EQ(agent_.avoidancePriority(), 20);
  EXPECT_EQ(agent_.obstacleAvoidanceType(), ObstacleAvoidanceType::MediumQuality);
  EXPECT_EQ(agent_.radius(), 1.3f);
  EXPECT_EQ(agent_.height(), 6);
  EXPECT_FALSE(agent_.hasDestination());
  // Without a destination the agent reports its own position as one, so callers need
  // hasDestination to tell the two apart.
  EXPECT_EQ(agent_.destination(), Position());
  // The set velocity is read back before any frame runs.
  agent_.SetVelocity({1, 0, 0});
  EXPECT_EQ(agent_.velocity(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace eng

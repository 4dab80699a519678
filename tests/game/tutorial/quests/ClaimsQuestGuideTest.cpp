// The delays of the shop and equipment quest chains: scaled game time on the coroutine manager, and
// nothing at all while the manager is not active and enabled.
#include <gtest/gtest.h>

#include <memory>

#include "engine/testing/TestWorld.h"
#include "game/core/JCoroutineManager.h"
#include "game/tutorial/quests/ClaimsQuestGuide.h"

namespace game {
namespace {

struct Owner : eng::Lifetime {};

TEST(ClaimsQuestGuideTest, ADelayRunsAfterScaledSecondsAndNeverWhileTheManagerIsOff) {
  eng::TestWorld world;
  JCoroutineManager* routines = JCoroutineManager::Instance();
  ASSERT_NE(routines, nullptr);
  world.Step();
  int ran = 0;
  auto owner = std::make_unique<Owner>();
  claims_quests::Delay(0.5f, claims_quests::Step(owner.get(), [&ran] { ++ran; }));
  world.RunFor(0.3);
  EXPECT_EQ(ran, 0);
  world->SetTimeScale(0);
  world.RunFor(1.0);
  EXPECT_EQ(ran, 0) << "game time stands still";
  world->SetTimeScale(1);
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
  // The quest that made the step is gone: the step does nothing.
  claims_quests::Delay(0.1f, claims_quests::Step(owner.get(), [&ran] { ++ran; }));
  owner.reset();
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
  // The manager switched off: the step never runs, not even once it is back on.
  routines->SetEnabled(false);
  claims_quests::Delay(0.1f, [&ran] { ++ran; });
  world.RunFor(0.3);
  routines->SetEnabled(true);
  world.RunFor(0.3);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace game

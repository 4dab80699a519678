// Steady play in the normal mine makes nothing that it never gives back: after the warm-up the
// objects alive stay level (pools may still grow a step to a new peak of shots, hits and numbers at
// once, but a copy left out of its pool each shot or hit would add thousands over minutes).
#include <gtest/gtest.h>

#include <cstdint>

#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

TEST(SteadyPlayRunTest, ObjectsAliveStayLevelAfterTheWarmUp) {
  ScratchFolder folder;
  GameRun run(folder.path());
  ASSERT_TRUE(run.Boot()) << "never reached the mine; scene " << run.SceneName();
  // The warm-up covers the guide quests of a new player's first minutes: each opens screens and
  // items the first time, and the squad grows as positions open. It ends once the guide waits on
  // digging alone (the depth of 1,000 m of quest 100).
  constexpr int32_t kDepthQuest = 100;
  const game::TutorialManager& quests = *game::GameManager::Find()->TutorialManager;
  ASSERT_TRUE(run.PlayUntil([&] { return quests.currentStepId == kDepthQuest; }, 20 * GameRun::kFramesPerMinute));
  run.Play(1);
  const auto warm = static_cast<int64_t>(run.world()->LiveObjectCount());
  const double metres = GameRun::Metres();
  run.Play(3);
  const auto later = static_cast<int64_t>(run.world()->LiveObjectCount());
  EXPECT_GT(GameRun::Metres(), metres) << "the squad stopped digging, so nothing was fired";
  // A few growth steps of five copies (an object, its transform and its components each).
  EXPECT_LE(later - warm, 100) << "objects alive grew from " << warm << " to " << later;
}

}  // namespace
}  // namespace scenarios

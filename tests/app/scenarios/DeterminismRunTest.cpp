// One seed on two fresh data folders plays the same game, guide quests and their claims included: the
// same progress lines and the same saved bytes, the time fields included, since the device clock
// follows the world's own frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

struct Outcome {
  RunOutcome run;
  int64_t objects = 0;
  int claimed = 0;
};

Outcome PlayFresh(uint64_t seed, double minutes) {
  ScratchFolder folder;
  GameRun run(folder.path(), seed);
  Outcome outcome;
  if (!run.Boot()) {
    ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    return outcome;
  }
  run.Play(minutes);
  outcome.objects = static_cast<int64_t>(run.world()->LiveObjectCount());
  outcome.claimed = run.player().guide().claimed();
  run.Quit();
  outcome.run = OutcomeOf(run);
  return outcome;
}

TEST(DeterminismRunTest, OneSeedOnTwoFreshFoldersGivesOneProgressAndOneSave) {
  const Outcome first = PlayFresh(20261230, 3);
  const Outcome second = PlayFresh(20261230, 3);
  ASSERT_EQ(first.run.progress.size(), 3u);
  EXPECT_EQ(first.objects, second.objects);
  EXPECT_GT(first.claimed, 10) << "the player follows the guide quests";
  EXPECT_EQ(first.claimed, second.claimed);
  ExpectSameOutcome(first.run, second.run);
}

}  // namespace
}  // namespace scenarios

// One seed on two fresh data folders plays the same game: the same progress lines and the same saved
// bytes, the time fields included, since the device clock follows the world's own frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

struct Outcome {
  std::vector<std::string> progress;
  std::string saved;
  int64_t objects = 0;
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
  run.Quit();
  outcome.progress = run.progress();
  outcome.saved = run.SavedBytes().value_or("");
  return outcome;
}

TEST(DeterminismRunTest, OneSeedOnTwoFreshFoldersGivesOneProgressAndOneSave) {
  const Outcome first = PlayFresh(20261230, 3);
  const Outcome second = PlayFresh(20261230, 3);
  ASSERT_EQ(first.progress.size(), 3u);
  EXPECT_EQ(first.progress, second.progress);
  EXPECT_EQ(first.objects, second.objects);
  ExpectSameSave(first.saved, second.saved);
}

}  // namespace
}  // namespace scenarios

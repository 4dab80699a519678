// One seed on two fresh data folders plays the same game: the same progress lines and the same saved
// bytes, the time fields included, since the device clock follows the world's own frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/save/SaveFileForms.h"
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
  ASSERT_FALSE(first.saved.empty());
  EXPECT_EQ(std::hash<std::string>{}(first.saved), std::hash<std::string>{}(second.saved));
  EXPECT_TRUE(first.saved == second.saved) << "the saved bytes differ";
  // Where they differ, by field and key.
  const auto a = game::SaveFileBinary::Read(first.saved).file;
  const auto b = game::SaveFileBinary::Read(second.saved).file;
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->playTime, b->playTime);
  EXPECT_EQ(a->saveTime, b->saveTime);
  EXPECT_EQ(a->resetTime, b->resetTime);
  EXPECT_EQ(a->clientID, b->clientID);
  EXPECT_EQ(a->deviceID, b->deviceID);
  const auto texts_a = TextsOf(*a);
  const auto texts_b = TextsOf(*b);
  for (const auto& [key, text] : texts_a) {
    const auto it = texts_b.find(key);
    EXPECT_TRUE(it != texts_b.end() && it->second == text)
        << "key " << key << ": " << text << " | " << (it == texts_b.end() ? "<missing>" : it->second);
  }
}

}  // namespace
}  // namespace scenarios

// The run's quit with the cloud save on: the frames after the quit until the games service has
// answered every save, at most two seconds of engine time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/QuitSaves.h"
#include "engine/services/ScriptedGamesService.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/GameManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace app {
namespace {

using scenarios::GameRun;
using scenarios::ScratchFolder;

TEST(QuitSavesTest, TheQuitStepsUntilTheCloudCopyHasAnsweredAtMostTwoSeconds) {
  const struct {
    const char* name;
    std::function<void(eng::ScriptedGamesService&)> service;
    int frames;           // stepped after the quit
    bool cloud_is_quits;  // the cloud copy holds the quit's record
    const char* failure;  // a part of the reason, or "" for none
  } kCases[] = {
      {"answered", [](eng::ScriptedGamesService&) {}, 2, true, ""},
      {"refused",
       [](eng::ScriptedGamesService& games) { games.ScriptCommit(eng::GamesStatus::StorageError); }, 2, false,
       "the games service refused 1 save(s)"},
      {"never answered", [](eng::ScriptedGamesService& games) { games.SetHoldAnswers(true); }, 120, false,
       "1 save(s) not answered within 2 s of engine time"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    GameRun run(folder.path());
    run.SkipTutorial();
    run.UseCloudSave();
    ASSERT_TRUE(run.Boot());
    run.PlaySeconds(30);
    const std::optional<std::string> before = run.games().StoredBytes("saveFile");
    c.service(run.games());

    QuitSaves quit;
    run.world().world().SendApplicationQuit();
    quit.StepUntilAnswered(run.world().world(), 1.0 / 60.0);
    EXPECT_EQ(quit.frames(), c.frames);
    if (*c.failure) {
      EXPECT_THAT(quit.failure(), testing::HasSubstr(c.failure));
    } else {
      EXPECT_EQ(quit.failure(), "");
    }
    const auto& local = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(local && *local) << "the local file is written at once";
    const std::optional<game::JSaveFile> record = run.SavedRecord();
    ASSERT_TRUE(record);
    if (c.cloud_is_quits) {
      EXPECT_EQ(run.games().StoredBytes("saveFile"), game::SaveFileJson::Write(*record));
    } else {
      EXPECT_EQ(run.games().StoredBytes("saveFile"), before);
    }
    run.games().SetHoldAnswers(false);
  }
}

}  // namespace
}  // namespace app

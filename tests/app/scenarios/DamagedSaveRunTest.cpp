// Boots on save files the game must not take as they are: a record of a newer build, which keeps the
// game on the login screen and is never written over, and damaged copies of a real save, which give
// the backup or a new player while the damaged file stays on disk until the first save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSaveFile.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/items/GameConfig.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewerVersionText =
    "현재 버전에서는\n상위 버전의 데이터를 이용할 수 없습니다\n게임을 업데이트 해주세요";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file in the folder with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    files[fs::relative(entry.path(), folder).string()] =
        entry.is_regular_file() ? ReadFile(entry.path()).value_or("<unreadable>") : "<folder>";
  return files;
}

std::string BlockText() {
  const game::JCore_UI* core = game::JCore_UI::Instance();
  if (!core || !core->JCore_UI_Block || !core->JCore_UI_Block->gameObject().activeInHierarchy()) return "";
  return core->JCore_UI_Block->textInfo->text();
}

TEST(VersionRefusalRunTest, ARecordOfANewerBuildBlocksTheLoginAndIsNeverWrittenOver) {
  ScratchFolder folder;
  game::JSaveFile newer;
  newer.version = 5;  // the game's data version is 4
  newer.playTime = 3600;
  newer.saveTime = "2024-01-01-03-00-00";
  newer.userData = {"7", "120_500", "1", "{1_12345}"};
  const std::string bytes = *game::SaveFileBinary::Write(newer);
  WriteFile(folder.path() / GameRun::kSaveFile, bytes);
  {
    GameRun run(folder.path());
    ASSERT_GT(newer.version, game::GameConfig::Get().dataVersion);
    EXPECT_FALSE(run.Boot(900));
    const auto files_at_login = FolderContents(folder.path());
    run.Play(1);
    EXPECT_EQ(run.SceneName(), game::content::kLoginScene);
    EXPECT_EQ(BlockText(), kNewerVersionText);
    EXPECT_TRUE(game::GameConfig::Get().saveBlocked);
    EXPECT_EQ(FolderContents(folder.path()), files_at_login) << "nothing written while the game waits";
    run.Quit();
    const auto& saved = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(*saved) << "the quit's save is refused";
  }
  EXPECT_EQ(ReadFile(folder.path() / GameRun::kSaveFile), bytes) << "byte for byte as it was";
  EXPECT_FALSE(fs::exists(folder.path() / "LocalPlayerData.dat.bak"));
  EXPECT_FALSE(fs::exists(folder.path() / "LocalPlayerData.dat.unreadable-1"));
}

// Positions where flipping one bit makes the reader refuse the file: the first refused one from the
// start, from the middle and from near the end.
std::vector<size_t> RefusedFlips(const std::string& good) {
  std::vector<size_t> found;
  for (size_t from : {size_t{0}, good.size() / 2, good.size() - good.size() / 8}) {
    for (size_t at = from; at < good.size(); ++at) {
      std::string copy = good;
      copy[at] = static_cast<char>(copy[at] ^ 0x40);
      if (!game::SaveFileBinary::Read(copy).ok()) {
        found.push_back(at);
        break;
      }
    }
  }
  return found;
}

TEST(DamagedSaveRunTest, ADamagedSaveGivesTheBackupOrANewPlayerAndStaysUntilTheFirstSave) {
  // A real save of a minute's play, and an older one as its backup.
  ScratchFolder played;
  std::string good, older;
  {
    GameRun run(played.path());
    run.player().FollowGuide(false);  // no claim's save before the checks
    ASSERT_TRUE(run.Boot());
    run.Play(0.5);
    run.Quit();
    older = run.SavedBytes().value_or("");
  }
  {
    GameRun run(played.path());
    run.player().FollowGuide(false);  // no claim's save before the checks
    ASSERT_TRUE(run.Boot());
    run.Play(0.5);
    run.Quit();
    good = run.SavedBytes().value_or("");
  }
  ASSERT_TRUE(game::SaveFileBinary::Read(good).ok());
  ASSERT_TRUE(game::SaveFileBinary::Read(older).ok());
  const std::string older_depth =
      TextsOf(*game::SaveFileBinary::Read(older).file)[game::SaveKeys::MoveAmount];

  struct Case {
    std::string name;
    std::string bytes;
    bool with_backup;
  };
  std::vector<Case> cases = {{"truncated to half", good.substr(0, good.size() / 2), true},
                             {"truncated to half, no backup", good.substr(0, good.size() / 2), false},
                             {"cut before the message end", good.substr(0, good.size() - 1), false}};
  const std::vector<size_t> flips = RefusedFlips(good);
  ASSERT_FALSE(flips.empty());
  for (size_t at : flips) {
    std::string copy = good;
    copy[at] = static_cast<char>(copy[at] ^ 0x40);
    cases.push_back({"bit flipped at " + std::to_string(at), copy, true});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteFile(folder.path() / GameRun::kSaveFile, c.bytes);
    if (c.with_backup) WriteFile(folder.path() / "LocalPlayerData.dat.bak", older);
    GameRun run(folder.path());
    run.player().FollowGuide(false);
    ASSERT_TRUE(run.Boot());
    eng::LogCapture& log = run.world().log();
    EXPECT_EQ(log.Count("파일 읽기 실패..."), 1);
    if (c.with_backup) {
      EXPECT_EQ(log.Count("세이브 파일 대신 백업 LocalPlayerData.dat.bak 을 불러옵니다"), 1);
      EXPECT_EQ(game::SaveManager::Instance().registry.GetText(game::SaveKeys::MoveAmount), older_depth);
      for (double boxes : run.Insertions(game::ItemCodes::WeaponBox))
        EXPECT_NE(boxes, 7) << "no starter boxes for a known player";
    } else {
      EXPECT_EQ(log.Count("백업이 없어 새 데이터로 시작합니다"), 1);
      EXPECT_TRUE(run.PlayUntil([&] { return !run.Insertions(game::ItemCodes::WeaponBox).empty(); }, 60));
      EXPECT_THAT(run.Insertions(game::ItemCodes::WeaponBox), testing::ElementsAre(7)) << "a new player's";
    }
    run.Play(0.25);
    EXPECT_EQ(run.SavedBytes(), c.bytes) << "the damaged file is untouched until the first save";

    run.Quit();
    const auto& saved = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(saved && *saved) << (saved ? saved->error : "no save on quit");
    const auto record = run.SavedRecord();
    ASSERT_TRUE(record) << "the saved record is whole";
    EXPECT_EQ(TextsOf(*record), game::SaveManager::Instance().registry.texts());
    EXPECT_EQ(ReadFile(folder.path() / "LocalPlayerData.dat.unreadable-1"), c.bytes) << "kept aside";
    EXPECT_EQ(log.Count("읽을 수 없는 세이브 파일을 LocalPlayerData.dat.unreadable-1 에 보관했습니다"), 1);
  }
}

}  // namespace
}  // namespace scenarios

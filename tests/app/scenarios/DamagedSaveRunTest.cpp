// Boots on save files the game must not take as they are: a record of a newer build, which keeps the
// game on the login screen and is never written over; damaged copies of a real save, which give the
// backup or a new player while the damaged file stays on disk until the first save; and, after a
// sign-in that fails first, a cloud copy that is newer, older or damaged: the game starts from the
// right copy and never writes over a damaged one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/StorageFaults.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSaveFile.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveKeys.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_LoginController.h"
#include "game/ui/UI_Manager.h"
#include "tests/app/scenarios/GameRun.h"
#include "tests/game/DamagedSaves.h"

namespace scenarios {
namespace {

namespace fs = std::filesystem;

constexpr const char* kNewerVersionText =
    "현재 버전에서는\n상위 버전의 데이터를 이용할 수 없습니다\n게임을 업데이트 해주세요";

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file in the folder with its size and a hash of its bytes (the folders the engine makes for
// its stores hold nothing written).
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_directory()) continue;
    const auto bytes = entry.is_regular_file() ? ReadFile(entry.path()) : std::nullopt;
    files[fs::relative(entry.path(), folder).string()] =
        bytes ? std::to_string(bytes->size()) + " bytes, hash " +
                    std::to_string(std::hash<std::string>{}(*bytes))
              : "<not a regular file>";
  }
  return files;
}

std::string BlockText() {
  const game::JCore_UI* core = game::JCore_UI::Instance();
  if (!core || !core->JCore_UI_Block || !core->JCore_UI_Block->gameObject().activeInHierarchy()) return "";
  return core->JCore_UI_Block->textInfo->text();
}

// A real save of half a game minute, and an older one (the half minute before) as its backup.
struct PlayedSaves {
  std::string good, older;
};

PlayedSaves PlaySaves() {
  ScratchFolder played;
  PlayedSaves saves;
  for (std::string* bytes : {&saves.older, &saves.good}) {
    GameRun run(played.path());
    run.SkipTutorial();
    if (!run.Boot()) ADD_FAILURE() << "never reached the mine; scene " << run.SceneName();
    run.Play(0.5);
    run.Quit();
    *bytes = run.SavedBytes().value_or("");
  }
  return saves;
}

// The newer build's record: a small one, and a played one of the full game (every owner's texts).
TEST(VersionRefusalRunTest, ARecordOfANewerBuildBlocksTheLoginAndIsNeverWrittenOver) {
  game::JSaveFile small;
  small.version = 5;  // the game's data version is 4
  small.playTime = 3600;
  small.saveTime = "2024-01-01-03-00-00";
  small.userData = {"7", "120_500", "1", "{1_12345}"};
  auto played = game::SaveFileBinary::Read(PlaySaves().good).file;
  ASSERT_TRUE(played);
  played->version = small.version;
  for (const game::JSaveFile& newer : {small, *played}) {
    SCOPED_TRACE(testing::Message() << newer.userData.size() << " texts");
    ScratchFolder folder;
    const std::string bytes = *game::SaveFileBinary::Write(newer);
    WriteFile(folder.path() / GameRun::kSaveFile, bytes);
    const auto files_before = FolderContents(folder.path());
    {
      GameRun run(folder.path());
      run.SkipTutorial();
      ASSERT_GT(newer.version, game::GameConfig::Get().dataVersion);
      EXPECT_FALSE(run.Boot(900));
      run.Play(1);
      EXPECT_EQ(run.SceneName(), game::content::kLoginScene);
      EXPECT_EQ(BlockText(), kNewerVersionText);
      EXPECT_TRUE(game::GameConfig::Get().saveBlocked);
      EXPECT_EQ(FolderContents(folder.path()), files_before) << "nothing written while the game waits";
      run.PauseAndResume();
      run.Quit();
      const auto& saved = game::GameManager::Find()->LastSave();
      ASSERT_TRUE(saved);
      EXPECT_FALSE(*saved) << "the quit's save is refused";
    }
    EXPECT_EQ(ReadFile(folder.path() / GameRun::kSaveFile), bytes) << "byte for byte as it was";
    EXPECT_EQ(FolderContents(folder.path()), files_before) << "nothing written at all";
  }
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

struct DamageCase {
  std::string name;
  std::string bytes;
  bool with_backup = true;
  bool fifo = false;
  bool read_error = false;
};

// The folder holds the damaged file (and the backup); a pipe stands in for a file that is no
// regular one.
void PlaceDamage(const fs::path& folder, const DamageCase& c, const std::string& backup) {
  const fs::path path = folder / GameRun::kSaveFile;
  if (c.fifo) {
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  } else {
    WriteFile(path, c.bytes);
  }
  if (c.with_backup) WriteFile(folder / "LocalPlayerData.dat.bak", backup);
}

// The file as it lies: its bytes, or "<pipe>" (a pipe is never opened here: that would wait).
std::optional<std::string> Lying(const fs::path& path) {
  if (fs::is_fifo(path)) return std::string("<pipe>");
  return ReadFile(path);
}

// Boots on the damaged folder; the read that fails once fails during the load only.
void BootOnDamage(GameRun& run, const DamageCase& c) {
  std::optional<eng::StorageFaults> faults;
  if (c.read_error) {
    faults.emplace(*run.world()->Data());
    faults->FailReads(GameRun::kSaveFile, EACCES);
  }
  ASSERT_TRUE(run.Boot());
}

TEST(DamagedSaveRunTest, ADamagedSaveGivesTheBackupOrANewPlayerAndStaysUntilTheFirstSave) {
  const PlayedSaves saves = PlaySaves();
  const std::string& good = saves.good;
  const std::string& older = saves.older;
  ASSERT_TRUE(game::SaveFileBinary::Read(good).ok());
  ASSERT_TRUE(game::SaveFileBinary::Read(older).ok());
  const auto older_texts = TextsOf(*game::SaveFileBinary::Read(older).file);

  // The save tests' damaged copies of the real save, each with the backup; cuts without one; and
  // single bit flips that the reader refuses.
  std::vector<DamageCase> cases;
  for (const game::fakes::DamagedSave& d : game::fakes::DamagedCopiesOf(good))
    cases.push_back({d.name, d.bytes, true, d.fifo, d.readError});
  cases.push_back({"truncated to half, no backup", good.substr(0, good.size() / 2), false});
  cases.push_back({"cut before the message end", good.substr(0, good.size() - 1), false});
  const std::vector<size_t> flips = RefusedFlips(good);
  ASSERT_FALSE(flips.empty());
  for (size_t at : flips) {
    std::string copy = good;
    copy[at] = static_cast<char>(copy[at] ^ 0x40);
    cases.push_back({"bit flipped at " + std::to_string(at), copy});
  }
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    PlaceDamage(folder.path(), c, older);
    const fs::path path = folder.path() / GameRun::kSaveFile;
    const auto damaged = Lying(path);
    GameRun run(folder.path());
    run.SkipTutorial();
    BootOnDamage(run, c);
    eng::LogCapture& log = run.world().log();
    EXPECT_EQ(log.Count("파일 읽기 실패..."), 1);
    if (c.with_backup) {
      EXPECT_EQ(log.Count("세이브 파일 대신 백업 LocalPlayerData.dat.bak 을 불러옵니다"), 1);
      // The registry holds the backup's texts under every key the full game's owners wrote.
      EXPECT_EQ(game::SaveManager::Instance().registry.texts(), older_texts);
      for (double boxes : run.Insertions(game::ItemCodes::WeaponBox))
        EXPECT_NE(boxes, 7) << "no starter boxes for a known player";
    } else {
      EXPECT_EQ(log.Count("백업이 없어 새 데이터로 시작합니다"), 1);
      EXPECT_TRUE(run.PlayUntil([&] { return !run.Insertions(game::ItemCodes::WeaponBox).empty(); }, 60));
      EXPECT_THAT(run.Insertions(game::ItemCodes::WeaponBox), testing::ElementsAre(7)) << "a new player's";
    }
    run.Play(0.25);
    EXPECT_EQ(Lying(path), damaged) << "the damaged file is untouched until the first save";

    run.Quit();
    const auto& saved = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(saved && *saved) << (saved ? saved->error : "no save on quit");
    const auto record = run.SavedRecord();
    ASSERT_TRUE(record) << "the saved record is whole";
    EXPECT_EQ(TextsOf(*record), game::SaveManager::Instance().registry.texts());
    EXPECT_EQ(Lying(folder.path() / "LocalPlayerData.dat.unreadable-1"), damaged) << "kept aside";
    EXPECT_EQ(log.Count("읽을 수 없는 세이브 파일을 LocalPlayerData.dat.unreadable-1 에 보관했습니다"), 1);
  }
}

// A damaged save with its backup, and one without, play the same on two fresh folders.
TEST(DamagedSaveRunTest, OneSeedOnTwoFreshDamagedFoldersPlaysTheSame) {
  const PlayedSaves saves = PlaySaves();
  for (bool with_backup : {true, false}) {
    SCOPED_TRACE(with_backup ? "with the backup" : "no backup");
    const DamageCase c{"truncated", saves.good.substr(0, saves.good.size() / 2), with_backup};
    ExpectSameOnTwoFreshFolders([&](const fs::path& folder) {
      PlaceDamage(folder, c, saves.older);
      GameRun run(folder);
      run.SkipTutorial();
      BootOnDamage(run, c);
      run.Play(1);
      run.Quit();
      return OutcomeOf(run);
    });
  }
}

// --- the cloud copy at a sign-in that fails first ---

constexpr const char* kCloudFile = "saveFile";

struct CloudCase {
  const char* name;
  std::string local;            // the data folder's file
  std::string cloud;            // the cloud copy's bytes
  const game::JSaveFile* want;  // the copy the game should start from
  bool cloud_damaged;
};

int CallsOf(GameRun& run, const std::string& kind) {
  int n = 0;
  for (const std::string& call : run.games().callLog()) n += call.rfind(kind, 0) == 0;
  return n;
}

std::string LoginButton() {
  auto* login = static_cast<game::UI_LoginController*>(game::UI_Manager::Find()->UI_Login.Get());
  return login && login->btnLogin ? login->btnLogin->gameObject().Path() : "<no login button>";
}

// The first sign-in fails; the login screen's button signs in on a tap (a second tap while it waits
// does nothing), then the game loads once. Nothing is read or written before that.
void SignInOnSecondTry(GameRun& run, const CloudCase& c) {
  run.SkipTutorial();
  run.UseCloudSave();
  run.games().SetStoredBytes(kCloudFile, c.cloud);
  run.games().ScriptSignIn(eng::GamesStatus::Cancelled);
  const auto files_before = FolderContents(run.dataFolder());
  ASSERT_FALSE(run.Boot(600));
  ASSERT_EQ(run.SceneName(), game::content::kLoginScene);
  eng::UiDriver ui{run.world()};
  ASSERT_TRUE(ui.IsShown(LoginButton()));
  run.PauseAndResume();
  EXPECT_EQ(CallsOf(run, "Open"), 0) << "no cloud call while signed out";
  EXPECT_EQ(FolderContents(run.dataFolder()), files_before) << "nothing saved on the login screen";
  // The service is slow to answer the tap's sign-in: a second tap meanwhile finds the button off.
  run.games().SetHoldAnswers(true);
  ASSERT_TRUE(ui.Click(LoginButton()));
  run.PlayFrames(2);
  EXPECT_NE(ui.WhyNotPressable(LoginButton()), "");
  run.games().SetHoldAnswers(false);
  run.games().ReleaseHeld();
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine() && game::GameConfig::Get().sceneLoaded; }, 600))
      << "scene " << run.SceneName();
  EXPECT_EQ(CallsOf(run, "SignIn"), 2);
  EXPECT_EQ(CallsOf(run, "Read"), 1) << "one load";
}

TEST(CloudSignInRunTest, AfterAFailedSignInTheGameStartsFromTheRightCopyAndNeverWritesOverADamagedOne) {
  const PlayedSaves saves = PlaySaves();
  const auto good = game::SaveFileBinary::Read(saves.good).file;
  const auto older = game::SaveFileBinary::Read(saves.older).file;
  ASSERT_TRUE(good && older);
  ASSERT_GT(good->playTime, older->playTime);
  const std::string good_json = game::SaveFileJson::Write(*good);
  const CloudCase cases[] = {
      {"the cloud played longer", saves.older, good_json, &*good, false},
      {"the device played longer", saves.good, game::SaveFileJson::Write(*older), &*good, false},
      {"a damaged cloud copy", saves.older, "\x01\x02garbage", &*older, true},
      {"a cut-off cloud copy", saves.good, good_json.substr(0, good_json.size() / 2), &*good, true},
      {"a damaged device file", saves.good.substr(0, saves.good.size() / 2), good_json, &*good, false},
  };
  for (const CloudCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    WriteFile(folder.path() / GameRun::kSaveFile, c.local);
    GameRun run(folder.path());
    SignInOnSecondTry(run, c);
    EXPECT_EQ(game::SaveManager::Instance().registry.texts(), TextsOf(*c.want))
        << "every owner loaded the chosen copy";
    run.Play(0.25);
    run.PauseAndResume();
    run.PlayFrames(2);  // the cloud's open and commit answers
    const auto record = run.SavedRecord();
    ASSERT_TRUE(record);
    if (c.cloud_damaged) {
      EXPECT_EQ(CallsOf(run, "Commit"), 0);
      EXPECT_EQ(run.games().StoredBytes(kCloudFile), c.cloud) << "the damaged copy stays as it was";
    } else {
      EXPECT_EQ(run.games().StoredBytes(kCloudFile), game::SaveFileJson::Write(*record))
          << "the cloud follows";
    }
    if (!game::SaveFileBinary::Read(c.local).ok()) {
      EXPECT_EQ(ReadFile(folder.path() / "LocalPlayerData.dat.unreadable-1"), c.local) << "kept aside";
    }
    run.Quit();
    const auto& saved = game::GameManager::Find()->LastSave();
    ASSERT_TRUE(saved && *saved) << (saved ? saved->error : "no save on quit");
    if (c.cloud_damaged) {
      EXPECT_EQ(CallsOf(run, "Commit"), 0);
      EXPECT_EQ(run.games().StoredBytes(kCloudFile), c.cloud) << "nor by the quit's save";
    }
  }
}

TEST(CloudSignInRunTest, OneSeedOnTwoFreshFoldersSignsInAgainAndPlaysTheSame) {
  const PlayedSaves saves = PlaySaves();
  const auto older = game::SaveFileBinary::Read(saves.older).file;
  ASSERT_TRUE(older);
  const CloudCase c{"a damaged cloud copy", saves.older, "\x01\x02garbage", &*older, true};
  ExpectSameOnTwoFreshFolders([&](const fs::path& folder) {
    WriteFile(folder / GameRun::kSaveFile, c.local);
    GameRun run(folder);
    SignInOnSecondTry(run, c);
    run.Play(1);
    run.Quit();
    return OutcomeOf(run);
  });
}

}  // namespace
}  // namespace scenarios

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/StorageFaults.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveRecordForm.h"
#include "game/data/save/SaveRequest.h"
#include "game/managers/SaveManager.h"
#include "tests/game/DamagedSaves.h"
#include "tests/game/RecordingGameServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

constexpr int32_t kProbeKey = 900;

// A saved object that keeps one text under its key and counts its calls.
class Probe : public ISaveFile {
 public:
  void SaveData() override {
    ++saves;
    SaveManager::Instance().registry.SetText(kProbeKey, text);
  }
  void LoadData() override {
    ++loads;
    text = SaveManager::Instance().registry.GetText(kProbeKey);
  }
  std::string text;
  int saves = 0;
  int loads = 0;
};

JSaveFile Record(int64_t play_time, const std::string& tag, int32_t version = 4) {
  JSaveFile f;
  f.playTime = play_time;
  f.version = version;
  f.saveTime = "2024-03-05-07-08-09";
  f.userData = {eng::ToText(kProbeKey), tag};
  return f;
}

// One game: the core UI, the task and time managers, a signed-in games service, a recording game
// server and one saved object.
struct Game {
  Game() {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
    games = &eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>();
    games->Initialize({});  // the login's set-up of the service
    games->SetSignedIn(true);
    world.Spawn("JCoroutineManager").AddComponent<JCoroutineManager>();
    world.Spawn("JTimeManager").AddComponent<JTimeManager>();
    server = std::make_unique<fakes::RecordingGameServer>();
    manager().registry.Register(&probe);
    ServerEvents::Get().onDataLoaded.Add(eng::Action(eng::CallbackKey{this, this}, [this] { ++dataLoaded; }));
  }
  static SaveManager& manager() { return SaveManager::Instance(); }

  void StoreCloud(const JSaveFile& f) { games->SetStoredBytes("saveFile", SaveFileJson::Write(f)); }
  void StoreLocal(const JSaveFile& f) { manager().localStorage.Save(&f); }
  std::optional<JSaveFile> CloudCopy() {
    const auto bytes = games->StoredBytes("saveFile");
    if (!bytes) return std::nullopt;
    return SaveFileJson::Read(*bytes).file;
  }
  // Loads and lets the cloud answer arrive.
  void Load() {
    const int before = dataLoaded;
    manager().Load();
    EXPECT_TRUE(world.RunUntil([&] { return dataLoaded > before; }, 60));
  }
  // The login's part after the load: saving is allowed from here on.
  void LoadAndLogin() {
    Load();
    GameConfig::Get().saveBlocked = false;
  }
  int Commits() const {
    int n = 0;
    for (const std::string& call : games->callLog()) n += call.rfind("Commit", 0) == 0;
    return n;
  }
  int Uploads() const {
    int n = 0;
    for (const auto& sent : server->sent) n += sent.code == "310";
    return n;
  }
  bool LocalFileExists() { return std::filesystem::exists(world.dataFolder() / "LocalPlayerData.dat"); }
  // Game time in quarter seconds.
  void RunGameSeconds(double seconds) { world.RunFrames(static_cast<int>(seconds * 4), 0.25); }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    if (!core || !core->UI_Notice->gameObject().activeSelf()) return "";
    return core->UI_Notice->textMsg->text();
  }

  eng::TestWorld world;
  eng::ScriptedGamesService* games = nullptr;
  std::unique_ptr<fakes::RecordingGameServer> server;
  Probe probe;
  int dataLoaded = 0;
};

struct SaveManagerTest : testing::Test {
  Game game;
};

// --- choosing the copy at login ---

TEST(SaveManagerPickTest, TheLongerPlayTimeWinsAndTheCloudTakesTies) {
  const struct {
    int64_t local, cloud;
    const char* want;
  } kCases[] = {
      {500, 400, "local"}, {400, 400, "cloud"}, {400, 500, "cloud"}, {999999, -1, "cloud"}, {0, 0, "cloud"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "local=" << c.local << " cloud=" << c.cloud);
    JSaveFile local = Record(c.local, "L");
    JSaveFile cloud = Record(c.cloud, "C");
    EXPECT_EQ(&SaveManager::PickNewer(local, cloud), std::string(c.want) == "local" ? &local : &cloud);

    Game game;
    game.StoreLocal(local);
    game.StoreCloud(cloud);
    game.Load();
    EXPECT_EQ(game.probe.text, std::string(c.want) == "local" ? "L" : "C");
    EXPECT_EQ(game.manager().registry.saveFile()->playTime,
              std::string(c.want) == "local" ? c.local : c.cloud);
    EXPECT_TRUE(GameConfig::Get().dataLoaded);
    EXPECT_TRUE(GameConfig::Get().saveBlocked);  // the login clears it, not the load
    EXPECT_THAT(game.world.log().Texts(eng::LogLevel::Error), IsEmpty());
  }
}

TEST_F(SaveManagerTest, AFailedCloudReadAppliesTheLocalCopy) {
  game.StoreLocal(Record(300, "L"));
  game.StoreCloud(Record(900, "C"));
  game.games->ScriptRead(eng::GamesStatus::NetworkError);
  game.Load();
  EXPECT_EQ(game.probe.text, "L");
  EXPECT_EQ(game.world.log().Count("클라우드데이터 로딩 실패 -> 로컬데이터로 진행"), 1);
  EXPECT_TRUE(game.manager().IsCloudCopyKnown());  // the local data stands in for it
}

TEST_F(SaveManagerTest, AFirstStartLoadsDefaultsAndRaisesTheLoadedEvent) {
  game.Load();
  EXPECT_EQ(game.dataLoaded, 1);
  EXPECT_EQ(game.probe.loads, 1);
  EXPECT_EQ(game.probe.text, "");
  ASSERT_NE(game.manager().registry.saveFile(), nullptr);
  EXPECT_EQ(game.manager().registry.saveFile()->playTime, 0);
  JCore_UI* core = JCore_UI::Instance();
  EXPECT_FALSE(core->JCore_UI_Wait->gameObject().activeSelf());  // opened for the load, closed after
}

TEST_F(SaveManagerTest, TheLoadingWindowShowsWhileTheCloudAnswers) {
  game.games->SetHoldAnswers(true);
  game.manager().Load();
  game.world.RunFrames(2);
  JCore_UI* core = JCore_UI::Instance();
  EXPECT_TRUE(core->JCore_UI_Wait->gameObject().activeSelf());
  EXPECT_EQ(core->JCore_UI_Wait->textWait->text(), "데이터 로딩중입니다");
  EXPECT_EQ(game.dataLoaded, 0);
  game.games->SetHoldAnswers(false);
  game.games->ReleaseHeld();
  EXPECT_TRUE(game.world.RunUntil([&] { return game.dataLoaded == 1; }, 60));
  EXPECT_FALSE(core->JCore_UI_Wait->gameObject().activeSelf());
}

TEST_F(SaveManagerTest, DataOfANewerBuildIsRefusedAndNeverSavedOver) {
  game.StoreLocal(Record(100, "L"));
  game.StoreCloud(Record(900, "C", 5));
  game.Load();
  EXPECT_EQ(game.dataLoaded, 1);  // raised all the same
  EXPECT_FALSE(GameConfig::Get().dataLoaded);
  EXPECT_TRUE(GameConfig::Get().saveBlocked);
  EXPECT_EQ(game.probe.loads, 0);
  JCore_UI* core = JCore_UI::Instance();
  EXPECT_EQ(core->JCore_UI_Block->textInfo->text(),
            "현재 버전에서는\n상위 버전의 데이터를 이용할 수 없습니다\n게임을 업데이트 해주세요");

  GameConfig::Get().saveBlocked = false;  // even once the lock is cleared
  std::filesystem::remove(game.world.dataFolder() / "LocalPlayerData.dat");
  game.manager().Save();
  EXPECT_FALSE(game.LocalFileExists());
  EXPECT_EQ(game.Commits(), 0);
  EXPECT_EQ(game.Uploads(), 0);
  EXPECT_EQ(game.CloudCopy()->version, 5);
}

// A local file the game cannot read is never saved over: the next save keeps it aside first, and the
// load before it restores the record of the backup that the save before the damage kept.
TEST(SaveManagerDamagedFileTest, TheDamagedFileIsKeptAndTheBackupRestoresTheLastGoodRecord) {
  const JSaveFile older = Record(100, "older");
  const std::string good = *SaveFileBinary::Write(Record(200, "newer"));
  const auto kCases = fakes::DamagedCopiesOf(good);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Game game;
    BuildSettings::Get().cloudSave = false;
    game.StoreLocal(older);
    game.StoreLocal(Record(200, "newer"));  // the older record is the backup now
    const auto path = game.world.dataFolder() / "LocalPlayerData.dat";
    std::filesystem::remove(path);
    if (c.fifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    } else {
      std::ofstream(path, std::ios::binary) << c.bytes;
    }
    std::optional<eng::StorageFaults> faults;
    if (c.readError) {
      faults.emplace(*game.world->Data());
      faults->FailReads("LocalPlayerData.dat", EACCES);
    }
    game.world.log().Clear();
    game.LoadAndLogin();
    faults.reset();
    EXPECT_EQ(game.probe.text, "older");
    EXPECT_EQ(game.world.log().Count("파일 읽기 실패..."), 1);
    EXPECT_EQ(game.world.log().Count("백업 LocalPlayerData.dat.bak 을 불러옵니다"), 1);

    game.probe.text = "after";
    game.world.log().Clear();
    EXPECT_TRUE(game.manager().Save());
    const auto kept = game.world.dataFolder() / "LocalPlayerData.dat.unreadable-1";
    if (c.fifo) {
      EXPECT_TRUE(std::filesystem::is_fifo(kept));
    } else {
      std::ifstream in(kept, std::ios::binary);
      EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == c.bytes);
    }
    EXPECT_THAT(game.world.log().Texts(eng::LogLevel::Error),
                ElementsAre("읽을 수 없는 세이브 파일을 LocalPlayerData.dat.unreadable-1 에 보관했습니다"));
    EXPECT_EQ(game.manager().localStorage.Load()->userData[1], "after");

    // A later damage is kept under a name of its own.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "damaged again";
    EXPECT_EQ(game.manager().localStorage.Load()->userData[1], "older");
    EXPECT_TRUE(game.manager().Save());
    EXPECT_TRUE(std::filesystem::exists(game.world.dataFolder() / "LocalPlayerData.dat.unreadable-2"));
    EXPECT_TRUE(std::filesystem::exists(kept));
  }
}

TEST_F(SaveManagerTest, AnUnreadableFileWithoutABackupStartsANewPlayerAndIsKeptAtTheFirstSave) {
  BuildSettings::Get().cloudSave = false;
  const auto path = game.world.dataFolder() / "LocalPlayerData.dat";
  std::ofstream(path, std::ios::binary) << "not a save";
  game.LoadAndLogin();
  EXPECT_EQ(game.probe.text, "");
  EXPECT_EQ(game.world.log().Count("백업이 없어 새 데이터로 시작합니다"), 1);
  EXPECT_TRUE(game.manager().Save());
  std::ifstream in(game.world.dataFolder() / "LocalPlayerData.dat.unreadable-1", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a save");
}

TEST_F(SaveManagerTest, ASaveKeepsTheFileItReplacesAsTheBackup) {
  game.LoadAndLogin();
  game.probe.text = "one";
  ASSERT_TRUE(game.manager().Save());
  EXPECT_FALSE(std::filesystem::exists(game.world.dataFolder() / "LocalPlayerData.dat.bak"));
  game.probe.text = "two";
  ASSERT_TRUE(game.manager().Save());
  LocalSaveStorage<JSaveFile> backup("/LocalPlayerData.dat.bak");
  EXPECT_EQ(backup.Load()->userData[1], "one");
  EXPECT_EQ(game.manager().localStorage.Load()->userData[1], "two");
}

TEST_F(SaveManagerTest, WithoutCloudSavingTheLocalFileIsTheRecord) {
  BuildSettings::Get().cloudSave = false;
  game.StoreLocal(Record(100, "L"));
  game.Load();
  EXPECT_EQ(game.probe.text, "L");
  EXPECT_EQ(game.dataLoaded, 1);
  EXPECT_EQ(game.games->callLog().size(), 1u);  // only the set-up
  EXPECT_THAT(game.world.log().Texts(eng::LogLevel::Error), IsEmpty());
}

// --- saving ---

TEST_F(SaveManagerTest, ASaveWritesTheLocalFileTheCloudAndTheServer) {
  game.LoadAndLogin();
  std::vector<bool> cloud_saved;
  ServerEvents::Get().onCloudSaved.AddListener([&](bool ok) { cloud_saved.push_back(ok); });
  JTimeManager::Instance()->playTimeSeconds = 777;
  game.probe.text = "saved";
  game.manager().Save();
  game.world.RunFrames(2);

  const auto local = game.manager().localStorage.Load();
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(local->playTime, 777);
  EXPECT_THAT(local->userData, ElementsAre("900", "saved"));
  EXPECT_EQ(game.CloudCopy(), local);
  EXPECT_THAT(cloud_saved, ElementsAre(true));
  ASSERT_EQ(game.Uploads(), 1);
  EXPECT_EQ(game.server->sent.back().text1, SaveFileJson::Write(*local));
  EXPECT_EQ(game.server->sent.back().text2, "777");
  // The applied record is the one rewritten.
  EXPECT_EQ(*game.manager().registry.saveFile(), *local);
}

TEST_F(SaveManagerTest, NothingIsSavedWhileSavingIsBlocked) {
  game.Load();  // no login: still blocked
  game.manager().Save();
  game.world.RunFrames(2);
  EXPECT_EQ(game.probe.saves, 0);
  EXPECT_FALSE(game.LocalFileExists());
  EXPECT_EQ(game.Commits(), 0);
  EXPECT_EQ(game.Uploads(), 0);
}

// The data owners reach the world's registry and ask for a save without the manager: the registry
// they write is the one the manager saves, and the save they ask for is the manager's own.
TEST_F(SaveManagerTest, TheWorldsRegistryIsTheOneSavedAndAnOwnersRequestSavesIt) {
  EXPECT_EQ(&SaveFileRegistry::Of(game.world.world()), &game.manager().registry);
  game.Load();  // no login: still blocked
  const eng::StorageResult blocked = SaveRecordNow();
  EXPECT_FALSE(blocked.ok);
  EXPECT_EQ(blocked.error, "saving is blocked");
  EXPECT_FALSE(game.LocalFileExists());

  GameConfig::Get().saveBlocked = false;
  game.probe.text = "asked";
  EXPECT_TRUE(SaveRecordNow().ok);
  const auto local = game.manager().localStorage.Load();
  ASSERT_TRUE(local.has_value());
  EXPECT_THAT(local->userData, ElementsAre("900", "asked"));
}

TEST_F(SaveManagerTest, ARecordOverTheUploadLimitStaysLocal) {
  game.LoadAndLogin();
  game.probe.text = "x";
  game.manager().Save();
  game.world.RunFrames(2);
  const size_t base_units = eng::utf8::Utf16Length(SaveFileJson::Write(*game.manager().registry.saveFile()));
  const int commits = game.Commits();
  const int uploads = game.Uploads();

  // The probe's text grows the JSON text to exactly one unit over the limit.
  game.probe.text = std::string(SaveUpload::kMaxUnits + 1 - base_units + 1, 'x');
  game.manager().Save();
  game.world.RunFrames(2);
  ASSERT_EQ(eng::utf8::Utf16Length(SaveFileJson::Write(*game.manager().registry.saveFile())), 307201u);
  EXPECT_EQ(game.Uploads(), uploads);
  EXPECT_EQ(game.Commits(), commits);
  EXPECT_EQ(game.Notice(), "파일이 너무 큽니다 300kb\n저장 요청에 실패 하였습니다");
  EXPECT_EQ(game.manager().localStorage.Load()->userData[1].size(), game.probe.text.size());

  game.probe.text.pop_back();  // at the limit: sent
  game.manager().Save();
  EXPECT_EQ(game.Uploads(), uploads + 1);
}

TEST_F(SaveManagerTest, TheAutoSaveComesThreeHundredGameSecondsAfterTheLatestSave) {
  game.LoadAndLogin();
  game.manager().Save();
  EXPECT_EQ(game.probe.saves, 1);
  game.RunGameSeconds(100);
  game.manager().Save();  // a pause or a button: the timer starts over
  EXPECT_EQ(game.probe.saves, 2);
  game.RunGameSeconds(299);
  EXPECT_EQ(game.probe.saves, 2);  // the first save's 300 s have passed: no second chain
  game.RunGameSeconds(2);
  EXPECT_EQ(game.probe.saves, 3);
  game.RunGameSeconds(300);
  EXPECT_EQ(game.probe.saves, 4);  // and on, every 300 s

  // Game time stands still at time scale 0, and so does the timer.
  game.world->SetTimeScale(0.0f);
  game.world.RunFrames(4000, 0.25);
  EXPECT_EQ(game.probe.saves, 4);
  game.world->SetTimeScale(1.0f);
  game.RunGameSeconds(301);
  EXPECT_EQ(game.probe.saves, 5);
}

TEST_F(SaveManagerTest, TheTimerStartedByTheLoadOutlivesABlockedSave) {
  game.Load();  // arms the timer while saving is still blocked
  game.RunGameSeconds(301);
  EXPECT_EQ(game.probe.saves, 0);  // blocked, but re-armed
  GameConfig::Get().saveBlocked = false;
  game.RunGameSeconds(300);
  EXPECT_EQ(game.probe.saves, 1);
}

TEST_F(SaveManagerTest, AnUnreadCloudCopyIsNotOverwrittenByAnEmptyRecord) {
  game.StoreCloud(Record(5000, "C"));
  game.games->ScriptOpen(eng::GamesStatus::NetworkError);
  game.LoadAndLogin();
  EXPECT_EQ(game.probe.text, "");
  EXPECT_FALSE(game.manager().IsCloudCopyKnown());

  game.probe.text = "new";
  game.manager().Save();
  game.world.RunFrames(2);
  EXPECT_TRUE(game.LocalFileExists());  // local saving goes on
  EXPECT_EQ(game.Commits(), 0);
  EXPECT_EQ(game.Uploads(), 0);
  EXPECT_EQ(game.CloudCopy()->playTime, 5000);

  // A later successful read brings the cloud back into the cycle.
  game.Load();
  EXPECT_TRUE(game.manager().IsCloudCopyKnown());
  EXPECT_EQ(game.probe.text, "C");
  game.manager().Save();
  game.world.RunFrames(2);
  EXPECT_EQ(game.Commits(), 1);
  EXPECT_EQ(game.Uploads(), 1);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A cloud copy the game cannot read (damaged bytes, a cut-off or foreign JSON text) is no copy: the
// local record is played, and no save of that session writes over the damaged copy.
TEST(SaveManagerCloudFaultTest, ADamagedCloudCopyLoadsTheLocalRecordAndIsNeverSavedOver) {
  const std::string full = SaveFileJson::Write(Record(900, "C"));
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"not JSON", "\x01\x02garbage"},
      {"cut off", full.substr(0, full.size() / 2)},
      {"another shape", R"({"playTime":"long","userData":7})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Game fresh;
    fresh.StoreLocal(Record(300, "L"));
    fresh.games->SetStoredBytes("saveFile", c.bytes);
    fresh.LoadAndLogin();
    EXPECT_EQ(fresh.probe.text, "L");
    fresh.probe.text = "played";
    fresh.manager().Save();
    fresh.world.RunFrames(2);
    EXPECT_TRUE(fresh.LocalFileExists());
    EXPECT_FALSE(fresh.manager().IsCloudCopyKnown());
    EXPECT_EQ(fresh.games->StoredBytes("saveFile"), c.bytes);
  }
}

// A cloud save that fails keeps the local file written, and the next save writes the cloud again.
TEST_F(SaveManagerTest, AFailedCloudSaveKeepsTheLocalFileAndTheNextSaveWritesTheCloud) {
  game.LoadAndLogin();
  game.games->ScriptCommit(eng::GamesStatus::NetworkError);
  game.probe.text = "first";
  game.manager().Save();
  game.world.RunFrames(2);
  EXPECT_TRUE(game.LocalFileExists());
  game.probe.text = "second";
  game.manager().Save();
  game.world.RunFrames(2);
  ASSERT_TRUE(game.CloudCopy().has_value());
  EXPECT_EQ(game.CloudCopy()->userData.back(), "second");
}

}  // namespace
}  // namespace game

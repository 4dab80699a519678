/*
 * Drives the local file, game server and cloud saved game storages inside a TestWorld, with
 * injected write faults, a recording server and a scripted games service. A shared fixture owns
 * the world and a list of named answers; callbacks append to that list, so tests can check the
 * order and number of answers as well as their values. Local saves return their result directly,
 * server requests wait until a test calls the storage's On methods, and cloud requests that reach
 * the service are answered as the world runs frames. Error logs and the core UI's notice show what
 * a failure reports.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/StorageFaults.h"
#include "engine/testing/TestWorld.h"
#include "engine/text/Utf8.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/data/save/CloudSaveStorage.h"
#include "game/data/save/LocalSaveStorage.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveRecordForm.h"
#include "game/data/save/ServerSaveStorage.h"
#include "tests/game/RecordingGameServer.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace game {
namespace {

// Apart from the play time and user data, the fields set here are fixed. Two calls with the same
// arguments therefore give equal records, and a test can write Record(5) again as the expected
// value instead of keeping the one it saved.
JSaveFile Record(int64_t play_time, std::vector<std::string> user_data = {"500", "1_1"}) {
  JSaveFile f;
  f.playTime = play_time;
  f.version = 4;
  f.saveTime = "2024-03-05-07-08-09";
  f.userData = std::move(user_data);
  return f;
}

// A record whose JSON form is exactly `units` UTF-16 units long; one Korean syllable in the padding
// (three bytes, one unit) shows which count the limit uses.
JSaveFile RecordOfUnits(size_t units) {
  JSaveFile f = Record(1);
  const size_t base = eng::utf8::Utf16Length(SaveFileJson::Write(f));
  // The base length is measured while deviceID is still unset. The syllable takes one unit and the
  // ASCII letters one each, so the padding adds units - base in total. The target must be greater
  // than base, because the subtraction is unsigned and would wrap to a huge count.
  f.deviceID = "가" + std::string(units - base - 1, 'a');
  EXPECT_EQ(eng::utf8::Utf16Length(SaveFileJson::Write(f)), units);
  return f;
}

// Reads in binary mode so that no byte is translated on the way. A file that can't be opened gives
// an empty string, not an error.
std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Answers a request into a list, so each request's answers can be told apart.
eng::Callback<bool> Into(std::vector<std::string>& answers, std::string name) {
  // The list is held by reference and must outlive the callback, while the name is copied.
  // Into(answers, "a") called with false appends "a:false"; a second call would append a second
  // entry, which is how a doubled answer shows up.
  return [&answers, name](bool ok) { answers.push_back(name + (ok ? ":true" : ":false")); };
}

class SaveStorageTest : public ::testing::Test {
 protected:
  SaveStorageTest() {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
  }
  std::vector<std::string> ErrorLogs() { return world.log().Texts(eng::LogLevel::Error); }
  // The notice's text while it is shown.
  std::string Notice() {
    // A missing core UI, a hidden notice and a shown notice without text all come back as an empty
    // string.
    JCore_UI* core = JCore_UI::Instance();
    if (!core || !core->UI_Notice->gameObject().activeSelf()) return "";
    return core->UI_Notice->textMsg->text();
  }

  // Base members are built before the derived fixtures' own and destroyed after them, so a storage
  // held by a derived fixture goes away while the world and the answers still exist.
  eng::TestWorld world;
  std::vector<std::string> answers;
};

// --- local file ---

using LocalSaveStorageTest = SaveStorageTest;

TEST_F(LocalSaveStorageTest, SavesAndLoadsTheRecordUnderTheDataFolder) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  EXPECT_EQ(local.Load(), std::nullopt);  // no file yet: nothing, no log
  const JSaveFile saved = Record(120);
  local.Save(&saved);
  EXPECT_TRUE(std::filesystem::exists(world.dataFolder() / "LocalPlayerData.dat"));
  EXPECT_EQ(local.Load(), saved);

  local.Save(nullptr);  // a missing record writes and logs nothing
  EXPECT_EQ(local.Load(), saved);
  EXPECT_THAT(ErrorLogs(), IsEmpty());
}

TEST_F(LocalSaveStorageTest, AShorterRecordOverALongerFileReadsBackShorter) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  std::vector<std::string> many;
  for (int i = 0; i < 1000; ++i) many.push_back(std::to_string(i));
  const JSaveFile longer = Record(5, many);
  const JSaveFile shorter = Record(6, {"7", "x"});
  local.Save(&longer);
  local.Save(&shorter);
  EXPECT_EQ(local.Load(), shorter);
  // Loading the right record doesn't rule out leftover bytes from the 1000-entry file behind it.
  // Comparing the size with a fresh serialization does.
  EXPECT_EQ(std::filesystem::file_size(world.dataFolder() / "LocalPlayerData.dat"),
            SaveFileBinary::Write(shorter)->size());
}

TEST_F(LocalSaveStorageTest, EmptyFileIsNothingUnreadableFileIsLoggedOnce) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  const auto path = world.dataFolder() / "LocalPlayerData.dat";
  // Opening and closing the stream creates a file of zero bytes, which counts as no record and not
  // as damage.
  std::ofstream(path).close();
  EXPECT_EQ(local.Load(), std::nullopt);
  EXPECT_THAT(ErrorLogs(), IsEmpty());

  std::string noise;
  // A fixed seed gives the same noise on every run, so the outcome can't vary between runs.
  world->Random().Seed(99);
  for (int i = 0; i < 4096; ++i) noise.push_back(static_cast<char>(world->Random().NextRaw()));
  // The temporary stream is destroyed at the end of the statement, which flushes the bytes before
  // Load opens the file.
  std::ofstream(path, std::ios::binary) << noise;
  EXPECT_EQ(local.Load(), std::nullopt);
  // This has to be an ASSERT: the next check indexes the first entry and must not run on an empty
  // list.
  ASSERT_EQ(ErrorLogs().size(), 1u);
  EXPECT_THAT(ErrorLogs()[0], testing::StartsWith("파일 읽기 실패..."));
  // The damaged file is left as it was.
  EXPECT_EQ(std::filesystem::file_size(path), noise.size());

  // Another record type in the file is just as unreadable.
  world.log().Clear();
  const std::string other = *SaveFileBinary::Write(Record(1));
  std::string foreign = other;
  // The replacement name has the same nine characters, so the total size and the position of
  // everything after it stay as they were and just the type name differs. If the name were not in
  // the bytes, replace would throw on npos.
  foreign.replace(foreign.find("JSaveFile"), 9, "JOtherOne");
  std::ofstream(path, std::ios::binary | std::ios::trunc) << foreign;
  EXPECT_EQ(local.Load(), std::nullopt);
  EXPECT_EQ(world.log().Count("파일 읽기 실패..."), 1);
}

// A save file that is a link to the player's own file stays a link: every save lands in that file,
// named once; the backup in the data folder holds what that file held; a damaged one is kept beside
// itself.
TEST_F(LocalSaveStorageTest, ALinkedSaveFileKeepsItsLinkAndEverySaveGoesToItsFile) {
  // The suffix is added to the folder's own name, so this is a sibling of the data folder and not
  // a child. The test therefore removes it itself at the end.
  const std::filesystem::path elsewhere = world.dataFolder().string() + "-own";
  std::filesystem::create_directories(elsewhere);
  const std::filesystem::path file = elsewhere / "delvarin.sav";
  const std::filesystem::path link = world.dataFolder() / "LocalPlayerData.dat";
  const JSaveFile first = Record(10);
  std::ofstream(file, std::ios::binary) << *SaveFileBinary::Write(first);
  std::filesystem::create_symlink(file, link);

  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  EXPECT_EQ(local.Load(), first);
  const JSaveFile second = Record(20);
  const JSaveFile third = Record(30);
  ASSERT_TRUE(local.Save(&second));
  ASSERT_TRUE(local.Save(&third));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(local.Load(), third);
  EXPECT_EQ(SaveFileBinary::Read(Bytes(file)).file, third);
  const auto backup = world.dataFolder() / "LocalPlayerData.dat.bak";
  EXPECT_FALSE(std::filesystem::is_symlink(backup));
  // The backup runs one save behind: the file held 10, then 20, then 30, so after the third save
  // the file reads 30 and the backup 20.
  EXPECT_EQ(SaveFileBinary::Read(Bytes(backup)).file, second);
  const std::string named =
      "세이브 파일 LocalPlayerData.dat 은 링크이므로 링크가 가리키는 " + file.string() + " 에 저장합니다";
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Info), testing::Contains(named));
  EXPECT_EQ(world.log().Count(named), 1) << "once";

  // Damaged since: kept beside itself, and the link leads to the next save.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "damaged";
  // The damaged file can't be read, so Load falls back to the backup, which still holds the record
  // with play time 20. The save that follows keeps the damaged bytes under a new name before 40
  // takes their place.
  EXPECT_EQ(local.Load(), second) << "from the backup";
  const JSaveFile fourth = Record(40);
  ASSERT_TRUE(local.Save(&fourth));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(SaveFileBinary::Read(Bytes(file)).file, fourth);
  EXPECT_EQ(Bytes(elsewhere / "delvarin.sav.unreadable-1"), "damaged");
  EXPECT_EQ(world.log().Count("읽을 수 없는 세이브 파일을 " +
                              (elsewhere / "delvarin.sav.unreadable-1").string() + " 에 보관했습니다"),
            1);
  std::filesystem::remove_all(elsewhere);
}

TEST_F(LocalSaveStorageTest, AFailedWriteKeepsTheOldFile) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  const JSaveFile first = Record(1);
  local.Save(&first);
  // Failing at every listed stage in turn, up to the final rename, shows that the existing file is
  // not touched while the new one is being prepared.
  for (eng::WriteStage stage : {eng::WriteStage::OpenTemp, eng::WriteStage::WriteTemp,
                                eng::WriteStage::SyncTemp, eng::WriteStage::Rename}) {
    SCOPED_TRACE(eng::WriteStageName(stage));
    world.log().Clear();
    {
      // The faults object lives just in this block, so it is gone before the checks run, and the
      // next stage starts with a new one.
      eng::StorageFaults faults(*world->Data());
      faults.FailWritesAt(stage);
      const JSaveFile second = Record(2);
      local.Save(&second);
    }
    // The reason is the data folder's, after the message.
    EXPECT_THAT(ErrorLogs(),
                ElementsAre(AllOf(StartsWith("세이브 파일 저장 실패 : "), HasSubstr("Input/output error"))));
    EXPECT_EQ(local.Load(), first);
  }
}

TEST_F(LocalSaveStorageTest, AFailedSaveLogsWhyButNeverTheRecordsTexts) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  JSaveFile secret = Record(1, {"1", "secret-text"});
  JSaveFile too_many = secret;
  // Grows the list from 2 entries to 100001, one over the cap, and fills the new ones with the
  // secret text, so this case could leak it into the log as well.
  too_many.userData.resize(SaveFileLimits::kMaxUserDataEntries + 1, "secret-text");
  const struct {
    const char* name;
    std::function<void()> arrange;
    const JSaveFile* record;
    const char* why;
  } kCases[] = {
      {"no space", [] {}, &secret, "No space left on device"},
      {"not a folder",
       [&] {
         std::filesystem::remove_all(world.dataFolder());
         std::ofstream(world.dataFolder()) << "a file";
       },
       &secret, "Not a directory"},
      {"the cap", [] {}, &too_many, "userData: 100001 entries (at most 100000)"},
  };
  // The order of the cases matters. The second one replaces the data folder with a plain file, and
  // the world is not reset between cases. The cap case still reports the entry count and not "Not
  // a directory", which shows that the limits are checked before the disk is reached.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    world.log().Clear();
    c.arrange();
    eng::StorageFaults faults(*world->Data());
    // This case needs an injected error, given as ENOSPC so the message names the full disk. The
    // other two fail on their own.
    if (std::string(c.name) == "no space") faults.FailWritesAt(eng::WriteStage::WriteTemp, ENOSPC);
    const eng::StorageResult saved = local.Save(c.record);
    EXPECT_FALSE(saved);
    EXPECT_THAT(saved.error, HasSubstr(c.why));
    EXPECT_THAT(ErrorLogs(), ElementsAre(AllOf(StartsWith("세이브 파일 저장 실패 : "), HasSubstr(c.why),
                                               testing::Not(HasSubstr("secret")))));
  }
}

TEST_F(LocalSaveStorageTest, CopyGoesNextToTheFileOnlyUnderAPlainTag) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  const JSaveFile saved = Record(3);
  // The copy's name is the main file's name, an underscore and the tag. The copy is a complete
  // save file, so another storage pointed at it can load it.
  local.Save(&saved, "backup_1");
  EXPECT_TRUE(std::filesystem::exists(world.dataFolder() / "LocalPlayerData.dat_backup_1"));
  EXPECT_EQ(LocalSaveStorage<JSaveFile>("/LocalPlayerData.dat_backup_1").Load(), saved);
  EXPECT_THAT(ErrorLogs(), IsEmpty());

  // Slashes, dots and Korean letters make a tag unfit, where the letters, underscore and digit of
  // backup_1 pass. A refused tag is reported as an error although the record itself is saved.
  for (std::string_view tag : {"../escape", "a/b", "", "x.y", "탈출"}) {
    SCOPED_TRACE(tag);
    world.log().Clear();
    local.Save(&saved, tag);
    EXPECT_THAT(ErrorLogs(),
                ElementsAre("세이브 파일 저장 실패 : invalid copy name"));  // the main file is still written
  }
  EXPECT_FALSE(std::filesystem::exists(world.dataFolder().parent_path() / "escape"));
  EXPECT_EQ(local.Load(), saved);
}

TEST_F(LocalSaveStorageTest, ARecordOverTheCapsIsNotWritten) {
  LocalSaveStorage<JSaveFile> local("/LocalPlayerData.dat");
  const JSaveFile first = Record(1);
  local.Save(&first);
  JSaveFile huge = Record(2);
  // One entry over the cap is enough to refuse the whole record; it is not cut down to fit, and
  // the earlier record still loads.
  huge.userData.assign(SaveFileLimits::kMaxUserDataEntries + 1, "1");
  EXPECT_FALSE(local.Save(&huge));
  EXPECT_THAT(ErrorLogs(), ElementsAre("세이브 파일 저장 실패 : userData: 100001 entries (at most 100000)"));
  EXPECT_EQ(local.Load(), first);
}

// --- game server ---

class ServerSaveStorageTest : public SaveStorageTest {
 protected:
  // Nothing here hands the server to the storage. They meet through GameServerSlot, and clearing
  // that slot is how a later test takes the server away.
  fakes::RecordingGameServer server;
  ServerSaveStorage<JSaveFile> storage;
};

TEST_F(ServerSaveStorageTest, SendsTheJsonAndPlayTimeAsEvent310) {
  // The 120 set here travels inside the JSON, while the separate play time field reads "0" because
  // it doesn't come from the record. Sending alone answers nothing; the callback waits for the
  // server's reply.
  const JSaveFile record = Record(120);
  storage.Save(record, Into(answers, "a"));
  ASSERT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(server.sent[0].code, "310");
  EXPECT_EQ(server.sent[0].text1, SaveFileJson::Write(record));
  EXPECT_EQ(server.sent[0].text2, "0");  // the time manager's play time
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(ServerSaveStorageTest, TheUploadLimitCountsUtf16Units) {
  storage.Save(RecordOfUnits(SaveUpload::kMaxUnits), Into(answers, "exact"));
  EXPECT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(Notice(), "");

  // A record one unit over is refused before it is sent and doesn't join the waiting requests. If
  // it did, the success below could be credited to the wrong request; instead it reaches "exact".
  storage.Save(RecordOfUnits(SaveUpload::kMaxUnits + 1), Into(answers, "over"));
  EXPECT_EQ(server.sent.size(), 1u);
  EXPECT_EQ(Notice(), "파일이 너무 큽니다 300kb\n저장 요청에 실패 하였습니다");
  EXPECT_THAT(answers, ElementsAre("over:false"));  // answered once, and not by the server
  storage.OnSaveSucceeded();
  EXPECT_THAT(answers, ElementsAre("over:false", "exact:true"));
}

TEST_F(ServerSaveStorageTest, EachAnswerGoesToTheOldestRequestOnce) {
  storage.Save(Record(1), Into(answers, "a"));
  storage.Save(Record(2), Into(answers, "b"));
  storage.Save(Record(3));  // no callback, still answered in its turn
  storage.Save(Record(4), Into(answers, "d"));
  // Answers carry no request id and are matched by order alone. The success goes to a, the failure
  // to b, and the next success to the third request, which has no callback, so the list stays at
  // two entries.
  storage.OnSaveSucceeded();
  storage.OnSaveFailed();
  storage.OnSaveSucceeded();
  EXPECT_THAT(answers, ElementsAre("a:true", "b:false"));
  // A received file counts as a successful answer too, so it settles d, and it also replaces
  // loadedFile.
  storage.OnFileReceived(SaveFileJson::Write(Record(77)));
  EXPECT_THAT(answers, ElementsAre("a:true", "b:false", "d:true"));
  EXPECT_EQ(storage.loadedFile, Record(77));
  storage.OnSaveSucceeded();  // nobody waits any more
  EXPECT_EQ(answers.size(), 3u);
  EXPECT_EQ(storage.WaitingCount(), 0u);
}

// The server client sends only the newest of the uploads that waited for a connection; the ones it
// dropped are answered at once, and the server's answers still reach the requests it got.
TEST_F(ServerSaveStorageTest, UploadsTheClientDroppedAreAnsweredAtOnceAndTheRestInTurn) {
  storage.Save(Record(1), Into(answers, "sent"));
  storage.Save(Record(2), Into(answers, "older"));
  storage.Save(Record(3), Into(answers, "old"));
  storage.Save(Record(4), Into(answers, "newest"));
  // The waiting order is sent, older, old, newest. The last one is passed over and two are taken
  // from behind it, walking back, so "old" is answered before "older". That leaves "sent" and
  // "newest" for the server's two answers.
  storage.OnUploadsDropped(2);
  EXPECT_THAT(answers, ElementsAre("old:false", "older:false"));
  EXPECT_EQ(storage.WaitingCount(), 2u);
  storage.OnSaveSucceeded();
  storage.OnSaveSucceeded();
  EXPECT_THAT(answers, ElementsAre("old:false", "older:false", "sent:true", "newest:true"));
  // The newest is never taken for a dropped one.
  storage.Save(Record(5), Into(answers, "alone"));
  // Three are reported dropped while a single request waits. The count is larger than what can be
  // taken, so nothing is answered and the request stays.
  storage.OnUploadsDropped(3);
  EXPECT_EQ(storage.WaitingCount(), 1u);
  EXPECT_EQ(answers.size(), 4u);
}

TEST_F(ServerSaveStorageTest, ReceivedTextsEmptyIsNoRecordGarbageIsAFailedRead) {
  // Starting from an older record shows that the answer clears it, and that the empty result is
  // not just the initial state.
  storage.loadedFile = Record(9);
  storage.Save(Record(1), Into(answers, "empty"));
  storage.OnFileReceived("");
  EXPECT_EQ(storage.loadedFile, std::nullopt);
  EXPECT_THAT(ErrorLogs(), IsEmpty());

  // An unreadable text leaves loadedFile empty, just as a missing record does. The callback's flag
  // and the log are what tell the two apart.
  storage.Save(Record(1), Into(answers, "garbage"));
  storage.OnFileReceived("{\"saveCount\":");
  EXPECT_EQ(storage.loadedFile, std::nullopt);
  EXPECT_THAT(answers, ElementsAre("empty:true", "garbage:false"));
  EXPECT_EQ(world.log().Count("파일 읽기 실패..."), 1);
}

TEST_F(ServerSaveStorageTest, UnansweredRequestsAreBoundedAndWithoutAServerAnsweredFalse) {
  // Sends two requests more than may wait. Each one over the bound pushes out the oldest, which is
  // answered false, so "0" and "1" are answered and the count stays at kMaxWaiting.
  for (size_t i = 0; i < ServerSaveStorage<JSaveFile>::kMaxWaiting + 2; ++i)
    storage.Save(Record(1), Into(answers, std::to_string(i)));
  EXPECT_THAT(answers, ElementsAre("0:false", "1:false"));
  EXPECT_EQ(storage.WaitingCount(), ServerSaveStorage<JSaveFile>::kMaxWaiting);

  answers.clear();
  // The waiting list is still full at this point. The new request is answered false by itself and
  // pushes nobody out, so "alone" is the single new answer.
  GameServerSlot::Clear();
  storage.Save(Record(1), Into(answers, "alone"));
  EXPECT_THAT(answers, ElementsAre("alone:false"));
}

// --- cloud saved game ---

class CloudSaveStorageTest : public SaveStorageTest {
 protected:
  // The service is installed on the world's platform and signed in here, so tests start from a
  // working session and those that need a signed-out player switch it off.
  CloudSaveStorageTest() : games(eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>()) {
    games.Initialize({});
    games.SetSignedIn(true);
  }
  std::vector<std::string> Calls() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // It drops the call made by the fixture's constructor and leaves those the test caused.
    for (const auto& c : games.callLog())
      if (c.rfind("Initialize", 0) != 0) out.push_back(c);
    return out;
  }

  eng::ScriptedGamesService& games;
  CloudSaveStorage<JSaveFile> storage;
};

TEST_F(CloudSaveStorageTest, SaveCommitsTheJsonBytesFromTheNetworkCopy) {
  const JSaveFile record = Record(120);
  storage.Save(record, Into(answers, "save"));
  EXPECT_THAT(answers, IsEmpty());
  // Three frames are enough for both steps of a save, the open and then the commit; a load
  // likewise needs an open and then a read.
  world.RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("save:true"));
  EXPECT_EQ(games.StoredBytes("saveFile"), SaveFileJson::Write(record));
  // The commit is logged in UTF-8 bytes, unlike the upload limit, which counts UTF-16 units.
  const std::string bytes = "bytes=" + std::to_string(SaveFileJson::Write(record).size());
  EXPECT_THAT(Calls(), ElementsAre("Open saveFile NetworkOnly MostRecentlySaved",
                                   "Commit saveFile change=empty " + bytes));

  storage.Load(Into(answers, "load"));
  world.RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("save:true", "load:true"));
  EXPECT_EQ(storage.loadedFile, record);
}

TEST_F(CloudSaveStorageTest, SignedOutSaveIsFalseAtOnceWithoutOpening) {
  // A signed-out save is answered without asking the service and logs nothing. A signed-out load
  // behaves differently: it goes to the service and logs the service's error.
  games.SetSignedIn(false);
  storage.Save(Record(1), Into(answers, "save"));
  EXPECT_THAT(answers, ElementsAre("save:false"));
  world.RunFrames(3);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(ErrorLogs(), IsEmpty());
}

TEST_F(CloudSaveStorageTest, TheUploadLimitCountsUtf16Units) {
  storage.Save(RecordOfUnits(SaveUpload::kMaxUnits), Into(answers, "exact"));
  storage.Save(RecordOfUnits(SaveUpload::kMaxUnits + 1), Into(answers, "over"));
  EXPECT_EQ(Notice(), "파일이 너무 큽니다 300kb\n저장 요청에 실패 하였습니다");
  world.RunFrames(3);
  // "over" was requested second but is answered first, because it is refused on the spot while
  // "exact" waits for its frames.
  EXPECT_THAT(answers, ElementsAre("over:false", "exact:true"));
  EXPECT_EQ(Calls().size(), 2u);  // one open and one commit
}

TEST_F(CloudSaveStorageTest, EmptySavedGameIsNoRecordAndTrueGarbageIsAFailedRead) {
  storage.loadedFile = Record(9);
  storage.Load(Into(answers, "empty"));
  world.RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("empty:true"));
  EXPECT_EQ(storage.loadedFile, std::nullopt);
  EXPECT_THAT(ErrorLogs(), IsEmpty());

  for (std::string bytes :
       {std::string("not json"), std::string("\xff\xfe{}", 4), std::string("{\"saveCount\":0}")}) {
    SCOPED_TRACE(bytes);
    answers.clear();
    world.log().Clear();
    games.SetStoredBytes("saveFile", bytes);
    // Set again on every pass because the pass before has cleared it. Bytes that arrive but can't
    // be read drop the old record, whereas a request the service fails keeps it.
    storage.loadedFile = Record(9);
    storage.Load(Into(answers, "garbage"));
    world.RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("garbage:false"));
    EXPECT_EQ(storage.loadedFile, std::nullopt);
    EXPECT_EQ(world.log().Count("파일 읽기 실패..."), 1);
  }
}

TEST_F(CloudSaveStorageTest, ServiceErrorsAreLoggedWithTheStatusAndAnsweredFalse) {
  // The enum picks the step that fails and the save flag picks the request. A failed open appears
  // twice because saving and loading log it with different texts.
  enum class Fails { kOpen, kCommit, kRead };
  const struct {
    std::string name;
    Fails fails;
    bool save;
    std::string log;
  } kCases[] = {
      {"open for save", Fails::kOpen, true, "Error opening Saved Game ->NetworkError"},
      {"commit", Fails::kCommit, true, "Error On Game Save -NetworkError"},
      {"open for load", Fails::kOpen, false, "Error Loading GameNetworkError"},
      {"read", Fails::kRead, false, "Error LoadingNetworkError"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    world.log().Clear();
    storage.loadedFile = Record(9);
    // A scripted status is used up by one call: the commit case that follows gets past its open
    // and fails at the commit.
    if (c.fails == Fails::kOpen) games.ScriptOpen(eng::GamesStatus::NetworkError);
    if (c.fails == Fails::kCommit) games.ScriptCommit(eng::GamesStatus::NetworkError);
    if (c.fails == Fails::kRead) games.ScriptRead(eng::GamesStatus::NetworkError);
    if (c.save) {
      storage.Save(Record(1), Into(answers, "r"));
    } else {
      storage.Load(Into(answers, "r"));
    }
    world.RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("r:false"));
    EXPECT_THAT(ErrorLogs(), ElementsAre(c.log));
    EXPECT_EQ(storage.loadedFile, Record(9));  // a failed request keeps what was loaded
  }
}

TEST_F(CloudSaveStorageTest, OverlappingRequestsEachHearTheirOwnAnswer) {
  games.SetHoldAnswers(true);
  storage.Save(Record(5), Into(answers, "save"));
  storage.Load(Into(answers, "load"));
  games.ReleaseHeld();  // both opens
  // The commit and the read are not requested until the opens have been answered, so one release
  // can't cover both steps. A frame has to run between the two releases.
  world.RunFrames(1);
  games.ReleaseHeld();  // the commit and the read
  world.RunFrames(1);
  EXPECT_THAT(answers, ElementsAre("save:true", "load:true"));
  EXPECT_EQ(storage.loadedFile, Record(5));  // the commit was answered (and wrote) before the read

  // A signed-out load gets the service's own error.
  games.SetHoldAnswers(false);
  games.SetSignedIn(false);
  answers.clear();
  storage.Load(Into(answers, "signed out"));
  world.RunFrames(3);
  EXPECT_THAT(answers, ElementsAre("signed out:false"));
  EXPECT_THAT(ErrorLogs(), ElementsAre("Error Loading GameNotAuthenticated"));
}

TEST_F(CloudSaveStorageTest, AnswersAfterTheStorageIsGoneReachNobody) {
  auto gone = std::make_unique<CloudSaveStorage<JSaveFile>>();
  gone->Load(Into(answers, "gone"));
  // The storage is destroyed before any frame has run, so the answer to its open comes too late.
  // The callback is then not called at all, not even with false.
  gone.reset();
  world.RunFrames(3);
  EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
}  // namespace game

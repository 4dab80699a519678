/*
 * Exercises sign-in and cloud saved games against a local service, which keeps them in the data
 * folder or in memory, and a scripted one, whose statuses and delays a test sets. Most calls go
 * through a driver that turns each callback into a return value by stepping the world until the
 * answer arrives. A saved game has to be opened while signed in, and the metadata from that open
 * is what reads and commits take. A commit ends the open, so each save starts with a fresh one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalGamesService.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/testing/StorageFaults.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/storage/TempFolder.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr SavedGameSource kNetworkOnly = SavedGameSource::NetworkOnly;
constexpr SavedGameConflict kMostRecent = SavedGameConflict::MostRecentlySaved;
// Nested quotes and non-ASCII text make any re-encoding or trimming on the way to storage and back
// visible.
const std::string kSave =
    "{\"saveCount\":0,\"saveTime\":\"2026-01-02-03-04-05\",\"userData\":[\"40\",\"광고 제거\"]}";

// Drives the calls the game's cloud storage makes, waiting for each answer.
class CloudDriver {
 public:
  // Keeps references only, so the world and the service must outlive the driver. It holds no other
  // state, which lets a test use a temporary one for a single call.
  CloudDriver(TestWorld& world, GamesService& games) : world_(world), games_(games) {}

  GamesStatus SignIn() {
    std::optional<GamesStatus> status;
    games_.SignIn([&](GamesStatus s) { status = s; });
    // Checked before any stepping: the service may answer only on a later frame.
    EXPECT_FALSE(status) << "answered inside the call";
    Wait(status);
    // A missed answer has already been reported by Wait without stopping the test, so a fallback
    // is needed in place of reading an empty optional.
    return status.value_or(GamesStatus::InternalError);
  }
  SavedGameOpenResult Open(const std::string& name) {
    std::optional<SavedGameOpenResult> result;
    // The callback writes to a local of this call, so the answer has to come before Wait returns.
    games_.OpenSavedGame(name, kNetworkOnly, kMostRecent, [&](const SavedGameOpenResult& r) { result = r; });
    Wait(result);
    return result.value_or(SavedGameOpenResult{GamesStatus::InternalError, {}});
  }
  SavedGameReadResult Read(const SavedGameMetadata& game) {
    std::optional<SavedGameReadResult> result;
    games_.ReadSavedGame(game, [&](const SavedGameReadResult& r) { result = r; });
    Wait(result);
    return result.value_or(SavedGameReadResult{GamesStatus::InternalError, {}});
  }
  SavedGameCommitResult Commit(const SavedGameMetadata& game, std::string bytes,
                               const SavedGameMetadataChange& change = {}) {
    std::optional<SavedGameCommitResult> result;
    games_.CommitSavedGame(game, change, std::move(bytes),
                           [&](const SavedGameCommitResult& r) { result = r; });
    Wait(result);
    return result.value_or(SavedGameCommitResult{GamesStatus::InternalError, {}});
  }
  // Open, then read: what the game's cloud load does.
  SavedGameReadResult Load(const std::string& name) {
    const auto opened = Open(name);
    // A failed open hands on its status with no bytes, and no read is tried on metadata that was
    // never opened.
    if (opened.status != GamesStatus::Success) return {opened.status, {}};
    return Read(opened.metadata);
  }
  // Open, then commit: what the game's cloud save does.
  GamesStatus Save(const std::string& name, std::string bytes) {
    const auto opened = Open(name);
    if (opened.status != GamesStatus::Success) return opened.status;
    // The metadata from this open is spent by the commit, so each Save opens the game again.
    return Commit(opened.metadata, std::move(bytes)).status;
  }

 private:
  template <class T>
  void Wait(const std::optional<T>& answer) {
    // The limit turns an answer that never comes into a failed expectation instead of an endless
    // loop.
    EXPECT_TRUE(world_.RunUntil([&] { return answer.has_value(); }, 10)) << "no answer";
  }
  TestWorld& world_;
  GamesService& games_;
};

// Starts initialised but signed out, leaving the sign-in to each test that needs it. The driver is
// declared last because it takes references to the two members above it.
class LocalGamesServiceTest : public testing::Test {
 protected:
  void SetUp() override { games_.Initialize({}); }

  TestWorld world_;
  GamesService& games_ = Platform::Of(world_.world()).games();
  CloudDriver cloud_{world_, games_};
};

TEST_F(LocalGamesServiceTest, SignsInOnALaterFrameWithTheConfiguredUser) {
  EXPECT_FALSE(games_.IsSignedIn());
  EXPECT_EQ(games_.UserId(), "");
  std::optional<GamesStatus> status;
  games_.SignIn([&](GamesStatus s) { status = s; });
  // Asking is not enough: the signed-in state changes together with the answer, one step later.
  EXPECT_FALSE(games_.IsSignedIn());
  world_.Step();
  EXPECT_EQ(status, GamesStatus::Success);
  EXPECT_TRUE(games_.IsSignedIn());
  EXPECT_EQ(games_.UserId(), "local-player");
}

TEST_F(LocalGamesServiceTest, OpeningWhileSignedOutIsNotAuthenticated) {
  const auto opened = cloud_.Open("saveFile");
  EXPECT_EQ(opened.status, GamesStatus::NotAuthenticated);
  EXPECT_STREQ(GamesStatusName(opened.status), "NotAuthenticated");
  EXPECT_FALSE(opened.metadata.isOpen);
}

TEST(LocalGamesServiceCloudTest, CommittedBytesAreReadBackInTheNextRun) {
  // Stands for the player's disk. The first world is destroyed at the end of the block, so the
  // second can only learn the bytes from this folder.
  testing_storage::TempFolder folder;
  {
    TestWorld world(TestWorld::OptionsOn(folder.Path()));
    GamesService& games = Platform::Of(world.world()).games();
    games.Initialize({});
    CloudDriver cloud(world, games);
    ASSERT_EQ(cloud.SignIn(), GamesStatus::Success);

    const auto opened = cloud.Open("saveFile");
    ASSERT_EQ(opened.status, GamesStatus::Success);
    EXPECT_TRUE(opened.metadata.isOpen);
    EXPECT_EQ(opened.metadata.name, "saveFile");
    // Reading leaves the game open, which is why the same metadata can still be committed below.
    const auto first_read = cloud.Read(opened.metadata);
    EXPECT_EQ(first_read.status, GamesStatus::Success);
    EXPECT_EQ(first_read.bytes, "");  // never saved: no bytes

    const auto committed = cloud.Commit(opened.metadata, kSave);
    EXPECT_EQ(committed.status, GamesStatus::Success);
    EXPECT_FALSE(committed.metadata.isOpen);
    // Revisions count commits: the first one gives 1.
    EXPECT_EQ(committed.metadata.revision, 1u);
    // The file holds the committed bytes and nothing else, under the game's own name in the
    // "cloud" folder.
    EXPECT_EQ(testing_storage::ReadRaw(folder.Path() / "cloud" / "saveFile"), kSave);
  }
  TestWorld world(TestWorld::OptionsOn(folder.Path()));
  GamesService& games = Platform::Of(world.world()).games();
  games.Initialize({});
  CloudDriver cloud(world, games);
  // The sign-in does not carry over to the next run, though the saved bytes do.
  EXPECT_EQ(cloud.Load("saveFile").status, GamesStatus::NotAuthenticated);
  ASSERT_EQ(cloud.SignIn(), GamesStatus::Success);
  const auto loaded = cloud.Load("saveFile");
  EXPECT_EQ(loaded.status, GamesStatus::Success);
  EXPECT_EQ(loaded.bytes, kSave);
}

TEST_F(LocalGamesServiceTest, AnInterruptedCommitKeepsThePreviousBytes) {
  ASSERT_EQ(cloud_.SignIn(), GamesStatus::Success);
  ASSERT_EQ(cloud_.Save("saveFile", "first"), GamesStatus::Success);
  // The cast is unchecked and relies on the local service being the platform's default. Folder is
  // the one the faults must be attached to.
  DataFolder* folder = static_cast<LocalGamesService&>(games_).Folder();
  ASSERT_NE(folder, nullptr);
  for (const WriteStage stage :
       {WriteStage::OpenTemp, WriteStage::WriteTemp, WriteStage::SyncTemp, WriteStage::Rename}) {
    SCOPED_TRACE(WriteStageName(stage));
    {
      // The block ends the faults before the load below reads the file back.
      StorageFaults faults(*folder);
      faults.FailWritesAt(stage);
      // The new text is longer than the old and differs from its first byte, so even a partial
      // overwrite of the file would be noticed.
      EXPECT_EQ(cloud_.Save("saveFile", "second, longer than the first"), GamesStatus::StorageError);
    }
    EXPECT_EQ(cloud_.Load("saveFile").bytes, "first");
  }
  // Four stages with one failed save each give four lines.
  EXPECT_EQ(world_.log().Count("cannot write saved game \"saveFile\""), 4);
  world_.log().Clear();
}

TEST_F(LocalGamesServiceTest, SavedGameNamesMustBePlain) {
  ASSERT_EQ(cloud_.SignIn(), GamesStatus::Success);
  // Empty, dot-only, with a slash, with a space, or non-ASCII: each is refused at the open, before
  // a name could lead outside the save folder.
  for (const std::string name : {"", "..", "../saveFile", "save file", "cloud/saveFile", "세이브"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(cloud_.Open(name).status, GamesStatus::BadInput);
  }
  // Letters, digits, dash, underscore and a dot inside the name are accepted, so ".." above is not
  // refused merely for containing dots.
  EXPECT_EQ(cloud_.Open("save-File_2.json").status, GamesStatus::Success);
}

TEST_F(LocalGamesServiceTest, ACommitUsesTheOpenedGameUp) {
  ASSERT_EQ(cloud_.SignIn(), GamesStatus::Success);
  const auto opened = cloud_.Open("saveFile");
  ASSERT_EQ(cloud_.Commit(opened.metadata, "one").status, GamesStatus::Success);
  // The caller's copy of the metadata has not changed since the open, so the service must go by
  // its own record of open games and not by that copy.
  EXPECT_EQ(cloud_.Read(opened.metadata).status, GamesStatus::NotOpen);
  EXPECT_EQ(cloud_.Commit(opened.metadata, "two").status, GamesStatus::NotOpen);
  EXPECT_EQ(cloud_.Read(SavedGameMetadata{}).status, GamesStatus::NotOpen);
  // The refused second commit left no trace in the stored bytes.
  EXPECT_EQ(cloud_.Load("saveFile").bytes, "one");
}

TEST_F(LocalGamesServiceTest, AMetadataChangeIsKeptWithTheGame) {
  ASSERT_EQ(cloud_.SignIn(), GamesStatus::Success);
  SavedGameMetadataChange change;
  change.description = "광산 120m";
  change.playedTimeMs = 3600000;
  // The open comes first as an argument, and its metadata is spent by this commit; hence the
  // reopening below.
  const auto committed = cloud_.Commit(cloud_.Open("saveFile").metadata, "x", change);
  EXPECT_EQ(committed.metadata.description, "광산 120m");
  EXPECT_EQ(committed.metadata.playedTimeMs, 3600000);
  const auto reopened = cloud_.Open("saveFile");
  EXPECT_EQ(reopened.metadata.description, "광산 120m");
  // A change without a description means "leave it", not "clear it".
  EXPECT_EQ(cloud_.Commit(reopened.metadata, "y").metadata.description, "광산 120m");  // empty change
}

TEST(LocalGamesServiceSetupTest, SavedGamesNeedInitialisation) {
  TestWorld world;
  GamesService& games = Platform::Of(world.world()).games();
  CloudDriver cloud(world, games);
  // Signing in works before Initialize; only the saved games depend on it.
  ASSERT_EQ(cloud.SignIn(), GamesStatus::Success);
  EXPECT_EQ(cloud.Open("saveFile").status, GamesStatus::ApiNotEnabled);
  // Initialising with saved games off gives the same refusal as not initialising. A later
  // Initialize can turn them on, and the sign-in made earlier still holds.
  games.Initialize({.savedGames = false});
  EXPECT_EQ(cloud.Open("saveFile").status, GamesStatus::ApiNotEnabled);
  games.Initialize({});
  EXPECT_EQ(cloud.Open("saveFile").status, GamesStatus::Success);
}

TEST(LocalGamesServiceSetupTest, DebugLoggingOnlyInDebugBuilds) {
  TestWorld world;
  GamesService& games = Platform::Of(world.world()).games();
  games.Initialize({.savedGames = true, .debugLogging = true});
  // The request for logging is honoured only in a debug build. Comparing with kDebugBuild lets the
  // same test pass in both kinds: true and true, or false and false.
  EXPECT_EQ(games.DebugLogging(), kDebugBuild);
  CloudDriver(world, games).SignIn();
  EXPECT_EQ(world.log().Contains("games service: sign in -> Success"), kDebugBuild);

  // Without the flag nothing is logged in either build, so this half expects plain false.
  TestWorld quiet;
  GamesService& quiet_games = Platform::Of(quiet.world()).games();
  quiet_games.Initialize({});
  CloudDriver(quiet, quiet_games).SignIn();
  EXPECT_FALSE(quiet_games.DebugLogging());
  EXPECT_FALSE(quiet.log().Contains("games service:"));
}

TEST(LocalGamesServiceMemoryTest, WithoutADataFolderSavedGamesLiveInMemory) {
  // A bare world with default options, because TestWorld comes with a data folder. It has to be
  // stepped by hand.
  World world{World::Options{}};
  auto& games = Platform::Of(world).Install<LocalGamesService>();
  EXPECT_EQ(games.Folder(), nullptr);
  games.Initialize({});
  std::vector<std::string> seen;
  games.SignIn([&](GamesStatus s) { seen.push_back(GamesStatusName(s)); });
  world.Step(TestWorld::kFrame);
  // The commit is issued from inside the open's callback, as a game would chain them. The lambdas
  // capture locals by reference, so those must live until the steps below have delivered the
  // answers.
  games.OpenSavedGame("saveFile", kNetworkOnly, kMostRecent, [&](const SavedGameOpenResult& opened) {
    games.CommitSavedGame(opened.metadata, {}, "kept",
                          [&](const SavedGameCommitResult& r) { seen.push_back(GamesStatusName(r.status)); });
  });
  // Leaves room for the open's answer and then for the commit's, which is queued only once the
  // open has been answered.
  for (int i = 0; i < 3; ++i) world.Step(TestWorld::kFrame);
  games.OpenSavedGame("saveFile", kNetworkOnly, kMostRecent, [&](const SavedGameOpenResult& opened) {
    games.ReadSavedGame(opened.metadata, [&](const SavedGameReadResult& r) { seen.push_back(r.bytes); });
  });
  for (int i = 0; i < 3; ++i) world.Step(TestWorld::kFrame);
  // One entry for the sign-in, one for the commit, then the bytes read back through a second open.
  EXPECT_THAT(seen, ElementsAre("Success", "Success", "kept"));
}

// Same shape as the local fixture, with the scripted service installed in the world in place of
// the default one. The driver is bound to the installed service.
class ScriptedGamesServiceTest : public testing::Test {
 protected:
  void SetUp() override { games_.Initialize({}); }

  TestWorld world_;
  ScriptedGamesService& games_ = Platform::Of(world_.world()).Install<ScriptedGamesService>();
  CloudDriver cloud_{world_, games_};
};

TEST_F(ScriptedGamesServiceTest, ScriptedStatusesReplaceOneCallEach) {
  // A script is used up by one call: the first sign-in is cancelled, the second succeeds without
  // any reset.
  games_.ScriptSignIn(GamesStatus::Cancelled);
  EXPECT_EQ(cloud_.SignIn(), GamesStatus::Cancelled);
  EXPECT_FALSE(games_.IsSignedIn());
  EXPECT_EQ(cloud_.SignIn(), GamesStatus::Success);
  EXPECT_EQ(games_.UserId(), "test-player");

  games_.SetStoredBytes("saveFile", "old");
  games_.ScriptOpen(GamesStatus::NetworkError);
  EXPECT_EQ(cloud_.Open("saveFile").status, GamesStatus::NetworkError);
  // The open inside Load succeeds, and the script waits for the read that follows. The next Load
  // then finds "old" intact.
  games_.ScriptRead(GamesStatus::Timeout);
  EXPECT_EQ(cloud_.Load("saveFile").status, GamesStatus::Timeout);
  EXPECT_EQ(cloud_.Load("saveFile").bytes, "old");

  games_.ScriptCommit(GamesStatus::InternalError);
  EXPECT_EQ(cloud_.Save("saveFile", "new"), GamesStatus::InternalError);
  // A commit scripted to fail must not touch the stored bytes.
  EXPECT_EQ(games_.StoredBytes("saveFile"), "old");
  EXPECT_EQ(cloud_.Save("saveFile", "new"), GamesStatus::Success);
  EXPECT_EQ(games_.StoredBytes("saveFile"), "new");
  // Nothing stored is nullopt, which keeps it distinct from a game stored with empty bytes.
  EXPECT_EQ(games_.StoredBytes("other"), std::nullopt);
}

TEST_F(ScriptedGamesServiceTest, TheCallLogHoldsTheParameters) {
  games_.SetSignedIn(true);
  cloud_.Save("saveFile", "12345");
  // Logged at the call: the entry is expected although the world is not stepped afterwards and
  // there is no callback to answer.
  games_.OpenSavedGame("saveFile", SavedGameSource::CacheOrNetwork, kMostRecent, nullptr);
  EXPECT_THAT(
      games_.callLog(),
      ElementsAre("Initialize savedGames=1 debugLogging=0", "Open saveFile NetworkOnly MostRecentlySaved",
                  "Commit saveFile change=empty bytes=5", "Open saveFile CacheOrNetwork MostRecentlySaved"));
}

TEST_F(ScriptedGamesServiceTest, AHeldCommitWritesOnlyWhenReleased) {
  games_.SetSignedIn(true);
  const auto opened = cloud_.Open("saveFile");
  // Set only after the open, because the driver waits for that answer and would not get it while
  // answers are held.
  games_.SetHoldAnswers(true);
  std::optional<GamesStatus> status;
  games_.CommitSavedGame(opened.metadata, {}, "late",
                         [&](const SavedGameCommitResult& r) { status = r.status; });
  world_.RunFrames(5);
  EXPECT_FALSE(status);
  // The write belongs to the answer, not to the call: while the commit is held, nothing is stored.
  EXPECT_EQ(games_.StoredBytes("saveFile"), std::nullopt);
  games_.SetHoldAnswers(false);
  games_.ReleaseHeld();
  // Even with holding switched off and the answer released, the callback waits for the next step.
  EXPECT_FALSE(status);
  world_.Step();
  EXPECT_EQ(status, GamesStatus::Success);
  EXPECT_EQ(games_.StoredBytes("saveFile"), "late");
}

TEST_F(ScriptedGamesServiceTest, SignedOutCallsAreNotAuthenticatedWithoutTakingAScript) {
  games_.ScriptOpen(GamesStatus::Timeout);
  // The sign-in check comes before the script is taken, so the Timeout is still there for the
  // first open made while signed in.
  EXPECT_EQ(cloud_.Open("saveFile").status, GamesStatus::NotAuthenticated);
  games_.SetSignedIn(true);
  EXPECT_EQ(cloud_.Open("saveFile").status, GamesStatus::Timeout);
}

}  // namespace
}  // namespace eng

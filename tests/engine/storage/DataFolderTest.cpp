/*
 * Checks the folder that holds the game's data files, down to what is left on disk. A write goes
 * to a temporary beside the target and is renamed over it, so a failure at any stage leaves the
 * old bytes and no temporary. Reads have three outcomes that must stay apart: bytes, absent and
 * error. Names are checked before the disk is touched, links are followed to the file they lead
 * to, and a separate lock keeps two runs out of one folder. The tests look through raw reads and
 * listings as well as through the class.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/testing/StorageFaults.h"
#include "tests/engine/storage/TempFolder.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing_storage::Listing;
using testing_storage::ReadRaw;
using testing_storage::TempFolder;
using testing_storage::WriteRaw;

using namespace std::string_literals;

// The members build on one another, so their order matters: temporary folder, then path, then the
// DataFolder. The root lies one level down, so that a test can also see whether anything was
// written beside it.
class DataFolderTest : public testing::Test {
 protected:
  TempFolder temp_;
  std::filesystem::path root_ = temp_.Path() / "data";
  DataFolder folder_{root_};
};

TEST(DataFolderNameTest, AcceptsOnlyPlainNames) {
  const struct {
    // A std::string and not a C string, because the row with an embedded NUL must keep all three
    // of its characters.
    std::string name;
    bool valid;
  } kCases[] = {
      {"LocalPlayerData.dat", true},
      {"policyAgree.dat", true},
      {"a-b_c.1", true},
      {"device-id", true},
      {".hidden", true},
      {"...", true},
      {std::string(DataFolder::kMaxNameLength, 'x'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"a/b", false},
      {"/LocalPlayerData.dat", false},
      {"LocalPlayerData.dat/", false},
      {"../x", false},
      {"..\\x", false},
      {"a\\b", false},
      {"név", false},
      {"세이브.dat", false},
      {"a b", false},
      {" a", false},
      {"a ", false},
      {"a\tb", false},
      {"a\nb", false},
      {"a\0b"s, false},
      {"save.dat.tmp~", false},
      {"a:b", false},
      {"a*", false},
      {std::string(DataFolder::kMaxNameLength + 1, 'x'), false},
  };
  // Names of exactly kMaxNameLength pass and one character more is refused. The temporary's ending
  // is refused as well, so that no data file can take the name of another file's temporary.
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "name=\"" << c.name << "\" size=" << c.name.size());
    EXPECT_EQ(DataFolder::IsValidName(c.name), c.valid);
  }
}

TEST_F(DataFolderTest, RefusesInvalidNamesWithoutTouchingTheDisk) {
  const std::string kNames[] = {"",         ".",     "..",  "../escape", "a/b",
                                "/tmp/abs", "..\\x", "a b", "x.tmp~",    "a\0b"s};
  for (const auto& name : kNames) {
    SCOPED_TRACE(testing::Message() << "name=\"" << name << "\"");
    // Every operation checks the name by itself, so each one is tried; a check missing from any of
    // them would open a way out of the folder.
    const StorageResult write = folder_.WriteAll(name, "bytes");
    EXPECT_FALSE(write);
    EXPECT_THAT(write.error, HasSubstr("invalid data file name"));
    const StorageResult empty = folder_.CreateEmpty(name);
    EXPECT_FALSE(empty);
    EXPECT_FALSE(empty.error.empty());
    const StorageResult del = folder_.Delete(name);
    EXPECT_FALSE(del);
    EXPECT_FALSE(del.error.empty());
    const ReadResult read = folder_.ReadAll(name, 100);
    EXPECT_TRUE(read.IsError());
    EXPECT_THAT(read.error, HasSubstr("invalid data file name"));
    EXPECT_FALSE(folder_.Exists(name));
    // An invalid name gives an empty path, not one that leads out of the folder.
    EXPECT_TRUE(folder_.Path(name).empty());
  }
  EXPECT_THAT(Listing(root_), IsEmpty());
  // Beside the root nothing appeared either, so "../escape" did not reach the parent.
  EXPECT_THAT(Listing(temp_.Path()), ElementsAre("data"));
}

TEST_F(DataFolderTest, InvalidNameDoesNotDeleteWhatItWouldPointAt) {
  // This is exactly where "../outside.dat" would lead from the root.
  WriteRaw(temp_.Path() / "outside.dat", "keep");
  EXPECT_FALSE(folder_.Delete("../outside.dat"));
  EXPECT_FALSE(folder_.WriteAll("../outside.dat", "lost"));
  EXPECT_EQ(ReadRaw(temp_.Path() / "outside.dat"), "keep");
}

TEST_F(DataFolderTest, CreatesMissingRootAndAddressesFilesUnderIt) {
  // None of the three levels exists yet; the constructor makes them all.
  const std::filesystem::path nested = temp_.Path() / "a" / "b" / "c";
  DataFolder folder(nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_EQ(folder.Root(), nested);
  EXPECT_EQ(folder.Path("x.dat"), nested / "x.dat");
}

TEST_F(DataFolderTest, WriteThenReadGivesTheSameBytes) {
  std::string all_bytes;
  for (int i = 0; i < 256; ++i) all_bytes += static_cast<char>(i);
  std::string large;
  // The letters repeat every 26 bytes, so a chunk that was lost, doubled or out of place would
  // normally show as a difference and not only as a wrong length.
  for (int i = 0; i < 300000; ++i) large += static_cast<char>('a' + i % 26);
  const struct {
    const char* label;
    std::string bytes;
  } kCases[] = {
      {"ascii", "hello"},
      {"korean", "이미 등록된 ISaveFile입니다 "},
      {"embedded nul", "before\0after\0"s},
      {"every byte value", all_bytes},
      {"larger than one read chunk", large},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.label);
    const StorageResult write = folder_.WriteAll("LocalPlayerData.dat", c.bytes);
    ASSERT_TRUE(write) << write.error;
    EXPECT_TRUE(folder_.Exists("LocalPlayerData.dat"));
    // The cap of 1048576 bytes is well above the largest row of 300000.
    const ReadResult read = folder_.ReadAll("LocalPlayerData.dat", 1 << 20);
    ASSERT_TRUE(read.HasBytes()) << read.error;
    EXPECT_EQ(read.bytes, c.bytes);
    // Reading past the class makes sure the bytes on disk are right, and not just that write and
    // read undo each other's changes.
    EXPECT_EQ(ReadRaw(root_ / "LocalPlayerData.dat"), c.bytes);
    EXPECT_THAT(Listing(root_), ElementsAre("LocalPlayerData.dat"));
  }
}

TEST_F(DataFolderTest, OverwriteWithShorterBytesLeavesNoTail) {
  ASSERT_TRUE(folder_.WriteAll("a.dat", "a long first version"));
  // Writing over the old file in place would leave the end of the longer text behind; replacing
  // the whole file cannot.
  ASSERT_TRUE(folder_.WriteAll("a.dat", "short"));
  EXPECT_EQ(folder_.ReadAll("a.dat", 100).bytes, "short");
}

TEST_F(DataFolderTest, InterruptedWriteKeepsTheOldFileAndNoTemporary) {
  const struct {
    WriteStage stage;
    // Each stage has its own wording, so an error tells how far the write got.
    const char* what;
  } kStages[] = {{WriteStage::OpenTemp, "cannot create"},
                 {WriteStage::WriteTemp, "cannot write"},
                 {WriteStage::SyncTemp, "cannot sync"},
                 {WriteStage::Rename, "cannot replace"}};
  for (const auto& c : kStages) {
    SCOPED_TRACE(WriteStageName(c.stage));
    // Each round starts by writing the old bytes again, because the one before it ended with
    // "next".
    ASSERT_TRUE(folder_.WriteAll("save.dat", "old bytes 이전"));
    StorageFaults faults(folder_);
    // The error number given here has to come out as the system's text, which is checked below.
    faults.FailWritesAt(c.stage, ENOSPC);

    const StorageResult write = folder_.WriteAll("save.dat", "new bytes that never land");
    EXPECT_FALSE(write);
    EXPECT_THAT(write.error, HasSubstr(c.what));
    EXPECT_THAT(write.error, HasSubstr("save.dat"));
    EXPECT_THAT(write.error, HasSubstr("No space left on device"));
    EXPECT_EQ(folder_.ReadAll("save.dat", 100).bytes, "old bytes 이전");
    // The temporary must be gone even when the failure came after it had been made.
    EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));

    // A failed write leaves nothing behind that would block the next one.
    faults.Clear();
    ASSERT_TRUE(folder_.WriteAll("save.dat", "next"));
    EXPECT_EQ(folder_.ReadAll("save.dat", 100).bytes, "next");
  }
}

TEST_F(DataFolderTest, AFailedOpenIsAReadErrorWithTheSystemsReason) {
  ASSERT_TRUE(folder_.WriteAll("a.dat", "bytes"));
  StorageFaults faults(folder_);
  // Absent and unreadable must not be confused: a caller that took this for a missing save might
  // start afresh and write over it.
  faults.FailReads("a.dat", EACCES);
  const ReadResult read = folder_.ReadAll("a.dat", 100);
  EXPECT_TRUE(read.IsError());
  EXPECT_THAT(read.error, HasSubstr("Permission denied"));
  EXPECT_TRUE(folder_.ReadAll("b.dat", 100).IsAbsent());  // only the named file
  faults.Clear();
  EXPECT_EQ(folder_.ReadAll("a.dat", 100).bytes, "bytes");
}

TEST_F(DataFolderTest, MoveAsideTakesTheFirstFreeNameAndNeverReplaces) {
  // Starts with a value to show that the call clears it when there was nothing to move.
  std::string kept = "x";
  ASSERT_TRUE(folder_.MoveAside("save.dat", ".aside-", &kept));  // nothing there
  EXPECT_EQ(kept, "");
  // The first round takes ".aside-1"; the second finds that name in use and takes ".aside-2", so
  // both damaged copies survive.
  for (const char* bytes : {"first", "second"}) {
    ASSERT_TRUE(folder_.WriteAll("save.dat", bytes));
    ASSERT_TRUE(folder_.MoveAside("save.dat", ".aside-", &kept));
  }
  EXPECT_EQ(kept, "save.dat.aside-2");
  // The move works on the name and never opens the file, so even a FIFO can be put out of the way.
  ASSERT_EQ(::mkfifo((root_ / "save.dat").c_str(), 0644), 0);  // any kind of file
  ASSERT_TRUE(folder_.MoveAside("save.dat", ".aside-", &kept));
  EXPECT_EQ(kept, "save.dat.aside-3");
  EXPECT_THAT(Listing(root_),
              UnorderedElementsAre("save.dat.aside-1", "save.dat.aside-2", "save.dat.aside-3"));
  EXPECT_EQ(ReadRaw(root_ / "save.dat.aside-1"), "first");
  EXPECT_EQ(ReadRaw(root_ / "save.dat.aside-2"), "second");
}

// Without an older file to fall back on, a failed write must look as if it had never been tried:
// the name is absent, not empty or half-written.
TEST_F(DataFolderTest, InterruptedFirstWriteLeavesNothing) {
  const WriteStage kStages[] = {WriteStage::OpenTemp, WriteStage::WriteTemp, WriteStage::SyncTemp,
                                WriteStage::Rename};
  for (const WriteStage stage : kStages) {
    SCOPED_TRACE(WriteStageName(stage));
    StorageFaults faults(folder_);
    faults.FailWritesAt(stage);
    EXPECT_FALSE(folder_.WriteAll("fresh.dat", "bytes"));
    EXPECT_FALSE(folder_.Exists("fresh.dat"));
    EXPECT_TRUE(folder_.ReadAll("fresh.dat", 100).IsAbsent());
    EXPECT_THAT(Listing(root_), IsEmpty());
  }
}

// The sync must come before the rename. Otherwise a power cut could leave the final name pointing
// at bytes that never reached the disk.
TEST_F(DataFolderTest, WriteGoesThroughEveryStageInOrder) {
  StorageFaults faults(folder_);
  ASSERT_TRUE(folder_.WriteAll("a.dat", "x"));
  EXPECT_THAT(faults.stagesSeen(), ElementsAre(WriteStage::OpenTemp, WriteStage::WriteTemp,
                                               WriteStage::SyncTemp, WriteStage::Rename));
}

TEST_F(DataFolderTest, LeftoverTemporaryIsIgnoredAndConsumedByTheNextWrite) {
  const std::string temp_name = "save.dat" + std::string(DataFolder::kTempSuffix);
  // Stands for a run that ended between making the temporary and renaming it.
  WriteRaw(root_ / temp_name, "half-written garbage from a crash");

  EXPECT_FALSE(folder_.Exists("save.dat"));
  EXPECT_TRUE(folder_.ReadAll("save.dat", 100).IsAbsent());

  ASSERT_TRUE(folder_.WriteAll("save.dat", "good"));
  EXPECT_EQ(folder_.ReadAll("save.dat", 100).bytes, "good");
  EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));

  WriteRaw(root_ / temp_name, "another leftover");
  // Delete takes the leftover temporary along with the file, so no part of a deleted save stays
  // behind.
  ASSERT_TRUE(folder_.Delete("save.dat"));
  EXPECT_THAT(Listing(root_), IsEmpty());
}

// Whatever stands at the temporary's name is removed, never written through: a link there to a
// file outside the folder leaves that file as it was, and a dangling one makes no file.
TEST_F(DataFolderTest, TheTemporaryIsMadeNewWhateverStandsAtItsName) {
  const std::string temp_name = "save.dat" + std::string(DataFolder::kTempSuffix);
  const std::filesystem::path outside = temp_.Path() / "outside.txt";
  // No file is ever made here by the test; if one appears, the write went through the dangling
  // link.
  const std::filesystem::path nowhere = temp_.Path() / "made-through-a-link.txt";
  const struct {
    const char* name;
    // A function, so that the obstacle is placed in its own round and not when the table is built.
    std::function<void()> place;
  } kCases[] = {
      {"a link to a file outside",
       [&] { ASSERT_EQ(::symlink(outside.c_str(), (root_ / temp_name).c_str()), 0); }},
      {"a dangling link", [&] { ASSERT_EQ(::symlink(nowhere.c_str(), (root_ / temp_name).c_str()), 0); }},
      {"a leftover file", [&] { WriteRaw(root_ / temp_name, "half a save"); }},
      {"an empty folder", [&] { std::filesystem::create_directory(root_ / temp_name); }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteRaw(outside, "the player's own file");
    c.place();
    const StorageResult write = folder_.WriteAll("save.dat", "the save");
    ASSERT_TRUE(write) << write.error;
    EXPECT_EQ(ReadRaw(root_ / "save.dat"), "the save");
    EXPECT_EQ(ReadRaw(outside), "the player's own file");
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));
    EXPECT_FALSE(std::filesystem::is_symlink(root_ / "save.dat"));
    // Clears the name, so that the next round again begins without a save.
    ASSERT_TRUE(folder_.Delete("save.dat"));
  }
}

// A name that is a symbolic link stays one: the file it leads to is replaced, from a temporary beside
// it, and keeps its permissions.
TEST_F(DataFolderTest, ALinkedNameKeepsItsLinkAndTheFileItLeadsToIsReplaced) {
  // Next to the root, not under it, so a temporary made in the wrong folder would show up in one
  // of the two listings.
  const std::filesystem::path elsewhere = temp_.Path() / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  const std::filesystem::path file = elsewhere / "my-save";
  const struct {
    const char* name;
    std::function<void()> link;
    bool file_there;
  } kCases[] = {
      {"an absolute link", [&] { std::filesystem::create_symlink(file, root_ / "save.dat"); }, true},
      {"a relative link",
       [&] { std::filesystem::create_symlink("../elsewhere/my-save", root_ / "save.dat"); }, true},
      {"a chain of two links",
       [&] {
         std::filesystem::create_symlink(file, elsewhere / "hop");
         std::filesystem::create_symlink(elsewhere / "hop", root_ / "save.dat");
       },
       true},
      {"a link to a file still to be made",
       [&] { std::filesystem::create_symlink(file, root_ / "save.dat"); }, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The chain row leaves an extra link in this folder, so it is emptied before each round.
    std::filesystem::remove_all(elsewhere);
    std::filesystem::create_directory(elsewhere);
    if (c.file_there) {
      WriteRaw(file, "the old save");
      // Narrower than a new file usually gets, so a replacement that forgot to copy the
      // permissions would be noticed.
      std::filesystem::permissions(file,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    c.link();
    // Both sides are normalised because the relative row may give a path that still contains "..".
    EXPECT_EQ(folder_.WriteTarget("save.dat").lexically_normal(), file.lexically_normal());
    // The second write shows that the first left the link working. In the last row it is also the
    // first to find the file already there.
    for (const char* bytes : {"the new save", "and the next"}) {
      const StorageResult write = folder_.WriteAll("save.dat", bytes);
      ASSERT_TRUE(write) << write.error;
      EXPECT_TRUE(std::filesystem::is_symlink(root_ / "save.dat"));
      EXPECT_EQ(ReadRaw(file), bytes);
      EXPECT_EQ(folder_.ReadAll("save.dat", 100).bytes, bytes);
    }
    // Only a file that existed beforehand has permissions to keep.
    if (c.file_there) {
      EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }
    EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));
    // Asks for containment and not the exact list, because the chain row also has "hop" in this
    // folder.
    EXPECT_THAT(Listing(elsewhere), testing::Contains("my-save"));
    EXPECT_THAT(Listing(elsewhere),
                testing::Not(testing::Contains("my-save" + std::string(DataFolder::kTempSuffix))));
    std::filesystem::remove(root_ / "save.dat");
  }
}

// A link to anything but a regular file is refused and left as it is; so is a loop of links. The
// folder's own name is not the path of the file a link leads to.
TEST_F(DataFolderTest, ALinkToNoRegularFileIsRefusedAndLeftAlone) {
  const std::filesystem::path fifo = temp_.Path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(temp_.Path() / "a-folder");
  const struct {
    const char* name;
    std::filesystem::path to;
    const char* why;
  } kCases[] = {
      {"a folder", temp_.Path() / "a-folder", "not a regular file"},
      {"a FIFO", fifo, "not a regular file"},
      {"itself", root_ / "save.dat", "cannot follow the link"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_symlink(c.to, root_ / "save.dat");
    const StorageResult write = folder_.WriteAll("save.dat", "bytes");
    EXPECT_FALSE(write);
    EXPECT_THAT(write.error, HasSubstr(c.why));
    EXPECT_TRUE(std::filesystem::is_symlink(root_ / "save.dat"));
    // No temporary was left at the link's side, and the next check finds none in the folder it led
    // to.
    EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));
    EXPECT_THAT(Listing(temp_.Path() / "a-folder"), IsEmpty());
    std::filesystem::remove(root_ / "save.dat");
  }
  EXPECT_TRUE(folder_.WriteTarget("../escape").empty());
}

// Moving aside keeps a link to a regular file: the file moves beside itself and the link stays for
// the next write. A link to anything else is moved itself.
TEST_F(DataFolderTest, MoveAsideOfALinkMovesTheFileItLeadsTo) {
  const std::filesystem::path file = temp_.Path() / "my-save";
  WriteRaw(file, "damaged");
  std::filesystem::create_symlink(file, root_ / "save.dat");
  std::string kept;
  ASSERT_TRUE(folder_.MoveAside("save.dat", ".aside-", &kept));
  // The moved file lies outside the folder, so its full path is reported. When the thing moved
  // lies inside, as at the end of this test, the bare name is enough.
  EXPECT_EQ(kept, (temp_.Path() / "my-save.aside-1").string());
  EXPECT_EQ(ReadRaw(temp_.Path() / "my-save.aside-1"), "damaged");
  EXPECT_TRUE(std::filesystem::is_symlink(root_ / "save.dat"));
  // The link now leads to nothing, and this write makes the file again at its end.
  ASSERT_TRUE(folder_.WriteAll("save.dat", "fresh"));
  EXPECT_EQ(ReadRaw(file), "fresh");

  std::filesystem::remove(root_ / "save.dat");
  ASSERT_EQ(::mkfifo((temp_.Path() / "fifo").c_str(), 0644), 0);
  // This time the link leads to a FIFO, which is no save to set aside, so the link itself is
  // renamed and the FIFO stays where it was.
  std::filesystem::create_symlink(temp_.Path() / "fifo", root_ / "save.dat");
  ASSERT_TRUE(folder_.MoveAside("save.dat", ".aside-", &kept));
  EXPECT_EQ(kept, "save.dat.aside-1");
  EXPECT_TRUE(std::filesystem::is_symlink(root_ / "save.dat.aside-1"));
  EXPECT_TRUE(std::filesystem::is_fifo(temp_.Path() / "fifo"));
}

// Past the file-size limit (with SIGXFSZ ignored, as the app does) a write fails with the system's
// reason like a full disk: the old file stays and no temporary is left.
TEST_F(DataFolderTest, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporary) {
  ASSERT_TRUE(folder_.WriteAll("save.dat", "old"));
  struct sigaction ignore {};
  // By default this signal ends the process. Ignored, it lets the write return an error that can
  // be reported.
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &before), 0);
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  rlimit small = limit;
  // Only the soft limit is lowered. The hard one stays, so an ordinary user can raise the limit
  // again afterwards.
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // 5000 bytes cannot fit under 1024. The limit and the signal belong to the whole process, so
  // both are put back before any check gets a chance to print.
  const StorageResult write = folder_.WriteAll("save.dat", std::string(5000, 'x'));
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::sigaction(SIGXFSZ, &before, nullptr);
  EXPECT_FALSE(write);
  EXPECT_THAT(write.error, HasSubstr("File too large"));
  EXPECT_EQ(ReadRaw(root_ / "save.dat"), "old");
  EXPECT_THAT(Listing(root_), ElementsAre("save.dat"));
}

TEST_F(DataFolderTest, ZeroLengthFileReadsAsAbsentWithoutError) {
  // Set up before the first call, because the last check is that none of this logs anything.
  LogCapture log;
  ASSERT_TRUE(folder_.WriteAll("policyAgree.dat", "1"));
  ASSERT_TRUE(folder_.CreateEmpty("policyAgree.dat"));  // truncates an existing file
  ASSERT_TRUE(folder_.CreateEmpty("new.dat"));          // creates a missing one

  for (const char* name : {"policyAgree.dat", "new.dat"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(std::filesystem::is_regular_file(root_ / name));
    EXPECT_EQ(std::filesystem::file_size(root_ / name), 0u);
    // The file is on disk, yet it does not count as existing: an empty file holds no data and
    // reads like a missing one, without an error.
    EXPECT_FALSE(folder_.Exists(name));
    const ReadResult read = folder_.ReadAll(name, 100);
    EXPECT_TRUE(read.IsAbsent());
    EXPECT_THAT(read.error, IsEmpty());
  }
  EXPECT_THAT(log.Records(), IsEmpty());
}

TEST_F(DataFolderTest, MissingFileIsAbsent) {
  EXPECT_FALSE(folder_.Exists("none.dat"));
  const ReadResult read = folder_.ReadAll("none.dat", 100);
  EXPECT_TRUE(read.IsAbsent());
  EXPECT_THAT(read.bytes, IsEmpty());
  EXPECT_THAT(read.error, IsEmpty());
}

TEST_F(DataFolderTest, SizeCapRefusesLargerFiles) {
  // The cap is the largest size still allowed: 10 bytes pass with a cap of 10, and 11 do not. The
  // 200000 rows try the same edge with a larger file.
  const struct {
    std::size_t file_size;
    std::size_t cap;
    bool read;
  } kCases[] = {
      {10, 10, true}, {10, 11, true},          {11, 10, false},
      {1, 0, false},  {200000, 199999, false}, {200000, 200000, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "size=" << c.file_size << " cap=" << c.cap);
    ASSERT_TRUE(folder_.WriteAll("big.dat", std::string(c.file_size, 'z')));
    const ReadResult read = folder_.ReadAll("big.dat", c.cap);
    if (c.read) {
      ASSERT_TRUE(read.HasBytes()) << read.error;
      EXPECT_EQ(read.bytes.size(), c.file_size);
    } else {
      EXPECT_TRUE(read.IsError());
      EXPECT_THAT(read.error, HasSubstr("over the limit of " + std::to_string(c.cap)));
      // A file over the cap gives no bytes at all, not its first part.
      EXPECT_THAT(read.bytes, IsEmpty());
    }
  }
}

TEST_F(DataFolderTest, DeleteRemovesAndAbsentIsNotAnError) {
  ASSERT_TRUE(folder_.WriteAll("a.dat", "x"));
  ASSERT_TRUE(folder_.WriteAll("b.dat", "y"));
  EXPECT_TRUE(folder_.Delete("a.dat"));
  EXPECT_FALSE(folder_.Exists("a.dat"));
  // Deleting twice, or deleting what never existed, succeeds: the caller wants the file gone, and
  // it is.
  EXPECT_TRUE(folder_.Delete("a.dat"));
  EXPECT_TRUE(folder_.Delete("never.dat"));
  EXPECT_THAT(Listing(root_), ElementsAre("b.dat"));
}

TEST_F(DataFolderTest, DirectoryUnderTheNameIsAnErrorNotAbsent) {
  std::filesystem::create_directory(root_ / "dir.dat");
  EXPECT_FALSE(folder_.Exists("dir.dat"));
  EXPECT_THAT(folder_.ReadAll("dir.dat", 100).error, HasSubstr("not a regular file"));
  const StorageResult write = folder_.WriteAll("dir.dat", "x");
  EXPECT_FALSE(write);
  EXPECT_THAT(write.error, HasSubstr("dir.dat"));
  // Even an empty directory is not removed; Delete is for files only.
  EXPECT_FALSE(folder_.Delete("dir.dat"));
  EXPECT_THAT(Listing(root_), UnorderedElementsAre("dir.dat"));
}

// A FIFO with no writer would hold a blocking open for ever; a device is no save either.
TEST_F(DataFolderTest, OtherKindsOfFileAreErrorsFoundWithoutBlocking) {
  ASSERT_EQ(::mkfifo((root_ / "fifo.dat").c_str(), 0644), 0);
  // Reading this device would never reach an end. The link is judged by what it leads to, so it is
  // refused as well.
  ASSERT_EQ(::symlink("/dev/zero", (root_ / "device.dat").c_str()), 0);
  for (const char* name : {"fifo.dat", "device.dat"}) {
    SCOPED_TRACE(name);
    const ReadResult read = folder_.ReadAll(name, 100);
    EXPECT_TRUE(read.IsError());
    EXPECT_THAT(read.error, HasSubstr("not a regular file"));
    EXPECT_FALSE(folder_.Exists(name));
  }
}

TEST_F(DataFolderTest, AFolderIsUsableWhenItCanBeMadeWrittenAndRenamedIn) {
  DataFolder fresh(temp_.Path() / "new" / "folder");
  // The check tries the folder out, which is why it must clean up after itself and leave the
  // listing empty.
  EXPECT_TRUE(fresh.CheckUsable());
  EXPECT_THAT(Listing(temp_.Path() / "new" / "folder"), IsEmpty());  // the probe is gone

  WriteRaw(temp_.Path() / "plain-file", "x");
  const std::filesystem::path read_only = temp_.Path() / "read-only";
  std::filesystem::create_directory(read_only);
  // Readable and searchable but without write permission, so only making a file in it fails.
  std::filesystem::permissions(read_only,
                               std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const struct {
    const char* name;
    std::filesystem::path path;
    const char* why;
    bool root_ignores = false;  // root passes permission bits by
  } kCases[] = {
      {"a file", temp_.Path() / "plain-file", "not a folder"},
      {"a device", "/dev/null", "not a folder"},
      {"a name too long", temp_.Path() / std::string(300, 'n'), "File name too long"},
      {"under a file", temp_.Path() / "plain-file" / "sub", "Not a directory"},
      {"a read-only folder", read_only, "Permission denied", true},
      {"a folder the system keeps", "/sys", "cannot create"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Root may write whatever the permission bits say, so this row could not fail as expected; it
    // is passed over with a note in the output.
    if (c.root_ignores && ::geteuid() == 0) {
      std::cout << "[ SKIPPED  ] row \"" << c.name << "\": root ignores permission bits\n";
      continue;
    }
    // Construction has to get through on a bad path, since the reason is asked for only by the
    // next call.
    DataFolder folder(c.path);
    const StorageResult usable = folder.CheckUsable();
    EXPECT_FALSE(usable);
    EXPECT_THAT(usable.error, HasSubstr(c.why));
  }
  // Gives the permissions back, so the folder does not stay read-only after the test.
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_all);
}

TEST_F(DataFolderTest, OneLockPerFolderUntilItsHolderLetsGo) {
  DataFolderLock first;
  ASSERT_TRUE(first.Acquire(root_));
  DataFolderLock second;
  // Both holders are in one process, and the second is still refused: the lock belongs to its
  // holder, not to the process.
  const StorageResult refused = second.Acquire(root_);
  EXPECT_FALSE(refused);
  EXPECT_THAT(refused.error, HasSubstr("in use by another run"));
  EXPECT_FALSE(second.IsHeld());
  first.Release();
  EXPECT_TRUE(second.Acquire(root_));
  DataFolderLock elsewhere;
  EXPECT_TRUE(elsewhere.Acquire(temp_.Path()));  // another folder has its own lock
  DataFolderLock nowhere;
  // Acquire does not make a missing folder; it fails.
  EXPECT_FALSE(nowhere.Acquire(temp_.Path() / "missing"));
}

// Another open of the file, as another program would try it, finds it locked.
bool LockedByOther(const std::filesystem::path& path) {
  // A flock lock belongs to one opening of a file, so a fresh open competes with the holder even
  // within the same process.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // A lock file that cannot be opened counts as not locked, so the checks that expect a lock fail
  // when the file is missing.
  if (fd < 0) return false;
  // LOCK_NB makes the call return at once instead of waiting. EWOULDBLOCK alone means that someone
  // else holds the lock; other errors do not count. If the lock was free it is taken for a moment,
  // and closing the file gives it up.
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

// Removing or replacing the lock file does not let a second holder in; the holder's next
// confirmation locks a new one where the old stood.
TEST_F(DataFolderTest, TheLockHoldsWhenItsFileIsRemovedOrReplaced) {
  const std::filesystem::path lock_file = root_ / std::string(DataFolderLock::kLockFile);
  const struct {
    const char* name;
    std::function<void()> trick;
  } kCases[] = {
      {"removed", [&] { std::filesystem::remove(lock_file); }},
      {"replaced",
       [&] {
         WriteRaw(root_ / "other", "");
         // The rename puts a different file under the name, while the holder's lock stays on the
         // old one, which now has no name.
         std::filesystem::rename(root_ / "other", lock_file);
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    DataFolderLock first;
    ASSERT_TRUE(first.Acquire(root_));
    c.trick();
    DataFolderLock second;
    // The file at this name is missing or unlocked, so a lock resting on that file alone would be
    // granted here.
    const StorageResult refused = second.Acquire(root_);
    EXPECT_FALSE(refused);
    EXPECT_THAT(refused.error, HasSubstr("in use by another run"));
    // Confirm notices that the file at the name is no longer the one it locked, and locks a new
    // one there.
    const StorageResult confirmed = first.Confirm();
    EXPECT_TRUE(confirmed) << confirmed.error;
    EXPECT_TRUE(LockedByOther(lock_file)) << "a new lock file, locked";
    EXPECT_FALSE(second.Acquire(root_));
    first.Release();
    EXPECT_TRUE(second.Acquire(root_));
  }
}

// A folder made anew under the path while a run holds the old one: a second run may take the new
// folder, and then the first run's writes there are refused.
TEST_F(DataFolderTest, AWriteIsRefusedOnceTheFolderAtThePathIsAnotherRuns) {
  DataFolderLock first;
  ASSERT_TRUE(first.Acquire(root_));
  // From here the folder checks this lock when it writes. It is given the address of a local
  // object, so the last line of the test takes it back before that object goes.
  folder_.KeepLocked(&first);
  ASSERT_TRUE(folder_.WriteAll("save.dat", "first run"));
  // The held lock moves away with the old folder, so nothing guards the new folder made at the
  // same path.
  std::filesystem::rename(root_, temp_.Path() / "moved");
  std::filesystem::create_directory(root_);
  DataFolderLock second;
  ASSERT_TRUE(second.Acquire(root_));
  const StorageResult write = folder_.WriteAll("save.dat", "first run again");
  EXPECT_FALSE(write);
  EXPECT_THAT(write.error, HasSubstr("in use by another run"));
  // Only the second run's lock file is here; the first save went along with the moved folder.
  EXPECT_THAT(Listing(root_), ElementsAre(std::string(DataFolderLock::kLockFile)));
  second.Release();
  // With the folder free, the write takes the lock again by itself, which the two checks after it
  // confirm.
  ASSERT_TRUE(folder_.WriteAll("save.dat", "first run again")) << "free again: the first run takes it";
  EXPECT_TRUE(LockedByOther(root_ / std::string(DataFolderLock::kLockFile)));
  EXPECT_FALSE(second.Acquire(root_));
  folder_.KeepLocked(nullptr);
}

TEST_F(DataFolderTest, RootThatIsAFileMakesEveryOperationFailWithADescription) {
  WriteRaw(temp_.Path() / "plain-file", "i am not a folder");
  DataFolder folder(temp_.Path() / "plain-file");
  const ReadResult read = folder.ReadAll("a.dat", 100);
  // The root is a plain file, so nothing can be known about the save; that must be an error and
  // not absent.
  EXPECT_TRUE(read.IsError());
  EXPECT_THAT(read.error, HasSubstr("a.dat"));
  const StorageResult write = folder.WriteAll("a.dat", "x");
  EXPECT_FALSE(write);
  EXPECT_THAT(write.error, HasSubstr("a.dat"));
  EXPECT_FALSE(folder.Exists("a.dat"));
  EXPECT_EQ(ReadRaw(temp_.Path() / "plain-file"), "i am not a folder");
}

TEST_F(DataFolderTest, WriteRecreatesARootRemovedSinceConstruction) {
  std::filesystem::remove_all(root_);
  // A missing root reads as a missing file, since there is simply no save there; the write that
  // follows makes the folder again.
  EXPECT_TRUE(folder_.ReadAll("a.dat", 100).IsAbsent());
  ASSERT_TRUE(folder_.WriteAll("a.dat", "back"));
  EXPECT_EQ(folder_.ReadAll("a.dat", 100).bytes, "back");
}

}  // namespace
// HasFile asks whether a file stands at the name, Exists whether it holds any bytes. A file whose
// mere presence matters, such as an empty marker, must be asked for with HasFile.
TEST_F(DataFolderTest, HasFileCountsEmptyFilesThatReadAsAbsent) {
  EXPECT_FALSE(folder_.HasFile("policyAgree.dat"));
  ASSERT_TRUE(folder_.CreateEmpty("policyAgree.dat"));
  EXPECT_TRUE(folder_.HasFile("policyAgree.dat"));
  EXPECT_FALSE(folder_.Exists("policyAgree.dat"));
  EXPECT_FALSE(folder_.HasFile("../policyAgree.dat"));
}

}  // namespace eng

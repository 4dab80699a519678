// The built delvarin with --server against a loopback game server: the login connects, the welcome
// sets the game clock and the user id, and the save on quit goes to the server as "310" with the same
// record the data folder got.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/Json.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/text/Format.h"
#include "game/data/save/SaveFileForms.h"
#include "tests/app/scenarios/GameRun.h"

extern char** environ;

namespace scenarios {
namespace {

// A field of a line the client sent; "<none>" when the line or the field cannot be read.
std::string FieldOf(const std::string& line, const std::string& field) {
  const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
  if (!parsed.ok() || !parsed.value.contains(field) || !parsed.value[field].is_string()) return "<none>";
  return parsed.value[field].get<std::string>();
}

struct Exit {
  int code = -1;
  std::string output;
};

// Runs the executable with the arguments, its output and errors to one file in the folder, and waits
// for it to end.
Exit RunDelvarin(const std::filesystem::path& folder, const std::vector<std::string>& args) {
  const std::string out_path = (folder / "run.txt").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<std::string> all = {DELVARIN_EXE};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Exit exit;
  const int spawned = posix_spawn(&pid, DELVARIN_EXE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    exit.output = "cannot start " + std::string(DELVARIN_EXE);
    return exit;
  }
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) exit.code = WEXITSTATUS(status);
  exit.output = ReadFile(out_path).value_or("");
  return exit;
}

TEST(OnlineAppRunTest, WithServerTheGameLogsInThereAndUploadsTheSaveItWritesOnQuit) {
  ScratchFolder folder;
  eng::LoopbackServer server;
  const std::filesystem::path data = folder.path() / "data";
  // The run plays in the background while this thread answers as the server; its end waits for it.
  Exit exit;
  std::thread run([&] {
    exit = RunDelvarin(folder.path(), {"--minutes", "0.5", "--seed", "7", "--data", data.string(), "--server",
                                       "127.0.0.1:" + eng::ToText(server.port())});
  });
  const bool connected = server.WaitForConnections(1);
  if (connected) server.Send(0, "111\t2024-03-01 09:00:00*300\tplayer-7*END");
  run.join();
  ASSERT_TRUE(connected) << exit.output;
  ASSERT_EQ(exit.code, 0) << exit.output;
  EXPECT_THAT(exit.output, testing::HasSubstr("\nscene Mine\n"));
  EXPECT_THAT(exit.output, testing::HasSubstr("saved: play time [0:29] at 2024-03-01 09:00:"))
      << "the clock follows the server's welcome";

  // The run's end closed its socket: everything it sent has been read once the server sees that.
  ASSERT_TRUE(server.WaitForPeerClosed(0));
  const std::vector<std::string> lines = server.Lines(0);
  std::vector<std::string> codes;
  for (const std::string& line : lines)
    if (const std::string code = FieldOf(line, "eventCode"); code != "990") codes.push_back(code);
  // The connect line once; the guide quests' claims, each saved at once; the quit's save last.
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "130"), 1) << testing::PrintToString(codes);
  EXPECT_THAT(codes, testing::Each(testing::AnyOf("130", "310", "600")));
  EXPECT_THAT(codes, testing::Contains("600"));
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.back(), "310");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(FieldOf(lines.back(), "jsonData2"), "29") << "the play time in seconds";
  const auto local = ReadFile(data / GameRun::kSaveFile);
  ASSERT_TRUE(local);
  const auto record = game::SaveFileBinary::Read(*local).file;
  ASSERT_TRUE(record) << "the local save is whole";
  EXPECT_EQ(FieldOf(lines.back(), "jsonData"), game::SaveFileJson::Write(*record))
      << "the server gets the record the data folder got";
}

}  // namespace
}  // namespace scenarios

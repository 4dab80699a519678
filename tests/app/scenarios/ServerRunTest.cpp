// A whole game online against a loopback game server: the welcome and the user id at the login, a
// guide quest's claim reported as "600", the save upload and its answer, and a server that closes in
// the middle of a batch, after which the client reconnects and sends what waited, in order, each line
// once. The game is never stepped while the socket works (every wait for it falls between frames), so
// one seed plays the same frames and saves the same bytes on every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/TcpClient.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/WakeSignal.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/GameConfig.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr auto kWait = 3000ms;
// Frames for a received batch to be taken by a tick of the client (one each 0.3 s) and dispatched.
constexpr int kDeliveryFrames = 40;

// A text field of a line the client sent; "<none>" when the line or the field cannot be read.
std::string FieldOf(const std::string& line, const std::string& field) {
  const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
  if (!parsed.ok() || !parsed.value.contains(field) || !parsed.value[field].is_string()) return "<none>";
  return parsed.value[field].get<std::string>();
}

// Event codes without the keep-alive lines that go before each of them.
std::vector<std::string> EventsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : lines)
    if (const std::string code = FieldOf(line, "eventCode"); code != "990") codes.push_back(code);
  return codes;
}

// The lines of the events with the code.
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::string& code) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (FieldOf(line, "eventCode") == code) found.push_back(line);
  return found;
}

std::vector<std::string> From(const std::vector<std::string>& lines, size_t first) {
  return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(first, lines.size())),
                                  lines.end());
}

class OnlineRun {
 public:
  explicit OnlineRun(const std::filesystem::path& folder) : run(folder) {
    run.world()->Statics<game::JServer::ClientSettings>().options.onActivity = wake.Notifier();
    run.UseServer({"127.0.0.1", server.port()});
  }
  static game::JServer& client() { return *game::JServer::Instance(); }
  static eng::TcpClient& socket() { return client().connection->client(); }
  // Waits for the socket's thread without stepping the game (bounded).
  bool Await(const std::function<bool()>& ready) { return wake.WaitUntil(ready, kWait); }
  // Sends a batch from the server; once the client holds it, the game plays the frames that take it.
  void Deliver(size_t connection, const std::string& text) {
    const uint64_t before = socket().BytesReceived();
    server.Send(connection, text);
    ASSERT_TRUE(Await([&] { return socket().BytesReceived() >= before + text.size(); }));
    run.PlayFrames(kDeliveryFrames);
    ASSERT_EQ(client().connection->PendingChunkCount(), 0u);
  }
  // The lines the server got on the connection once it has at least count of them.
  std::vector<std::string> Lines(size_t connection, size_t count) {
    EXPECT_TRUE(server.WaitForLines(connection, count)) << "lines: " << server.Lines(connection).size();
    return server.Lines(connection);
  }
  std::string LocalRecordJson() const {
    const auto record = run.SavedRecord();
    return record ? game::SaveFileJson::Write(*record) : "<no record>";
  }

  eng::WakeSignal wake;
  eng::LoopbackServer server;
  GameRun run;
};

void PlayOnline(OnlineRun& online) {
  GameRun& run = online.run;
  eng::LoopbackServer& server = online.server;
  // The login signs in and connects; the welcome sets the game clock, the user id follows.
  run.Start();
  ASSERT_TRUE(run.PlayUntil(
      [&] { return game::JServer::Find() && OnlineRun::client().connection->isConnecting; }, 600));
  ASSERT_TRUE(server.WaitForConnections(1));
  ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
  online.Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
  EXPECT_FALSE(OnlineRun::client().connection->isConnecting);
  EXPECT_EQ(game::GameConfig::Get().userId, "player-7");
  EXPECT_EQ(game::TimeUtil::baseTime(), eng::DateTime(2024, 1, 1, 3, 59, 0));
  EXPECT_THAT(EventsOf(online.Lines(0, 2)), testing::ElementsAre("130"));
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 600)) << "scene " << run.SceneName();

  // The first guide quest, wearing all gear, is done by the run's player at the start; its claim is
  // reported with the quest's name and task, and the save that follows goes up as "310".
  ASSERT_TRUE(run.PlayUntil([&] { return run.player().gearDone() && GameRun::QuestDone(); }, 600));
  size_t before = server.Lines(0).size();
  ASSERT_TRUE(run.ClaimQuest());
  auto sent = From(online.Lines(0, before + 4), before);
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("600", "310"));
  const auto claims = LinesOf(sent, "600");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_THAT(FieldOf(claims[0], "jsonData"), StartsWith("가이드 퀘스트 1_모든 장비를 착용하세요_"));
  EXPECT_EQ(FieldOf(LinesOf(sent, "310").at(0), "jsonData"), online.LocalRecordJson());
  online.Deliver(0, "310\tsuccess*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);
  run.Play(0.5);

  // A save goes to the server as "310" with the record; its answer settles the upload.
  before = server.Lines(0).size();
  run.PauseAndResume();
  sent = From(online.Lines(0, before + 4), before);
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("310", "991"));
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 1u);
  online.Deliver(0, "310\tsuccess*991\t2024-01-01 03:59:40*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);

  // The server closes in the middle of a batch: the half batch is never dispatched, the lines sent
  // meanwhile wait, and the reconnect sends them after its own connect line, oldest first.
  server.Send(0, "500\tnever shown*");
  server.Close(0);
  ASSERT_TRUE(server.WaitForPeerClosed(0));
  ASSERT_TRUE(online.Await([&] { return !OnlineRun::socket().IsConnected(); }));
  run.PlayFrames(kDeliveryFrames);
  ASSERT_TRUE(run.PlayUntil([&] { return GameRun::QuestDone(); }, 60 * GameRun::kFramesPerMinute))
      << "the second quest's ores";
  ASSERT_TRUE(run.ClaimQuest());  // its report and its save, with no connection
  run.PauseAndResume();           // a save and a time request
  run.PlayFrames(2);
  ASSERT_TRUE(server.WaitForConnections(2)) << "the client reconnects";
  ASSERT_TRUE(online.Await([&] { return OnlineRun::socket().IsConnected(); }));
  EXPECT_THAT(server.Lines(1), testing::IsEmpty()) << "nothing before the welcome";
  const game::JCore_UI* core = game::JCore_UI::Find();
  EXPECT_FALSE(core && core->UI_Notice && core->UI_Notice->gameObject().activeSelf() &&
               core->UI_Notice->textMsg->text() == "never shown")
      << "a batch the server never ended is not dispatched";
  online.Deliver(1, "111\t2024-01-01 04:00:10*END");
  // The connect line with its keep-alive, then the waiting lines as they were queued: the claim, the
  // newest of the two saves (each upload holds the whole record), the time request.
  const auto flushed = online.Lines(1, 5);
  EXPECT_THAT(EventsOf(flushed), testing::ElementsAre("130", "600", "310", "991"))
      << testing::PrintToString(flushed);
  EXPECT_TRUE(OnlineRun::client().pendingMessages.empty());
  ASSERT_EQ(LinesOf(flushed, "600").size(), 1u);
  EXPECT_THAT(FieldOf(LinesOf(flushed, "600")[0], "jsonData"), StartsWith("가이드 퀘스트 2_"));
  ASSERT_EQ(LinesOf(flushed, "310").size(), 1u);
  EXPECT_EQ(FieldOf(LinesOf(flushed, "310")[0], "jsonData"), online.LocalRecordJson()) << "the newest record";
  EXPECT_EQ(LinesOf(server.Lines(0), "600").size(), 1u) << "the second claim never reached the closed one";
  online.Deliver(1, "310\tsuccess*991\t2024-01-01 04:00:11*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u) << "every upload answered";

  run.Quit();
  EXPECT_TRUE(game::GameManager::Find()->LastSave() && *game::GameManager::Find()->LastSave());
}

TEST(ServerRunTest, TheLoginConnectsAClaimAndASaveGoUpAndAClosedServerGetsEveryWaitingLineOnceInOrder) {
  ScratchFolder folder;
  OnlineRun online(folder.path());
  PlayOnline(online);
}

TEST(ServerRunTest, OneSeedOnTwoFreshFoldersPlaysTheSameOnlineGame) {
  ExpectSameOnTwoFreshFolders([](const std::filesystem::path& folder) {
    OnlineRun online(folder);
    PlayOnline(online);
    return OutcomeOf(online.run);
  });
}

}  // namespace
}  // namespace scenarios

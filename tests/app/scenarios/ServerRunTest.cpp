// A whole game online against a loopback game server: the welcome and the user id at the login, the
// save upload and its answer, and a server that closes in the middle of a batch, after which the
// client reconnects and sends what waited, in order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/net/TcpClient.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/WakeSignal.h"
#include "game/core/JCore_UI.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/GameConfig.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "tests/app/scenarios/GameRun.h"

namespace scenarios {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 3000ms;

// The event code of a line the client sent.
std::string CodeOf(const std::string& line) {
  const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
  if (!parsed.ok() || !parsed.value.contains("eventCode")) return "<no code>";
  return parsed.value["eventCode"].get<std::string>();
}

std::vector<std::string> CodesOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& line : lines) codes.push_back(CodeOf(line));
  return codes;
}

// Event codes without the keep-alive lines that go before each of them.
std::vector<std::string> EventsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> codes;
  for (const std::string& code : CodesOf(lines))
    if (code != "990") codes.push_back(code);
  return codes;
}

struct ServerRunTest : ::testing::Test {
  ServerRunTest() : run(folder.path()) {
    run.world()->Statics<game::JServer::ClientSettings>().options.onActivity = wake.Notifier();
    run.UseServer({"127.0.0.1", server.port()});
  }
  game::JServer& client() { return *game::JServer::Instance(); }
  // Steps frames while the socket works, sleeping only on the client's activity signal (bounded).
  bool Pump(const std::function<bool()>& ready) {
    return wake.WaitUntil(ready, kWait, [&] { run.PlayFrames(1); });
  }
  // Sends a batch from the server and lets the client's ticks dispatch it.
  void Deliver(size_t connection, const std::string& text) {
    const uint64_t before = client().connection->client().BytesReceived();
    server.Send(connection, text);
    ASSERT_TRUE(Pump([&] { return client().connection->client().BytesReceived() >= before + text.size(); }));
    ASSERT_TRUE(run.PlayUntil([&] { return client().connection->PendingChunkCount() == 0; }, 600));
    run.PlayFrames(20);  // one more tick of the client
  }
  // The lines the server got on the connection once it has at least count of them.
  std::vector<std::string> Lines(size_t connection, size_t count) {
    EXPECT_TRUE(server.WaitForLines(connection, count)) << "lines: " << server.Lines(connection).size();
    return server.Lines(connection);
  }
  // The game goes to the background and back, which saves and then asks for the time.
  void PauseAndResume() {
    run.world()->SendApplicationPause(true);
    run.PlayFrames(1);
    run.world()->SendApplicationPause(false);
    run.PlayFrames(1);
  }

  eng::WakeSignal wake;
  eng::LoopbackServer server;
  ScratchFolder folder;
  GameRun run;
};

TEST_F(ServerRunTest, TheLoginConnectsASaveUploadsAndAClosedServerGetsEveryWaitingLineInOrder) {
  // The login signs in and connects; the welcome sets the game clock, the user id follows.
  run.player().FollowGuide(false);  // only the lines of the login and the saves
  run.Start();
  ASSERT_TRUE(run.PlayUntil([&] { return game::JServer::Find() && server.ConnectionCount() > 0; }, 600));
  ASSERT_TRUE(Pump([&] { return client().connection->client().IsConnected(); }));
  Deliver(0, "111\t2024-01-01 03:59:00*300\tplayer-7*END");
  EXPECT_FALSE(client().connection->isConnecting);
  EXPECT_EQ(game::GameConfig::Get().userId, "player-7");
  EXPECT_EQ(game::TimeUtil::baseTime(), eng::DateTime(2024, 1, 1, 3, 59, 0));
  EXPECT_THAT(EventsOf(Lines(0, 2)), testing::ElementsAre("130"));
  ASSERT_TRUE(run.PlayUntil([&] { return run.InMine(); }, 600)) << "scene " << run.SceneName();
  run.Play(0.5);

  // A save goes to the server as "310" with the record; its answer settles the upload.
  const size_t before_save = server.Lines(0).size();
  PauseAndResume();
  auto lines = Lines(0, before_save + 4);
  std::vector<std::string> sent(lines.begin() + static_cast<long>(before_save), lines.end());
  EXPECT_THAT(EventsOf(sent), testing::ElementsAre("310", "991"));
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 1u);
  Deliver(0, "310\tsuccess*991\t2024-01-01 03:59:40*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u);

  // The server closes in the middle of a batch: the half batch is never dispatched, the lines sent
  // meanwhile wait, and the reconnect sends them after its own connect line, oldest first.
  server.Send(0, "500\tnever shown*");
  server.Close(0);
  ASSERT_TRUE(server.WaitForPeerClosed(0));
  ASSERT_TRUE(Pump([&] { return !client().connection->client().IsConnected(); }));
  PauseAndResume();  // a save and a time request, with no connection
  run.PlayFrames(2);
  ASSERT_TRUE(server.WaitForConnections(2)) << "the client reconnects";
  ASSERT_TRUE(Pump([&] { return client().connection->client().IsConnected(); }));
  EXPECT_THAT(server.Lines(1), testing::IsEmpty()) << "nothing before the welcome";
  const game::JCore_UI* core = game::JCore_UI::Find();
  EXPECT_FALSE(core && core->UI_Notice && core->UI_Notice->gameObject().activeSelf() &&
               core->UI_Notice->textMsg->text() == "never shown")
      << "a batch the server never ended is not dispatched";
  Deliver(1, "111\t2024-01-01 04:00:10*END");
  lines = Lines(1, 4);  // the connect line with its keep-alive, then the waiting lines as they were queued
  EXPECT_THAT(EventsOf(lines), testing::ElementsAre("130", "310", "991")) << testing::PrintToString(lines);
  EXPECT_TRUE(client().pendingMessages.empty());
  Deliver(1, "310\tsuccess*991\t2024-01-01 04:00:11*END");
  EXPECT_EQ(game::SaveManager::Instance().serverStorage.WaitingCount(), 0u) << "every upload answered";

  run.Quit();
  EXPECT_TRUE(game::GameManager::Find()->LastSave() && *game::GameManager::Find()->LastSave());
}

}  // namespace
}  // namespace scenarios

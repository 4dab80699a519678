/*
 * Drives the game's server client over real loopback sockets and checks what it writes, how it
 * cuts received text into records, and how it queues, waits and reconnects. The fixture points the
 * client at a local server, and a test then connects, delivers a welcome and compares the lines
 * the server received with the client's queue, log and events. An attempt counts as finished only
 * when the welcome has been handled, so most tests go through that step first. Later fixtures swap
 * in a peer that stops reading, to exercise write time-outs and the write queue's cap.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedGamesService.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/WakeSignal.h"
#include "engine/text/Format.h"
#include "engine/time/FrameClock.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/save/SaveFileForms.h"
#include "game/managers/SaveManager.h"
#include "game/network/GEventData.h"
#include "game/network/JServer.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace game {
namespace {

using namespace std::chrono_literals;

// Real time, not game time: the bound on a wait for the socket, after which the wait gives up and
// the test fails instead of hanging.
constexpr auto kWait = 3000ms;
// The wire form in one line: a code, a tab, the payload, "*" at the end of the record and "END" at
// the end of the batch.
constexpr const char* kWelcome = "111\t2024-03-05 07:08:09*END";

// The client against a loopback server. The test thread steps the world and, while it waits for the
// socket, sleeps on the client's activity signal (bounded); game time only moves when the test
// steps it.
class JServerTest : public testing::Test {
 protected:
  JServerTest() {
    content::RegisterCoreTemplates(world.world());
    JCore_UI::Instance();  // the core UI, as the set-up scene places it
    // The client calls this on socket activity, which wakes the test thread out of its bounded
    // sleep in WaitUntil.
    world->Statics<JServer::ClientSettings>().options.onActivity = wake.Notifier();
    games = &eng::Platform::Of(world.world()).Install<eng::ScriptedGamesService>();
    // Signed out, the client neither sends nor connects, so the tests start signed in.
    games->SetSignedIn(true);
    UseServer();
  }
  // After the constructors, so a fixture can change the client's settings first.
  void SetUp() override { js = JServer::Instance(); }

  // A port nobody listens on: attempts fail, answered in the next frame.
  void UseRefusedServer() {
    refused.Refuse();
    BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(refused.port()), "");
  }
  void UseServer() {
    BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(server.port()), "");
  }

  bool Pump(const std::function<bool()>& ready) {
    // Steps the world between checks, so conditions that depend on the client's ticks can come
    // true; the result is false when the time runs out, which callers assert on.
    return wake.WaitUntil(ready, kWait, [&] { world.Step(); });
  }
  // Runs a little more than one tick of the server client.
  void RunTick() { world.RunFrames(20); }
  // Steps the world until the wait before the next attempt is over (at most a minute of frames).
  void AwaitBackoff() {
    // The longest wait is 60 s, or 3600 frames at 60 a second; 4000 frames cover it and still
    // bound the loop if the wait never ends.
    for (int i = 0; i < 4000 && js->IsBackingOff(); ++i) world.Step();
  }
  // Pump, stepping through every wait before an attempt as it begins.
  bool PumpThroughBackoff(const std::function<bool()>& ready) {
    // Waits between attempts are game time, so they are stepped through in one go and use up
    // little of the real time allowed here.
    return wake.WaitUntil(ready, kWait, [&] {
      world.Step();
      AwaitBackoff();
    });
  }

  // Sends text from the server and lets the client's ticks take all of it.
  void Deliver(const std::string& text, size_t connection = 0) { DeliverFrom(server, text, connection); }
  void DeliverFrom(eng::LoopbackServer& from, const std::string& text, size_t connection = 0) {
    // Read before the send; read afterwards, it could already include the new bytes and the wait
    // below would never be satisfied.
    const uint64_t before = js->connection->client().BytesReceived();
    from.Send(connection, text);
    ASSERT_TRUE(Pump([&] { return js->connection->client().BytesReceived() >= before + text.size(); }));
    // Arrived bytes first lie in a list of chunks until a tick takes them. Waiting for the list to
    // empty, then running one tick more, means the text has been handled when this returns.
    ASSERT_TRUE(world.RunUntil([&] { return js->connection->PendingChunkCount() == 0; }, 20000));
    RunTick();
  }

  // Starts an attempt and waits until the socket is up (no welcome yet).
  void ConnectSocket(size_t connection = 0) {
    js->TryConnect();
    // Connections are numbered from zero in order of acceptance, so connection 1 exists once the
    // server has accepted two.
    ASSERT_TRUE(server.WaitForConnections(connection + 1));
    ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  }
  void ConnectAndWelcome(size_t connection = 0) {
    ConnectSocket(connection);
    Deliver(kWelcome, connection);
    // A socket that is up is not enough: the attempt stays under way until the welcome has been
    // taken.
    ASSERT_FALSE(js->connection->isConnecting);
  }

  std::vector<std::string> Lines(size_t connection, size_t count) {
    // Waits for at least this many lines but returns whatever has arrived, which can be more. An
    // EXPECT is used because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(server.WaitForLines(connection, count)) << "lines: " << server.Lines(connection).size();
    return server.Lines(connection);
  }
  // The event codes of the lines received on a connection.
  std::vector<std::string> Codes(size_t connection, size_t count) {
    std::vector<std::string> codes;
    for (const std::string& line : Lines(connection, count)) codes.push_back(Field(line, "eventCode"));
    return codes;
  }
  static std::string Field(const std::string& line, const char* name) {
    const eng::JsonParseResult parsed = eng::ParseJson(line, 1 << 22);
    // A line that does not parse or lacks the field gives a marker text, so the comparison fails
    // with a readable message.
    if (!parsed.ok() || !parsed.value.contains(name)) return "<" + std::string(name) + " missing>";
    return parsed.value[name].get<std::string>();
  }
  std::string Expected(const char* code, const char* data1, const char* data2) {
    // Fits lines sent under the default identity: data version 4, the scripted user and an empty
    // uid. Tests that change the identity compare single fields instead.
    return GEventData(code, "4", std::string(eng::ScriptedGamesService::kUserId), GameConfig::DeviceId(), "",
                      data1, data2)
        .ToJson();
  }
  std::string Notice() {
    JCore_UI* core = JCore_UI::Instance();
    // A hidden notice may still hold its last text, so it counts as empty; this lets a test check
    // that nothing was shown.
    if (!core || !core->UI_Notice->gameObject().activeSelf()) return "";
    return core->UI_Notice->textMsg->text();
  }
  std::string BlockText() {
    JCore_UI* core = JCore_UI::Instance();
    // Same rule as for the notice: text counts only while the blocking screen is up.
    if (!core || !core->JCore_UI_Block->gameObject().activeSelf()) return "";
    return core->JCore_UI_Block->textInfo->text();
  }
  std::vector<std::string> Errors() { return world.log().Texts(eng::LogLevel::Error); }

  // Members are destroyed in reverse order, so the signal and the servers declared above the world
  // outlive it and the client that uses them.
  eng::WakeSignal wake;
  eng::LoopbackServer server;
  eng::LoopbackServer refused;
  eng::TestWorld world;
  eng::ScriptedGamesService* games = nullptr;
  // Not owned by the fixture; it stays null until SetUp, which the destructors of the derived
  // fixtures allow for.
  JServer* js = nullptr;
};

// --- sending ---

TEST_F(JServerTest, AnEventIsAKeepAliveLineAndItsOwnLine) {
  ConnectAndWelcome();
  ASSERT_EQ(Lines(0, 2).size(), 2u);  // the welcome's "990" and "130"
  // A byte offset into the raw stream, so the comparison below covers order, line ends and stray
  // bytes of what follows the welcome's lines.
  const size_t before = server.Received(0).size();

  js->SendGEvent("600", "리뷰거절", "");
  ASSERT_TRUE(server.WaitForLines(0, 4));
  const std::string keep_alive = Expected("990", "", "");
  const std::string event = Expected("600", "리뷰거절", "");
  EXPECT_EQ(server.Received(0).substr(before), keep_alive + "\r\n" + event + "\r\n");
  // Spelled out by hand because Expected builds its text with GEventData; this literal pins field
  // names and order independently of that class.
  EXPECT_EQ(event,
            "{\"game\":\"Delvarin\",\"eventCode\":\"600\",\"version\":\"4\",\"clientID\":\"test-player\","
            "\"deviceID\":\"" +
                GameConfig::DeviceId() + "\",\"uid\":\"\",\"jsonData\":\"리뷰거절\",\"jsonData2\":\"\"}");
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(JServerTest, EveryLineCarriesTheIdentityOfItsMoment) {
  ConnectAndWelcome();
  js->SendGEvent("990", "", "");
  games->SetUserId("second-player");
  js->SendGEvent("990", "", "");
  GameConfig::Get().dataVersion = 5;
  js->SendGEvent("990", "", "");
  // Two lines follow the welcome, then each of the three sends writes its keep-alive and its own
  // line: 2 + 3 x 2 = 8.
  const std::vector<std::string> lines = Lines(0, 8);
  std::vector<std::string> seen;
  // Skips the welcome's two lines. Both lines of one send must show the same identity, hence the
  // pairs below.
  for (size_t i = 2; i < lines.size(); ++i)
    seen.push_back(Field(lines[i], "clientID") + "/" + Field(lines[i], "version"));
  EXPECT_THAT(seen, ElementsAre("test-player/4", "test-player/4", "second-player/4", "second-player/4",
                                "second-player/5", "second-player/5"));
}

TEST_F(JServerTest, SignedOutNothingIsSentOrQueued) {
  ConnectAndWelcome();
  games->SetSignedIn(false);
  js->SendGEvent("600", "a", "");
  EXPECT_EQ(Notice(), "구글 로그인이 필요합니다");
  // Unlike a send that fails for want of a connection, one made while signed out is dropped for
  // good.
  EXPECT_THAT(js->pendingMessages, IsEmpty());
  js->TryConnect();  // no attempt either
  EXPECT_EQ(server.ConnectionCount(), 1u);

  games->SetSignedIn(true);
  js->SendGEvent("600", "b", "");
  // The welcome's two lines, then the keep-alive and the event "b". Had "a" been kept, it would
  // show up among them.
  const std::vector<std::string> lines = Lines(0, 4);
  EXPECT_EQ(lines[3], Expected("600", "b", ""));  // "a" never went out
}

TEST_F(JServerTest, OfflineNothingIsSentQueuedOrConnected) {
  ConnectAndWelcome();
  // Without a connection a send would normally be queued and start an attempt; offline mode has to
  // stop both.
  js->Disconnect();
  BuildSettings::Get().offlineMode = true;
  js->SendGEvent("600", "a", "");
  EXPECT_THAT(js->pendingMessages, IsEmpty());
  js->TryConnect();
  EXPECT_EQ(server.ConnectionCount(), 1u);
  EXPECT_EQ(Notice(), "") << "no sign-in notice either";
  BuildSettings::Get().offlineMode = false;
}

TEST_F(JServerTest, AFailedSendQueuesTheEventReconnectsAndFlushesAfterTheWelcome) {
  UseRefusedServer();  // the attempt stays under way until the next frame answers it
  js->SendGEvent("600", "first", "x");
  EXPECT_EQ(world.log().Count("메인 서버 연결 끊어짐... 재연결 시도"), 1);
  // A keep-alive that could not be sent is worthless later, so of the two lines of a send just the
  // event's own is kept.
  ASSERT_EQ(js->pendingMessages.size(), 1u);  // the event line, not the keep-alive
  EXPECT_EQ(js->pendingMessages[0].line, Expected("600", "first", "x") + "\r\n");
  EXPECT_TRUE(js->connection->isConnecting);
  EXPECT_EQ(js->connection->attempt, 1);

  js->SendGEvent("600", "second", "");  // queued too; the running attempt is kept
  ASSERT_EQ(js->pendingMessages.size(), 2u);
  EXPECT_EQ(js->connection->attempt, 1);
  // Steps until the refusal has been answered; before that the old attempt would still be running
  // when the address changes.
  ASSERT_TRUE(Pump([&] { return !js->connection->isConnecting; }));

  std::vector<std::string> connected;
  ServerEvents::Get().onConnected.Add(
      eng::Action(eng::CallbackKey{&connected, &connected}, [&] { connected.push_back("connected"); }));
  UseServer();
  // The refused attempt began a wait, which has to pass before a new attempt can start.
  AwaitBackoff();
  ConnectAndWelcome();
  EXPECT_THAT(connected, ElementsAre("connected"));
  // The welcome's own keep-alive and "130" come first, then the queue in the order it was filled.
  // Queued lines go out without a keep-alive before them.
  EXPECT_THAT(Lines(0, 4), ElementsAre(Expected("990", "", ""), Expected("130", "", ""),
                                       Expected("600", "first", "x"), Expected("600", "second", "")));
  EXPECT_THAT(js->pendingMessages, IsEmpty());
}

TEST_F(JServerTest, ALineWhoseResendFailsGoesBackToTheHeadUntilTheNextWelcome) {
  UseRefusedServer();
  js->SendGEvent("600", "A", "");
  js->SendGEvent("600", "B", "");
  ASSERT_TRUE(Pump([&] { return !js->connection->isConnecting; }));
  UseServer();
  AwaitBackoff();
  ConnectSocket();
  // The link fails again right as the welcome is handled.
  ServerEvents::Get().onConnected.Add(
      eng::Action(eng::CallbackKey{this, this}, [] { BuildSettings::Get().suppressSend = true; }));
  Deliver(kWelcome);
  std::vector<std::string> queued;
  for (const auto& m : js->pendingMessages)
    queued.push_back(Field(m.line, "eventCode") + Field(m.line, "jsonData"));
  // "A" was taken from the head and put back there, ahead of "B", while the welcome's "130" joined
  // at the tail. The order of the events survives the failure.
  EXPECT_THAT(queued, ElementsAre("600A", "600B", "130"));

  // Left in place, the listener would switch sending off again at the second welcome.
  ServerEvents::Get().onConnected.Clear();
  BuildSettings::Get().suppressSend = false;
  Deliver(kWelcome);
  // The second welcome sends its own "990" and "130", then the queue: "600" twice and the "130"
  // left over from the first welcome.
  EXPECT_THAT(Codes(0, 5), ElementsAre("990", "130", "600", "600", "130"));
  EXPECT_EQ(Field(Lines(0, 5)[2], "jsonData"), "A");
  EXPECT_THAT(js->pendingMessages, IsEmpty());
}

TEST_F(JServerTest, WithSendingSwitchedOffEverySendFailsAndIsQueued) {
  ConnectAndWelcome();
  BuildSettings::Get().suppressSend = true;
  js->SendGEvent("600", "a", "");
  js->SendGEvent("600", "b", "");
  EXPECT_EQ(js->pendingMessages.size(), 2u);
  // With the connection still up, each failed send writes its own log line; no attempt starts
  // because there is nothing to reconnect.
  EXPECT_EQ(world.log().Count("메인 서버 연결 끊어짐... 재연결 시도"), 2);
  EXPECT_EQ(server.ConnectionCount(), 1u);  // still connected: no new attempt
}

TEST_F(JServerTest, TheOfflineQueueKeepsAThousandLinesAndOnlyTheNewestSave) {
  UseRefusedServer();
  js->SendGEvent("310", "s1", "1");
  for (int i = 0; i < 1000; ++i) js->SendGEvent("600", eng::ToText(i), "");
  ASSERT_EQ(js->pendingMessages.size(), 1000u);
  // 1001 lines were sent into room for 1000. The oldest line that is not a save goes, so "s1"
  // stays in front and "0" is dropped.
  EXPECT_EQ(Field(js->pendingMessages.front().line, "jsonData"), "s1");  // "0" went first
  EXPECT_EQ(Field(js->pendingMessages[1].line, "jsonData"), "1");

  js->SendGEvent("310", "s2", "2");
  js->SendGEvent("600", "1000", "");
  ASSERT_EQ(js->pendingMessages.size(), 1000u);
  int saves = 0;
  for (const auto& m : js->pendingMessages) saves += m.eventCode == "310";
  EXPECT_EQ(saves, 1);
  // "s2" took the place of "s1" at the tail, leaving 1000 lines: "1" to "999" and "s2". The event
  // "1000" then pushed out "1", so the front is now "2".
  EXPECT_EQ(Field(js->pendingMessages.front().line, "jsonData"), "2");
  EXPECT_EQ(Field(js->pendingMessages[js->pendingMessages.size() - 2].line, "jsonData"), "s2");
  EXPECT_EQ(Field(js->pendingMessages.back().line, "jsonData"), "1000");
}

// Two saves while the connection is down: only the newer goes up, and its answer leaves no request of
// the server storage waiting.
TEST_F(JServerTest, ASaveDroppedFromTheOfflineQueueLeavesNoUploadWaitingForAnAnswer) {
  ServerSaveStorage<JSaveFile>& storage = SaveManager::Instance().serverStorage;
  JSaveFile record;
  record.playTime = 1;
  storage.Save(record);
  record.playTime = 2;
  storage.Save(record);
  // The request of the first save has to go when its line is dropped from the queue; otherwise the
  // single answer below would leave one waiting.
  EXPECT_EQ(storage.WaitingCount(), 1u);
  ConnectAndWelcome();
  // The welcome's two lines and one upload; the record compared below holds play time 2, so it is
  // the newer save.
  const auto lines = Lines(0, 3);
  ASSERT_EQ(Field(lines.back(), "eventCode"), "310");
  EXPECT_EQ(Field(lines.back(), "jsonData"), SaveFileJson::Write(record));
  // The answer settles the one request that is left, bringing the count to zero.
  Deliver("310\tsuccess*END");
  EXPECT_EQ(storage.WaitingCount(), 0u);
}

// --- connecting ---

TEST_F(JServerTest, ARefusedConnectionFailsTheAttempt) {
  UseRefusedServer();
  int failed = 0;
  ServerEvents::Get().onConnectFailed.Add(eng::Action(eng::CallbackKey{&failed, &failed}, [&] { ++failed; }));
  js->TryConnect();
  ASSERT_TRUE(Pump([&] { return failed > 0; }));
  // 700 frames at 60 a second are about 11.7 s, past the ten-second limit, so a time-out still
  // pending for the refused attempt would show as a second failure.
  world.RunFrames(700);  // the attempt's ten seconds pass without a second answer
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(world.log().Count("Socket connect error ! : "), 1);
  EXPECT_FALSE(js->connection->isConnecting);
}

TEST_F(JServerTest, BadAddressesAndNoInternetEndTheAttemptAtOnce) {
  int failed = 0;
  ServerEvents::Get().onConnectFailed.Add(eng::Action(eng::CallbackKey{&failed, &failed}, [&] { ++failed; }));
  // A host name is not an IP address, so the attempt fails inside the call; no frame is stepped
  // before the check.
  BuildSettings::Get().gameServer = JServerInfo("game.example", "27000", "");
  js->TryConnect();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(world.log().Count("Socket connect error ! : An invalid IP address was specified."), 1);
  // The port holds a letter "o" and does not parse as a number.
  BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", "27o00", "");
  // Even a failure inside the call starts the wait, so the next attempt has to let it pass.
  AwaitBackoff();
  js->TryConnect();
  EXPECT_EQ(failed, 2);

  AwaitBackoff();
  world->Device()->SetNetworkReachability(eng::Reachability::NotReachable);
  js->TryConnect();
  EXPECT_EQ(BlockText(), "인터넷 연결이 필요합니다");
  // Without a network the player is told by the blocking screen and the attempt ends without a
  // failure event, so the count stays at 2.
  EXPECT_EQ(failed, 2);
  EXPECT_FALSE(js->connection->isConnecting);
  EXPECT_EQ(server.ConnectionCount(), 0u);
}

TEST_F(JServerTest, APeerThatNeverWelcomesEndsInAFailedConnectAfterTenSecondsAndARetry) {
  int failed = 0;
  ServerEvents::Get().onConnectFailed.Add(eng::Action(eng::CallbackKey{&failed, &failed}, [&] { ++failed; }));
  const std::string welcome = kWelcome;
  // The second case shows that bytes trickling in do not extend the ten seconds: the limit is for
  // the whole welcome, not for silence.
  const struct {
    const char* name;
    bool dribble;  // the welcome's bytes, one a second
  } kCases[] = {{"silent", false}, {"one byte a second", true}};
  size_t conn = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    failed = 0;
    world.log().Clear();
    const int64_t start = world->Clock().UnscaledTicks();
    auto elapsed = [&] { return eng::TicksToSeconds(world->Clock().UnscaledTicks() - start); };
    js->TryConnect();
    ASSERT_TRUE(server.WaitForConnections(conn + 1));
    // No world step is passed here, so game time does not move while the socket connects and the
    // ten seconds are measured from the start of the attempt.
    ASSERT_TRUE(wake.WaitUntil([&] { return js->connection->client().IsConnected(); }, kWait));
    size_t sent = 0;
    while (elapsed() < 9.9) {
      world.Step();
      // The first byte leaves at 1 s, the ninth at 9 s, so nine are sent within the 9.9 s. Each is
      // awaited before the loop goes on.
      if (c.dribble && elapsed() >= static_cast<double>(sent + 1)) {
        const uint64_t before = js->connection->client().BytesReceived();
        server.Send(conn, welcome.substr(sent++, 1));
        ASSERT_TRUE(wake.WaitUntil([&] { return js->connection->client().BytesReceived() > before; }, kWait));
      }
    }
    EXPECT_EQ(sent, c.dribble ? 9u : 0u);
    EXPECT_TRUE(js->connection->isConnecting);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(world.log().Count("Socket connect error ! : "), 0);

    // 9.9 s plus 0.2 s crosses the limit of ten seconds; just before it the attempt was still
    // running without an error.
    world.RunFor(0.2);
    EXPECT_FALSE(js->connection->isConnecting);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(server.WaitForPeerClosed(conn)) << "the client closes the connection";
    world.RunFrames(60);  // the closed socket's own answer adds nothing
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(world.log().Count("Socket connect error ! : "), 1);

    AwaitBackoff();
    js->TryConnect();  // tries again, and a welcome ends this attempt
    ASSERT_TRUE(server.WaitForConnections(conn + 2));
    ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
    Deliver(kWelcome, conn + 1);
    EXPECT_FALSE(js->connection->isConnecting);
    EXPECT_TRUE(js->IsConnected());
    // Leaves the client disconnected, so the next case begins with a fresh attempt.
    js->Disconnect();
    // Each case uses two connections, one that is never welcomed and one that is, so the next case
    // starts two further on.
    conn += 2;
  }
}

TEST_F(JServerTest, ARefusedOrClosedConnectionIsLoggedOnceAndReportedAtOnce) {
  eng::LoopbackServer closing({.closeOnAccept = true});
  refused.Refuse();
  int failed = 0;
  ServerEvents::Get().onConnectFailed.Add(eng::Action(eng::CallbackKey{&failed, &failed}, [&] { ++failed; }));
  const struct {
    const char* name;
    uint16_t port;
    const char* reason;
  } kCases[] = {{"refused", refused.port(), "refused"},
                {"closed at once", closing.port(), "closed by the peer"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    failed = 0;
    world.log().Clear();
    BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(c.port), "");
    const int64_t start = world->Clock().UnscaledTicks();
    js->TryConnect();
    ASSERT_TRUE(Pump([&] { return failed > 0; }));
    // Well under the ten-second limit, so a failure found by waiting for the time-out could not
    // pass.
    EXPECT_LT(eng::TicksToSeconds(world->Clock().UnscaledTicks() - start), 0.5)
        << "reported once the client knows, not at the time-out";
    EXPECT_FALSE(js->connection->isConnecting);
    // Covers both the ten-second limit, to catch a second report, and the wait begun by the
    // failure, so the next case can connect at once.
    world.RunFor(11.0);
    EXPECT_EQ(failed, 1);
    // The log was cleared for this case, so this counts all errors, not just those of the
    // connection.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_THAT(Errors()[0], testing::StartsWith("Socket connect error ! : "));
    EXPECT_THAT(Errors()[0], testing::HasSubstr(c.reason));
  }
}

// A peer that closes every connection at once: the game keeps sending, and the client tries again
// only after waits of 1, 2, 4, ... seconds of real engine time, never more than 60.
TEST_F(JServerTest, APeerThatClosesAtOnceIsTriedAgainOnlyAtTheBackoffsTimes) {
  eng::LoopbackServer closing({.closeOnAccept = true});
  BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(closing.port()), "");
  auto now = [&] { return eng::TicksToSeconds(world->Clock().UnscaledTicks()); };
  std::vector<double> attempts, failures;
  int seen_attempt = 0;
  const double start = now();
  int64_t frame = 0;
  while (now() - start < 130.0) {
    // Every tenth frame is about six sends a second, each of which would start an attempt if the
    // wait did not hold it back.
    if (frame++ % 10 == 0) js->SendGEvent("600", "x", "");  // a chatty game
    // A change of the attempt counter marks the moment an attempt starts. The loop then runs until
    // it has failed, because the wait is measured from the failure, not from the start.
    if (js->connection->attempt != seen_attempt) {
      seen_attempt = js->connection->attempt;
      attempts.push_back(now() - start);
      ASSERT_TRUE(Pump([&] { return !js->connection->isConnecting; }));
      failures.push_back(now() - start);
    }
    world.Step();
  }
  // Attempts at about 0, 1, 3, 7, 15, 31, 63 and 123 s: eight in 130 s.
  const double kWaits[] = {1, 2, 4, 8, 16, 32, 60};
  ASSERT_EQ(attempts.size(), 8u) << "attempts: " << testing::PrintToString(attempts);
  for (size_t i = 0; i + 1 < attempts.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "wait " << i);
    // Allows two frames at 60 a second, since an attempt can start only when a frame runs.
    EXPECT_NEAR(attempts[i + 1] - failures[i], kWaits[i], 2.0 / 60);
  }
  EXPECT_TRUE(closing.WaitForConnections(8));
  // Compared with the server's own count, so an attempt that the counter missed would show here.
  EXPECT_EQ(closing.ConnectionCount(), 8u);
  EXPECT_TRUE(js->IsBackingOff());
  EXPECT_FALSE(js->pendingMessages.empty()) << "what the game sent waits in the queue";

  // A welcome starts the count again: a connection lost after it waits 1 s.
  UseServer();
  // Longer than the longest wait. The test sends nothing here: with lines in the queue, the client
  // tries again by itself.
  world.RunFor(61.0);
  ASSERT_TRUE(server.WaitForConnections(1));
  ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  Deliver(kWelcome);
  EXPECT_EQ(js->NextRetrySeconds(), 1.0);
  server.Close(0);
  ASSERT_TRUE(Pump([&] { return !js->connection->client().IsConnected(); }));
  RunTick();
  EXPECT_TRUE(js->IsBackingOff());
  js->SendGEvent("600", "after", "");
  // Half a second is inside the 1 s wait, so there must be no new connection; with the 0.7 s after
  // it the wait is over.
  world.RunFor(0.5);
  EXPECT_EQ(server.ConnectionCount(), 1u);
  world.RunFor(0.7);
  EXPECT_TRUE(server.WaitForConnections(2));
}

// Garbage from a peer: the first record of each unknown code is logged (a few codes at most), and the
// count when the connection ends.
TEST_F(JServerTest, AFloodOfUnknownRecordsLogsABoundedNumberOfLinesAndTheCount) {
  ConnectAndWelcome();
  world.log().Clear();
  std::string garbage;
  // The codes run from x0 to x99 and repeat, so each of the hundred comes a hundred times.
  for (int i = 0; i < 10'000; ++i) garbage += "x" + eng::ToText(i % 100) + "	junk*";
  garbage += "777*777*END";
  Deliver(garbage);
  // 10,000 records plus the two "777" at the end, which have no tab; they count as unknown all the
  // same.
  EXPECT_EQ(js->connection->UnknownRecordCount(), 10'002u);
  EXPECT_EQ(world.log().Count(JServer::kUnknownCode),
            static_cast<int>(JServer::ServerConnection::kMaxLoggedUnknownCodes));
  // "x0" came a hundred times but is logged for its first record only.
  EXPECT_EQ(world.log().Count(std::string(JServer::kUnknownCode) + "x0"), 1);
  EXPECT_LE(world.log().Records().size(), JServer::ServerConnection::kMaxLoggedUnknownCodes);

  server.Close(0);
  ASSERT_TRUE(Pump([&] { return !js->connection->client().IsConnected(); }));
  RunTick();
  EXPECT_EQ(world.log().Count(eng::Format(JServer::kUnknownCodeCount, 10'002)), 1);
  // Leaves room for three more lines at the end of the connection, among them the count.
  EXPECT_LE(world.log().Records().size(), JServer::ServerConnection::kMaxLoggedUnknownCodes + 3);
  // The connection has already ended, so closing it once more must not repeat the count.
  js->connection->Close();  // the count is given once
  EXPECT_EQ(world.log().Count("이 연결에서 받은 등록되지 않은 이벤트 코드"), 1);
}

TEST_F(JServerTest, AConnectionTheServerEndsMakesTheNextSendQueueAndReconnect) {
  ConnectAndWelcome();
  // The welcome's own lines are written first; one still unwritten would rightly be sent again.
  ASSERT_TRUE(server.WaitForLines(0, 2));
  server.Close(0);
  ASSERT_TRUE(Pump([&] { return !js->connection->client().IsConnected(); }));
  // The socket's state changes as soon as the peer closes; the client acts on it in its next tick,
  // which is run here.
  RunTick();
  EXPECT_FALSE(js->IsConnected());

  js->SendGEvent("310", "{}", "12");  // a save upload is not lost
  EXPECT_EQ(js->pendingMessages.size(), 1u);
  EXPECT_EQ(server.ConnectionCount(), 1u) << "not at once";
  AwaitBackoff();
  ASSERT_TRUE(server.WaitForConnections(2));
  ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  Deliver(kWelcome, 1);
  // The upload keeps its place in the queue through the wait and follows the new connection's
  // "990" and "130".
  EXPECT_THAT(Codes(1, 3), ElementsAre("990", "130", "310"));
}

TEST_F(JServerTest, TextAnOldConnectionLeftUntakenIsNotGluedToTheNext) {
  ConnectAndWelcome();
  // Received but not yet taken by a tick (the world does not step while it arrives).
  const uint64_t before = js->connection->client().BytesReceived();
  server.Send(0, "300\tstale");
  // The empty step keeps the world still, so no tick can take the bytes and they remain as one
  // waiting chunk.
  ASSERT_TRUE(wake.WaitUntil([&] { return js->connection->client().BytesReceived() > before; }, kWait, [] {}));
  ASSERT_EQ(js->connection->PendingChunkCount(), 1u);
  js->connection->Close();

  js->TryConnect();
  ASSERT_TRUE(server.WaitForConnections(2));
  ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  // Glued together, the old text and the welcome would read as one record of code 300 with two
  // tabs, and the attempt would never end.
  Deliver(kWelcome, 1);
  EXPECT_FALSE(js->connection->isConnecting);
  // The stale record was discarded with its connection, so its id never reached the config.
  EXPECT_EQ(GameConfig::Get().userId, "");
}

TEST_F(JServerTest, TheResumeOfTheTimeManagerConnectsAndAsksForTheTime) {
  // Marks the game's data as loaded before the time manager sees the resume.
  GameConfig::Get().dataLoaded = true;
  world.Spawn("JTimeManager").AddComponent<JTimeManager>();
  world->SendApplicationPause(false);
  ASSERT_TRUE(server.WaitForConnections(1));
  ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  Deliver(kWelcome);
  // The time request goes out as soon as the socket is up, or after the welcome when it was not yet.
  auto has = [&](const char* code) {
    for (const std::string& line : server.Lines(0))
      if (Field(line, "eventCode") == code) return true;
    return false;
  };
  // Lines arrive in their own time: wait for both, not for a count of lines.
  EXPECT_TRUE(Pump([&] { return has("991") && has("130"); }));
  EXPECT_EQ(TimeUtil::Now(), eng::DateTime(2024, 3, 5, 7, 8, 9));
}

// --- receiving ---

TEST_F(JServerTest, ARecordIsHeldUntilItsBatchEnds) {
  ConnectAndWelcome();
  std::vector<std::string> got;
  ServerEvents::Get().GetCodeEvent("300").AddListener([&](std::string p) { got.push_back(p); });
  Deliver("300\tu1*");
  EXPECT_THAT(got, IsEmpty());
  EXPECT_EQ(GameConfig::Get().userId, "");
  // A finished record without the batch's end is held as text; neither its listener nor its
  // built-in effect runs yet.
  EXPECT_EQ(js->connection->pendingText, "300\tu1*");
  Deliver("END");
  EXPECT_THAT(got, ElementsAre("u1"));
  EXPECT_EQ(GameConfig::Get().userId, "u1");
  EXPECT_EQ(js->connection->pendingText, "");
  // A further tick must not hand out the same record again.
  RunTick();
  EXPECT_THAT(got, ElementsAre("u1"));
}

TEST_F(JServerTest, GluedBatchesDispatchEveryRecordInOrder) {
  // Connects without a welcome, because the welcome is part of the text under test.
  ConnectSocket();
  std::vector<std::string> got;
  for (const char* code : {"111", "300"})
    ServerEvents::Get().GetCodeEvent(code).AddListener(
        [&got, code](std::string p) { got.push_back(code + (":" + p)); });
  Deliver("111\t2024-03-05 07:08:09*END300\tu2*END");
  EXPECT_THAT(got, ElementsAre("111:2024-03-05 07:08:09", "300:u2"));
  EXPECT_EQ(TimeUtil::Now(), eng::DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(GameConfig::Get().userId, "u2");
}

TEST_F(JServerTest, TheWelcomeGluedToTheNextBatchsFirstRecordIsTakenAtOnce) {
  ConnectSocket();
  int connected = 0;
  ServerEvents::Get().onConnected.Add(
      eng::Action(eng::CallbackKey{&connected, &connected}, [&] { ++connected; }));
  // The first "END" completes the welcome's batch even though more text follows it in the same
  // read; what follows is held for its own "END".
  Deliver("111\t2024-03-05 07:08:09*END300\tu2*");
  EXPECT_FALSE(js->connection->isConnecting);
  EXPECT_EQ(connected, 1);
  EXPECT_EQ(TimeUtil::Now(), eng::DateTime(2024, 3, 5, 7, 8, 9));
  EXPECT_EQ(js->connection->pendingText, "300\tu2*");
  EXPECT_EQ(GameConfig::Get().userId, "");
  Deliver("END");
  EXPECT_EQ(GameConfig::Get().userId, "u2");
  EXPECT_EQ(js->connection->pendingText, "");
}

TEST_F(JServerTest, AStreamCutAnywhereDispatchesEachBatchInTheTickThatCompletesIt) {
  ConnectAndWelcome();
  std::vector<std::string> got;
  ServerEvents::Get().GetCodeEvent("112").AddListener([&](std::string p) { got.push_back(p); });
  // 200 batches of one to three records, some text Korean, so a cut may fall inside a character.
  std::string stream;
  std::vector<size_t> batch_ends;  // offset just past each "END"
  std::vector<std::string> records;
  for (int i = 0; i < 200; ++i) {
    // Batches hold 1, 2, 3, 1, 2, 3, ... records, 399 in all over 200 batches.
    for (int r = 0; r <= i % 3; ++r) {
      records.push_back((i % 2 ? "광맥" : "b") + eng::ToText(i) + "-" + eng::ToText(r));
      stream += "112\t" + records.back() + "*";
    }
    stream += "END";
    batch_ends.push_back(stream.size());
  }
  // Records of the batches that end at or before an offset.
  auto records_before = [&](size_t offset) {
    size_t count = 0;
    // Counts the records of the finished batches alone: with ends at 10 and 30, an offset of 29
    // gives the records of the first batch.
    for (int i = 0; i < 200 && batch_ends[i] <= offset; ++i) count += i % 3 + 1;
    return std::vector<std::string>(records.begin(), records.begin() + count);
  };

  // Cuts at offsets drawn from a fixed seed; each piece is received and taken before the next one
  // leaves, so every cut is a real end of a read.
  eng::Random cuts(7);
  for (size_t at = 0; at < stream.size();) {
    const size_t n = std::min(stream.size() - at, static_cast<size_t>(cuts.Range(1, 40)));
    const uint64_t before = js->connection->client().BytesReceived();
    server.Send(0, stream.substr(at, n));
    at += n;
    ASSERT_TRUE(Pump([&] { return js->connection->client().BytesReceived() >= before + n; }));
    ASSERT_TRUE(world.RunUntil([&] { return js->connection->PendingChunkCount() == 0; }, 200));
    SCOPED_TRACE(testing::Message() << "after " << at << " bytes");
    // Checked after each piece: a record handed out before its "END" arrived fails here, and so
    // does one that is late.
    ASSERT_EQ(got, records_before(at));
  }
  EXPECT_EQ(got.size(), records.size());
  EXPECT_EQ(js->connection->pendingText, "");
}

TEST_F(JServerTest, OnlyTheExactWordEndEndsABatch) {
  ConnectAndWelcome();
  std::vector<std::string> got;
  ServerEvents::Get().GetCodeEvent("112").AddListener([&](std::string p) { got.push_back("112:" + p); });
  ServerEvents::Get().GetCodeEvent("300").AddListener([&](std::string p) { got.push_back("300:" + p); });
  // "END" closes a batch only where a new record would start. In "112<tab>END*" it is payload,
  // "E300" and "NDE112" are unknown codes and not trimmed to known ones, and a marker split into
  // "EN" and "D" still counts.
  const struct {
    const char* name;
    std::vector<std::string> pieces;
    std::vector<std::string> want;
    std::vector<std::string> unknown;  // codes logged as not registered
  } kCases[] = {
      {"letters of the marker before a code", {"E300\tu*NDE112\tx*END"}, {}, {"E300", "NDE112"}},
      {"batches of nothing", {"ENDEND112\tx*END"}, {"112:x"}, {}},
      {"the word in a payload", {"112\tEND*112\tEN*END"}, {"112:END", "112:EN"}, {}},
      {"the marker cut in two", {"112\ta*EN", "D"}, {"112:a"}, {}},
      {"a marker glued to the next record", {"112\ta*END112\tb*", "END"}, {"112:a", "112:b"}, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    got.clear();
    world.log().Clear();
    for (const std::string& piece : c.pieces) Deliver(piece);
    EXPECT_EQ(got, c.want);
    std::vector<std::string> unknown;
    const std::string prefix = "등록되지 않은 이벤트 코드 입니다 eventCode : ";
    // Strips the fixed part of the log line, so what is left is the bare code to compare.
    for (const std::string& line : Errors())
      if (line.rfind(prefix, 0) == 0) unknown.push_back(line.substr(prefix.size()));
    EXPECT_EQ(unknown, c.unknown);
    EXPECT_EQ(js->connection->pendingText, "");
  }
  // "E300" must not have been taken for 300, which would have set the id to "u".
  EXPECT_EQ(GameConfig::Get().userId, "");
}

TEST_F(JServerTest, PayloadsOfRecordsWithoutExactlyOneTabAreEmpty) {
  ConnectAndWelcome();
  std::vector<std::string> got;
  // The brackets make a call with an empty payload visible, as "[]", and tell it from no call at
  // all.
  ServerEvents::Get().GetCodeEvent("500").AddListener([&](std::string p) { got.push_back("[" + p + "]"); });
  ServerEvents::Get().GetCodeEvent("600").AddListener([&](std::string p) { got.push_back("{" + p + "}"); });
  // The first record has two tabs and the second none; both are still handed out, each with an
  // empty payload.
  Deliver("500\ta\tb*600*END");
  EXPECT_THAT(got, ElementsAre("[]", "{}"));
  Deliver("END");  // a batch of nothing
  EXPECT_THAT(got, ElementsAre("[]", "{}"));
  EXPECT_EQ(js->connection->pendingText, "");
}

TEST_F(JServerTest, ASecondHandlerForACodeIsRefused) {
  ConnectAndWelcome();
  std::vector<std::string> got;
  js->AddEventHandler("501", eng::Callback<std::string>([&](std::string p) { got.push_back("first " + p); }));
  js->AddEventHandler("501",
                      eng::Callback<std::string>([&](std::string p) { got.push_back("second " + p); }));
  // The first handler stays in place; the second is logged and never called.
  EXPECT_EQ(world.log().Count("이미 등록된 이벤트 핸들러 입니다 eventCode : 501"), 1);
  Deliver("501\t{\"itemCode\":\"3\",\"amount\":\"10\"}*END");
  EXPECT_THAT(got, ElementsAre("first {\"itemCode\":\"3\",\"amount\":\"10\"}"));
}

TEST_F(JServerTest, TheWelcomeSetsTheClockBeforeTheOtherHandlersOfItsCode) {
  // Leaves out the welcome, so the clock is still unset when the two listeners are added.
  ConnectSocket();
  std::vector<std::string> seen;
  auto now_text = [] {
    return TimeUtil::IsTimeSet() ? TimeUtil::Now().ToString("HH:mm:ss") : std::string("unset");
  };
  js->AddEventHandler(
      "111", eng::Callback<std::string>([&](std::string) { seen.push_back("handler " + now_text()); }));
  ServerEvents::Get().GetCodeEvent("111").AddListener(
      [&](std::string) { seen.push_back("event " + now_text()); });
  Deliver(kWelcome);
  // Three steps in a fixed order: the clock is set, then the added handler runs, then the
  // published event. Code that reads the time in either place can rely on it.
  EXPECT_THAT(seen, ElementsAre("handler 07:08:09", "event 07:08:09"));
  EXPECT_FALSE(js->connection->isConnecting);
}

TEST_F(JServerTest, AnUnreadableWelcomeTimeBlocksAndStillEndsTheAttempt) {
  ConnectSocket();
  Deliver("111\tyesterday*END");
  EXPECT_EQ(BlockText(), "시간정보를 확인할 수 없습니다\n게임을 다시 실행해주세요");
  // The attempt ends whether or not the time can be read; if it did not, the client would run into
  // its ten-second limit.
  EXPECT_FALSE(js->connection->isConnecting);
  EXPECT_THAT(Codes(0, 2), ElementsAre("990", "130"));
}

TEST_F(JServerTest, TheServersRecordsHaveTheirEffects) {
  ConnectAndWelcome();
  // The control characters are removed from the logged text, so one record makes one log line:
  // "bad", a space and "line".
  Deliver("590\tbad\x01 li\x7fne\r\n*990*END");
  EXPECT_EQ(world.log().Count("범용서버 Error : bad line"), 1);
  // A keep-alive from the server is answered with an event "990", which itself has a keep-alive in
  // front, hence two lines.
  EXPECT_THAT(Codes(0, 4), ElementsAre("990", "130", "990", "990"));  // the answer goes through SendGEvent

  Deliver("500\t<color=#FF0000>점검</color> 안내*END");
  JCore_UI* core = JCore_UI::Instance();
  ASSERT_TRUE(core->UI_Notice->gameObject().activeSelf());
  EXPECT_EQ(core->UI_Notice->textMsg->runs().size(), 1u);  // no tag read
  EXPECT_FALSE(core->UI_Notice->textMsg->runs()[0].color.has_value());
  // A zero-width space after each "<" keeps server text from being read as markup while it looks
  // the same. The literal is split because "c" is a hex digit and would otherwise become part of
  // the escape.
  EXPECT_EQ(core->UI_Notice->textMsg->visibleText(),
            "<\xE2\x80\x8B"
            "color=#FF0000>점검<\xE2\x80\x8B/color> 안내");

  // The record has no payload; its code alone makes the client disconnect.
  Deliver("190*END");
  EXPECT_FALSE(js->IsConnected());
}

TEST_F(JServerTest, ABarredAccountBlocksTheGameAndCloses) {
  ConnectAndWelcome();
  Deliver("301*END");
  EXPECT_EQ(BlockText(), "게임운영약관 위반으로 인해 게임이용이 제한되었습니다");
  // A time scale of zero stops scaled game time behind the blocking screen.
  EXPECT_EQ(world->Clock().timeScale(), 0.0f);
  EXPECT_FALSE(js->IsConnected());
}

TEST_F(JServerTest, OnlyKnownCodesArePublished) {
  ConnectAndWelcome();
  Deliver("777\tx*112\ty*END");
  EXPECT_EQ(world.log().Count("등록되지 않은 이벤트 코드 입니다 eventCode : 777"), 1);
  // An unknown code must not create an entry, or a peer could make the table grow with codes it
  // invents.
  EXPECT_EQ(ServerEvents::Get().codeEvents.count("777"), 0u);
  EXPECT_EQ(ServerEvents::Get().codeEvents.count("112"), 1u);
  // Adding a handler makes the code known, so its next record is published as well.
  js->AddEventHandler("777", eng::Callback<std::string>([](std::string) {}));
  Deliver("777\tx*END");
  EXPECT_EQ(ServerEvents::Get().codeEvents.count("777"), 1u);
}

TEST_F(JServerTest, HeldTextPastTheCapIsDroppedAndTheSocketClosed) {
  ConnectAndWelcome();
  // The text has neither "*" nor "END", so all of it is held; a million bytes are still under the
  // cap.
  Deliver(std::string(1'000'000, 'a'));
  EXPECT_EQ(js->connection->pendingText.size(), 1'000'000u);
  EXPECT_TRUE(js->IsConnected());
  // Brings the held text to 1,060,000 bytes, past the cap: it is dropped, logged once, and the
  // connection ends.
  Deliver(std::string(60'000, 'b'));
  EXPECT_EQ(world.log().Count("서버 수신 데이터가 너무 큽니다"), 1);
  EXPECT_FALSE(js->IsConnected());
  EXPECT_LT(js->connection->pendingText.size(), JServer::ServerConnection::kMaxHeldText);
}

TEST_F(JServerTest, AHandlerThatThrowsIsLoggedAndTheBatchGoesOn) {
  ConnectAndWelcome();
  js->AddEventHandler("501",
                      eng::Callback<std::string>([](std::string) { throw std::runtime_error("boom"); }));
  // The throwing handler comes first in the batch, so the id "u3" proves that the record after it
  // was still handled.
  Deliver("501\tx*300\tu3*END");
  EXPECT_EQ(world.log().Count("boom"), 1);
  EXPECT_EQ(GameConfig::Get().userId, "u3");
}

TEST_F(JServerTest, ACharacterCutBetweenTwoReceivesArrivesWhole) {
  ConnectAndWelcome();
  const std::string name = "가나";  // three bytes each
  // Four bytes are the first character and one byte of the second. The pieces must be joined as
  // bytes before they are read as text.
  Deliver("300\t" + name.substr(0, 4));
  Deliver(name.substr(4) + "*END");
  EXPECT_EQ(GameConfig::Get().userId, "가나");
}

// A peer that stops reading: the send returns at once, the write gives up after the client's
// time-out, and the line waits for the next connection.
struct JServerStalledPeerTest : JServerTest {
  JServerStalledPeerTest() {
    // Set in the constructor because the client is created in SetUp, after it. The address set by
    // the base class is replaced here as well.
    world->Statics<JServer::ClientSettings>().options.writeTimeout = std::chrono::milliseconds(200);
    BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(slow.port()), "");
  }
  ~JServerStalledPeerTest() override {
    // The slow server is a member of this class and goes before the base's world does, so the
    // client lets go of it first. The pointer is null if SetUp did not run.
    if (js) js->Disconnect();
  }
  // A small receive buffer fills quickly once reading stops, so the client's writes soon stall.
  eng::LoopbackServer slow{{.receiveBufferBytes = 4096}};
};

TEST_F(JServerStalledPeerTest, AWriteThatTimesOutClosesQueuesAndReconnects) {
  js->TryConnect();
  ASSERT_TRUE(slow.WaitForConnections(1));
  ASSERT_TRUE(Pump([&] { return js->connection->client().IsConnected(); }));
  DeliverFrom(slow, kWelcome);
  ASSERT_FALSE(js->connection->isConnecting);
  slow.StopReading(0);

  const auto start = std::chrono::steady_clock::now();
  // 32 MiB, meant to be far more than the socket buffers take, so the write cannot finish while
  // the peer does not read.
  js->SendGEvent("310", std::string(32 << 20, 'x'), "1");
  // Building the line is all it takes (slow under the sanitizers).
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
  // A line handed to the socket is not in the queue; it comes back to it if the write fails.
  EXPECT_THAT(js->pendingMessages, IsEmpty()) << "the line is on its way";
  // After 200 ms without progress the write is given up, the connection ends and the unsent event
  // returns to the queue.
  ASSERT_TRUE(Pump([&] { return !js->pendingMessages.empty(); }));
  EXPECT_EQ(world.log().Count("메인 서버 연결 끊어짐... 재연결 시도"), 1);
  ASSERT_EQ(js->pendingMessages.size(), 1u);
  EXPECT_EQ(js->pendingMessages[0].eventCode, "310");
  AwaitBackoff();
  EXPECT_TRUE(slow.WaitForConnections(2));  // a new attempt, after the wait
}

// Peers that stop reading, with the client's write queue cap and write time-out of each case.
struct SlowPeer {
  // Also gives the test its name, through SlowPeerName.
  const char* name;
  // The amount of unwritten data at which the client gives up on the connection.
  size_t writeQueueCap;
  std::chrono::milliseconds writeTimeout;
  bool readsAgain;  // the peer takes what piled up once the game has given up on it
};

class JServerSlowPeerTest : public JServerTest, public testing::WithParamInterface<SlowPeer> {
 protected:
  JServerSlowPeerTest() {
    eng::TcpClientOptions& options = world->Statics<JServer::ClientSettings>().options;
    // Both limits are set before SetUp creates the client, so they hold from its first connection.
    options.writeQueueCapBytes = GetParam().writeQueueCap;
    options.writeTimeout = GetParam().writeTimeout;
    BuildSettings::Get().gameServer = JServerInfo("127.0.0.1", eng::ToText(slow.port()), "");
  }
  ~JServerSlowPeerTest() override {
    if (js) js->Disconnect();
  }
  // Each attempt of these tests is the slow server's next connection.
  void WaitForSocket(size_t connection) {
    ASSERT_TRUE(PumpThroughBackoff([&] {
      // Attempts count from 1 and connections from 0, so connection 1 belongs to attempt 2. The
      // counter also keeps a socket of an earlier attempt from passing for the new one.
      return js->connection->attempt > static_cast<int>(connection) && js->connection->client().IsConnected();
    }));
    ASSERT_TRUE(slow.WaitForConnections(connection + 1));
  }
  void Welcome(size_t connection) {
    DeliverFrom(slow, kWelcome, connection);
    ASSERT_FALSE(js->connection->isConnecting);
  }
  // The data before ":" of the 600 events received on a connection (read from the text: parsing
  // megabytes of JSON is slow under the sanitizers).
  std::vector<std::string> EventData(size_t connection) {
    std::vector<std::string> data;
    const std::string data_key = "\"jsonData\":\"";
    for (const std::string& line : slow.Lines(connection)) {
      // Skips keep-alives and the welcome's lines, which are no part of the order under test.
      if (line.find("\"eventCode\":\"600\"") == std::string::npos) continue;
      const size_t at = line.find(data_key) + data_key.size();
      // The payload is a number, ":" and filler, so the first ":" after the key ends the number:
      // "17:xxx" gives "17".
      data.push_back(line.substr(at, line.find(':', at) - at));
    }
    return data;
  }

  eng::LoopbackServer slow{{.receiveBufferBytes = 4096}};
};

std::string SlowPeerName(const testing::TestParamInfo<SlowPeer>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

TEST_P(JServerSlowPeerTest, ItsLinesComeBackAndGoOutInOrderAfterTheReconnect) {
  js->TryConnect();
  WaitForSocket(0);
  Welcome(0);
  slow.StopReading(0);

  // 300 events of 64 KiB: far more than the kernel buffers hold.
  std::vector<std::string> want;
  for (int i = 0; i < 300; ++i) {
    want.push_back(eng::ToText(i));
    // 300 x 64 KiB is nearly 19 MiB: below the 64 MiB cap of the first case, which ends by its
    // time-out, and far above the 1 MiB cap of the second.
    js->SendGEvent("600", want.back() + ":" + std::string(64 << 10, 'x'), "");
  }
  // The connection ends (its write times out, or its queue is full) and the game tries again.
  WaitForSocket(1);
  // Many sends fail after the loss, yet the log gets one line for the connection and not one for
  // each event.
  EXPECT_EQ(world.log().Count(JServer::kSendFailed), 1) << "one line for the lost connection";
  EXPECT_FALSE(js->pendingMessages.empty());

  // What the kernel had taken still reaches the peer on the old connection.
  slow.ResumeReading(0);
  // The old connection must be read to its end before its lines are compared; the lines it
  // delivered in full count as sent.
  ASSERT_TRUE(slow.WaitForPeerClosed(0));

  eng::TcpClient& client = js->connection->client();
  // Taken before the welcome, so the difference below includes the welcome's own lines and matches
  // what the server receives on the new connection.
  const uint64_t queued_before = client.WriteStats().messagesQueued;
  Welcome(1);
  // The waiting lines go out as the socket takes them, tick by tick: each round runs a tick, then
  // waits for the socket to write what it was given.
  auto drained = [&] { return js->pendingMessages.empty() && client.WriteStats().queuedBytes == 0; };
  ASSERT_TRUE(wake.WaitUntil(drained, std::chrono::seconds(30), [&] { RunTick(); }));
  const uint64_t flushed = client.WriteStats().messagesQueued - queued_before;
  ASSERT_TRUE(slow.WaitForLines(1, flushed));

  std::vector<std::string> got = EventData(0);
  const std::vector<std::string> after_reconnect = EventData(1);
  got.insert(got.end(), after_reconnect.begin(), after_reconnect.end());
  // Old connection first, then the new one, must give 0 to 299. A line lost at the break would
  // leave a gap, one sent on both would appear twice.
  EXPECT_EQ(got, want) << "nothing lost, nothing twice, in order";
  EXPECT_FALSE(after_reconnect.empty());
  EXPECT_EQ(world.log().Count(JServer::kSendFailed), 1);
}

// The first case has a large cap and a 500 ms time-out, the second a 1 MiB cap and a minute's
// time-out, so each reaches just the limit it is named for.
INSTANTIATE_TEST_SUITE_P(Peers, JServerSlowPeerTest,
                         testing::Values(SlowPeer{"the write times out", size_t{64} << 20, 500ms, true},
                                         SlowPeer{"the write queue is full", size_t{1} << 20, 60000ms, true}),
                         SlowPeerName);

// 200,000 keep-alives in one batch are answered in the frame that completes it, two lines each.
class JServerKeepAliveFloodTest : public JServerSlowPeerTest {};

TEST_P(JServerKeepAliveFloodTest, NoFrameWaitsOnTheSocket) {
  js->TryConnect();
  WaitForSocket(0);
  Welcome(0);
  slow.StopReading(0);
  int keep_alives = 0;
  ServerEvents::Get().GetCodeEvent("990").AddListener([&](std::string) { ++keep_alives; });

  std::string flood;
  for (int i = 0; i < 200'000; ++i) flood += "990*";
  flood += "END";
  eng::TcpClient& client = js->connection->client();
  const uint64_t received = client.BytesReceived();
  const eng::TcpWriteStats before = client.WriteStats();
  slow.Send(0, flood);
  // No step is passed, so the whole batch has arrived before the client's next tick looks at it.
  ASSERT_TRUE(wake.WaitUntil([&] { return client.BytesReceived() >= received + flood.size(); }, kWait));
  // Stops at the first frame in which a keep-alive was handled; the full count right after it
  // shows that one frame handled the batch.
  ASSERT_TRUE(world.RunUntil([&] { return keep_alives > 0; }, 20000));
  EXPECT_EQ(keep_alives, 200'000) << "all in one frame";
  const eng::TcpWriteStats after = client.WriteStats();

  if (GetParam().readsAgain) {
    // Every answer was queued and the frame ended with them still waiting: it never waited for them.
    EXPECT_EQ(after.messagesQueued - before.messagesQueued, 400'000u);
    EXPECT_GT(after.queuedBytes, 0u);
    EXPECT_THAT(js->pendingMessages, IsEmpty());
    EXPECT_EQ(world.log().Count(JServer::kSendFailed), 0);
    slow.ResumeReading(0);
    // The 400,000 answers and the welcome's two lines, which the count below skips.
    ASSERT_TRUE(slow.WaitForLines(0, 400'002, std::chrono::seconds(30)));
    const std::vector<std::string> lines = slow.Lines(0);
    EXPECT_EQ(lines.size(), 400'002u);
    EXPECT_EQ(std::count(lines.begin() + 2, lines.end(), Expected("990", "", "")), 400'000);
  } else {
    // The queue's cap ends the connection once; what follows waits offline, up to the queue's cap.
    EXPECT_EQ(js->pendingMessages.size(), JServer::kMaxPendingMessages);
    AwaitBackoff();
    EXPECT_TRUE(slow.WaitForConnections(2)) << "a new attempt";
    world.RunFrames(60);
    EXPECT_EQ(world.log().Count(JServer::kSendFailed), 1);
  }
}

// The first case's cap holds the whole flood and its minute's time-out does not run out; the
// second uses the client's default limits, where the cap is reached.
INSTANTIATE_TEST_SUITE_P(Peers, JServerKeepAliveFloodTest,
                         testing::Values(SlowPeer{"the peer reads again", size_t{128} << 20, 60000ms, true},
                                         SlowPeer{"the default cap",
                                                  eng::TcpClientOptions{}.writeQueueCapBytes,
                                                  eng::TcpClientOptions{}.writeTimeout, false}),
                         SlowPeerName);

// --- the save upload ---

TEST_F(JServerTest, TheSaveUploadCarriesTheRecordAndThePlayTime) {
  ConnectAndWelcome();
  JTimeManager* time = JTimeManager::Instance();
  time->playTimeSeconds = 4321;
  JSaveFile record;
  record.playTime = 4321;
  record.version = 4;
  record.userData = {"500", "1_0"};
  std::vector<bool> answers;
  SaveManager::Instance().serverStorage.Save(record, [&](bool ok) { answers.push_back(ok); });
  // The welcome's two lines, the upload's keep-alive and the upload itself, which is therefore at
  // index 3.
  const std::vector<std::string> lines = Lines(0, 4);
  EXPECT_EQ(Field(lines[3], "eventCode"), "310");
  EXPECT_EQ(Field(lines[3], "jsonData"), SaveFileJson::Write(record));
  EXPECT_EQ(Field(lines[3], "jsonData2"), "4321");

  Deliver("310\tsuccess*END");
  // The reply "success" calls the callback of the waiting save once, with true.
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(JServerTest, ASaveReplyRecordIsCheckedBeforeItIsKept) {
  ConnectAndWelcome();
  auto& storage = SaveManager::Instance().serverStorage;
  JSaveFile record;
  record.version = 4;
  record.playTime = 9;
  // The same code carries two kinds of reply: the word "success" for an upload, and a record,
  // which is parsed and kept as the loaded file.
  Deliver("310\t" + SaveFileJson::Write(record) + "*END");
  ASSERT_TRUE(storage.loadedFile.has_value());
  EXPECT_EQ(*storage.loadedFile, record);

  record.version = 5;  // a newer build's data
  Deliver("310\t" + SaveFileJson::Write(record) + "*END");
  // A refused record also clears the one kept before, so data from the earlier reply cannot be
  // taken for the answer to this one.
  EXPECT_FALSE(storage.loadedFile.has_value());
  Deliver("310\t{\"saveCount\":\"x\"}*END");
  EXPECT_FALSE(storage.loadedFile.has_value());
  // One line for the version that is too new and one for the count that is not a number; the valid
  // record logged none.
  EXPECT_EQ(world.log().Count("파일 읽기 실패..."), 2);
}

}  // namespace
}  // namespace game

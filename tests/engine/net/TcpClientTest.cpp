#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Asio.h"
#include "engine/net/TcpClient.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/WakeSignal.h"
#include "engine/text/Utf8.h"

namespace {

using namespace std::chrono_literals;
using eng::TcpConnectResult;

constexpr auto kWait = 3000ms;
constexpr char kLocal[] = "127.0.0.1";

// The client runs against a loopback server; the test thread steps the world (which delivers the
// connect answers) and sleeps on the client's activity signal in between, never longer than kWait.
class TcpClientTest : public testing::Test {
 protected:
  using Answer = std::shared_ptr<std::optional<TcpConnectResult>>;

  TcpClientTest() { MakeClient({}); }

  void MakeClient(eng::TcpClientOptions options) {
    client_.reset();
    options.onActivity = wake_.Notifier();
    client_ = std::make_unique<eng::TcpClient>(world_.world(), std::move(options));
  }

  bool Pump(const std::function<bool()>& ready) {
    return wake_.WaitUntil(ready, kWait, [&] { world_.Step(); });
  }

  // Starts a connect; the answer lands in the returned slot when the world delivers it, the reasons
  // of losses in lost_.
  Answer StartConnect(uint16_t port, const char* address = kLocal) {
    auto answer = std::make_shared<std::optional<TcpConnectResult>>();
    client_->Connect(
        address, port,
        [answer](const TcpConnectResult& r) {
          EXPECT_FALSE(answer->has_value()) << "answered twice";
          *answer = r;
        },
        [this](const std::string& reason) { lost_.push_back(reason); });
    return answer;
  }

  TcpConnectResult ConnectTo(uint16_t port, const char* address = kLocal) {
    Answer answer = StartConnect(port, address);
    EXPECT_TRUE(Pump([&] { return answer->has_value(); })) << "no connect answer";
    return answer->value_or(TcpConnectResult{false, "no answer"});
  }

  // Connects to the fixture's server as its next connection.
  void ConnectToServer() {
    const size_t before = server_.ConnectionCount();
    const TcpConnectResult r = ConnectTo(server_.port());
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_TRUE(server_.WaitForConnections(before + 1));
  }

  // Takes chunks until their text reaches the size.
  std::string ReceiveText(size_t size) {
    std::string text;
    Pump([&] {
      for (auto& chunk : client_->TakeChunks()) text += chunk;
      return text.size() >= size;
    });
    return text;
  }

  eng::TestWorld world_;
  eng::WakeSignal wake_;
  eng::LoopbackServer server_;
  std::unique_ptr<eng::TcpClient> client_;
  std::vector<std::string> lost_;
};

TEST_F(TcpClientTest, ConnectsAndExchangesLines) {
  Answer answer = StartConnect(server_.port());
  EXPECT_FALSE(answer->has_value()) << "the answer never comes inside the call";
  ASSERT_TRUE(Pump([&] { return answer->has_value(); }));
  ASSERT_TRUE((*answer)->ok) << (*answer)->error;
  EXPECT_EQ((*answer)->error, "");
  EXPECT_TRUE(client_->IsConnected());
  ASSERT_TRUE(server_.WaitForConnections(1));

  EXPECT_TRUE(client_->Send("{\"eventCode\":\"990\"}\r\n"));
  EXPECT_TRUE(client_->Send("{\"jsonData\":\"리뷰할게\"}\r\n"));
  ASSERT_TRUE(server_.WaitForLines(0, 2));
  EXPECT_THAT(server_.Lines(0),
              testing::ElementsAre("{\"eventCode\":\"990\"}", "{\"jsonData\":\"리뷰할게\"}"));

  const std::string welcome = "111\t2026-03-01 09:00:00*END";
  server_.Send(0, welcome);
  EXPECT_EQ(ReceiveText(welcome.size()), welcome);
  EXPECT_TRUE(client_->IsConnected());
}

TEST_F(TcpClientTest, ConnectFailuresAnswerFalseInBoundedTime) {
  server_.Refuse();  // its port is closed now
  const struct {
    const char* name;
    const char* address;
  } kCases[] = {{"closed port", kLocal}, {"no address", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const TcpConnectResult r = ConnectTo(server_.port(), c.address);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(client_->LastError(), r.error);
    EXPECT_FALSE(client_->IsConnected());
    EXPECT_FALSE(client_->Send("x"));
  }
}

// A listener with a full accept queue: the kernel drops further connection requests, so a connect
// is neither accepted nor refused.
class SilentListener {
 public:
  SilentListener() : acceptor_(io_), filler_(io_) {
    using asio::ip::tcp;
    const tcp::endpoint any_port(asio::ip::make_address_v4(kLocal), 0);
    acceptor_.open(tcp::v4());
    acceptor_.bind(any_port);
    acceptor_.listen(0);  // room for one connection that is never accepted
    filler_.async_connect(acceptor_.local_endpoint(), [this](const asio::error_code& ec) { filled_ = !ec; });
    io_.run_for(kWait);
  }
  bool filled() const { return filled_; }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }

 private:
  asio::io_context io_;
  asio::ip::tcp::acceptor acceptor_;
  asio::ip::tcp::socket filler_;
  bool filled_ = false;
};

TEST_F(TcpClientTest, ConnectToASilentPeerTimesOut) {
  SilentListener silent;
  if (!silent.filled()) GTEST_SKIP() << "this kernel queues no connection at backlog 0";
  eng::TcpClientOptions options;
  options.connectTimeout = 200ms;
  MakeClient(options);
  const TcpConnectResult r = ConnectTo(silent.port());
  EXPECT_FALSE(r.ok);
  EXPECT_THAT(r.error, testing::HasSubstr("timed out"));
  EXPECT_FALSE(client_->IsConnected());
  client_.reset();
}

TEST_F(TcpClientTest, ServerCloseEndsTheConnectionAfterItsLastBytes) {
  ConnectToServer();
  server_.Send(0, "190*END");
  server_.Close(0);
  ASSERT_TRUE(Pump([&] { return !client_->IsConnected(); }));
  EXPECT_FALSE(client_->Send("{}\r\n")) << "the next send fails, so the game reconnects";
  EXPECT_THAT(client_->LastError(), testing::HasSubstr("closed"));
  EXPECT_EQ(ReceiveText(7), "190*END");

  ConnectToServer();  // a new connection is a new one for the server too
  EXPECT_TRUE(client_->Send("130\r\n"));
  ASSERT_TRUE(server_.WaitForLines(1, 1));
  EXPECT_THAT(server_.Lines(1), testing::ElementsAre("130"));
}

TEST_F(TcpClientTest, KoreanTextCutInsideACharacterAtEveryByteArrivesWhole) {
  ConnectToServer();
  const std::string record = "500\t선물이 도착 했습니다*END";
  for (size_t cut = 1; cut < record.size(); ++cut) {
    SCOPED_TRACE(cut);
    // The second piece leaves only after the client has received the first, so the cut is real.
    const uint64_t before = client_->BytesReceived();
    server_.Send(0, record.substr(0, cut));
    ASSERT_TRUE(Pump([&] { return client_->BytesReceived() >= before + cut; }));
    server_.Send(0, record.substr(cut));
    const std::string text = ReceiveText(record.size());
    EXPECT_EQ(text, record);
    EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos);
  }
}

TEST_F(TcpClientTest, ManyChunksKeepTheirOrder) {
  ConnectToServer();
  std::vector<std::string> pieces;
  std::string all;
  for (int i = 0; i < 300; ++i) {
    pieces.push_back("300\t광부" + std::to_string(i) + "*");
    all += pieces.back();
  }
  server_.SendPieces(0, pieces);
  // Taken one at a time while the I/O thread may still be appending.
  std::string text;
  Pump([&] {
    while (auto chunk = client_->TakeChunk()) text += *chunk;
    return text.size() >= all.size();
  });
  EXPECT_EQ(text, all);
  EXPECT_EQ(client_->PendingChunkCount(), 0u);
}

TEST_F(TcpClientTest, ManyMessagesArriveInTheirOrder) {
  ConnectToServer();
  std::string all;
  for (int i = 0; i < 10000; ++i) {
    // One message far larger than a single write takes, in the middle.
    std::string message = std::to_string(i) + (i == 5000 ? std::string(1 << 20, 'x') : "") + "\r\n";
    all += message;
    ASSERT_TRUE(client_->Send(std::move(message)));
  }
  ASSERT_TRUE(server_.WaitForBytes(0, all.size()));
  EXPECT_TRUE(server_.Received(0) == all);
  ASSERT_TRUE(Pump([&] { return client_->WriteStats().queuedBytes == 0; }));
  const eng::TcpWriteStats stats = client_->WriteStats();
  EXPECT_EQ(stats.messagesQueued, 10000u);
  EXPECT_EQ(stats.messagesWritten, 10000u);
  EXPECT_EQ(stats.bytesWritten, all.size());
  EXPECT_EQ(stats.messagesReturned, 0u);
  EXPECT_THAT(client_->TakeUnsent(), testing::IsEmpty());
}

// A peer that stops reading: the sends return at once while the bytes wait; the connection then
// ends (the write times out, or the queue reaches its cap) and every message not written whole comes
// back, so what the peer got plus what came back is everything sent, once, in order.
TEST_F(TcpClientTest, APeerThatStopsReadingEndsTheConnectionAndNothingIsLost) {
  const struct {
    const char* name;
    std::chrono::milliseconds writeTimeout;
    size_t cap;
    const char* reason;
  } kCases[] = {{"the write times out", 1000ms, size_t{64} << 20, "timed out"},
                {"the queue reaches its cap", 60000ms, size_t{1} << 20, "write queue"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::LoopbackServer slow({.receiveBufferBytes = 4096});
    eng::TcpClientOptions options;
    options.writeTimeout = c.writeTimeout;
    options.writeQueueCapBytes = c.cap;
    MakeClient(options);
    lost_.clear();
    ASSERT_TRUE(ConnectTo(slow.port()).ok);
    ASSERT_TRUE(slow.WaitForConnections(1));
    slow.StopReading(0);

    // 32 MiB in 512 messages: far more than the kernel buffers hold (a few MiB here).
    std::vector<std::string> messages;
    for (int i = 0; i < 512; ++i)
      messages.push_back("#" + std::to_string(i) + std::string(64 << 10, 'x') + "\n");
    std::vector<std::string> sent;
    for (size_t i = 0; i < messages.size() && client_->Send(messages[i], std::to_string(i)); ++i)
      sent.push_back(messages[i]);
    if (c.cap > (size_t{32} << 20)) {
      // The sends returned while many times what the peer could take was still waiting.
      EXPECT_GT(client_->WriteStats().peakQueuedBytes, size_t{16} << 20);
    } else {
      EXPECT_LT(sent.size(), 512u);
    }
    ASSERT_TRUE(Pump([&] { return !lost_.empty(); }));
    EXPECT_THAT(lost_, testing::ElementsAre(testing::HasSubstr(c.reason)));
    EXPECT_THAT(client_->LastError(), testing::HasSubstr(c.reason));
    EXPECT_FALSE(client_->IsConnected());
    EXPECT_FALSE(client_->Send("990\r\n"));

    const std::vector<eng::TcpMessage> back = client_->TakeUnsent();
    ASSERT_FALSE(back.empty());
    ASSERT_LE(back.size(), sent.size());
    const size_t first_back = sent.size() - back.size();
    for (size_t i = 0; i < back.size(); ++i) {
      EXPECT_EQ(back[i].tag, std::to_string(first_back + i));
      EXPECT_TRUE(back[i].bytes == sent[first_back + i]);
    }
    const eng::TcpWriteStats stats = client_->WriteStats();
    EXPECT_EQ(stats.messagesWritten, first_back);
    EXPECT_EQ(stats.messagesReturned, back.size());
    EXPECT_EQ(stats.queuedBytes, 0u);

    // The bytes the kernel took still reach the peer once it reads again.
    slow.ResumeReading(0);
    ASSERT_TRUE(slow.WaitForPeerClosed(0));
    const std::string got = slow.Received(0);
    std::string written;
    for (size_t i = 0; i < first_back; ++i) written += sent[i];
    EXPECT_EQ(stats.bytesWritten, got.size());
    ASSERT_GE(got.size(), written.size());
    EXPECT_TRUE(got.compare(0, written.size(), written) == 0);
    const std::string cut = got.substr(written.size());  // the start of the first message handed back
    EXPECT_LT(cut.size(), sent[first_back].size());
    EXPECT_TRUE(sent[first_back].compare(0, cut.size(), cut) == 0);
    client_.reset();  // before the server it talks to
  }
}

// With a cap of 0 the first send already finds the queue full, before any write has started.
TEST_F(TcpClientTest, AFullQueueEndsTheConnectionAlsoWithNoWriteInFlight) {
  eng::TcpClientOptions options;
  options.writeQueueCapBytes = 0;
  MakeClient(options);
  ConnectToServer();
  EXPECT_FALSE(client_->Send("130\r\n", "130"));
  ASSERT_TRUE(Pump([&] { return !lost_.empty(); }));
  EXPECT_THAT(lost_, testing::ElementsAre(testing::HasSubstr("write queue")));
  EXPECT_FALSE(client_->IsConnected());
  EXPECT_THAT(client_->TakeUnsent(), testing::IsEmpty()) << "the refused bytes stay with the caller";
  EXPECT_TRUE(server_.WaitForPeerClosed(0));
}

TEST_F(TcpClientTest, APeerThatClosesAtOnceIsReportedInTheNextFrame) {
  eng::LoopbackServer closing({.closeOnAccept = true});
  Answer answer = StartConnect(closing.port());
  // The report is posted before the error is set: once the error shows, one frame delivers it.
  ASSERT_TRUE(wake_.WaitUntil([&] { return !client_->LastError().empty(); }, kWait));
  EXPECT_THAT(lost_, testing::IsEmpty());
  world_.Step();
  ASSERT_TRUE(answer->has_value());
  EXPECT_TRUE((*answer)->ok) << "the connection was up before the peer closed it";
  EXPECT_THAT(lost_, testing::ElementsAre(testing::HasSubstr("closed by the peer")));
  EXPECT_FALSE(client_->IsConnected());
  world_.RunFrames(3);
  EXPECT_EQ(lost_.size(), 1u);
}

TEST_F(TcpClientTest, OnlyAnEndTheClientDidNotAskForIsReportedAsLost) {
  const struct {
    const char* name;
    std::function<void(size_t connection)> end;
    size_t reports;
  } kCases[] = {
      {"Close", [&](size_t) { client_->Close(); }, 0},
      {"a new Connect",
       [&](size_t connection) {
         client_->Connect(kLocal, server_.port(), [](const TcpConnectResult&) {});
         ASSERT_TRUE(server_.WaitForConnections(connection + 2));
       },
       0},
      {"the peer", [&](size_t connection) { server_.Close(connection); }, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ConnectToServer();
    const size_t connection = server_.ConnectionCount() - 1;
    lost_.clear();
    c.end(connection);
    if (c.reports > 0) {
      ASSERT_TRUE(Pump([&] { return !lost_.empty(); }));
    } else {
      ASSERT_TRUE(server_.WaitForPeerClosed(connection)) << "the client closed it";
    }
    world_.RunFrames(3);
    EXPECT_EQ(lost_.size(), c.reports);
    client_->Close();
  }
}

TEST_F(TcpClientTest, CloseWhileAReceiveIsPendingIsQuietAndRepeatable) {
  ConnectToServer();  // its receive is armed and waits for data that never comes
  client_->Close();
  EXPECT_FALSE(client_->IsConnected());
  client_->Close();
  EXPECT_TRUE(server_.WaitForPeerClosed(0));
  EXPECT_FALSE(client_->Send("x"));
  world_.RunFrames(2);
  EXPECT_EQ(client_->PendingChunkCount(), 0u);

  ConnectToServer();
  server_.Send(1, "111\t2026-03-01 09:00:00*END");
  EXPECT_EQ(ReceiveText(27), "111\t2026-03-01 09:00:00*END");
}

TEST_F(TcpClientTest, CloseBeforeTheConnectIsUpAnswersFalseOnce) {
  Answer answer = StartConnect(server_.port());
  client_->Close();
  ASSERT_TRUE(Pump([&] { return answer->has_value(); }));
  EXPECT_FALSE((*answer)->ok);
  EXPECT_FALSE(client_->IsConnected());
  world_.RunFrames(3);  // the callback itself refuses a second answer
}

TEST_F(TcpClientTest, ChunkCapCutsOffAPeerThatOutrunsTheMainThread) {
  eng::TcpClientOptions options;
  options.chunkCapBytes = 64;
  MakeClient(options);
  ConnectToServer();
  const std::string forty(40, 'a');

  // Taken in time: no limit on the total.
  for (int i = 0; i < 3; ++i) {
    server_.Send(0, forty);
    EXPECT_EQ(ReceiveText(40), forty);
  }
  ASSERT_TRUE(client_->IsConnected());

  // Not taken: the second piece would make 80 bytes waiting.
  uint64_t before = client_->BytesReceived();
  server_.Send(0, forty);
  ASSERT_TRUE(Pump([&] { return client_->BytesReceived() >= before + 40; }));
  server_.Send(0, forty);
  ASSERT_TRUE(Pump([&] { return !client_->IsConnected(); }));
  ASSERT_TRUE(Pump([&] { return world_.log().Contains("more than 64 bytes"); }));
  EXPECT_EQ(world_.log().Texts(eng::LogLevel::Error).size(), 1u);
  EXPECT_THAT(client_->TakeChunks(), testing::ElementsAre(forty));
  EXPECT_TRUE(server_.WaitForPeerClosed(0));
}

TEST_F(TcpClientTest, ShutdownJoinsTheThreadAndDeliversNothingMore) {
  ConnectToServer();
  ASSERT_TRUE(client_->IsRunning());
  Answer late = StartConnect(server_.port());  // replaces the connection; its answer is still due
  client_->Shutdown();
  EXPECT_FALSE(client_->IsRunning());
  EXPECT_FALSE(client_->IsConnected());
  EXPECT_FALSE(client_->Send("x"));
  EXPECT_TRUE(server_.WaitForPeerClosed(0));
  client_->Shutdown();

  Answer after = StartConnect(server_.port());
  world_.RunFrames(3);
  EXPECT_FALSE(late->has_value());
  EXPECT_FALSE(after->has_value());
  EXPECT_FALSE(client_->IsRunning());
}

// What a program sent just before it ends (a save on quit) still reaches a peer that reads; a peer
// that does not read holds the shutdown up only for the bounded wait.
TEST_F(TcpClientTest, ShutdownWritesWhatWasSentBeforeAndWaitsOnlySoLongForAStalledPeer) {
  const std::string message = std::string(256 << 10, 's') + "\r\n";
  const struct {
    const char* name;
    bool peer_reads;
  } kCases[] = {{"a peer that reads", true}, {"a peer that stopped reading", false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::LoopbackServer peer({.receiveBufferBytes = 4096});
    eng::TcpClientOptions options;
    if (!c.peer_reads) options.shutdownWriteWait = 50ms;
    MakeClient(options);
    ASSERT_TRUE(ConnectTo(peer.port()).ok);
    ASSERT_TRUE(peer.WaitForConnections(1));
    if (!c.peer_reads) peer.StopReading(0);
    // Far more than the kernel takes in one write: the sends return long before it is written.
    std::string sent;
    for (int i = 0; i < 32; ++i) {
      ASSERT_TRUE(client_->Send(message, std::to_string(i)));
      sent += message;
    }
    client_->Shutdown();
    EXPECT_FALSE(client_->IsRunning());
    EXPECT_FALSE(client_->Send("x"));
    if (!c.peer_reads) peer.ResumeReading(0);
    ASSERT_TRUE(peer.WaitForPeerClosed(0));
    if (c.peer_reads) {
      EXPECT_EQ(peer.Received(0).size(), sent.size());
      EXPECT_TRUE(peer.Received(0) == sent);
      EXPECT_THAT(client_->TakeUnsent(), testing::IsEmpty());
    } else {
      EXPECT_LT(peer.Received(0).size(), sent.size()) << "the stalled peer got no more than the kernel took";
      EXPECT_FALSE(client_->TakeUnsent().empty()) << "what was not written is handed back";
    }
    client_.reset();  // before the server it talks to
  }
}

TEST(TcpClientIdleTest, NoThreadUntilTheFirstConnect) {
  eng::TestWorld world;
  eng::TcpClient client(world.world());
  EXPECT_FALSE(client.IsRunning());
  EXPECT_FALSE(client.IsConnected());
  EXPECT_FALSE(client.Send("x"));
  client.Close();
  EXPECT_EQ(client.TakeChunk(), std::nullopt);
}

}  // namespace

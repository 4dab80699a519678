// What a send costs the main thread: the line goes to the write queue and the call returns, while a
// reading peer on loopback takes the bytes on the client's I/O thread.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/CompletionQueue.h"
#include "engine/net/Asio.h"
#include "engine/net/TcpClient.h"

namespace {

using asio::ip::tcp;

// Accepts one connection on 127.0.0.1 and reads and drops everything it sends.
class DrainPeer {
 public:
  DrainPeer() : acceptor_(io_, tcp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0)), socket_(io_) {
    acceptor_.async_accept(socket_, [this](const asio::error_code& ec) {
      if (!ec) Read();
    });
    thread_ = std::thread([this] { io_.run(); });
  }
  ~DrainPeer() {
    asio::post(io_, [this] {
      asio::error_code ignored;
      acceptor_.close(ignored);
      socket_.close(ignored);
    });
    thread_.join();
  }
  uint16_t port() const { return acceptor_.local_endpoint().port(); }
  uint64_t received() const { return received_.load(); }

 private:
  void Read() {
    socket_.async_read_some(asio::buffer(buffer_), [this](const asio::error_code& ec, size_t n) {
      received_ += n;
      if (!ec) Read();
    });
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  tcp::socket socket_;
  std::vector<char> buffer_ = std::vector<char>(65536);
  std::atomic<uint64_t> received_{0};
  std::thread thread_;
};

// Runs the answers the client posted, as the world's completion phase would.
bool ConnectAndWait(eng::TcpClient& client, eng::CompletionQueue& completions, uint16_t port) {
  bool answered = false;
  bool ok = false;
  client.Connect("127.0.0.1", port, [&](const eng::TcpConnectResult& r) {
    answered = true;
    ok = r.ok;
  });
  while (!answered) {
    for (auto& fn : completions.TakeAll()) fn();
    std::this_thread::yield();
  }
  return ok;
}

// One keep-alive-sized line per iteration (the size of the game's "990" line).
void BM_TcpClientSend(benchmark::State& state) {
  DrainPeer peer;
  auto completions = std::make_shared<eng::CompletionQueue>();
  eng::TcpClientOptions options;
  options.writeQueueCapBytes = size_t{1} << 30;
  eng::TcpClient client(completions, options);
  if (!ConnectAndWait(client, *completions, peer.port())) {
    state.SkipWithError("no loopback connection");
    return;
  }
  const std::string line(162, 'x');
  for (auto _ : state) {
    if (!client.Send(line, "990")) state.SkipWithError("send refused");
  }
  const eng::TcpWriteStats stats = client.WriteStats();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * line.size()));
  state.counters["peakQueuedKiB"] = static_cast<double>(stats.peakQueuedBytes) / 1024.0;
  client.Shutdown();
  for (auto& fn : completions->TakeAll()) fn();
}
BENCHMARK(BM_TcpClientSend);

}  // namespace

BENCHMARK_MAIN();

#include "engine/net/TcpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/CompletionQueue.h"
#include "engine/core/Log.h"
#include "engine/net/Asio.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"

namespace eng {

using asio::ip::tcp;

namespace {

std::string TimedOutText() { return asio::error_code(asio::error::timed_out).message(); }
const char kClosedText[] = "connection closed";

// One blocking send: the caller waits on it, the I/O thread finishes it. Shared so that a write
// finishing after the caller gave up still has somewhere to report.
struct SendOp {
  std::string bytes;
  std::mutex mutex;
  std::condition_variable done_cv;
  bool done = false;
  bool ok = false;
  std::string error;

  void Finish(bool success, std::string text) {
    {
      std::lock_guard lock(mutex);
      done = true;
      ok = success;
      error = std::move(text);
    }
    done_cv.notify_all();
  }
};

// One connection attempt and, once up, the connection. Touched only on the I/O thread.
struct Link {
  Link(asio::io_context& io, uint64_t gen, uint64_t answer)
      : socket(io), timer(io), resolver(io), generation(gen), answer_id(answer) {}

  tcp::socket socket;
  asio::steady_timer timer;
  tcp::resolver resolver;
  const uint64_t generation;
  const uint64_t answer_id;
  bool answered = false;
  bool timed_out = false;
  utf8::StreamDecoder decoder;
};

// The callbacks of unanswered connects. Main thread only: callbacks are stored, called and dropped
// there, never on the I/O thread. Shared with the answers waiting in the completion queue.
struct Answers {
  bool alive = true;
  uint64_t next_id = 0;
  std::map<uint64_t, TcpClient::ConnectCallback> pending;
};

}  // namespace

struct TcpClient::Impl {
  Impl(std::shared_ptr<CompletionQueue> queue, TcpClientOptions opts)
      : completions(std::move(queue)), options(std::move(opts)), buffer(kReceiveBufferSize) {}

  // Declared first: destroyed after everything that refers to it.
  asio::io_context io;
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  std::thread thread;
  bool shut_down = false;  // main thread

  std::shared_ptr<CompletionQueue> completions;
  TcpClientOptions options;
  std::shared_ptr<Answers> answers = std::make_shared<Answers>();

  // I/O thread only.
  std::vector<char> buffer;
  std::shared_ptr<Link> current;

  // The generation names the connection the main thread wants; Connect and Close move it on, so
  // an I/O completion of an older connection can no longer mark the client connected.
  std::mutex state_mutex;
  uint64_t generation = 0;
  std::atomic<bool> connected{false};

  mutable std::mutex chunks_mutex;
  std::deque<std::string> chunks;
  size_t chunk_bytes = 0;

  mutable std::mutex error_mutex;
  std::string last_error;

  std::atomic<uint64_t> bytes_received{0};

  // --- main thread ---

  void EnsureThread() {
    if (thread.joinable() || shut_down) return;
    work.emplace(asio::make_work_guard(io));
    thread = std::thread([this] { RunLoop(); });
  }

  void RunLoop() {
    for (;;) {
      try {
        io.run();
        return;
      } catch (const std::exception& e) {
        // Only an allocation failure can get here; keep serving the other handlers.
        SetError(std::string("I/O thread: ") + e.what());
      }
    }
  }

  uint64_t NextGeneration() {
    std::lock_guard lock(state_mutex);
    connected.store(false, std::memory_order_release);
    return ++generation;
  }

  uint64_t Generation() {
    std::lock_guard lock(state_mutex);
    return generation;
  }

  // --- I/O thread ---

  void Notify() {
    if (options.onActivity) options.onActivity();
  }

  void SetError(std::string text) {
    std::lock_guard lock(error_mutex);
    last_error = std::move(text);
  }

  bool IsLive(const std::shared_ptr<Link>& conn) {
    if (conn != current) return false;
    std::lock_guard lock(state_mutex);
    return conn->generation == generation;
  }

  void Answer(Link& conn, bool ok, std::string error) {
    if (conn.answered) return;
    conn.answered = true;
    if (!ok) SetError(error);
    completions->Post([this, answers = answers, id = conn.answer_id, gen = conn.generation,
                       result = TcpConnectResult{ok, std::move(error)}]() mutable {
      if (!answers->alive) return;  // the client is gone: nothing of it may be touched
      auto it = answers->pending.find(id);
      if (it == answers->pending.end()) return;
      auto cb = std::move(it->second);
      answers->pending.erase(it);
      // Closed or reconnected after the connect completed but before the answer arrived.
      if (result.ok && Generation() != gen) result = TcpConnectResult{false, "connection closed"};
      if (cb) cb(result);
    });
    Notify();
  }

  void CloseSocket(Link& conn) {
    asio::error_code ignored;
    conn.timer.cancel();
    conn.resolver.cancel();
    conn.socket.shutdown(tcp::socket::shutdown_both, ignored);
    conn.socket.close(ignored);
  }

  void CloseCurrent() {
    if (!current) return;
    CloseSocket(*current);
    // A pending connect answers from its own aborted completion.
    current.reset();
  }

  // The connection failed before it was up.
  void FailConnect(const std::shared_ptr<Link>& conn, std::string error) {
    CloseSocket(*conn);
    if (conn == current) current.reset();
    Answer(*conn, false, std::move(error));
  }

  // The connection ended after it was up.
  void Lose(const std::shared_ptr<Link>& conn, std::string reason) {
    {
      std::lock_guard lock(state_mutex);
      if (conn->generation == generation) connected.store(false, std::memory_order_release);
    }
    SetError(std::move(reason));
    CloseSocket(*conn);
    if (conn == current) current.reset();
    Notify();
  }

  void StartConnect(const std::shared_ptr<Link>& conn, const std::string& address, uint16_t port) {
    conn->timer.expires_after(options.connectTimeout);
    conn->timer.async_wait([this, conn](const asio::error_code& ec) {
      if (ec || conn->answered) return;
      conn->timed_out = true;
      CloseSocket(*conn);  // the pending lookup or connect completes as aborted
    });

    asio::error_code ec;
    const auto ip = asio::ip::make_address_v4(address, ec);
    if (!ec) {
      BeginConnect(conn, tcp::endpoint(ip, port));
      return;
    }
    if (address.empty()) {
      FailConnect(conn, "no address");
      return;
    }
    conn->resolver.async_resolve(
        tcp::v4(), address, std::to_string(port), tcp::resolver::numeric_service,
        [this, conn](const asio::error_code& rec, const tcp::resolver::results_type& found) {
          if (conn->timed_out) return FailConnect(conn, TimedOutText());
          if (!IsLive(conn)) return FailConnect(conn, kClosedText);
          if (rec) return FailConnect(conn, rec.message());
          if (found.empty()) return FailConnect(conn, "host not found");
          BeginConnect(conn, found.begin()->endpoint());
        });
  }

  void BeginConnect(const std::shared_ptr<Link>& conn, const tcp::endpoint& endpoint) {
    asio::error_code ec;
    conn->socket.open(tcp::v4(), ec);
    if (!ec) conn->socket.set_option(tcp::no_delay(true), ec);
    if (ec) return FailConnect(conn, ec.message());
    conn->socket.async_connect(endpoint, [this, conn](const asio::error_code& cec) {
      conn->timer.cancel();
      if (conn->timed_out) return FailConnect(conn, TimedOutText());
      if (!IsLive(conn)) return FailConnect(conn, kClosedText);
      if (cec) return FailConnect(conn, cec.message());
      {
        std::lock_guard lock(state_mutex);
        if (conn->generation != generation) {
          // Closed by the main thread just now.
          return FailConnect(conn, kClosedText);
        }
        connected.store(true, std::memory_order_release);
      }
      Answer(*conn, true, {});
      ArmReceive(conn);  // only now: receiving on a socket that is not connected fails
    });
  }

  void ArmReceive(const std::shared_ptr<Link>& conn) {
    conn->socket.async_read_some(asio::buffer(buffer), [this, conn](const asio::error_code& ec, size_t n) {
      if (!IsLive(conn)) return;  // closed here or replaced: nothing more to hand over
      if (n > 0) {
        bytes_received.fetch_add(n, std::memory_order_relaxed);
        if (!Append(conn->decoder.Decode(std::string_view(buffer.data(), n)))) {
          const std::string text = "TcpClient: more than " + std::to_string(options.chunkCapBytes) +
                                   " bytes of received text waiting; connection closed";
          completions->Post([text] { Log::Error(text); });
          Lose(conn, text);
          return;
        }
      }
      if (ec || n == 0) {
        Append(conn->decoder.Finish());  // a character the peer never finished
        Lose(conn, ec && ec != asio::error::eof ? ec.message() : "connection closed by the peer");
        return;
      }
      Notify();
      ArmReceive(conn);
    });
  }

  // False when the text would take the waiting chunks past the cap; the text is then dropped.
  bool Append(std::string text) {
    if (text.empty()) return true;
    std::lock_guard lock(chunks_mutex);
    if (chunk_bytes + text.size() > options.chunkCapBytes) return false;
    chunk_bytes += text.size();
    chunks.push_back(std::move(text));
    return true;
  }
};

TcpClient::TcpClient(std::shared_ptr<CompletionQueue> completions, TcpClientOptions options)
    : impl_(std::make_unique<Impl>(std::move(completions), std::move(options))) {}

TcpClient::TcpClient(World& world, TcpClientOptions options)
    : TcpClient(world.Completions(), std::move(options)) {}

TcpClient::~TcpClient() { Shutdown(); }

void TcpClient::Connect(std::string_view address, uint16_t port, ConnectCallback on_result) {
  Impl& m = *impl_;
  if (m.shut_down) return;
  m.EnsureThread();
  const uint64_t gen = m.NextGeneration();
  const uint64_t answer_id = ++m.answers->next_id;
  m.answers->pending.emplace(answer_id, std::move(on_result));
  asio::post(m.io, [&m, gen, answer_id, address = std::string(address), port] {
    m.CloseCurrent();
    auto conn = std::make_shared<Link>(m.io, gen, answer_id);
    m.current = conn;
    if (!m.IsLive(conn)) return m.FailConnect(conn, kClosedText);  // closed or replaced already
    m.StartConnect(conn, address, port);
  });
}

bool TcpClient::IsConnected() const { return impl_->connected.load(std::memory_order_acquire); }

bool TcpClient::Send(std::string_view bytes) {
  Impl& m = *impl_;
  if (m.shut_down || !IsConnected()) return false;
  auto op = std::make_shared<SendOp>();
  op->bytes.assign(bytes);
  const uint64_t gen = m.Generation();
  asio::post(m.io, [&m, op, gen] {
    const auto conn = m.current;
    if (!conn || conn->generation != gen || !m.IsLive(conn)) return op->Finish(false, "not connected");
    asio::async_write(conn->socket, asio::buffer(op->bytes),
                      [&m, op, conn](const asio::error_code& ec, size_t) {
                        if (!ec) return op->Finish(true, {});
                        if (m.IsLive(conn)) m.Lose(conn, ec.message());
                        op->Finish(false, ec.message());
                      });
  });

  std::unique_lock lock(op->mutex);
  if (!op->done_cv.wait_for(lock, m.options.sendTimeout, [&] { return op->done; })) {
    lock.unlock();
    Close();  // aborts the write
    m.SetError("send timed out after " + std::to_string(m.options.sendTimeout.count()) + " ms");
    return false;
  }
  if (!op->ok) {
    const std::string error = op->error;
    lock.unlock();
    Close();
    m.SetError(error);
    return false;
  }
  return true;
}

std::optional<std::string> TcpClient::TakeChunk() {
  Impl& m = *impl_;
  std::lock_guard lock(m.chunks_mutex);
  if (m.chunks.empty()) return std::nullopt;
  std::string first = std::move(m.chunks.front());
  m.chunks.pop_front();
  m.chunk_bytes -= first.size();
  return first;
}

std::vector<std::string> TcpClient::TakeChunks() {
  Impl& m = *impl_;
  std::deque<std::string> taken;
  {
    std::lock_guard lock(m.chunks_mutex);
    taken.swap(m.chunks);
    m.chunk_bytes = 0;
  }
  return {std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end())};
}

size_t TcpClient::PendingChunkCount() const {
  std::lock_guard lock(impl_->chunks_mutex);
  return impl_->chunks.size();
}

void TcpClient::Close() {
  Impl& m = *impl_;
  m.NextGeneration();
  if (!m.thread.joinable()) return;
  asio::post(m.io, [&m] { m.CloseCurrent(); });
}

void TcpClient::Shutdown() {
  Impl& m = *impl_;
  if (m.shut_down) return;
  m.shut_down = true;
  m.answers->alive = false;
  m.answers->pending.clear();
  m.NextGeneration();
  if (!m.thread.joinable()) return;
  asio::post(m.io, [&m] { m.CloseCurrent(); });
  // With the socket closed every pending operation completes, so run() returns.
  m.work.reset();
  m.thread.join();
}

bool TcpClient::IsRunning() const { return impl_->thread.joinable(); }

std::string TcpClient::LastError() const {
  std::lock_guard lock(impl_->error_mutex);
  return impl_->last_error;
}

uint64_t TcpClient::BytesReceived() const { return impl_->bytes_received.load(std::memory_order_relaxed); }

}  // namespace eng

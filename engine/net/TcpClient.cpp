#include "engine/net/TcpClient.h"

#include <algorithm>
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

// One socket write takes at most this many bytes, from at most this many messages.
constexpr size_t kMaxWriteBytes = 256 * 1024;
constexpr size_t kMaxWriteBuffers = 64;

// The messages of one connection waiting to be written, oldest first. Guarded by the client's write
// mutex. A write in flight reads the strings outside the mutex: messages are removed or handed back
// only while no write is in flight, and appending to a deque moves no element.
struct WriteQueue {
  std::deque<TcpMessage> messages;
  size_t front_written = 0;  // bytes of the front message already written
  size_t bytes = 0;          // bytes not yet written
  bool open = false;         // takes messages: the connection is up and has not ended
  bool writing = false;      // a write is in flight
  bool kicked = false;       // a start of writing is posted to the I/O thread
};

// One connection attempt and, once up, the connection. Touched only on the I/O thread.
struct Link {
  Link(asio::io_context& io, uint64_t gen, uint64_t answer)
      : socket(io), timer(io), write_timer(io), resolver(io), generation(gen), answer_id(answer) {}

  tcp::socket socket;
  asio::steady_timer timer;
  asio::steady_timer write_timer;
  tcp::resolver resolver;
  const uint64_t generation;
  const uint64_t answer_id;
  bool answered = false;
  bool timed_out = false;
  utf8::StreamDecoder decoder;
  const std::shared_ptr<WriteQueue> queue = std::make_shared<WriteQueue>();
  uint64_t writes_started = 0;  // numbers the writes, so a stale write timer changes nothing
  uint64_t writes_finished = 0;
  // Lost: the socket is closed; the report waits until the write in flight has come back.
  bool ending = false;
  std::string lost_reason;
};

// The callbacks of unanswered connects. Main thread only: callbacks are stored, called and dropped
// there, never on the I/O thread. Shared with the answers waiting in the completion queue.
struct Answers {
  bool alive = true;
  uint64_t next_id = 0;
  std::map<uint64_t, TcpClient::ConnectCallback> pending;
  // The lost callback of the connection the main thread wants, under that connection's answer id.
  uint64_t lost_id = 0;
  TcpClient::LostCallback on_lost;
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

  // Lock order: state_mutex, then write_mutex.
  mutable std::mutex write_mutex;
  std::shared_ptr<WriteQueue> sending;  // the queue of the connection that is up
  std::condition_variable written;      // the write queue took bytes off or ended (for Shutdown)
  std::vector<TcpMessage> unsent;
  TcpWriteStats write_stats;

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

  // Also ends the write queue of the connection that was up.
  uint64_t NextGeneration() {
    std::lock_guard lock(state_mutex);
    connected.store(false, std::memory_order_release);
    {
      std::lock_guard write_lock(write_mutex);
      if (sending) EndQueueLocked(*sending);
      sending.reset();
    }
    return ++generation;
  }

  // The queue takes no more messages; what it holds is handed back now, or by the write in flight
  // once it comes back.
  void EndQueueLocked(WriteQueue& q) {
    q.open = false;
    if (!q.writing) HandBackLocked(q);
  }

  void HandBackLocked(WriteQueue& q) {
    written.notify_all();
    write_stats.messagesReturned += q.messages.size();
    write_stats.queuedBytes -= q.bytes;
    for (TcpMessage& message : q.messages) unsent.push_back(std::move(message));
    q.messages.clear();
    q.bytes = 0;
    q.front_written = 0;
  }

  // The written bytes leave the queue: whole messages go, a cut one keeps its place.
  void ConsumeLocked(WriteQueue& q, size_t n) {
    written.notify_all();
    q.bytes -= n;
    write_stats.queuedBytes -= n;
    write_stats.bytesWritten += n;
    while (n > 0) {
      const size_t left = q.messages.front().bytes.size() - q.front_written;
      if (n < left) {
        q.front_written += n;
        return;
      }
      n -= left;
      q.messages.pop_front();
      q.front_written = 0;
      ++write_stats.messagesWritten;
    }
  }

  // Main thread: the lost callback of a connection the main thread no longer wants is dropped.
  void DropLostCallback() {
    answers->lost_id = 0;
    answers->on_lost = nullptr;
  }

  // Any thread: the report runs on the main thread, unless the connection was closed or replaced
  // there meanwhile.
  void PostLost(uint64_t answer_id, std::string reason) {
    completions->Post([answers = answers, answer_id, reason = std::move(reason)] {
      if (!answers->alive || answers->lost_id != answer_id || !answers->on_lost) return;
      auto cb = std::move(answers->on_lost);
      answers->lost_id = 0;
      answers->on_lost = nullptr;
      cb(reason);
    });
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
    conn.write_timer.cancel();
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
  void FailConnect(std::shared_ptr<Link> conn, std::string error) {
    CloseSocket(*conn);
    if (conn == current) current.reset();
    Answer(*conn, false, std::move(error));
  }

  // The connection ended after it was up, by the peer or the I/O thread. Its unwritten messages are
  // handed back, then the loss is posted (after the write in flight, if one is, has come back).
  // Takes its own reference: the caller's may be `current`, which this resets.
  void Lose(std::shared_ptr<Link> conn, std::string reason) {
    if (conn->ending) return;
    conn->ending = true;
    conn->lost_reason = std::move(reason);
    bool writing = false;
    {
      std::lock_guard lock(write_mutex);
      if (sending == conn->queue) sending.reset();
      written.notify_all();
      conn->queue->open = false;
      writing = conn->queue->writing;
      if (!writing) HandBackLocked(*conn->queue);
    }
    CloseSocket(*conn);  // a write in flight comes back as aborted
    if (conn == current) current.reset();
    if (!writing) FinishLose(*conn);
  }

  // Sends stop at once (the queue is closed); the connected flag turns false last, so whoever sees
  // it false finds the error set and the report already posted.
  void FinishLose(const Link& conn) {
    PostLost(conn.answer_id, conn.lost_reason);
    SetError(conn.lost_reason);
    {
      std::lock_guard lock(state_mutex);
      if (conn.generation == generation) connected.store(false, std::memory_order_release);
    }
    Notify();
  }

  // Starts a write of what waits, unless one is in flight. A write that takes no byte within the
  // write time-out ends the connection.
  void PumpWrites(const std::shared_ptr<Link>& conn) {
    std::vector<asio::const_buffer> buffers;
    {
      std::lock_guard lock(write_mutex);
      WriteQueue& q = *conn->queue;
      q.kicked = false;
      if (q.writing || !q.open) return;
      size_t total = 0;
      size_t skip = q.front_written;
      for (const TcpMessage& message : q.messages) {
        if (buffers.size() == kMaxWriteBuffers || total == kMaxWriteBytes) break;
        const size_t n = std::min(message.bytes.size() - skip, kMaxWriteBytes - total);
        buffers.emplace_back(message.bytes.data() + skip, n);
        total += n;
        skip = 0;
      }
      if (buffers.empty()) return;
      q.writing = true;
    }
    const uint64_t number = ++conn->writes_started;
    conn->write_timer.expires_after(options.writeTimeout);
    conn->write_timer.async_wait([this, conn, number](const asio::error_code& ec) {
      if (ec || conn->writes_finished >= number || conn != current) return;
      Lose(conn, "write timed out after " + std::to_string(options.writeTimeout.count()) + " ms");
    });
    // Each write takes what the kernel has room for, so the time-out counts from the last progress.
    conn->socket.async_write_some(buffers, [this, conn, number](const asio::error_code& ec, size_t n) {
      conn->writes_finished = number;
      conn->write_timer.cancel();
      bool ended = false;
      {
        std::lock_guard lock(write_mutex);
        WriteQueue& q = *conn->queue;
        q.writing = false;
        ConsumeLocked(q, n);
        ended = !q.open;
        if (ended) HandBackLocked(q);
      }
      if (ended) {
        if (conn->ending) return FinishLose(*conn);
        return Notify();  // closed by the main thread: no report
      }
      Notify();
      if (ec) return Lose(conn, ec.message());
      PumpWrites(conn);
    });
  }

  void KickWrites(const std::shared_ptr<WriteQueue>& q) {
    if (current && current->queue == q) return PumpWrites(std::shared_ptr<Link>(current));
    // Its connection is gone: the queue was ended and handed back.
    std::lock_guard lock(write_mutex);
    q->kicked = false;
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
        std::lock_guard write_lock(write_mutex);
        conn->queue->open = true;
        sending = conn->queue;
      }
      Answer(*conn, true, {});
      ArmReceive(conn);  // only now: receiving on a socket that is not connected fails
    });
  }

  void ArmReceive(const std::shared_ptr<Link>& conn) {
    conn->socket.async_read_some(asio::buffer(buffer), [this, conn](const asio::error_code& ec, size_t n) {
      if (!IsLive(conn)) return;  // closed here or replaced: nothing more to hand over
      if (n > 0) {
        const bool taken = Append(conn->decoder.Decode(std::string_view(buffer.data(), n)));
        // Counted after the append: whoever sees the count finds the text waiting.
        bytes_received.fetch_add(n, std::memory_order_release);
        if (!taken) {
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

void TcpClient::Connect(std::string_view address, uint16_t port, ConnectCallback on_result,
                        LostCallback on_lost) {
  Impl& m = *impl_;
  if (m.shut_down) return;
  m.EnsureThread();
  const uint64_t gen = m.NextGeneration();
  const uint64_t answer_id = ++m.answers->next_id;
  m.answers->pending.emplace(answer_id, std::move(on_result));
  m.answers->lost_id = answer_id;
  m.answers->on_lost = std::move(on_lost);
  asio::post(m.io, [&m, gen, answer_id, address = std::string(address), port] {
    m.CloseCurrent();
    auto conn = std::make_shared<Link>(m.io, gen, answer_id);
    m.current = conn;
    if (!m.IsLive(conn)) return m.FailConnect(conn, kClosedText);  // closed or replaced already
    m.StartConnect(conn, address, port);
  });
}

bool TcpClient::IsConnected() const { return impl_->connected.load(std::memory_order_acquire); }

bool TcpClient::Send(std::string bytes, std::string tag) {
  Impl& m = *impl_;
  if (m.shut_down) return false;
  std::shared_ptr<WriteQueue> kick;
  std::shared_ptr<WriteQueue> full;
  {
    std::lock_guard lock(m.write_mutex);
    if (!m.sending || !m.sending->open) return false;
    WriteQueue& q = *m.sending;
    if (q.bytes >= m.options.writeQueueCapBytes) {
      // The peer does not take what is sent: no more messages, and the I/O thread ends the
      // connection like a failed write.
      m.EndQueueLocked(q);
      full = std::move(m.sending);
    } else if (!bytes.empty()) {
      q.bytes += bytes.size();
      TcpWriteStats& stats = m.write_stats;
      stats.queuedBytes += bytes.size();
      stats.peakQueuedBytes = std::max(stats.peakQueuedBytes, stats.queuedBytes);
      ++stats.messagesQueued;
      q.messages.push_back(TcpMessage{std::move(bytes), std::move(tag)});
      if (!q.writing && !q.kicked) {
        q.kicked = true;
        kick = m.sending;
      }
    }
  }
  if (kick) asio::post(m.io, [&m, kick] { m.KickWrites(kick); });
  if (!full) return true;
  asio::post(m.io, [&m, full] {
    std::shared_ptr<Link> conn = m.current;
    if (!conn || conn->queue != full) return;  // ended already
    m.Lose(std::move(conn), "write queue holds " + std::to_string(m.options.writeQueueCapBytes) +
                                " bytes or more; connection closed");
  });
  return false;
}

std::vector<TcpMessage> TcpClient::TakeUnsent() {
  Impl& m = *impl_;
  std::vector<TcpMessage> taken;
  std::lock_guard lock(m.write_mutex);
  taken.swap(m.unsent);
  return taken;
}

bool TcpClient::HasWriteRoom() const {
  std::lock_guard lock(impl_->write_mutex);
  return !impl_->sending || impl_->sending->bytes < impl_->options.writeQueueCapBytes;
}

TcpWriteStats TcpClient::WriteStats() const {
  std::lock_guard lock(impl_->write_mutex);
  return impl_->write_stats;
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
  m.DropLostCallback();
  if (!m.thread.joinable()) return;
  asio::post(m.io, [&m] { m.CloseCurrent(); });
}

void TcpClient::Shutdown() {
  Impl& m = *impl_;
  if (m.shut_down) return;
  m.shut_down = true;
  m.answers->alive = false;
  m.answers->pending.clear();
  m.DropLostCallback();
  if (m.thread.joinable()) {
    // Sends are refused from here on; what was taken before goes out while the peer reads it.
    std::unique_lock lock(m.write_mutex);
    m.written.wait_for(lock, m.options.shutdownWriteWait,
                       [&m] { return !m.sending || !m.sending->open || m.sending->bytes == 0; });
  }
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

uint64_t TcpClient::BytesReceived() const { return impl_->bytes_received.load(std::memory_order_acquire); }

}  // namespace eng

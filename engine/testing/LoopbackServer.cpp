#include "engine/testing/LoopbackServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/net/Asio.h"

namespace eng {

using asio::ip::tcp;

namespace {

// Held by shared_ptr in the peer list and in each pending handler, so that the buffer and the
// queued strings outlive the operation using them.
struct Peer {
  explicit Peer(tcp::socket s) : socket(std::move(s)) {}

  // I/O thread only.
  tcp::socket socket;
  std::vector<char> buffer = std::vector<char>(65536);
  std::deque<std::string> outgoing;
  // True while a write is in flight; a second async_write on the same socket could mix its bytes
  // into the first.
  bool writing = false;
  bool close_after_writes = false;
  bool stop_reading = false;
  bool reading = false;
  bool read_ended = false;

  // Guarded by the server's mutex.
  std::string received;
  size_t line_count = 0;  // "\n" in received, counted as it arrives
  // Set by any read error, so closing the socket on this side while a read is pending sets it as
  // well.
  bool peer_closed = false;
  size_t unsent = 0;
};

}  // namespace

struct LoopbackServer::Impl {
  explicit Impl(Options opts) : options(opts) {}

  const Options options;
  asio::io_context io;
  // Keeps io.run() from returning while no operation is pending, for example after Refuse with no
  // client connected.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
  tcp::acceptor acceptor{io};
  std::thread thread;

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::shared_ptr<Peer>> peers;

  // The predicate runs with the mutex held, so it must not call PeerAt or ConnectionCount, which
  // lock the same mutex.
  template <class Pred>
  bool WaitFor(std::chrono::milliseconds timeout, Pred pred) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, pred);
  }

  void Changed(const std::function<void()>& change) {
    {
      std::lock_guard lock(mutex);
      change();
    }
    changed.notify_all();
  }

  std::shared_ptr<Peer> PeerAt(size_t index) const {
    std::lock_guard lock(mutex);
    if (index < peers.size()) return peers[index];
    ADD_FAILURE() << "LoopbackServer: no connection " << index << " (have " << peers.size() << ")";
    return nullptr;
  }

  // --- I/O thread ---

  void Accept() {
    // Each successful accept queues the next one. Closing the acceptor makes the pending accept
    // complete with an error, which ends the chain.
    acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
      if (ec) return;  // listener closed
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);  // each piece leaves in its own segment
      auto peer = std::make_shared<Peer>(std::move(socket));
      // Listed before it is closed or read, so connections dropped by closeOnAccept are counted
      // too.
      Changed([&] { peers.push_back(peer); });
      if (options.closeOnAccept) {
        CloseSocket(*peer);
      } else {
        Read(peer);
      }
      Accept();
    });
  }

  // Must not be called while a read is pending, since both would fill the same buffer.
  void Read(const std::shared_ptr<Peer>& peer) {
    peer->reading = true;
    peer->socket.async_read_some(
        asio::buffer(peer->buffer), [this, peer](const asio::error_code& ec, size_t n) {
          peer->reading = false;
          if (ec) peer->read_ended = true;
          Changed([&] {
            peer->received.append(peer->buffer.data(), n);
            peer->line_count +=
                static_cast<size_t>(std::count(peer->buffer.begin(), peer->buffer.begin() + n, '\n'));
            if (ec) peer->peer_closed = true;
          });
          // The flag is tested only after a read completes, so a read already pending when
          // StopReading takes effect still delivers up to 65536 bytes.
          if (!ec && !peer->stop_reading) Read(peer);
        });
  }

  // Writes one piece at a time, and the completion handler calls back in until the queue is empty.
  // Only then is a requested close carried out, so pieces already queued go out first.
  void Write(const std::shared_ptr<Peer>& peer) {
    if (peer->writing) return;
    if (peer->outgoing.empty()) {
      if (peer->close_after_writes) CloseSocket(*peer);
      return;
    }
    peer->writing = true;
    asio::async_write(peer->socket, asio::buffer(peer->outgoing.front()),
                      [this, peer](const asio::error_code& ec, size_t) {
                        peer->writing = false;
                        // Popped only now because the write's buffer pointed into this string;
                        // push_back on a deque does not move its elements meanwhile.
                        peer->outgoing.pop_front();
                        Changed([&] { --peer->unsent; });
                        // With three pieces queued and the first failing, unsent goes from 3 to 2
                        // and then to 0, so WaitForSent ends although the data was dropped.
                        if (ec) {
                          // The client is gone: what is left can never be written.
                          Changed([&] { peer->unsent -= peer->outgoing.size(); });
                          peer->outgoing.clear();
                        }
                        Write(peer);
                      });
  }

  static void CloseSocket(Peer& peer) {
    asio::error_code ignored;
    peer.socket.shutdown(tcp::socket::shutdown_both, ignored);
    peer.socket.close(ignored);
  }

  // Pending operations then complete with errors and queue no new ones, which lets io.run()
  // return.
  void CloseAll() {
    asio::error_code ignored;
    acceptor.close(ignored);
    std::vector<std::shared_ptr<Peer>> all;
    {
      std::lock_guard lock(mutex);
      all = peers;
    }
    for (auto& p : all) CloseSocket(*p);
  }
};

LoopbackServer::LoopbackServer() : LoopbackServer(Options{}) {}

// Port 0 lets the system pick a free port, which is read back after listen. If any step fails no
// thread is started, which is why the destructor and Refuse test joinable().
LoopbackServer::LoopbackServer(Options options) : impl_(std::make_unique<Impl>(options)) {
  Impl& m = *impl_;
  const tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
  asio::error_code ec;
  m.acceptor.open(endpoint.protocol(), ec);
  // Set before listen so that accepted sockets start out with this size.
  if (!ec && options.receiveBufferBytes > 0)
    m.acceptor.set_option(asio::socket_base::receive_buffer_size(options.receiveBufferBytes), ec);
  if (!ec) m.acceptor.bind(endpoint, ec);
  if (!ec) m.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    ADD_FAILURE() << "LoopbackServer: cannot listen on 127.0.0.1: " << ec.message();
    return;
  }
  port_ = m.acceptor.local_endpoint().port();
  m.Accept();
  m.work.emplace(asio::make_work_guard(m.io));
  m.thread = std::thread([&m] { m.io.run(); });
}

LoopbackServer::~LoopbackServer() {
  Impl& m = *impl_;
  if (!m.thread.joinable()) return;
  // Posted before the work guard is released, so run() cannot return without closing the sockets;
  // after the join no handler can touch Impl.
  asio::post(m.io, [&m] { m.CloseAll(); });
  m.work.reset();
  m.thread.join();
}

size_t LoopbackServer::ConnectionCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->peers.size();
}

bool LoopbackServer::WaitForConnections(size_t count, std::chrono::milliseconds timeout) {
  return impl_->WaitFor(timeout, [&] { return impl_->peers.size() >= count; });
}

std::string LoopbackServer::Received(size_t connection) const {
  auto peer = impl_->PeerAt(connection);
  if (!peer) return {};
  std::lock_guard lock(impl_->mutex);
  return peer->received;
}

// Returns complete lines only: "ab\r\n\r\ncd" gives "ab" and "", leaving out the unfinished "cd".
std::vector<std::string> LoopbackServer::Lines(size_t connection) const {
  const std::string all = Received(connection);
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = all.find('\n', start)) != std::string::npos; start = end + 1) {
    size_t stop = end;
    if (stop > start && all[stop - 1] == '\r') --stop;
    lines.push_back(all.substr(start, stop - start));
  }
  return lines;
}

// The timeout applies to each of the two waits, so the call can take up to twice as long.
bool LoopbackServer::WaitForBytes(size_t connection, size_t count, std::chrono::milliseconds timeout) {
  if (!WaitForConnections(connection + 1, timeout)) return false;
  // Not null here, since the wait above saw enough connections and none is removed.
  auto peer = impl_->PeerAt(connection);
  return impl_->WaitFor(timeout, [&] { return peer->received.size() >= count; });
}

bool LoopbackServer::WaitForLines(size_t connection, size_t count, std::chrono::milliseconds timeout) {
  if (!WaitForConnections(connection + 1, timeout)) return false;
  auto peer = impl_->PeerAt(connection);
  return impl_->WaitFor(timeout, [&] { return peer->line_count >= count; });
}

bool LoopbackServer::PeerClosed(size_t connection) const {
  auto peer = impl_->PeerAt(connection);
  if (!peer) return false;
  std::lock_guard lock(impl_->mutex);
  return peer->peer_closed;
}

bool LoopbackServer::WaitForPeerClosed(size_t connection, std::chrono::milliseconds timeout) {
  if (!WaitForConnections(connection + 1, timeout)) return false;
  auto peer = impl_->PeerAt(connection);
  return impl_->WaitFor(timeout, [&] { return peer->peer_closed; });
}

void LoopbackServer::Send(size_t connection, std::string bytes) {
  std::vector<std::string> one;
  one.push_back(std::move(bytes));
  SendPieces(connection, std::move(one));
}

void LoopbackServer::SendPieces(size_t connection, std::vector<std::string> pieces) {
  Impl& m = *impl_;
  auto peer = m.PeerAt(connection);
  if (!peer) return;
  std::erase_if(pieces, [](const std::string& p) { return p.empty(); });
  // Counted before the post, so a WaitForSent right after this call cannot see zero before the
  // pieces are queued.
  m.Changed([&] { peer->unsent += pieces.size(); });
  asio::post(m.io, [&m, peer, pieces = std::move(pieces)]() mutable {
    for (auto& p : pieces) peer->outgoing.push_back(std::move(p));
    m.Write(peer);
  });
}

bool LoopbackServer::WaitForSent(size_t connection, std::chrono::milliseconds timeout) {
  if (!WaitForConnections(connection + 1, timeout)) return false;
  auto peer = impl_->PeerAt(connection);
  return impl_->WaitFor(timeout, [&] { return peer->unsent == 0; });
}

void LoopbackServer::StopReading(size_t connection) {
  auto peer = impl_->PeerAt(connection);
  if (!peer) return;
  asio::post(impl_->io, [peer] { peer->stop_reading = true; });
}

void LoopbackServer::ResumeReading(size_t connection) {
  Impl& m = *impl_;
  auto peer = m.PeerAt(connection);
  if (!peer) return;
  asio::post(m.io, [&m, peer] {
    peer->stop_reading = false;
    // If the earlier read is still pending, clearing the flag is enough, as its handler will go on
    // reading. After an error or end of stream there is nothing left to read.
    if (!peer->reading && !peer->read_ended) m.Read(peer);
  });
}

void LoopbackServer::Close(size_t connection) {
  Impl& m = *impl_;
  auto peer = m.PeerAt(connection);
  if (!peer) return;
  asio::post(m.io, [&m, peer] {
    peer->close_after_writes = true;
    m.Write(peer);
  });
}

void LoopbackServer::Refuse() {
  Impl& m = *impl_;
  if (!m.thread.joinable()) return;
  // Shared with the handler because the wait below may time out and return before the handler
  // runs.
  auto closed = std::make_shared<bool>(false);
  asio::post(m.io, [&m, closed] {
    asio::error_code ignored;
    m.acceptor.close(ignored);
    m.Changed([&] { *closed = true; });
  });
  // Returns once the port is closed, so that a connect right after is refused.
  if (!m.WaitFor(kWait, [&] { return *closed; })) ADD_FAILURE() << "LoopbackServer: listener did not close";
}

}  // namespace eng

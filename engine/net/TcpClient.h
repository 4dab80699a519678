#pragma once
// TcpClient: one IPv4 TCP connection to the game server, run on a background I/O thread.
//
// Every socket operation runs on the I/O thread; the main thread only posts work there and reads
// what the thread hands back: the connected flag (atomic), the list of received text chunks (one
// mutex, held only to append or take), the write queue (one mutex, held only to add, take or hand
// back messages) and the last error text. The I/O thread never touches game state or the log:
// connect answers, lost-connection reports and errors worth logging are posted to the completion
// queue and run on the main thread in a later frame.
//
// Sending never waits on the socket: Send puts the bytes in a write queue bounded in bytes and
// returns; the I/O thread writes them in order. A failed or timed-out write, the queue's cap, a
// receive error and the peer's close all end the connection the same way: every message not fully
// written is handed back (TakeUnsent), oldest first, and the lost callback reports the reason.
//
// Received bytes are decoded as UTF-8 chunk by chunk; a character cut between two receives is kept
// until the rest arrives, ill-formed bytes become U+FFFD.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class CompletionQueue;
class World;

struct TcpConnectResult {
  bool ok = false;
  std::string error;  // the socket layer's text, for "Socket connect error ! : " lines; empty when ok
};

// One message handed to Send: its bytes and the sender's label for it. A message the socket could
// not write whole is handed back with both.
struct TcpMessage {
  std::string bytes;
  std::string tag;
};

// What the write queue has done, over every connection of the client.
struct TcpWriteStats {
  uint64_t messagesQueued = 0;    // taken by Send
  uint64_t messagesWritten = 0;   // written whole
  uint64_t messagesReturned = 0;  // handed back, not written or not whole
  uint64_t bytesWritten = 0;
  size_t queuedBytes = 0;      // waiting to be written now
  size_t peakQueuedBytes = 0;  // the most that ever waited at once
};

struct TcpClientOptions {
  // Received text waiting for the main thread; a peer that sends more is cut off.
  size_t chunkCapBytes = size_t{1} << 20;
  // Bytes waiting to be written. A Send while this many wait closes the connection instead, so a
  // peer that stops reading cannot grow memory without bound (the queue holds at most the cap plus
  // one message).
  size_t writeQueueCapBytes = size_t{8} << 20;
  // A socket write that takes no byte for this long (the peer stopped reading) closes the connection.
  std::chrono::milliseconds writeTimeout{5000};
  // Shutdown first lets the connection that is up write what it already took, for at most this long,
  // as a system socket would still send what a program handed it before it closed.
  std::chrono::milliseconds shutdownWriteWait{1000};
  // A connect (with its address lookup) still unanswered after this fails as timed out.
  std::chrono::milliseconds connectTimeout{10000};
  // Runs on the I/O thread after something the main thread can observe changed: a connect answer
  // was posted, a chunk was appended, bytes were written, the connection was lost. Must be thread-safe and
  // quick. For run loops and tests that wait for the socket instead of polling it.
  std::function<void()> onActivity;
};

class TcpClient {
 public:
  static constexpr size_t kReceiveBufferSize = 16384;
  using ConnectCallback = std::function<void(const TcpConnectResult&)>;
  // Why a connection that was up ended: the peer closed it, a receive or a write failed, a write
  // timed out, or the write queue or the received text reached its cap.
  using LostCallback = std::function<void(const std::string& reason)>;

  TcpClient(std::shared_ptr<CompletionQueue> completions, TcpClientOptions options = {});
  // Answers go to the world's completion queue.
  explicit TcpClient(World& world, TcpClientOptions options = {});
  // Shuts down.
  ~TcpClient();
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  // Starts connecting to an IPv4 address ("127.0.0.1"; another text is looked up as a host name)
  // and replaces any previous connection. The answer comes later on the main thread, exactly once,
  // unless the client shuts down first; a Close before the connection is up makes it a failure.
  // Once the connection is up, on_lost is called on the main thread, at most once, in a later frame,
  // when it ends by anything but Close, Connect or Shutdown. The I/O thread starts on the first call.
  void Connect(std::string_view address, uint16_t port, ConnectCallback on_result, LostCallback on_lost = {});
  bool IsConnected() const;

  // Queues the bytes behind those sent before and returns at once; the I/O thread writes them.
  // False when not connected, and when writeQueueCapBytes are already waiting: that closes the
  // connection like a failed write (the refused bytes stay with the caller).
  bool Send(std::string bytes, std::string tag = {});
  // The messages of ended connections that were not written whole, oldest first. A message cut by
  // the end is handed back whole, so the peer may have received the start of it.
  std::vector<TcpMessage> TakeUnsent();
  TcpWriteStats WriteStats() const;
  // Fewer than writeQueueCapBytes wait to be written, so the next Send is taken.
  bool HasWriteRoom() const;

  // Received text, oldest first: the first chunk, or every chunk.
  std::optional<std::string> TakeChunk();
  std::vector<std::string> TakeChunks();
  size_t PendingChunkCount() const;

  // Closes the connection, ignoring errors. Safe at any time, also while a connect, a receive or a
  // write is pending, and more than once. Chunks already received stay available; messages not yet
  // written are handed back.
  void Close();
  // Writes what the connection that is up has taken (bounded by shutdownWriteWait), then closes,
  // stops the I/O thread and joins it. No answer is delivered afterwards and the client can no longer
  // connect or send. Idempotent.
  void Shutdown();
  bool IsRunning() const;

  // What went wrong last (connect, write, receive or a cap); empty when nothing has.
  std::string LastError() const;
  // Raw bytes received over every connection so far, counted once the text decoded from them is
  // waiting to be taken.
  uint64_t BytesReceived() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

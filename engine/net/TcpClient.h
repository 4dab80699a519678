#pragma once
// TcpClient: one IPv4 TCP connection to the game server, run on a background I/O thread.
//
// Every socket operation runs on the I/O thread; the main thread only posts work there and reads
// what the thread hands back: the connected flag (atomic), the list of received text chunks (one
// mutex, held only to append or take) and the last error text. The I/O thread never touches game
// state or the log: a connect answer and an error worth logging are posted to the completion queue
// and run on the main thread in a later frame.
//
// Received bytes are decoded as UTF-8 chunk by chunk; a character cut between two receives is kept
// until the rest arrives, ill-formed bytes become U+FFFD. A receive of 0 bytes or an error ends the
// connection: IsConnected() turns false, so the next Send fails and the game reconnects.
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

struct TcpClientOptions {
  // Received text waiting for the main thread; a peer that sends more is cut off.
  size_t chunkCapBytes = size_t{1} << 20;
  // How long Send waits for the bytes to be written before it gives up and closes.
  std::chrono::milliseconds sendTimeout{5000};
  // A connect (with its address lookup) still unanswered after this fails as timed out.
  std::chrono::milliseconds connectTimeout{10000};
  // Runs on the I/O thread after something the main thread can observe changed: a connect answer
  // was posted, a chunk was appended, the connection was lost. Must be thread-safe and quick. For
  // run loops and tests that wait for the socket instead of polling it.
  std::function<void()> onActivity;
};

class TcpClient {
 public:
  static constexpr size_t kReceiveBufferSize = 16384;
  using ConnectCallback = std::function<void(const TcpConnectResult&)>;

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
  // The I/O thread starts on the first call.
  void Connect(std::string_view address, uint16_t port, ConnectCallback on_result);
  bool IsConnected() const;

  // Writes all bytes and waits until they are written, at most the send timeout. False when not
  // connected, on an error or on the timeout; the last two close the connection.
  bool Send(std::string_view bytes);

  // Received text, oldest first: the first chunk, or every chunk.
  std::optional<std::string> TakeChunk();
  std::vector<std::string> TakeChunks();
  size_t PendingChunkCount() const;

  // Closes the connection, ignoring errors. Safe at any time, also while a connect or a receive
  // is pending, and more than once. Chunks already received stay available.
  void Close();
  // Closes, stops the I/O thread and joins it. No answer is delivered afterwards and the client
  // can no longer connect. Idempotent.
  void Shutdown();
  bool IsRunning() const;

  // What went wrong last (connect, send, receive or the chunk cap); empty when nothing has.
  std::string LastError() const;
  // Raw bytes received over every connection so far.
  uint64_t BytesReceived() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng

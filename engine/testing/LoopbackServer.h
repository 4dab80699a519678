#pragma once
// LoopbackServer: a TCP server on 127.0.0.1 with an ephemeral port, for socket tests. It runs on a
// thread of its own, accepts any number of connections (numbered 0, 1, ... in accept order), records
// what each sends, and sends scripted bytes in pieces chosen by the test, so a text can be cut
// anywhere, also inside a UTF-8 character. It can stop and resume reading a connection and close
// connections as soon as they are accepted. Tests wait on it only with the bounded Wait* calls.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class LoopbackServer {
 public:
  static constexpr std::chrono::milliseconds kWait{3000};

  struct Options {
    // Receive buffer of accepted connections in bytes; 0 keeps the system's. A small one makes a
    // client's writes back up quickly once the server stops reading.
    int receiveBufferBytes = 0;
    // Every accepted connection is closed at once, before anything is read or sent.
    bool closeOnAccept = false;
  };

  LoopbackServer();
  explicit LoopbackServer(Options options);
  // Closes everything and joins the thread.
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  uint16_t port() const { return port_; }

  size_t ConnectionCount() const;
  bool WaitForConnections(size_t count, std::chrono::milliseconds timeout = kWait);

  // Every byte received on a connection so far.
  std::string Received(size_t connection) const;
  // The complete lines received, without their "\n" or "\r\n".
  std::vector<std::string> Lines(size_t connection) const;
  bool WaitForBytes(size_t connection, size_t count, std::chrono::milliseconds timeout = kWait);
  bool WaitForLines(size_t connection, size_t count, std::chrono::milliseconds timeout = kWait);
  // The client closed its end (or the connection failed) while the server was reading.
  bool PeerClosed(size_t connection) const;
  bool WaitForPeerClosed(size_t connection, std::chrono::milliseconds timeout = kWait);

  // Each piece goes out in a write of its own, after everything queued before on that connection.
  void Send(size_t connection, std::string bytes);
  void SendPieces(size_t connection, std::vector<std::string> pieces);
  // Every queued piece has been written.
  bool WaitForSent(size_t connection, std::chrono::milliseconds timeout = kWait);

  // No read after the one pending now: the client's bytes pile up in the kernel buffers.
  void StopReading(size_t connection);
  // Reads again, picking up what piled up meanwhile.
  void ResumeReading(size_t connection);
  // Closes the connection once the pieces queued before are written.
  void Close(size_t connection);
  // Closes the listener: later connects are refused.
  void Refuse();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  uint16_t port_ = 0;
};

}  // namespace eng

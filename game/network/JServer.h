#pragma once
// The client of the game server: one TCP connection, every game event sent as one JSON line, the
// server's records received in batches and handed to one handler per event code on the main thread.
// A scene singleton that survives scene loads and plugs itself into the game-server slot, so the
// time manager and the server save storage reach it.
//
// Wire, client to server: GEventData as compact JSON + "\r\n", a keep-alive "990" line before every
// event. Server to client: records "code[\tpayload]" each followed by "*", a batch ended by the
// word "END" where the next record would begin; the next batch may follow at once. The socket runs
// on the engine's TCP client (its own I/O thread); received text is taken one chunk per 0.3-second
// tick of real time, and every batch the chunk completes is dispatched on the main thread, in order.
//
// Connecting: an attempt ends with the welcome ("111"), or fails at once when the connection is
// refused or closed before the welcome, or after kConnectWaitCount seconds without a welcome (the
// socket is then closed); each failure is logged once.
//
// Backing off: after a failed attempt or a lost connection (the peer closed it, a write failed, the
// peer sent too much, or the server asked the client to go) the next attempt waits, 1 s at first,
// doubling to at most 60 s; a welcome starts the count again. The wait is real (unscaled) engine
// time, the clock of the welcome wait, so a fast-forward run backs off the same way every time. A
// TryConnect during the wait is not lost: the attempt is made when the wait ends, as it is when
// lines wait in the queue.
//
// Sending never waits on the socket: a line goes to the TCP client's write queue. Lines the client
// could not write (a failed or timed-out write, its queue's cap, a lost connection) come back to the
// head of pendingMessages in their order; the next welcome sends them after the connect event, as
// far as the write queue has room, and the ticks send the rest. While lines wait, new ones queue
// behind them. A lost connection is logged once (kSendFailed), not once per line.
//
// Peer input is bounded: the text held while a batch is incomplete (1 MiB), the lines waiting for a
// connection (kMaxPendingMessages; only the newest save upload is kept, and the server storage
// answers the dropped ones at once), the bytes waiting to be written (the TCP client's cap), and the
// codes published on the server events (those with a handler or of the protocol). Payloads and
// identifiers are never logged. Records of unknown codes are logged at the first of each code on a
// connection (a few codes at most), and their count when the connection ends.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/net/TcpClient.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "game/core/ActionList.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/network/GEventData.h"
#include "game/network/IGameServer.h"
#include "game/network/JServerInfo.h"

namespace game {

class JServer : public JSingletonBehaviour<JServer>, public IGameServer {
  ENG_COMPONENT(JServer)

 public:
  static constexpr double kTickSeconds = 0.3;
  // Lines kept for the next connection; past it the oldest line that is no save upload goes first.
  static constexpr size_t kMaxPendingMessages = 1000;
  // Seconds an attempt waits for the welcome.
  static constexpr int kConnectWaitCount = 10;
  static constexpr const char* kSignInNeeded = "구글 로그인이 필요합니다";
  static constexpr const char* kSendFailed = "메인 서버 연결 끊어짐... 재연결 시도";
  static constexpr const char* kInternetNeeded = "인터넷 연결이 필요합니다";
  static constexpr const char* kBarred = "게임운영약관 위반으로 인해 게임이용이 제한되었습니다";
  // The waits between attempts after a failure, in real seconds.
  static constexpr double kFirstRetrySeconds = 1;
  static constexpr double kMaxRetrySeconds = 60;
  static constexpr const char* kUnknownCode = "등록되지 않은 이벤트 코드 입니다 eventCode : ";
  static constexpr const char* kUnknownCodeCount = "이 연결에서 받은 등록되지 않은 이벤트 코드 : {0}건";

  using Handler = eng::Callback<std::string>;

  // The socket client's settings, read when the server object is created. One per world; tests
  // set the activity hook here to wait for the socket without sleeping.
  struct ClientSettings {
    eng::TcpClientOptions options;
  };

  struct PendingMessage {
    std::string eventCode;
    std::string line;  // the serialised event with its "\r\n"
  };

  // Owns the socket, the received text and the handlers.
  class ServerConnection : public eng::Lifetime {
   public:
    // The most text held while a batch is incomplete; more is dropped and the socket closed.
    static constexpr size_t kMaxHeldText = size_t{1} << 20;
    // Distinct unknown codes logged on one connection; the rest are only counted.
    static constexpr size_t kMaxLoggedUnknownCodes = 8;

    ServerConnection(JServer& owner, ActionList& tick, eng::TcpClientOptions options);
    ~ServerConnection() override;

    // Starts an attempt unless one runs or the socket is up; the result comes with the welcome
    // ("111"), or as false when the attempt fails (refused, closed, or no welcome in time).
    void Connect(const JServerInfo& info, eng::Callback<bool> onResult);
    // Hands the line to the socket's write queue and returns at once. False when not connected,
    // switched off, or when the queue is full (which closes the socket). Lines the socket could not
    // write come back through the owner's TakeBackUnsent.
    bool Send(const std::string& line, std::string_view eventCode);
    // Closes the socket (if any) and ends the connection's log: the count of unknown records.
    void Close();
    bool IsConnected() const;
    // Records of unknown codes received since the connection began.
    size_t UnknownRecordCount() const { return unknown_count_; }

    void AddEventHandler(const std::string& code, Handler handler);
    bool HasHandler(const std::string& code) const;

    // Takes one received chunk. Every batch the held text now completes is dispatched, record by
    // record in order, wherever in the chunk its "END" falls; only the unfinished batch stays held.
    void ProcessNextChunk();
    // The same for text already taken off the socket (also how the fuzz tests feed a peer's bytes).
    void Receive(std::string_view chunk);
    // Drops the unfinished batch.
    void ClearReceived();
    void Dispatch(std::string_view record);

    // Chunks the socket received that no tick has taken yet.
    size_t PendingChunkCount() const { return client_.PendingChunkCount(); }
    eng::TcpClient& client() { return client_; }

    bool isConnecting = false;
    eng::Callback<bool> onConnectResult;
    // The unfinished batch: its text, and the records of it already complete.
    std::string pendingText;
    std::vector<std::string> records;
    std::map<std::string, Handler> handlers;
    // Moved on by every attempt, so a late answer of an old one changes nothing.
    int attempt = 0;

   private:
    friend class JServer;
    void OnSocketConnect(int forAttempt, const eng::TcpConnectResult& result);
    void OnSocketLost(int forAttempt, const std::string& reason);
    void FailAttempt();
    void Publish(const std::string& code, const std::string& payload);
    // The socket went down under the client: closed, and the owner backs off.
    void Drop();
    void ReportUnknownCount();
    // Splits the held text into the batches it completes and keeps the rest held.
    std::vector<std::vector<std::string>> TakeCompleteBatches();

    JServer& owner_;
    eng::TcpClient client_;
    bool has_socket_ = false;
    // The loss of the connection since the last welcome is logged already.
    bool loss_logged_ = false;
    // Held text before this offset is already split into records.
    size_t scanned_ = 0;
    // The unknown codes logged on this connection (cut to the logged length), and all such records.
    std::set<std::string> unknown_logged_;
    size_t unknown_count_ = 0;
  };

  std::unique_ptr<ServerConnection> connection;
  ActionList onTick;
  eng::Wait tickWait = eng::WaitRealSeconds(kTickSeconds);
  std::deque<PendingMessage> pendingMessages;

  // Sends one event (a keep-alive first) without waiting on the socket. Signed out: nothing is sent
  // or queued. A line that cannot be sent is queued and a new connection attempted; the lost
  // connection is logged once, however many lines follow it.
  void SendGEvent(std::string_view eventCode, std::string_view jsonData, std::string_view jsonData2) override;
  // One handler per code: a second one is refused and logged, the first stays (a handler whose
  // owner is gone counts as none).
  void AddEventHandler(const std::string& eventCode, Handler handler);
  // Connects unless an attempt runs or the socket is up; while backing off, when the wait ends.
  void TryConnect() override;
  // Waiting before the next attempt.
  bool IsBackingOff() const { return backing_off_; }
  // The wait that the next failure starts.
  double NextRetrySeconds() const { return next_retry_seconds_; }
  // Signed in to the games service; otherwise shows the sign-in notice.
  bool CheckOnline();
  void Disconnect();
  bool IsConnected() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend class ServerConnection;

  std::string MakeLine(std::string_view eventCode, std::string_view jsonData,
                       std::string_view jsonData2) const;

  enum class FlushResult { kDone, kWaiting, kFailed };

  // The keep-alive and the event, straight to the socket; queued when that fails.
  void SendNow(std::string_view eventCode, std::string_view jsonData, std::string_view jsonData2);
  // Sends waiting lines, oldest first, while the connection is welcomed and the socket has room.
  FlushResult FlushWaiting();
  void QueueMessage(std::string eventCode, std::string line);
  // Lines the socket handed back go to the head of the queue, in their order: they are older than
  // every line queued meanwhile. Gives their number.
  size_t TakeBackUnsent();
  void DropPastCap();
  void ReportLostConnection();
  void OnConnectResult(bool ok);
  // A failure or a loss: the next attempt waits (once per failure; a wait under way stays).
  void BackOff();
  void StartWaitForConnection(int forAttempt);

  void OnUserId(std::string payload);
  void OnServerError(std::string payload);
  void OnDisconnect(std::string payload);
  void OnKeepAlive(std::string payload);
  void OnServerTime(std::string payload);
  void OnNotice(std::string payload);
  void OnSave(std::string payload);
  void OnBarred(std::string payload);

  eng::Task<> TickLoop();
  eng::Task<> WaitForConnection(int forAttempt);
  eng::Task<> RetryAfter(double seconds);

  eng::Wait one_second_ = eng::WaitRealSeconds(1.0);
  // A flush stopped for want of room in the socket's write queue; the ticks go on with it.
  bool flush_under_way_ = false;
  bool backing_off_ = false;
  // A TryConnect came during the wait.
  bool connect_wanted_ = false;
  double next_retry_seconds_ = kFirstRetrySeconds;
  // The last line without data that MakeLine built, with the event it was built from.
  mutable std::pair<GEventData, std::string> last_bare_line_;
};

}  // namespace game

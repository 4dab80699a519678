#include "game/network/JServer.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"
#include "engine/storage/DeviceInfo.h"
#include "engine/text/Format.h"
#include "game/core/JCore_UI.h"
#include "game/core/LogFailed.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/core/TimeUtil.h"
#include "game/managers/SaveManager.h"
#include "game/network/GEventData.h"

namespace game {

namespace {

constexpr std::string_view kLocalServer = "127.0.0.1";
constexpr std::string_view kBatchEnd = "END";
// Longest piece of an unknown code that goes into the log.
constexpr size_t kLoggedCodeLength = 16;

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// The server's error text without control characters (C0, DEL and the C1 block), so a log line
// stays one line.
std::string WithoutControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) continue;
    if (c == 0xC2 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      if (next >= 0x80 && next <= 0x9F) {
        ++i;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// The server's notice as plain text: a zero-width space after every "<" keeps the text looking the
// same while no tag can be read from it.
std::string EscapeRichText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '<') out += "\xE2\x80\x8B";
  }
  return out;
}

template <class Fn>
void Contained(const char* what, Fn&& fn) {
  eng::Contained(std::forward<Fn>(fn), LogFailed(what));
}

}  // namespace

// --- connection ---

JServer::ServerConnection::ServerConnection(JServer& owner, ActionList& tick, eng::TcpClientOptions options)
    : owner_(owner), client_(owner.world(), std::move(options)) {
  tick.Add(eng::Bind<&ServerConnection::ProcessNextChunk>(this));
}

JServer::ServerConnection::~ServerConnection() {
  client_.Shutdown();
  ReportUnknownCount();
}

void JServer::ServerConnection::Connect(const JServerInfo& info, eng::Callback<bool> onResult) {
  eng::DeviceInfo* device = owner_.world().Device();
  if (device && device->NetworkReachability() == eng::Reachability::NotReachable) {
    JCore_UI::ShowBlock(kInternetNeeded);
    return;
  }
  if (isConnecting || IsConnected()) return;
  onConnectResult = std::move(onResult);
  isConnecting = true;
  const int forAttempt = ++attempt;
  // Text held or received on an earlier connection would be glued to this one's first record.
  client_.TakeChunks();
  ClearReceived();
  ReportUnknownCount();  // what an earlier connection received (records fed without a socket too)

  const BuildSettings& build = BuildSettings::Get();
  const std::string address = build.useLocalServer ? std::string(kLocalServer) : info.ip;
  const JServerEndpointCheck endpoint = CheckServerEndpoint(address, info.port);
  if (!endpoint.port) {
    eng::Log::Error("Socket connect error ! : " + endpoint.error);
    FailAttempt();
    return;
  }
  const uint16_t port = *endpoint.port;

  has_socket_ = true;
  std::weak_ptr<void> alive = LifetimeToken();
  client_.Connect(
      address, port,
      [this, alive, forAttempt](const eng::TcpConnectResult& result) {
        if (!alive.expired()) OnSocketConnect(forAttempt, result);
      },
      [this, alive, forAttempt](const std::string& reason) {
        if (!alive.expired()) OnSocketLost(forAttempt, reason);
      });
  owner_.StartWaitForConnection(forAttempt);
  if (build.logServerTraffic)
    eng::Log::Error("서버 연결 시도 : " + address + " , " + address + ":" + std::to_string(port));
}

void JServer::ServerConnection::OnSocketConnect(int forAttempt, const eng::TcpConnectResult& result) {
  // Connected: the welcome ends the attempt. An attempt already over (timed out) says nothing more.
  if (forAttempt != attempt || result.ok || !isConnecting) return;
  eng::Log::Error("Socket connect error ! : " + result.error);
  FailAttempt();
}

void JServer::ServerConnection::OnSocketLost(int forAttempt, const std::string& reason) {
  if (forAttempt != attempt || !has_socket_) return;  // an older connection, or closed here
  Close();
  const size_t returned = owner_.TakeBackUnsent();
  if (isConnecting) {
    // Ended before the welcome: a failed connect, reported now instead of at the time-out.
    eng::Log::Error("Socket connect error ! : " + reason);
    FailAttempt();
    return;
  }
  owner_.BackOff();
  // Lines were under way: they wait at the head of the queue for the next connection.
  if (returned > 0) {
    owner_.ReportLostConnection();
    owner_.TryConnect();
  }
}

void JServer::ServerConnection::Drop() {
  if (!has_socket_) return;
  Close();
  owner_.BackOff();
}

void JServer::ServerConnection::FailAttempt() {
  isConnecting = false;
  const eng::Callback<bool> result = onConnectResult;
  if (result) result(false);
}

bool JServer::ServerConnection::Send(const std::string& line, std::string_view eventCode) {
  if (BuildSettings::Get().suppressSend) return false;
  if (!IsConnected()) return false;
  if (client_.Send(line, std::string(eventCode))) return true;
  Drop();
  return false;
}

void JServer::ServerConnection::Close() {
  ReportUnknownCount();
  if (!has_socket_) return;
  client_.Close();
  has_socket_ = false;
}

void JServer::ServerConnection::ReportUnknownCount() {
  if (unknown_count_ > 0) eng::Log::Warning(eng::Format(kUnknownCodeCount, unknown_count_));
  unknown_count_ = 0;
  unknown_logged_.clear();
}

bool JServer::ServerConnection::IsConnected() const { return has_socket_ && client_.IsConnected(); }

void JServer::ServerConnection::AddEventHandler(const std::string& code, Handler handler) {
  auto it = handlers.find(code);
  if (it != handlers.end() && !it->second.IsEmpty()) {
    eng::Log::Error("이미 등록된 이벤트 핸들러 입니다 eventCode : " + code);
    return;
  }
  handlers[code] = std::move(handler);
}

bool JServer::ServerConnection::HasHandler(const std::string& code) const {
  auto it = handlers.find(code);
  return it != handlers.end() && !it->second.IsEmpty();
}

void JServer::ServerConnection::ProcessNextChunk() {
  // A connection the peer ended (or that failed) is closed here, so the next send fails, queues and
  // reconnects instead of writing into nothing.
  if (has_socket_ && !isConnecting && !client_.IsConnected()) Drop();
  owner_.TakeBackUnsent();
  if (owner_.flush_under_way_) owner_.FlushWaiting();

  std::optional<std::string> chunk = client_.TakeChunk();
  if (chunk) Receive(*chunk);
}

void JServer::ServerConnection::ClearReceived() {
  pendingText.clear();
  records.clear();
  scanned_ = 0;
}

void JServer::ServerConnection::Receive(std::string_view chunk) {
  if (pendingText.size() + chunk.size() > kMaxHeldText) {
    eng::Log::Error("서버 수신 데이터가 너무 큽니다 -> 연결 종료");
    ClearReceived();
    Drop();
    return;
  }
  pendingText += chunk;
  // Handlers may send, close or reconnect, so the held text is settled before the first one runs.
  std::vector<std::vector<std::string>> batches = TakeCompleteBatches();
  for (const std::vector<std::string>& batch : batches)
    for (const std::string& record : batch) Dispatch(record);
}

std::vector<std::vector<std::string>> JServer::ServerConnection::TakeCompleteBatches() {
  std::vector<std::vector<std::string>> batches;
  const std::string_view text = pendingText;
  size_t unfinished = 0;  // where the batch still held begins
  size_t at = scanned_;   // where the next record begins
  for (;;) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(kBatchEnd)) {
      // The marker stands where a record would begin; the next batch may follow at once.
      batches.push_back(std::move(records));
      records.clear();
      at += kBatchEnd.size();
      unfinished = at;
      continue;
    }
    if (kBatchEnd.starts_with(rest)) break;  // nothing more, or the marker cut short
    const size_t star = text.find('*', at);
    if (star == std::string_view::npos) break;  // a record cut short
    records.emplace_back(text.substr(at, star - at));
    at = star + 1;
  }
  pendingText.erase(0, unfinished);
  scanned_ = at - unfinished;
  return batches;
}

void JServer::ServerConnection::Dispatch(std::string_view record) {
  const std::vector<std::string> parts = Split(record, '\t');
  const std::string& code = parts[0];
  const std::string payload = parts.size() == 2 ? parts[1] : std::string();

  if (code == ServerEventCodes::serverTimeEvent) {
    // The clock first: whatever runs on the welcome reads the server's time.
    Contained("서버 시간 설정", [&] { TimeUtil::SetTimeFromText(payload); });
    isConnecting = false;
    loss_logged_ = false;
    const eng::Callback<bool> result = onConnectResult;
    Contained("서버 연결 결과", [&] { result(true); });
  }
  auto it = handlers.find(code);
  if (it != handlers.end() && !it->second.IsEmpty()) {
    const Handler handler = it->second;  // the map may change under the call
    Contained("이벤트 핸들러", [&] { handler(payload); });
  }
  Publish(code, payload);
}

void JServer::ServerConnection::Publish(const std::string& code, const std::string& payload) {
  // Only codes the game knows get an event, so a peer cannot grow the table of events.
  if (!HasHandler(code) && !ServerEventCodes::IsKnown(code)) {
    // A peer may send any number of them: the first of a few codes is logged, the rest counted.
    ++unknown_count_;
    if (unknown_logged_.size() >= kMaxLoggedUnknownCodes) return;
    std::string shown = WithoutControls(std::string_view(code).substr(0, kLoggedCodeLength));
    if (unknown_logged_.insert(shown).second) eng::Log::Error(kUnknownCode + shown);
    return;
  }
  ServerEvents::Get().GetCodeEvent(code).Invoke(payload);
}

// --- server ---

void JServer::Awake() {
  JSingletonBehaviour::Awake();
  connection = std::make_unique<ServerConnection>(*this, onTick, world().Statics<ClientSettings>().options);
  AddEventHandler(std::string(ServerEventCodes::userIdEvent), Handler::Bind<&JServer::OnUserId>(this));
  AddEventHandler(std::string(ServerEventCodes::serverErrorEvent),
                  Handler::Bind<&JServer::OnServerError>(this));
  AddEventHandler(std::string(ServerEventCodes::disconnectEvent),
                  Handler::Bind<&JServer::OnDisconnect>(this));
  AddEventHandler(std::string(ServerEventCodes::keepAliveEvent), Handler::Bind<&JServer::OnKeepAlive>(this));
  AddEventHandler(std::string(ServerEventCodes::timeEvent), Handler::Bind<&JServer::OnServerTime>(this));
  AddEventHandler(std::string(ServerEventCodes::noticeEvent), Handler::Bind<&JServer::OnNotice>(this));
  AddEventHandler(std::string(ServerEventCodes::saveEvent), Handler::Bind<&JServer::OnSave>(this));
  AddEventHandler(std::string(ServerEventCodes::blockedEvent), Handler::Bind<&JServer::OnBarred>(this));
  // A second client (made by an early access) neither takes the slot nor ticks.
  if (IsInstance()) GameServerSlot::Set(this, eng::CallbackOwner::For(static_cast<const eng::Object*>(this)));
  world().Tasks().Start(this, TickLoop(), eng::TaskKey{"TickLoop"}, "JServer.TickLoop");
}

void JServer::OnDestroy() {
  if (GameServerSlot::Get() == this) GameServerSlot::Clear();
  if (connection) connection->client().Shutdown();
  JSingletonBehaviour::OnDestroy();
}

eng::Task<> JServer::TickLoop() {
  for (;;) {
    co_await tickWait;
    if (IsInstance()) onTick.Invoke();
  }
}

void JServer::StartWaitForConnection(int forAttempt) {
  world().Tasks().Start(this, WaitForConnection(forAttempt), eng::TaskKey{"WaitForConnection"},
                        "JServer.WaitForConnection");
}

eng::Task<> JServer::WaitForConnection(int forAttempt) {
  ServerConnection& c = *connection;
  int counter = 1;
  co_await one_second_;
  while (c.isConnecting && c.attempt == forAttempt) {
    if (BuildSettings::Get().logServerTraffic)
      eng::Log::Error(eng::Format("서버 연결 대기중...{0}초", counter));
    ++counter;
    if (counter > kConnectWaitCount) break;
    co_await one_second_;
  }
  // Answered meanwhile (welcome, socket error) or replaced by a newer attempt.
  if (c.attempt != forAttempt || !c.isConnecting) co_return;
  // No welcome in time, whether the socket is up or not: the attempt is over. Closing first keeps
  // the socket's own late answer out of the log.
  eng::Log::Error(
      eng::Format("Socket connect error ! : no welcome from the server within {0} s", kConnectWaitCount));
  c.Close();
  c.FailAttempt();
}

void JServer::BackOff() {
  if (backing_off_) return;
  backing_off_ = true;
  const double seconds = next_retry_seconds_;
  next_retry_seconds_ = std::min(seconds * 2, kMaxRetrySeconds);
  world().Tasks().Start(this, RetryAfter(seconds), eng::TaskKey{"RetryAfter"}, "JServer.RetryAfter");
}

eng::Task<> JServer::RetryAfter(double seconds) {
  co_await eng::WaitRealSeconds(seconds);
  backing_off_ = false;
  // Asked for meanwhile, or lines wait for a connection.
  if (!connect_wanted_ && pendingMessages.empty()) co_return;
  connect_wanted_ = false;
  TryConnect();
}

std::string JServer::MakeLine(std::string_view eventCode, std::string_view jsonData,
                              std::string_view jsonData2) const {
  eng::GamesService& games = eng::Platform::Of(world()).games();
  const GEventData data(std::string(eventCode), eng::ToText(GameConfig::Get().dataVersion), games.UserId(),
                        GameConfig::DeviceId(), "", std::string(jsonData), std::string(jsonData2));
  if (!jsonData.empty() || !jsonData2.empty()) return data.ToJson() + "\r\n";
  // A line without data (the keep-alive above all: one before every event, one answering each
  // keep-alive) stays the same while the identity does; a flood of them is answered without
  // writing the same JSON again each time.
  if (!(last_bare_line_.first == data)) last_bare_line_ = {data, data.ToJson() + "\r\n"};
  return last_bare_line_.second;
}

void JServer::SendGEvent(std::string_view eventCode, std::string_view jsonData, std::string_view jsonData2) {
  if (!CheckOnline()) return;
  TakeBackUnsent();
  const FlushResult flushed = FlushWaiting();
  if (pendingMessages.empty()) {
    SendNow(eventCode, jsonData, jsonData2);
    return;
  }
  // Lines are still waiting: this one goes behind them, so the order holds.
  if (flushed == FlushResult::kFailed) ReportLostConnection();
  QueueMessage(std::string(eventCode), MakeLine(eventCode, jsonData, jsonData2));
  TryConnect();
}

JServer::FlushResult JServer::FlushWaiting() {
  flush_under_way_ = false;
  if (pendingMessages.empty()) return FlushResult::kDone;
  if (connection->isConnecting) return FlushResult::kWaiting;  // the welcome flushes them
  // Only as much as the socket has room for: the ticks send the rest as room frees, so a long
  // queue never takes the socket's write queue to its cap.
  while (!pendingMessages.empty()) {
    if (!connection->client().HasWriteRoom()) {
      flush_under_way_ = true;
      return FlushResult::kWaiting;
    }
    const PendingMessage& message = pendingMessages.front();
    if (!connection->Send(message.line, message.eventCode)) return FlushResult::kFailed;
    pendingMessages.pop_front();
  }
  return FlushResult::kDone;
}

void JServer::SendNow(std::string_view eventCode, std::string_view jsonData, std::string_view jsonData2) {
  connection->Send(MakeLine(ServerEventCodes::keepAliveEvent, "", ""), ServerEventCodes::keepAliveEvent);
  std::string line = MakeLine(eventCode, jsonData, jsonData2);
  if (connection->Send(line, eventCode)) return;
  TakeBackUnsent();  // what the lost connection did not write stays ahead of this line
  ReportLostConnection();
  QueueMessage(std::string(eventCode), std::move(line));
  TryConnect();
}

void JServer::ReportLostConnection() {
  // With sending switched off no connection is lost: every refused line is logged.
  if (connection->loss_logged_ && !BuildSettings::Get().suppressSend) return;
  connection->loss_logged_ = true;
  eng::Log::Error(kSendFailed);
}

size_t JServer::TakeBackUnsent() {
  std::vector<eng::TcpMessage> returned = connection->client().TakeUnsent();
  if (returned.empty()) return 0;
  bool haveSave = std::any_of(pendingMessages.begin(), pendingMessages.end(), [](const PendingMessage& m) {
    return m.eventCode == ServerEventCodes::saveEvent;
  });
  // Newest first onto the head, so the order holds; an upload older than one kept is dropped.
  size_t droppedSaves = 0;
  for (auto it = returned.rbegin(); it != returned.rend(); ++it) {
    if (it->tag == ServerEventCodes::saveEvent) {
      if (haveSave) {
        ++droppedSaves;
        continue;
      }
      haveSave = true;
    }
    pendingMessages.push_front({std::move(it->tag), std::move(it->bytes)});
  }
  if (droppedSaves > 0) SaveManager::Instance().serverStorage.OnUploadsDropped(droppedSaves);
  DropPastCap();
  return returned.size();
}

void JServer::QueueMessage(std::string eventCode, std::string line) {
  const bool isSave = eventCode == ServerEventCodes::saveEvent;
  // Each upload holds the whole record: only the newest is worth sending.
  if (isSave) {
    const size_t dropped = std::erase_if(
        pendingMessages, [](const PendingMessage& m) { return m.eventCode == ServerEventCodes::saveEvent; });
    // The server will not answer the upload it never gets.
    if (dropped > 0) SaveManager::Instance().serverStorage.OnUploadsDropped(dropped);
  }
  pendingMessages.push_back({std::move(eventCode), std::move(line)});
  DropPastCap();
}

void JServer::DropPastCap() {
  while (pendingMessages.size() > kMaxPendingMessages) {
    auto oldest = std::find_if(pendingMessages.begin(), pendingMessages.end(), [](const PendingMessage& m) {
      return m.eventCode != ServerEventCodes::saveEvent;
    });
    pendingMessages.erase(oldest == pendingMessages.end() ? pendingMessages.begin() : oldest);
  }
}

void JServer::AddEventHandler(const std::string& eventCode, Handler handler) {
  connection->AddEventHandler(eventCode, std::move(handler));
}

void JServer::TryConnect() {
  if (!CheckOnline()) return;
  if (backing_off_) {
    connect_wanted_ = true;
    return;
  }
  connection->Connect(BuildSettings::Get().gameServer,
                      eng::Callback<bool>::Bind<&JServer::OnConnectResult>(this));
}

bool JServer::CheckOnline() {
  // An offline build speaks to no server: its events are dropped and nothing connects.
  if (BuildSettings::Get().offlineMode) return false;
  if (eng::Platform::Of(world()).games().IsSignedIn()) return true;
  JCore_UI::ShowNotice(kSignInNeeded, eng::LogLevel::Info);
  return false;
}

void JServer::Disconnect() { connection->Close(); }

bool JServer::IsConnected() const { return connection && connection->IsConnected(); }

void JServer::OnConnectResult(bool ok) {
  if (!ok) {
    BackOff();  // first, so a listener's own TryConnect waits too
    ServerEvents::Get().onConnectFailed.Invoke();
    return;
  }
  next_retry_seconds_ = kFirstRetrySeconds;
  ServerEvents::Get().onConnected.Invoke();
  // Lines an earlier connection did not write go before those queued after them.
  TakeBackUnsent();
  // Sent before the lines that waited for the connection.
  SendNow(ServerEventCodes::connectedEvent, "", "");
  // Then the waiting lines, oldest first. What is not sent stays at the head, in order.
  FlushWaiting();
}

void JServer::OnUserId(std::string payload) { GameConfig::Get().userId = std::move(payload); }

void JServer::OnServerError(std::string payload) {
  eng::Log::Error("범용서버 Error : " + WithoutControls(payload));
}

// The server sent the client away: it is not asked again at once.
void JServer::OnDisconnect(std::string) {
  Disconnect();
  BackOff();
}

void JServer::OnKeepAlive(std::string) { SendGEvent(ServerEventCodes::keepAliveEvent, "", ""); }

void JServer::OnServerTime(std::string payload) { TimeUtil::SetTimeFromText(payload); }

void JServer::OnNotice(std::string payload) { JCore_UI::ShowNotice(EscapeRichText(payload), eng::LogLevel::Info); }

void JServer::OnSave(std::string payload) {
  auto& storage = SaveManager::Instance().serverStorage;
  if (payload == "success") {
    storage.OnSaveSucceeded();
  } else if (payload == "fail") {
    storage.OnSaveFailed();
  } else {
    storage.OnFileReceived(payload);
  }
}

void JServer::OnBarred(std::string) {
  JCore_UI::ShowBlock(kBarred);
  Disconnect();
  BackOff();
}

}  // namespace game

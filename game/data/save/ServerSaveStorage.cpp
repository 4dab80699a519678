/*
 * Sends a record to the game server as JSON and pairs each reply with its request through a queue
 * of completions. Save appends at the back, the reply handlers take from the front, and dropped
 * uploads are taken from just before the back.
 */
#include "game/data/save/ServerSaveStorage.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ServerEventCodes.h"
#include "game/data/save/SaveRecordForm.h"
#include "game/network/IGameServer.h"

namespace game {

template <class T>
void ServerSaveStorage<T>::Save(const T& record, OnDone onDone) {
  const std::string json = SaveRecordForm<T>::ToJson(record);
  if (SaveUpload::RefuseTooLarge(json)) {
    onDone(false);
    return;
  }
  IGameServer* server = GameServerSlot::Get();
  if (!server) {
    onDone(false);
    return;
  }
  const JTimeManager* time = JTimeManager::Instance();
  const int64_t play_time = time ? time->PlayTime() : 0;
  // Queued before sending, so an answer that arrives during SendGEvent already finds its
  // completion.
  waiting_.push_back(std::move(onDone));
  // A 17th waiting request pushes out the oldest.
  if (waiting_.size() > kMaxWaiting) AnswerOldest(false);
  server->SendGEvent(ServerEventCodes::saveEvent, json, eng::ToText(play_time));
}

template <class T>
void ServerSaveStorage<T>::AnswerOldest(bool success) {
  if (waiting_.empty()) return;
  // Taken off the queue before the call, since a completion may itself start a Save and change the
  // queue.
  const OnDone onDone = std::move(waiting_.front());
  waiting_.pop_front();
  onDone(success);
}

template <class T>
void ServerSaveStorage<T>::OnUploadsDropped(size_t count) {
  // Later saves queue behind a waiting one, so the dropped ones sit right before the newest.
  for (; count > 0 && waiting_.size() >= 2; --count) {
    // Looked up anew each round because erase invalidates deque iterators. With A, B, C, D waiting
    // and a count of 2, C is answered first, then B; A and D stay.
    const auto it = waiting_.end() - 2;
    const OnDone onDone = std::move(*it);
    waiting_.erase(it);
    onDone(false);
  }
}

template <class T>
void ServerSaveStorage<T>::OnSaveSucceeded() {
  AnswerOldest(true);
}

template <class T>
void ServerSaveStorage<T>::OnSaveFailed() {
  AnswerOldest(false);
}

template <class T>
void ServerSaveStorage<T>::OnFileReceived(std::string_view text) {
  // Cleared first, so an empty or refused text leaves no earlier record behind.
  loadedFile.reset();
  if (text.empty()) {
    AnswerOldest(true);
    return;
  }
  // The server's copy is outside input: the upload limit, the strict reader and the data version
  // all hold before anything could use it.
  if (eng::utf8::Utf16Length(text) > SaveUpload::kMaxUnits) {
    eng::Log::Error(std::string(kSaveReadFailed) + "too large");
    AnswerOldest(false);
    return;
  }
  auto parsed = SaveRecordForm<T>::FromJson(text);
  if (!parsed.ok()) {
    eng::Log::Error(std::string(kSaveReadFailed) + parsed.error);
    AnswerOldest(false);
    return;
  }
  if (parsed.file->version > GameConfig::Get().dataVersion) {
    eng::Log::Error(std::string(kSaveReadFailed) + "newer data version " +
                    std::to_string(parsed.file->version));
    AnswerOldest(false);
    return;
  }
  // Stored before the answer, so the completion can already read it.
  loadedFile = std::move(parsed.file);
  AnswerOldest(true);
}

// The member bodies are in this .cpp, so another record type needs its own line here to link.
template class ServerSaveStorage<JSaveFile>;

}  // namespace game

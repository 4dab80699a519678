#pragma once
// The record uploaded to the game server as the game event "310" (the JSON form, with the play
// time in seconds as the second text). The server client hands the server's answers to the three
// reply handlers, in the order the server gives them.
//
// Every request keeps its own completion and is answered exactly once: the server answers the
// uploads in order, so each answer goes to the oldest request still waiting.
#include <cstddef>
#include <deque>
#include <optional>
#include <string_view>

#include "engine/event/Callback.h"

namespace game {

template <class T>
class ServerSaveStorage : public eng::Lifetime {
 public:
  using OnDone = eng::Callback<bool>;
  // Requests that are never answered (a server that was offline) are dropped beyond this many, the
  // oldest first, each answered false.
  static constexpr size_t kMaxWaiting = 16;

  // The last record received from the server.
  std::optional<T> loadedFile;

  // A JSON over the upload limit shows the "too large" notice and is answered false; with no server
  // to send through the request is answered false at once.
  void Save(const T& record, OnDone onDone = {});

  // "success", "fail", and any other answer (a saved record).
  void OnSaveSucceeded();
  void OnSaveFailed();
  // An empty text is no record (true); a text that is no record is a failed read (false, logged).
  void OnFileReceived(std::string_view text);

  // The server client sends only the newest of the uploads waiting for a connection: the count
  // requests just before the newest were never sent. They are answered false now, so each later
  // answer of the server still goes to its own request.
  void OnUploadsDropped(size_t count);

  size_t WaitingCount() const { return waiting_.size(); }

 private:
  void AnswerOldest(bool success);

  std::deque<OnDone> waiting_;
};

}  // namespace game

#pragma once
// The record as the games service's saved game "saveFile": the JSON form as UTF-8 bytes, opened
// from the network only, the most recently saved copy winning a conflict.
//
// Every request keeps its own completion and is answered exactly once, whatever else is asked
// meanwhile. A successful load with no bytes reports true with no record; bytes that are no record
// are a failed read (false, logged), so the caller can tell them from an empty saved game.
#include <optional>
#include <string_view>

#include "engine/event/Callback.h"

namespace game {

template <class T>
class CloudSaveStorage : public eng::Lifetime {
 public:
  using OnDone = eng::Callback<bool>;
  static constexpr std::string_view kSavedGameName = "saveFile";

  // The record of the last successful load (none when the saved game held nothing).
  std::optional<T> loadedFile;
  // The last load read bytes that are no record (kept apart from a saved game that could not be
  // reached).
  bool loadedDamaged = false;

  // A JSON over the upload limit shows the "too large" notice and is answered false; signed out, the
  // answer is false at once and nothing is opened.
  void Save(const T& record, OnDone onDone = {});
  void Load(OnDone onDone = {});
};

}  // namespace game

/*
 * Supplies the base class with delayed answers and with storage for saved-game bytes, in folder_
 * when the world has a data folder and in memory_ otherwise.
 */
#include "engine/services/LocalGamesService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

// The base is initialised before options_, so userId is read before options is moved from.
LocalGamesService::LocalGamesService(World& world, LocalGamesServiceOptions options)
    : GamesServiceBase(options.userId), options_(std::move(options)), answers_(world) {
  if (!world.options().dataFolder.empty())
    folder_ = std::make_unique<DataFolder>(world.options().dataFolder / std::string(kFolder));
}

void LocalGamesService::Answer(Call call, std::function<void()> deliver) {
  answers_.Post(std::move(deliver), call == Call::SignIn ? options_.signInFrames : options_.answerFrames);
}

SavedGameReadResult LocalGamesService::Load(const std::string& name) {
  SavedGameReadResult result;
  // A name never committed in this run is no error here: the result stays Success with no bytes.
  if (!folder_) {
    if (auto it = memory_.find(name); it != memory_.end()) result.bytes = it->second;
    return result;
  }
  // Reads share the size limit that commits are checked against.
  ReadResult read = folder_->ReadAll(name, kMaxSavedGameBytes);
  if (read.IsError()) {
    Log::Error("games service: cannot read saved game \"" + name + "\": " + read.error);
    result.status = GamesStatus::StorageError;
  } else {
    result.bytes = std::move(read.bytes);
  }
  return result;
}

GamesStatus LocalGamesService::Keep(const std::string& name, const std::string& bytes) {
  if (!folder_) {
    memory_[name] = bytes;
    return GamesStatus::Success;
  }
  const StorageResult written = folder_->WriteAll(name, bytes);
  if (written) return GamesStatus::Success;
  // The cause goes to the log, since the caller receives a bare StorageError.
  Log::Error("games service: cannot write saved game \"" + name + "\": " + written.error);
  return GamesStatus::StorageError;
}

}  // namespace eng

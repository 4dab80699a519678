/*
 * Names the service's enums for the log and runs the sign-in and saved-game calls that
 * implementations share. A call makes its checks at once, settles on a refusal or goes ahead, and
 * hands a closure to Answer, which the derived class delivers later. An open files a handle in
 * open_, a read or commit finds its game there by that handle, and a commit takes it out. Bytes
 * pass through Load and Keep, while metadata_ carries description, played time and revision from
 * one open to the next.
 */
#include "engine/services/GamesService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/GamesServiceBase.h"
#include "engine/storage/DataFolder.h"

namespace eng {

// With no default case, compilers that check enum switches can point at a status added without a
// name. The "?" answers for a value that is none of the enumerators.
const char* GamesStatusName(GamesStatus status) {
  switch (status) {
    case GamesStatus::Success:
      return "Success";
    case GamesStatus::NotAuthenticated:
      return "NotAuthenticated";
    case GamesStatus::ApiNotEnabled:
      return "ApiNotEnabled";
    case GamesStatus::BadInput:
      return "BadInput";
    case GamesStatus::NotOpen:
      return "NotOpen";
    case GamesStatus::Cancelled:
      return "Cancelled";
    case GamesStatus::NetworkError:
      return "NetworkError";
    case GamesStatus::Timeout:
      return "Timeout";
    case GamesStatus::StorageError:
      return "StorageError";
    case GamesStatus::InternalError:
      return "InternalError";
  }
  return "?";
}

const char* SavedGameSourceName(SavedGameSource source) {
  switch (source) {
    case SavedGameSource::NetworkOnly:
      return "NetworkOnly";
    case SavedGameSource::CacheOrNetwork:
      return "CacheOrNetwork";
  }
  return "?";
}

const char* SavedGameConflictName(SavedGameConflict conflict) {
  switch (conflict) {
    case SavedGameConflict::MostRecentlySaved:
      return "MostRecentlySaved";
  }
  return "?";
}

// ---------------------------------------------------------------- GamesServiceBase

void GamesServiceBase::Initialize(const GamesServiceConfig& config) {
  initialized_ = true;
  // A repeated call replaces the whole configuration but leaves the sign-in, open games and
  // metadata alone.
  config_ = config;
  Trace(std::string("initialised: saved games ") + (config.savedGames ? "on" : "off"));
}

void GamesServiceBase::Trace(const std::string& text) const {
  if (DebugLogging()) Log::Info("games service: " + text);
}

void GamesServiceBase::SignIn(Callback<GamesStatus> on_done) {
  Trace("sign in");
  const std::optional<GamesStatus> scripted = Scripted(Call::SignIn);
  const GamesStatus status = scripted.value_or(GamesStatus::Success);
  Answer(Call::SignIn, [this, status, cb = std::move(on_done)] {
    // Set at delivery and before cb, so the callback can already open a saved game. A failed
    // answer leaves an earlier sign-in standing.
    if (status == GamesStatus::Success) signed_in_ = true;
    Trace(std::string("sign in -> ") + GamesStatusName(status));
    cb(status);
  });
}

void GamesServiceBase::OpenSavedGame(std::string_view name, SavedGameSource source,
                                     SavedGameConflict conflict,
                                     Callback<const SavedGameOpenResult&> on_done) {
  Trace("open \"" + std::string(name) + "\" " + SavedGameSourceName(source) + " " +
        SavedGameConflictName(conflict));
  SavedGameOpenResult result;
  result.metadata.name = std::string(name);
  // The first failing check decides: a signed-out call with an invalid name answers
  // NotAuthenticated, not BadInput. Scripted comes last, so a call refused earlier never asks it,
  // and a scripted Success takes the normal path.
  if (!SavedGamesEnabled()) {
    result.status = GamesStatus::ApiNotEnabled;
  } else if (!signed_in_) {
    result.status = GamesStatus::NotAuthenticated;
  } else if (!DataFolder::IsValidName(name)) {
    result.status = GamesStatus::BadInput;
  } else if (const auto scripted = Scripted(Call::Open); scripted && *scripted != GamesStatus::Success) {
    result.status = *scripted;
  } else {
    // A first open creates the entry here, with revision 0.
    SavedGameMetadata& meta = metadata_[std::string(name)];
    meta.name = std::string(name);
    result.metadata = meta;
    // The handle goes on the copy, not on the stored entry. Opening one name twice gives two
    // handles, say 1 and 2, and each stays open until its own commit.
    result.metadata.handle = next_handle_++;
    result.metadata.isOpen = true;
    open_[result.metadata.handle] = meta.name;
  }
  Answer(Call::Open, [this, result, cb = std::move(on_done)] {
    Trace("open \"" + result.metadata.name + "\" -> " + GamesStatusName(result.status));
    cb(result);
  });
}

void GamesServiceBase::ReadSavedGame(const SavedGameMetadata& game,
                                     Callback<const SavedGameReadResult&> on_done) {
  Trace("read \"" + game.name + "\"");
  std::optional<GamesStatus> refused;
  auto it = open_.find(game.handle);
  if (!signed_in_) {
    refused = GamesStatus::NotAuthenticated;
  } else if (it == open_.end()) {
    refused = GamesStatus::NotOpen;
  } else if (const auto scripted = Scripted(Call::Read); scripted && *scripted != GamesStatus::Success) {
    refused = scripted;
  }
  // The name filed under the handle wins over the one in the caller's metadata; the latter is the
  // fallback for the log when the handle is not open.
  const std::string name = it == open_.end() ? game.name : it->second;
  Answer(Call::Read, [this, refused, name, cb = std::move(on_done)] {
    SavedGameReadResult result;
    if (refused) {
      result.status = *refused;
    } else {
      // Loading at delivery means the bytes include a commit delivered after the read was called.
      result = Load(name);
    }
    Trace("read \"" + name + "\" -> " + GamesStatusName(result.status) + ", " +
          std::to_string(result.bytes.size()) + " bytes");
    cb(result);
  });
}

void GamesServiceBase::CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataChange& change,
                                       std::string bytes, Callback<const SavedGameCommitResult&> on_done) {
  Trace("commit \"" + game.name + "\" " + std::to_string(bytes.size()) + " bytes" +
        (change.IsEmpty() ? "" : " with a metadata change"));
  std::optional<GamesStatus> refused;
  auto it = open_.find(game.handle);
  std::string name = game.name;
  if (it == open_.end()) {
    refused = GamesStatus::NotOpen;
  } else {
    name = it->second;
    open_.erase(it);  // a commit uses the opened game up, whatever its outcome
    if (!signed_in_) {
      refused = GamesStatus::NotAuthenticated;
    } else if (bytes.size() > kMaxSavedGameBytes) {
      refused = GamesStatus::BadInput;
    } else if (const auto scripted = Scripted(Call::Commit); scripted && *scripted != GamesStatus::Success) {
      refused = scripted;
    }
  }
  // This is what the caller gets back after a refusal or a failed write: its own metadata, marked
  // closed.
  SavedGameMetadata given = game;
  given.name = name;
  given.isOpen = false;
  Answer(Call::Commit, [this, refused, given, change, bytes = std::move(bytes), cb = std::move(on_done)] {
    SavedGameCommitResult result;
    // Keep comes before the metadata update, so a failed write leaves description, played time and
    // revision as they were.
    result.status = refused ? *refused : Keep(given.name, bytes);
    result.metadata = given;
    if (result.status == GamesStatus::Success) {
      SavedGameMetadata& meta = metadata_[given.name];
      meta.name = given.name;
      if (change.description) meta.description = *change.description;
      if (change.playedTimeMs) meta.playedTimeMs = *change.playedTimeMs;
      ++meta.revision;
      // The stored entry never receives a handle or isOpen, so a successful commit returns handle
      // 0 and a closed game. Its revision is 1 after the first commit.
      result.metadata = meta;
    }
    Trace("commit \"" + given.name + "\" -> " + GamesStatusName(result.status));
    cb(result);
  });
}

}  // namespace eng

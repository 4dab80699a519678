#pragma once
// GamesService: the phone platform's games service, with sign-in and cloud saved games.
//
// Sign-in and every saved-game call answer exactly once, in a later frame, through the world's
// completion queue. A saved game is opened by name, then read and/or committed through the
// metadata the open gave; a commit closes it. Statuses have names for the game's log lines.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/event/Callback.h"

namespace eng {

// True in builds with assertions on: debug logging is honoured only there.
#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

enum class GamesStatus {
  Success,
  NotAuthenticated,  // no signed-in user
  ApiNotEnabled,     // saved games used before Initialize turned them on
  BadInput,          // an invalid saved-game name, data over the size limit
  NotOpen,           // a read or commit of a saved game that is not open (never opened, or committed)
  Cancelled,         // the user turned the sign-in down
  NetworkError,
  Timeout,
  StorageError,  // the service could not keep the data
  InternalError,
};
const char* GamesStatusName(GamesStatus status);

struct GamesServiceConfig {
  bool savedGames = true;
  // Verbose logging of every call; honoured only in debug builds.
  bool debugLogging = false;
};

enum class SavedGameSource { NetworkOnly, CacheOrNetwork };
enum class SavedGameConflict { MostRecentlySaved };
const char* SavedGameSourceName(SavedGameSource source);
const char* SavedGameConflictName(SavedGameConflict conflict);

struct SavedGameMetadata {
  uint64_t handle = 0;  // names the open saved game for read and commit; 0 when not opened
  std::string name;
  bool isOpen = false;
  std::string description;
  int64_t playedTimeMs = 0;
  uint64_t revision = 0;  // counts the commits of this saved game
};

// What a commit changes besides the bytes; empty changes nothing.
struct SavedGameMetadataChange {
  std::optional<std::string> description;
  std::optional<int64_t> playedTimeMs;
  bool IsEmpty() const { return !description && !playedTimeMs; }
};

struct SavedGameOpenResult {
  GamesStatus status = GamesStatus::Success;
  SavedGameMetadata metadata;
};

struct SavedGameReadResult {
  GamesStatus status = GamesStatus::Success;
  std::string bytes;  // possibly none
};

using SavedGameCommitResult = SavedGameOpenResult;

class GamesService {
 public:
  // The largest saved game the service keeps.
  static constexpr size_t kMaxSavedGameBytes = 3 * 1024 * 1024;

  virtual ~GamesService() = default;

  // Immediate, no answer.
  virtual void Initialize(const GamesServiceConfig& config) = 0;
  virtual bool SavedGamesEnabled() const = 0;
  virtual bool DebugLogging() const = 0;

  // Signed in when the successful answer is delivered.
  virtual void SignIn(Callback<GamesStatus> on_done) = 0;
  virtual bool IsSignedIn() const = 0;
  // The signed-in user's id; empty while signed out.
  virtual std::string UserId() const = 0;

  virtual void OpenSavedGame(std::string_view name, SavedGameSource source, SavedGameConflict conflict,
                             Callback<const SavedGameOpenResult&> on_done) = 0;
  virtual void ReadSavedGame(const SavedGameMetadata& game, Callback<const SavedGameReadResult&> on_done) = 0;
  virtual void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataChange& change,
                               std::string bytes, Callback<const SavedGameCommitResult&> on_done) = 0;
};

}  // namespace eng

#pragma once
// What the games-service implementations share: configuration, the signed-in user, open saved
// games and their metadata, and the order of the checks. An implementation supplies where the
// bytes live, how answers travel, and (for a double) scripted statuses.
//
// Checks are made at the call (enabled, signed in, valid name, open handle); the bytes are read or
// written when the answer is delivered, so an answer that never arrives also never wrote.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/GamesService.h"

namespace eng {

class GamesServiceBase : public GamesService {
 public:
  void Initialize(const GamesServiceConfig& config) override;
  bool SavedGamesEnabled() const override { return initialized_ && config_.savedGames; }
  bool DebugLogging() const override { return kDebugBuild && config_.debugLogging; }

  void SignIn(Callback<GamesStatus> on_done) override;
  bool IsSignedIn() const override { return signed_in_; }
  std::string UserId() const override { return signed_in_ ? user_id_ : std::string(); }

  void OpenSavedGame(std::string_view name, SavedGameSource source, SavedGameConflict conflict,
                     Callback<const SavedGameOpenResult&> on_done) override;
  void ReadSavedGame(const SavedGameMetadata& game, Callback<const SavedGameReadResult&> on_done) override;
  void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataChange& change,
                       std::string bytes, Callback<const SavedGameCommitResult&> on_done) override;

  // Saved games open now (opened and not yet committed).
  size_t OpenCount() const { return open_.size(); }

 protected:
  enum class Call { SignIn, Open, Read, Commit };

  explicit GamesServiceBase(std::string user_id) : user_id_(std::move(user_id)) {}

  // Hands an answer over; it must reach the caller in a later frame (or never, at shutdown).
  virtual void Answer(Call call, std::function<void()> deliver) = 0;
  // A status that replaces the natural outcome of this call; none by default.
  virtual std::optional<GamesStatus> Scripted(Call) { return std::nullopt; }
  // The stored bytes of a saved game: Success with none when it was never committed.
  virtual SavedGameReadResult Load(const std::string& name) = 0;
  virtual GamesStatus Keep(const std::string& name, const std::string& bytes) = 0;
  // Written to the log when debug logging is on.
  void Trace(const std::string& text) const;

  std::string user_id_;
  bool signed_in_ = false;

 private:
  bool initialized_ = false;
  GamesServiceConfig config_;
  uint64_t next_handle_ = 1;
  std::map<uint64_t, std::string> open_;               // handle -> name
  std::map<std::string, SavedGameMetadata> metadata_;  // by name: description, played time, revision
};

}  // namespace eng

/*
 * Keeps saved games in a map and logs each request before passing it to GamesServiceBase. The
 * overrides of Answer, Scripted, Load and Keep supply what differs from a real service: when an
 * answer is delivered, which status is forced, and where the bytes live. Scripts queue separately
 * per call kind, so a status meant for a read cannot be taken by a commit.
 */
#include "engine/services/ScriptedGamesService.h"

#include <utility>

namespace eng {

ScriptedGamesService::ScriptedGamesService(World& world)
    : GamesServiceBase(std::string(kUserId)), answers_(world) {}

void ScriptedGamesService::Initialize(const GamesServiceConfig& config) {
  // Logged before the base class runs, so calls it turns down appear in the log too.
  // std::to_string prints a bool as 1 or 0.
  calls_.push_back("Initialize savedGames=" + std::to_string(config.savedGames) +
                   " debugLogging=" + std::to_string(config.debugLogging));
  GamesServiceBase::Initialize(config);
}

void ScriptedGamesService::SignIn(Callback<GamesStatus> on_done) {
  calls_.push_back("SignIn");
  GamesServiceBase::SignIn(std::move(on_done));
}

void ScriptedGamesService::OpenSavedGame(std::string_view name, SavedGameSource source,
                                         SavedGameConflict conflict,
                                         Callback<const SavedGameOpenResult&> on_done) {
  calls_.push_back("Open " + std::string(name) + " " + SavedGameSourceName(source) + " " +
                   SavedGameConflictName(conflict));
  GamesServiceBase::OpenSavedGame(name, source, conflict, std::move(on_done));
}

void ScriptedGamesService::ReadSavedGame(const SavedGameMetadata& game,
                                         Callback<const SavedGameReadResult&> on_done) {
  calls_.push_back("Read " + game.name);
  GamesServiceBase::ReadSavedGame(game, std::move(on_done));
}

void ScriptedGamesService::CommitSavedGame(const SavedGameMetadata& game,
                                           const SavedGameMetadataChange& change, std::string bytes,
                                           Callback<const SavedGameCommitResult&> on_done) {
  // The size has to be read here, because bytes is moved from in the call below.
  calls_.push_back("Commit " + game.name + " change=" + (change.IsEmpty() ? "empty" : "set") +
                   " bytes=" + std::to_string(bytes.size()));
  GamesServiceBase::CommitSavedGame(game, change, std::move(bytes), std::move(on_done));
}

// Bytes that were stored empty come back as an empty string, which differs from the nullopt of a
// name that has no entry.
std::optional<std::string> ScriptedGamesService::StoredBytes(const std::string& name) const {
  auto it = stored_.find(name);
  if (it == stored_.end()) return std::nullopt;
  return it->second;
}

// The call kind is ignored: all kinds share one HoldableAnswers, so a release keeps the order
// across sign-ins, opens, reads and commits.
void ScriptedGamesService::Answer(Call, std::function<void()> deliver) {
  answers_.Answer(std::move(deliver));
}

std::optional<GamesStatus> ScriptedGamesService::Scripted(Call call) {
  // operator[] creates an empty queue for a kind that was never scripted, which then reads as no
  // script.
  auto& queue = scripts_[call];
  if (queue.empty()) return std::nullopt;
  const GamesStatus status = queue.front();
  queue.pop_front();
  return status;
}

SavedGameReadResult ScriptedGamesService::Load(const std::string& name) {
  SavedGameReadResult result;
  // A name without an entry leaves the result at its defaults; it is not turned into a failure
  // here.
  if (auto it = stored_.find(name); it != stored_.end()) result.bytes = it->second;
  return result;
}

GamesStatus ScriptedGamesService::Keep(const std::string& name, const std::string& bytes) {
  // Replaces the earlier bytes as a whole, or creates the entry on the first commit.
  stored_[name] = bytes;
  return GamesStatus::Success;
}

}  // namespace eng

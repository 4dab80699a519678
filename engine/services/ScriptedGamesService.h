#pragma once
// Test double of the games service: saved games in memory, a status scripted per call kind
// (consumed by the calls that pass the service's own checks; none left: the natural outcome),
// answers that can be held back and released later, and a log of every call with its parameters.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/GamesServiceBase.h"
#include "engine/services/ServiceAnswers.h"

namespace eng {

class World;

class ScriptedGamesService : public GamesServiceBase {
 public:
  static constexpr std::string_view kUserId = "test-player";

  explicit ScriptedGamesService(World& world);

  void Initialize(const GamesServiceConfig& config) override;
  void SignIn(Callback<GamesStatus> on_done) override;
  void OpenSavedGame(std::string_view name, SavedGameSource source, SavedGameConflict conflict,
                     Callback<const SavedGameOpenResult&> on_done) override;
  void ReadSavedGame(const SavedGameMetadata& game, Callback<const SavedGameReadResult&> on_done) override;
  void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataChange& change,
                       std::string bytes, Callback<const SavedGameCommitResult&> on_done) override;

  void ScriptSignIn(GamesStatus status) { scripts_[Call::SignIn].push_back(status); }
  void ScriptOpen(GamesStatus status) { scripts_[Call::Open].push_back(status); }
  void ScriptRead(GamesStatus status) { scripts_[Call::Read].push_back(status); }
  void ScriptCommit(GamesStatus status) { scripts_[Call::Commit].push_back(status); }

  // Skips the sign-in (a player already signed in at start).
  void SetSignedIn(bool signed_in) { signed_in_ = signed_in; }
  void SetUserId(std::string id) { user_id_ = std::move(id); }
  void SetStoredBytes(const std::string& name, std::string bytes) { stored_[name] = std::move(bytes); }
  // None when the saved game was never committed.
  std::optional<std::string> StoredBytes(const std::string& name) const;

  // While holding, answers are kept instead of posted; a release posts them in the order they were
  // made, and they arrive at the next Step. A held commit has not written yet.
  void SetHoldAnswers(bool hold) { answers_.SetHold(hold); }
  int HeldAnswers() const { return answers_.Held(); }
  void ReleaseHeld() { answers_.ReleaseAll(); }
  bool ReleaseNextHeld() { return answers_.ReleaseNext(); }

  // One line per call: "SignIn", "Open saveFile NetworkOnly MostRecentlySaved", "Read saveFile",
  // "Commit saveFile change=empty bytes=12", "Initialize savedGames=1 debugLogging=0".
  const std::vector<std::string>& callLog() const { return calls_; }

 protected:
  void Answer(Call call, std::function<void()> deliver) override;
  std::optional<GamesStatus> Scripted(Call call) override;
  SavedGameReadResult Load(const std::string& name) override;
  GamesStatus Keep(const std::string& name, const std::string& bytes) override;

 private:
  std::map<Call, std::deque<GamesStatus>> scripts_;
  std::map<std::string, std::string> stored_;
  std::vector<std::string> calls_;
  HoldableAnswers answers_;
};

}  // namespace eng

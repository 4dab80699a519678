#pragma once
// The app's games service: signed out until SignIn, which succeeds on a later frame with the
// configured user id. Each saved game is one file of its bytes under <data>/cloud, written
// atomically, so a commit that fails half-way keeps the previous bytes. Without a data folder the
// saved games live in memory for the run. Metadata (description, played time, revision) lives in
// memory only. Both data sources read the same files.
#include <map>
#include <memory>
#include <string>

#include "engine/services/GamesServiceBase.h"
#include "engine/services/ServiceAnswers.h"
#include "engine/storage/DataFolder.h"

namespace eng {

class World;

struct LocalGamesServiceOptions {
  std::string userId = "local-player";
  int signInFrames = 1;
  int answerFrames = 1;  // open, read, commit
};

class LocalGamesService : public GamesServiceBase {
 public:
  static constexpr std::string_view kFolder = "cloud";

  explicit LocalGamesService(World& world, LocalGamesServiceOptions options = {});

  const LocalGamesServiceOptions& options() const { return options_; }
  // Null without a data folder.
  DataFolder* Folder() { return folder_.get(); }

 protected:
  void Answer(Call call, std::function<void()> deliver) override;
  SavedGameReadResult Load(const std::string& name) override;
  GamesStatus Keep(const std::string& name, const std::string& bytes) override;

 private:
  LocalGamesServiceOptions options_;
  std::unique_ptr<DataFolder> folder_;
  std::map<std::string, std::string> memory_;  // without a data folder
  ServiceAnswers answers_;
};

}  // namespace eng

#pragma once
// The real game in a benchmark, booted as the app boots it: offline with local saves, the device
// clock following the world from a fixed start, the installation id drawn from the seed, then the
// boot, set-up and "Login" scenes into "Mine", played by the app's scripted player (the starter gear,
// then the first skill taps).
#include <filesystem>
#include <memory>
#include <string>

#include "app/ScriptedPlayer.h"
#include "engine/scene/World.h"
#include "engine/time/DateTime.h"
#include "game/content/Content.h"
#include "game/data/items/GameConfig.h"

namespace bench {

class GameRun {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kFramesPerMinute = 3600;

  // The folder is emptied first, so every run starts as a new player.
  explicit GameRun(const std::filesystem::path& folder, uint64_t seed = 1) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    eng::World::Options options;
    options.seed = seed;
    options.dataFolder = folder;
    world_ = std::make_unique<eng::World>(options);
    world_->DeviceClock().FollowWorld(eng::DateTime(2024, 1, 1, 3, 59, 0));
    world_->Device()->DeriveNewIdsFromSeed(seed);
    game::content::RegisterContent(*world_);
    game::BuildSettings::Get().offlineMode = true;
    game::BuildSettings::Get().cloudSave = false;
    game::BuildSettings::Get().serverSave = false;
    world_->LoadSceneAsync(game::content::kBootScene);
  }

  eng::World& world() { return *world_; }
  bool InMine() const { return app::InMine(*world_); }

  // Steps until the first frame of the mine has run; false when it never came.
  bool BootToMine(int max_frames = 6000) {
    for (int i = 0; i < max_frames && !InMine(); ++i) Frame();
    if (!InMine()) return false;
    Frame();
    return true;
  }

  // One frame, then the player's look at the game, as the app's frame loop does it.
  void Frame() {
    world_->Step(kFrame);
    world_->MakeCurrent();
    player_.Poll(*world_, [](const std::string&) {});
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

 private:
  std::unique_ptr<eng::World> world_;
  app::ScriptedPlayer player_;
};

}  // namespace bench

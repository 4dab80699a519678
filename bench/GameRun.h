#pragma once
// The real game in a benchmark, booted as the app boots it through the headless session: offline with
// local saves, the device clock following the world from its fast-forward start, the installation id
// drawn from the seed, then the boot, set-up and "Login" scenes into "Mine", played by the app's
// scripted player (the starter gear, then the first skill taps). Asked to, the guide quests are off
// (every feature open) and the player tours the side modes after its first minute in the mine, as the
// app's --side-modes does.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ScriptedPlayer.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/HeadlessSession.h"
#include "game/core/JSceneManager.h"
#include "game/managers/GameManager.h"

namespace bench {

class GameRun {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kFramesPerMinute = 3600;

  // The folder is emptied first, so every run starts as a new player.
  explicit GameRun(const std::filesystem::path& folder, uint64_t seed = 1, bool skip_tutorial = false) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game::HeadlessOptions options;
    options.seed = seed;
    options.dataFolder = folder.string();
    options.guide = !skip_tutorial;
    session_ = std::make_unique<game::HeadlessSession>(options);
  }

  eng::World& world() { return session_->world(); }
  app::ScriptedPlayer& player() { return player_; }
  bool InMine() const { return app::InMine(session_->world()); }

  // Steps until the first frame of the mine has run; false when it never came.
  bool BootToMine(int max_frames = 6000) {
    for (int i = 0; i < max_frames && !InMine(); ++i) Frame();
    if (!InMine()) return false;
    Frame();
    return true;
  }

  // One frame, then the player's look at the game, as the app's frame loop does it.
  void Frame() {
    eng::World& world = session_->world();
    world.Step(kFrame);
    world.MakeCurrent();
    player_.Poll(world, [](const std::string&) {});
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Frames until the predicate holds (checked before each); false when it never did.
  bool PlayUntil(const std::function<bool()>& ready, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (ready()) return true;
      Frame();
    }
    return ready();
  }

  // The side modes' tour on (the guide quests must be off) and played until the scene's run is on: the
  // scene loaded and the squad released by the start countdown. False when it never came.
  bool PlayIntoSideMode(const std::string& scene, int max_frames = 12 * kFramesPerMinute) {
    player_.PlaySideModes(true);
    return PlayUntil([&] { return world().ActiveSceneName() == scene && !Loading() && !SquadStopped(); },
                     max_frames);
  }

  // A press through the UI driver, as a player's tap; false when the element cannot be pressed.
  bool Tap(const std::string& path) {
    eng::UiDriver ui(world());
    return ui.WhyNotPressable(path).empty() && ui.Click(path);
  }
  bool IsShown(const std::string& path) { return eng::UiDriver(world()).IsShown(path); }

  static bool Loading() {
    const game::JSceneManager* scenes = game::JSceneManager::Instance();
    return scenes && scenes->isLoading();
  }
  static bool SquadStopped() {
    const game::GameManager* manager = game::GameManager::Find();
    const game::PlayerController* squad = manager ? manager->Player.Get() : nullptr;
    return !squad || squad->IsStop;
  }

 private:
  std::unique_ptr<game::HeadlessSession> session_;
  app::ScriptedPlayer player_;
};

}  // namespace bench

#pragma once
// The real game in a benchmark, booted as the app boots it: offline with local saves, the device
// clock following the world from a fixed start, the installation id drawn from the seed, then the
// boot, set-up and "Login" scenes into "Mine". A player taps each skill button once when it is first
// ready; the buttons use their skills by themselves from then on.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/World.h"
#include "engine/testing/UiDriver.h"
#include "engine/time/DateTime.h"
#include "game/content/Content.h"
#include "game/data/items/GameConfig.h"

namespace bench {

class GameRun {
 public:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr int kFramesPerMinute = 3600;

  // The folder is emptied first, so every run starts as a new player unless `keep_folder` is set.
  explicit GameRun(const std::filesystem::path& folder, uint64_t seed = 1, bool keep_folder = false) {
    if (!keep_folder) std::filesystem::remove_all(folder);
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

  bool InMine() const {
    return game::GameConfig::Get().sceneLoaded && world_->ActiveSceneName() == game::content::kMineScene;
  }

  // Steps until the first frame of the mine has run; false when it never came.
  bool BootToMine(int max_frames = 6000) {
    for (int i = 0; i < max_frames && !InMine(); ++i) Frame();
    if (!InMine()) return false;
    Frame();
    return true;
  }

  void Frame() {
    world_->Step(kFrame);
    if (InMine()) TapReadySkills();
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }

 private:
  static constexpr int kButtons = 4;

  void TapReadySkills() {
    if (taps_done_) return;
    eng::UiDriver ui(*world_);
    bool all = true;
    for (int i = 0; i < kButtons; ++i) {
      bool& tapped = tapped_[static_cast<size_t>(i)];
      if (tapped) continue;
      const std::string button = "UI_Manager/UI_Controller/UI_SkillController/Btn_Skill" + std::to_string(i);
      const eng::SceneObject* face = ui.Find(button + "/btn_Skill");
      const eng::SceneObject* lock = ui.Find(button + "/btn_Lock");
      if (face && face->activeInHierarchy() && !(lock && lock->activeInHierarchy()))
        tapped = ui.Click(button + "/btn_Skill");
      all = all && tapped;
    }
    taps_done_ = all;
  }

  std::unique_ptr<eng::World> world_;
  std::array<bool, kButtons> tapped_{};
  bool taps_done_ = false;
};

}  // namespace bench

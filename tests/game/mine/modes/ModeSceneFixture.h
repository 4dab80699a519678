#pragma once
// The set-up scene with a scene manager that has booted into the normal mine; Enter loads a side
// mode's scene through it and waits until the mode's controller is set up.
#include <gtest/gtest.h>

#include <string>

#include "game/content/ModeScreensContent.h"
#include "game/core/JSceneManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/mine/modes/ModeRunController.h"
#include "tests/game/mine/SetupSceneFixture.h"

namespace game::testing_mine {

struct ModeSceneFixture : SetupSceneFixture {
  // The countdown (1.2 s) and a frame more.
  static constexpr float kCountdown = 1.25f;

  ModeSceneFixture() {
    // One physics step per frame of 1/32 s: the clocks fall by exact binary steps.
    world->MutableClock().SetFixedDeltaTime(1.0 / 32);
    auto& m = world.Spawn("JSceneManager").AddComponent<JSceneManager>();
    m.mainScene = content::kMineScene;
    EXPECT_TRUE(world.RunUntil([] { return GameConfig::Get().bootFinished; }, 200));
    scenes = &m;
  }

  template <class Controller>
  Controller& Enter(const char* scene) {
    scenes->LoadScene(scene);
    Controller* found = nullptr;
    const bool entered = world.RunUntil(
        [&] {
          eng::SceneObject* o = world->Find(std::string(Controller::StaticTypeName()));
          found = o ? o->template GetComponent<Controller>() : nullptr;
          return found && !scenes->isLoading();
        },
        200);
    EXPECT_TRUE(entered) << scene;
    return *found;
  }
  // Plays on through game seconds in frames of exactly 1/32 s.
  void Play(double seconds) {
    const int frames = static_cast<int>(seconds * 32 + 0.5);
    world.RunFrames(frames, 1.0 / 32);
  }
  bool BackInMine() {
    return world.RunUntil(
        [&] { return world->ActiveSceneName() == content::kMineScene && !scenes->isLoading(); }, 200);
  }
  static double Held(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }

  JSceneManager* scenes = nullptr;
};

}  // namespace game::testing_mine

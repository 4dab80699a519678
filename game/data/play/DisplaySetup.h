#pragma once
// Fixes the frame rate, keeps the screen awake and caps the render height at 1920 pixels; run once by
// the boot between the set-up scenes and the main scene.
namespace eng {
class World;
}

namespace game {

struct DisplaySetup {
  static constexpr int kNeverSleep = -1;
  static void Apply(eng::World& w);
};

}  // namespace game

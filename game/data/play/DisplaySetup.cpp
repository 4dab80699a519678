#include "game/data/play/DisplaySetup.h"

#include "engine/scene/World.h"
#include "engine/text/Convert.h"

namespace game {

void DisplaySetup::Apply(eng::World& w) {
  w.Screen().targetFrameRate = 60;
  w.Screen().sleepTimeout = kNeverSleep;
  const int width = w.Screen().width;
  const int height = w.Screen().height;
  if (height > 1920) {
    // The ratio is single precision and each product is truncated: 1440 x 3040 gives 909 x 1919.
    const float ratio = 1920.0f / static_cast<float>(height);
    const int new_width = eng::ToInt32(static_cast<float>(width) * ratio);
    const int new_height = eng::ToInt32(static_cast<float>(height) * ratio);
    w.SetResolution(new_width, new_height, true);
  }
}

}  // namespace game

#pragma once
// A development aid: the game's speed from the keyboard. While A is held the time scale drops by
// `difference` each frame, while S is held it rises by it, D sets it back to 1; the checks run in that
// order. The scale never goes below 0. Release builds leave the time scale alone and place none.
#include "engine/scene/Component.h"

namespace game {

class TimeController : public eng::Component {
  ENG_COMPONENT(TimeController)

 public:
  float difference = 0.01f;

  void Update() override;
};

}  // namespace game

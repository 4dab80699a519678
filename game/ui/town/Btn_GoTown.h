#pragma once
// A button that returns to the town: its click asks the scene manager for "Town".
#include "engine/scene/Component.h"

namespace game {

class Btn_GoTown : public eng::Component {
  ENG_COMPONENT(Btn_GoTown)

 public:
  static constexpr const char* kTownScene = "Town";

  void Awake() override;

 private:
  void GoTown();
};

}  // namespace game

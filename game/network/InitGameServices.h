#pragma once
// Starts the engine's online services for the "production" environment when the login scene
// starts. Nothing waits for the outcome, and a failure changes nothing.
#include "engine/scene/Component.h"

namespace game {

class InitGameServices : public eng::Component {
  ENG_COMPONENT(InitGameServices)

 public:
  static constexpr const char* kEnvironment = "production";

  void Start() override;
};

}  // namespace game

#pragma once
// Calls onEvent, set by code, each time its object is hidden.
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"

namespace game {

class JEvent_OnDisable : public eng::Component {
  ENG_COMPONENT(JEvent_OnDisable)

 public:
  eng::Action onEvent;

  void OnDisable() override;
};

}  // namespace game

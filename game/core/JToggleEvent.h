#pragma once
// Raises onEnable each time its object is shown and onDisable each time it is hidden. The lists are
// filled in the scene recipes or from code; the component may also be added at run time to an object
// whose hiding some code wants to hear of.
#include "engine/scene/Component.h"
#include "game/core/ActionList.h"

namespace game {

class JToggleEvent : public eng::Component {
  ENG_COMPONENT(JToggleEvent)

 public:
  ActionList onEnable;
  ActionList onDisable;

  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }
};

}  // namespace game

#pragma once
// Raises onChangeActive each time its object is shown and each time it is hidden; listeners tell the
// two apart by the object's state.
#include "engine/scene/Component.h"
#include "game/core/ActionList.h"

namespace game {

class ActiveStateHandler : public eng::Component {
  ENG_COMPONENT(ActiveStateHandler)

 public:
  ActiveStateHandler() = default;
  static void Fields(eng::FieldList<Self>) {}

  ActionList onChangeActive;

  void OnEnable() override { onChangeActive.Invoke(); }
  void OnDisable() override { onChangeActive.Invoke(); }
};

}  // namespace game

#pragma once
// Shows or hides the name effects with a toggle of the layout: shown while the toggle is off. It
// switches the objects it has (the layouts give four).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class ToggleName : public eng::Component {
  ENG_COMPONENT(ToggleName)

 public:
  static void Fields(eng::FieldList<Self> f) { f(&Self::nameEffectText); }

  std::vector<eng::Ref<eng::SceneObject>> nameEffectText;

  void ToggleChanged(bool isOn);

  void Start() override { ToggleChanged(false); }
};

}  // namespace game

#pragma once
// A simple town menu button: it opens its panel in the town's sub area at half dim, or, when it has an
// object to open, shows the sub area and that object without recording a panel or raising the event.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace game {

class Btn_Menu : public eng::Component {
  ENG_COMPONENT(Btn_Menu)

 public:
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::openPanelName, &Self::openObject, &Self::button, &Self::redDot);
  }

  static constexpr float kAlphaBg = 0.5f;

  std::string openPanelName;
  eng::Ref<eng::SceneObject> openObject;
  eng::Ref<eng::Button> button;
  // Driven by the screen that owns the button.
  eng::Ref<eng::SceneObject> redDot;

  void OnClickMenu();

  void Awake() override;
};

}  // namespace game

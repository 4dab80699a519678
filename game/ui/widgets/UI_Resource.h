#pragma once
// The town's resource bar: one resource widget showing, of gems, diamonds and soul stones, the one at
// the bar's index.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/data/core/ItemCodes.h"
#include "game/ui/widgets/JUI_Resource.h"

namespace game {

class UI_Resource : public eng::Component {
  ENG_COMPONENT(UI_Resource)

 public:
  eng::Ref<eng::Button> btnSwitch;
  eng::Ref<JUI_Resource> ui_resource;
  // Gems, diamonds, soul stones.
  std::array<int, 3> resourceCodes{ItemCodes::Gem, ItemCodes::Dia, ItemCodes::Soul};
  int resourceIndex = 0;

  void SetUI();
  void VisitRefs(eng::RefVisitor& v) override {
    v(btnSwitch);
    v(ui_resource);
  }
};

}  // namespace game

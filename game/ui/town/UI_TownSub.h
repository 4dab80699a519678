#pragma once
// A container of town children that stays hidden until the saved data has been loaded; hiding it
// hides every child it collected.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class UI_TownSub : public eng::Component {
  ENG_COMPONENT(UI_TownSub)

 public:
  std::vector<eng::Ref<eng::SceneObject>> childObjects;
  eng::Ref<eng::SceneObject> SetEnableFirst_UI_Pass;
  eng::Ref<eng::SceneObject> TrSubParent;

  void Awake() override;
  void OnDisable() override;
  // Hides every object of childObjects.
  void HideChildren();
  static void Fields(eng::FieldList<Self> f) {
    f(&Self::childObjects, &Self::SetEnableFirst_UI_Pass, &Self::TrSubParent);
  }
};

}  // namespace game

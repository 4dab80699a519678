#include "game/ui/town/UI_TownSub.h"

#include "game/data/core/GameConfig.h"

namespace game {

void UI_TownSub::Awake() {
  if (TrSubParent)
    for (eng::SceneObject* child : TrSubParent->children()) childObjects.push_back(child);
  if (!GameConfig::Get().dataLoaded) {
    // Not enabled yet, so hiding the object would not run OnDisable: hide the children here.
    HideChildren();
    gameObject().SetActive(false);
  }
  if (SetEnableFirst_UI_Pass && !SetEnableFirst_UI_Pass->activeSelf())
    SetEnableFirst_UI_Pass->SetActive(true);
}

void UI_TownSub::OnDisable() { HideChildren(); }

void UI_TownSub::HideChildren() {
  for (auto& child : childObjects)
    if (child) child->SetActive(false);
}

}  // namespace game

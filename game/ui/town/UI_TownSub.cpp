#include "game/ui/town/UI_TownSub.h"

#include "game/data/items/GameConfig.h"

namespace game {

void UI_TownSub::Awake() {
  if (TrSubParent)
    for (eng::SceneObject* child : TrSubParent->children()) childObjects.push_back(child);
  if (!GameConfig::Get().dataLoaded) gameObject().SetActive(false);
  if (SetEnableFirst_UI_Pass && !SetEnableFirst_UI_Pass->activeSelf())
    SetEnableFirst_UI_Pass->SetActive(true);
}

void UI_TownSub::OnDisable() {
  for (auto& child : childObjects)
    if (child) child->SetActive(false);
}

}  // namespace game

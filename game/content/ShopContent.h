#pragma once
// The shop screens built in code: the box opening screen over the whole canvas and the town's shop
// page with its product slots, store buttons, box pages, confirmation dialog and information panel;
// also the bobbing of the quest panel's pointer.
#include "engine/scene/SceneObject.h"

namespace game {
class UI_Manager;
}

namespace game::content {

// Cards on one page of the box opening screen.
inline constexpr int kBoxCards = 10;

// Needs the town with its shop tab strip (BuildTownWidgets) and the in-run screen already built.
void BuildShopScreens(eng::SceneObject& canvas, UI_Manager& manager);

}  // namespace game::content

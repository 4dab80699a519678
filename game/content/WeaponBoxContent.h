#pragma once
// The weapon box screens built in code: the speed-up timer popup, the box level panel with its
// option and rate panels, the new-equipment button, the town's detail button and the shop's
// weapon box slots.
#include "engine/scene/SceneObject.h"
#include "game/ui/shop/Panel_Timer.h"

namespace game::content {

// Hidden until opened.
Panel_Timer& BuildTimerPanel(eng::SceneObject& parent);

}  // namespace game::content

#pragma once
// The weapon box screens built in code: the speed-up timer popup, the box level panel with its
// option and rate panels, the new-equipment button, the town's detail button and the shop's
// weapon box slots.
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ui/shop/Panel_Timer.h"
#include "game/ui/shop/WeaponBoxPanels.h"

namespace game::content {

// Hidden until opened.
Panel_Timer& BuildTimerPanel(eng::SceneObject& parent);

// The level panel with the five option buttons (their first child the done mark), the progress bar,
// the speed-up buttons and texts, the effect (hidden), the rate panel (ten grades, D to Z), the
// option panel (hidden) and the timer popup (hidden). The equipment screen places it.
inline constexpr const char* kWeaponBoxLevelTemplate = "UI/Panel_WeaponBoxLevel";
Panel_WeaponBoxLevel& BuildWeaponBoxLevel(eng::SceneObject& parent);
void RegisterWeaponBoxTemplates(eng::World& world);

}  // namespace game::content

#pragma once
// The weapon box screens built in code: the speed-up timer popup, the box level panel with its
// option and rate panels, the new-equipment button, the town's detail button and the shop's
// weapon box slots.
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ui/shop/Panel_Timer.h"
#include "game/ui/shop/WeaponBoxButtons.h"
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

// The new-equipment button: the tap, the fill bar, the held boxes; the weapon screen and the box
// animation are set by the screen that places it.
Btn_NewEquip& BuildNewEquipButton(eng::SceneObject& parent, eng::Vector2 position = {});
// The town's button to the weapon box detail screen, with its fill bar, held boxes and highlight.
Btn_OpenUI_WeaponBoxDetail& BuildWeaponBoxDetailButton(eng::SceneObject& parent, eng::Vector2 position = {});
// A shop slot selling `amount` boxes for coins, with a held buy button.
Slot_ShopWeaponBox& BuildShopWeaponBoxSlot(eng::SceneObject& parent, const std::string& name, int32_t amount,
                                           eng::Vector2 position = {});
// The shop's weapon box page: slots of 1 and 10 boxes.
eng::SceneObject& BuildWeaponBoxPage(eng::SceneObject& parent);

}  // namespace game::content

#pragma once
// The equipment screens built in code: the option line, the equipment item cell, the worn and
// candidate item panels, the upgrade popup, the ability summary and the weapon enhancement page.
// The weapon screen places the item panels and the upgrade popup; the unit screen holds the
// enhancement page and the ability summary.
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/ui/equipment/Info_Weapon_Equiped.h"
#include "game/ui/equipment/Info_Weapon_New.h"
#include "game/ui/equipment/Panel_WeaponEnhance.h"
#include "game/ui/equipment/Slot_EquipItem.h"
#include "game/ui/equipment/Slot_Option.h"
#include "game/ui/equipment/UI_UnitAbility.h"
#include "game/ui/equipment/UI_Weapon_Upgrade.h"

namespace game {
class UI_Manager;
class UI_Unit;
class UI_Weapon;
class UI_WeaponBox_Detail;
}

namespace game::content {

// Option lines shown by the item panels and rows of the upgrade popup.
inline constexpr int kItemOptionLines = 6;

// Name, value, icon and the two marks (hidden); with a grade letter when asked. The parts keep their
// shares of the line's width (700 by default).
Slot_Option& BuildSlotOption(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {},
                             bool withGrade = true, float width = 700);
// Background (the tap), icon, grade letter, grade frame, level, upgrade level (hidden), quality and
// highlight (hidden).
Slot_EquipItem& BuildSlotEquipItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {});
// An item's panels, 760 wide unless narrower (two side by side), their lines 60 narrower.
inline constexpr float kInfoWidth = 760;
Info_Weapon_Equiped& BuildInfoWeaponEquiped(eng::SceneObject& parent, eng::Vector2 position = {},
                                            float width = kInfoWidth);
// The new mark starts hidden.
Info_Weapon_New& BuildInfoWeaponNew(eng::SceneObject& parent, eng::Vector2 position = {},
                                    float width = kInfoWidth);
// Hidden until opened.
UI_Weapon_Upgrade& BuildWeaponUpgrade(eng::SceneObject& parent);
// Twelve rows; hidden until opened, with a close button.
UI_UnitAbility& BuildUnitAbility(eng::SceneObject& parent);
// The four weapon tabs, the level and damage lines, both bars, five unit cells with their counts and
// experience, the four buttons and the effect; hidden until opened, with a close button.
Panel_WeaponEnhance& BuildWeaponEnhance(eng::SceneObject& parent);
// The enhancement page (opened by the screen's btnWeaponEnhance) and the ability summary (opened by
// its own button) on the unit screen.
void PlaceEquipmentPages(eng::SceneObject& screen_object, UI_Unit& screen);
// The new weapon screen inside the equipment screen: the worn and the waiting item, the four buttons,
// the bounce and the upgrade popup; hidden until opened.
UI_Weapon& BuildNewWeaponScreen(eng::SceneObject& parent, UI_WeaponBox_Detail& detail);
// The equipment screen with its slots, lines, bars, marks, the worn item's detail and the automatic box
// panel and the new weapon screen; hidden until opened.
UI_WeaponBox_Detail& BuildWeaponBoxDetail(eng::SceneObject& canvas);
// The equipment screen on the main canvas, in the manager's field.
void PlaceWeaponBoxDetail(eng::SceneObject& canvas, UI_Manager& manager);

}  // namespace game::content

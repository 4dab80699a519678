#pragma once
// The automatic box opener's panel and the supply item views, built in code. The weapon box detail
// screen and the supply item screen place them; until those exist the views stand in the town's
// supply panel and the opener's panel is made only by its template.
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/ui/autobox/Panel_AutoBox.h"
#include "game/ui/supply/Inventory_SupplyItem.h"
#include "game/ui/supply/Slot_SupplyItem.h"
#include "game/ui/supply/UI_SupplyCombine.h"
#include "game/ui/supply/UI_SupplyItem.h"
#include "game/ui/supply/UI_SupplyItem_Equiped.h"
#include "game/ui/supply/UI_SupplyItem_Info.h"
#include "game/ui/supply/UI_SupplyLevelUp.h"

namespace game::content {

inline constexpr const char* kAutoBoxTemplate = "UI/Panel_AutoBox";

// One toggle button with its label, highlight (hidden) and lock (hidden).
Slot_AutoOption& BuildSlotAutoOption(eng::SceneObject& parent, const std::string& name, const std::string& label,
                                     eng::Vector2 position = {}, eng::Vector2 size = {300, 80});
// The panel with its start button, the minimum-grade slot and its list (hidden, grades C to Z), two
// weapon-only and ten general option toggles, the all-options toggle and five amount buttons.
Panel_AutoBox& BuildAutoBoxPanel(eng::SceneObject& parent);
void RegisterAutoBoxTemplate(eng::World& world);

// A supply item cell: background (the tap), picture, grade letter, five stars (hidden), the pieces bar
// and text, the not-owned cover, the equipped mark and the level-up effect (hidden).
Slot_SupplyItem& BuildSlotSupplyItem(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {});
// A list view with its hidden sample cell, inside a vertical scroll view (its parent).
Inventory_SupplyItem& BuildSupplyInventory(eng::SceneObject& parent);
// Hidden until opened.
UI_SupplyLevelUp& BuildSupplyLevelUp(eng::SceneObject& parent);
// Hidden until opened.
UI_SupplyCombine& BuildSupplyCombine(eng::SceneObject& parent);
// Hidden until opened, with the level-up and combine popups inside.
UI_SupplyItem_Info& BuildSupplyInfo(eng::SceneObject& parent);
UI_SupplyItem_Equiped& BuildSupplyEquiped(eng::SceneObject& parent);
// The views the supply item screen holds, on the town's supply panel.
struct SupplyViews {
  UI_SupplyItem_Equiped* equiped;
  Inventory_SupplyItem* inventory;
  UI_SupplyItem_Info* info;
};
SupplyViews BuildSupplyViews(eng::SceneObject& panel);
// The supply item screen on the town's supply panel: the views and the three buttons for the whole
// kind (kind 1: there are no kind tabs yet).
UI_SupplyItem& BuildSupplyScreen(eng::SceneObject& panel);

}  // namespace game::content

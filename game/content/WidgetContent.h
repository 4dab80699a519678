#pragma once
// Layouts of the framework's widgets for the code-built screens: tab strips, the held item slot and
// the squad's equipped-unit cells with the slot-selection overlay above them.
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace game {
class JTap_Controller;
class Panel_SelectSlot;
class Panel_Unit_Equiped;
class UI_SlotHoldItem;
class UI_Town;
}  // namespace game

namespace game::content {

// The squad's positions, one cell each.
inline constexpr int kEquipedUnitCells = 9;

// A strip of one tab button per label ("Tab0", "Tab1", ...), side by side.
JTap_Controller& BuildTabStrip(eng::SceneObject& parent, const std::string& name,
                               std::span<const char* const> labels, eng::Vector2 tab_size,
                               eng::Vector2 position = {});
// The held item slot with its background, icon and pop; the background starts hidden.
UI_SlotHoldItem& BuildHoldItemSlot(eng::SceneObject& parent, eng::Vector2 position = {});
// Nine equipped-unit cells in three rows; cell 0 is the fixed one (its unequip button is inactive).
Panel_Unit_Equiped& BuildEquipedUnits(eng::SceneObject& parent, eng::Vector2 position = {});
// The hidden overlay over the whole parent, picking among the list's cells.
Panel_SelectSlot& BuildSelectSlot(eng::SceneObject& parent, Panel_Unit_Equiped& cells);
// Places the widgets on the town's feature panels: the shop's tab strip and held slot (the unit
// screen places the equipped-unit cells and their overlay itself).
void BuildTownWidgets(UI_Town& town);

}  // namespace game::content

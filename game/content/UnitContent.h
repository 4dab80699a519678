#pragma once
// The mercenary screens built in code: the unit cell, the grade-chance rows, the ability options
// panel, the combination and unit info panels, the unit list and the unit screen itself.
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/shop/GradeRatePackage.h"
#include "game/shop/Slot_Rate.h"
#include "game/ui/units/Panel_CharacterOption.h"
#include "game/ui/units/Panel_Unit_List.h"
#include "game/ui/units/Slot_Unit.h"
#include "game/ui/units/UI_Unit.h"
#include "game/ui/units/UI_UnitCombine.h"
#include "game/ui/units/UI_UnitInfo.h"

namespace game::content {

// A cell with its background (the tap), picture, grade letter, amount, three stars, the grey-out
// (hidden) and the level-up effect (hidden).
Slot_Unit& BuildSlotUnit(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {});
// A row of `count` texts "textRate_{g}".
GradeRatePackage& BuildGradeRatePackage(eng::SceneObject& parent, const std::string& name, int count,
                                        eng::Vector2 position = {});
Slot_Rate& BuildSlotRate(eng::SceneObject& parent, const std::string& name, eng::Vector2 position = {});
// Hidden until opened.
Panel_CharacterOption& BuildCharacterOptionPanel(eng::SceneObject& parent);
UI_UnitCombine& BuildUnitCombine(eng::SceneObject& parent);
// Hidden until opened, with the combination panel inside.
UI_UnitInfo& BuildUnitInfo(eng::SceneObject& parent);
// The five grade headers over four rows of four cells each; the cells open the info panel.
Panel_Unit_List& BuildUnitList(eng::SceneObject& parent, UI_UnitInfo& info);
// The whole screen: list, squad positions, the two buttons and the layout objects.
UI_Unit& BuildUnitScreen(eng::SceneObject& parent);

}  // namespace game::content

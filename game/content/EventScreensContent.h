#pragma once
// The event screens on the main canvas: the two attendance screens and the distance pass in their town
// panels, the gift box, the special offer and the review prompt as hidden popups, the resource ticker,
// and a column of town menu buttons that open them (each hidden until its screen shows it).
#include "engine/scene/SceneObject.h"

namespace game {
class MoneyAlert;
class UI_Manager;
}  // namespace game

namespace game::content {

// Row and day counts of the layouts.
inline constexpr int kMonthlyDays = 15;
inline constexpr int kNewPlayerDays = 7;
inline constexpr int kPassRows = 20;
inline constexpr int kSpecialItemSlots = 4;

// Everything above, with the manager's fields of the screens set; the town must be built first.
void BuildEventScreens(eng::SceneObject& canvas, UI_Manager& manager);
// The ticker "MoneyAlert": four lines, line 0 on top.
MoneyAlert& BuildMoneyAlert(eng::SceneObject& parent, eng::Vector2 position);

}  // namespace game::content

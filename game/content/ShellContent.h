#pragma once
// The content of the shell's presentation pieces: the pooled item pop, the sale's floating gain texts
// and icon bursts (UI_Animations), the sleep screens and the settings panel.
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace game {
class UI_Animations;
class UI_Manager;
class UI_Setting;
class UI_Sleep;
}  // namespace game

namespace game::content {

// The item pop of broken ore blocks, pooled under its object name.
inline constexpr const char* kItemPopName = "ItemPop";

// "Mine/ItemPop".
void RegisterShellTemplates(eng::World& world);
// On the main canvas, once the town is built: the settings panel in the town's "setting" panel and the
// sale's UI_Animations, both set on the manager.
void BuildShellScreens(eng::SceneObject& canvas, UI_Manager& manager);
// On the main canvas: the town's dia and bolt gain texts under the resource bar, the weapon box
// screen's dia text, and an icon burst for each place, landing on the town's menu bar.
UI_Animations& BuildUiAnimations(eng::SceneObject& canvas);
// The settings panel inside the town's "setting" panel.
UI_Setting& BuildSetting(eng::SceneObject& panel);
// A root canvas of its own above the main one (which the sleep screen switches off), surviving scene
// loads: the sleep screen with its two texts, the box notice and the wake slider, and the framework's
// hold-to-wake screen, both hidden. The sleep screen starts by itself only when auto_sleep is set.
UI_Sleep& BuildSleepScreens(eng::World& world, bool auto_sleep);

}  // namespace game::content

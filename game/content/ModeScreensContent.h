#pragma once
// The screens around the side modes, as the main canvas holds them: the energy slot, the entry panels
// of the town's contents screen, the result screens, the time-away rewards and the paged manual.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"

namespace game {
class Slot_Energy;
class UI_Result;
class UI_Result_Mine;
class UI_Result_DPS;
class UI_ContentsInfo;
class UI_Boss;
class UI_Rewards_AutoHunt;
class UI_Manager;
class UI_Town;
class ManualScripts;
}  // namespace game

namespace game::content {

// The scene names of the side modes; their entry panels load them. Each unlocks at a record distance.
inline constexpr const char* kInfiniteMineScene = "InfiniteMine";
inline constexpr const char* kGoldenTempleScene = "GoldenTemple";
inline constexpr const char* kBlockScene = "Block";
inline constexpr const char* kBossScene = "Boss";
// The town menu's panel that holds the entry panels.
inline constexpr const char* kContentsPanel = "Panel_boss";

// The closing animation of a panel: its frame fades in when the panel first shows and is kept, so
// that closing can run it backwards.
eng::Ref<eng::TweenAnimation> FadeIn(eng::SceneObject& target);
// A dimmed full-screen panel with a framed window in the middle; the window.
eng::SceneObject& Window(eng::SceneObject& canvas, const std::string& name, eng::Vector2 size);

// An energy slot "Slot_Energy": the amount, the time to the next point and the refill button.
Slot_Energy& BuildEnergySlot(eng::SceneObject& parent, eng::Vector2 position);
// The timed modes' result screen "UI_Result", hidden.
UI_Result& BuildResult(eng::SceneObject& canvas);
// The normal mine's result "UI_Result_Mine" and the damage ranking result "UI_Result_DPS", hidden.
UI_Result_Mine& BuildResultMine(eng::SceneObject& canvas);
UI_Result_DPS& BuildResultDps(eng::SceneObject& canvas);
// The time-away rewards "UI_Rewards_AutoHunt", hidden, with its three reward slots.
UI_Rewards_AutoHunt& BuildRewardsAutoHunt(eng::SceneObject& canvas);
// The four entry panels, one under another, in the contents panel; the boss panel last.
struct EntryPanels {
  UI_ContentsInfo* infiniteMine = nullptr;
  UI_ContentsInfo* goldenTemple = nullptr;
  UI_ContentsInfo* blockMine = nullptr;
  UI_Boss* boss = nullptr;
};
EntryPanels BuildEntryPanels(eng::SceneObject& contents);
// The paged manual "ManualScripts" of the contents panel, hidden, with its opening button; pages 0 to 5.
ManualScripts& BuildManual(eng::SceneObject& contents);

// Everything above on the main canvas: the result screens and the time-away rewards on the canvas, the
// entry panels and the manual in the town's contents panel; the manager's fields of them are set.
void BuildModeScreens(eng::SceneObject& canvas, UI_Manager& manager, UI_Town& town);

}  // namespace game::content

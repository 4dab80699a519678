#pragma once
// The upgrade and settlement screens built in code: the unit upgrade screen and the reborn upgrade
// screen (with the reborn panel and its confirmation) on the town's "upgrade" and "reborn" panels,
// the end-of-run settlement store and the floor list in the town's sub area with their menu buttons,
// the character level panel, and on the in-run screen the depth record gauge and the stat buttons.
#include "engine/render/SpriteSet.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/Btn_StatUp.h"
#include "game/progression/Panel_CharacterUpgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Record.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/UI_Rewards_End.h"
#include "game/ui/floor/UI_Floor.h"

namespace game {
class UI_Controller;
class UI_Manager;
}  // namespace game

namespace game::content {

inline constexpr int kStatButtonCount = 3;

// The level-up button pictures of the upgrade rows, into the UI atlas (atlas 0).
void AddUpgradeSprites(eng::SpriteAtlas& atlas);

// Hidden until opened.
Panel_CharacterUpgrade& BuildCharacterUpgradePanel(eng::SceneObject& parent);
UI_Upgrade& BuildUpgradeScreen(eng::SceneObject& parent);
UI_Reborn_Upgrade& BuildRebornUpgradeScreen(eng::SceneObject& parent);
// Both hidden, each with a town menu button ("Btn_Menu_RewardsEnd", hidden while the store is empty,
// and "Btn_Menu_Floor") on the town screen that shows it in the sub area.
UI_Rewards_End& BuildRewardsEnd(eng::SceneObject& town, eng::SceneObject& sub);
UI_Floor& BuildFloorList(eng::SceneObject& town, eng::SceneObject& sub);
// The store and the floor list into the manager's fields.
void BuildSettlementScreens(eng::SceneObject& town, eng::SceneObject& sub, UI_Manager& manager);
// The record gauge and kStatButtonCount stat buttons (with no stat) on the in-run screen.
void BuildRunGauges(eng::SceneObject& hud, UI_Controller& controller);

}  // namespace game::content

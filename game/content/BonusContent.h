#pragma once
// The supply plane and the screens of the bonus rewards and the advertisement buffs: the plane under
// the follow camera (set-up scene), and on the main canvas the bonus box with the automatic bonus
// store (and its menu button on the town screen), the buff row on the town screen with its detail
// panel, and the one-time advertisement offer.
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace game {
class AdsBuffController;
class BonusController;
class FollowCam;
class UI_BonusBox;
class UI_FirstAds;
class UI_Manager;
}  // namespace game

namespace game::content {

// The physics layer of the supply plane alone, named "Bonus" (layer 9) when no layer has the name.
inline constexpr const char* kBonusLayerName = "Bonus";
inline constexpr int kBonusLayer = 9;
int BonusLayer(eng::World& world);
// The follow camera's holder "BonusRoot" 8 units below and 100 ahead of the lens, so that the plane's
// start (x, 8, -50) is 50 units straight ahead; the plane "BonusController", hidden, with its collider.
BonusController& BuildSupplyPlane(eng::World& world, FollowCam& camera);
// "UI_BonusBox" and "UI_Rewards_AutoBonus", hidden, on the canvas; the store's menu button
// "Btn_Menu_AutoBonus" (hidden) on the town screen when there is one.
UI_BonusBox& BuildBonusBox(eng::SceneObject& canvas, UI_Manager& manager);
// "AdsBuffController" with its three slots on the parent and "Panel_InfoAdsBuff", hidden, on the canvas.
AdsBuffController& BuildAdsBuffs(eng::SceneObject& parent, eng::SceneObject& canvas);
// "UI_FirstAds", hidden, with four reward slots (the fourth stays hidden).
UI_FirstAds& BuildFirstAds(eng::SceneObject& canvas);
// All of the canvas's part of it, with the manager's fields set.
void BuildBonusScreens(eng::SceneObject& canvas, UI_Manager& manager);

}  // namespace game::content

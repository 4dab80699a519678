#pragma once
// What the shop, box and supply guide quests share: pointing down at an element with the guide box
// (the next step runs when the player presses it), waits of game time on the task manager, and the
// screens they point at. Every lookup reads null while the screen is missing; pointing at null makes
// the box log, leave forced mode and close, which ends the chain.
#include <utility>

#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {
class ScrollView;
}

namespace game {

class BoxManager;
class JTutorialBox;
class Panel_SupplyBox;
class Panel_UnitBox;
class Panel_WeaponBoxLevel;
class UI_Manager;
class UI_Shop;
class UI_SupplyItem;
class UI_WeaponBox_Detail;
class WeaponBoxData;

namespace shop_quest {

// The pointing box of the quest panel, or null.
JTutorialBox* Box();
// Points down at the element; `next` runs when the player presses it (none: the chain ends there).
void Point(eng::SceneObject* target, eng::Action next = {});
// Runs the action after the seconds of game time, on the task manager (plain start).
void After(float seconds, eng::Action action);

// A step of a quest's chain: never runs once the quest is gone.
template <class F>
eng::Action Step(const eng::Lifetime* quest, F f) {
  return eng::Action(eng::CallbackKey{}, std::move(f), eng::CallbackOwner::For(quest));
}
// `then` after the seconds, as a step to hand to Point.
template <class F>
eng::Action StepAfter(const eng::Lifetime* quest, float seconds, F then) {
  eng::Action next = Step(quest, std::move(then));
  return Step(quest, [seconds, next] { After(seconds, next); });
}

inline eng::SceneObject* ObjectOf(const eng::Component* c) {
  return c ? const_cast<eng::SceneObject*>(&c->gameObject()) : nullptr;
}

UI_Manager* Screens();
UI_Shop* Shop();
Panel_UnitBox* UnitBoxPage();
Panel_SupplyBox* SupplyBoxPage();
UI_WeaponBox_Detail* WeaponBoxDetail();
Panel_WeaponBoxLevel* BoxLevelPanel();
UI_SupplyItem* SupplyScreen();
BoxManager* BoxScreen();
// The town menu's open button of the shop or of the supply page.
eng::SceneObject* ShopMenuButton();
eng::SceneObject* SupplyMenuButton();
eng::SceneObject* WeaponBoxDetailButton();
// The scroll view carried by the parent of the supply item list.
eng::ScrollView* SupplyListScroll();
// The player's weapon box state.
WeaponBoxData* WeaponBox();

// Step `then` at once when the shop's selected tab is `tab`, else after pointing at that tab.
void SelectShopTab(int tab, eng::Action then);

}  // namespace shop_quest
}  // namespace game

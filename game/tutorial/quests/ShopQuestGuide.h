#pragma once
// The screens the shop, box and supply guide quests point at. Every lookup reads null while the
// screen is missing; pointing at null makes the box log, leave forced mode and close, which ends the
// guide.
#include <utility>

#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace eng {
class ScrollView;
}

namespace game {

class BoxManager;
class Panel_SupplyBox;
class Panel_UnitBox;
class Panel_WeaponBoxLevel;
class UI_Manager;
class UI_Shop;
class UI_SupplyItem;
class UI_WeaponBox_Detail;
class WeaponBoxData;

namespace shop_quest {

// An action of a quest: never runs once the quest is gone.
template <class F>
eng::Action Step(const eng::Lifetime* quest, F f) {
  return eng::Action(eng::CallbackKey{}, std::move(f), eng::CallbackOwner::For(quest));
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

}  // namespace shop_quest
}  // namespace game

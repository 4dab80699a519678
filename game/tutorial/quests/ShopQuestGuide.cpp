/*
 * Finds the shop, box and supply screens by walking down from the UI manager. Nothing is cached,
 * so a guide that was suspended can ask again and get the current object. The lookups build on
 * each other: a page needs the shop, the shop needs the manager, and a null at one link is passed
 * on to the caller.
 */
#include "game/tutorial/quests/ShopQuestGuide.h"

#include "game/tutorial/quests/QuestGuide.h"
#include "engine/ui/ScrollView.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/BoxManager.h"
#include "game/ui/shop/Panel_SupplyBox.h"
#include "game/ui/shop/Panel_UnitBox.h"
#include "game/ui/shop/UI_Shop.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "game/ui/shop/WeaponBoxPanels.h"
#include "game/ui/supply/UI_SupplyItem.h"

namespace game::shop_quest {

UI_Manager* Screens() { return QuestGuide::Screens(); }

UI_Shop* Shop() {
  UI_Manager* m = Screens();
  // The cast gives null for an object of another type as well as for a missing one, so callers
  // have one case to test.
  return m ? dynamic_cast<UI_Shop*>(m->UI_Shop.Get()) : nullptr;
}

Panel_UnitBox* UnitBoxPage() {
  UI_Shop* shop = Shop();
  return shop ? shop->Panel_UnitBox.Get() : nullptr;
}

Panel_SupplyBox* SupplyBoxPage() {
  UI_Shop* shop = Shop();
  return shop ? shop->Panel_SupplyBox.Get() : nullptr;
}

UI_WeaponBox_Detail* WeaponBoxDetail() {
  UI_Manager* m = Screens();
  return m ? dynamic_cast<UI_WeaponBox_Detail*>(m->UI_WeaponBox_Detail.Get()) : nullptr;
}

Panel_WeaponBoxLevel* BoxLevelPanel() {
  UI_WeaponBox_Detail* detail = WeaponBoxDetail();
  eng::SceneObject* o = detail ? detail->Panel_WeaponBoxLevel.Get() : nullptr;
  // The field holds a plain scene object, so the panel has to be fetched from it as a component.
  return o ? o->GetComponent<Panel_WeaponBoxLevel>() : nullptr;
}

UI_SupplyItem* SupplyScreen() {
  UI_Manager* m = Screens();
  return m ? dynamic_cast<UI_SupplyItem*>(m->UI_SupplyItem.Get()) : nullptr;
}

BoxManager* BoxScreen() {
  UI_Manager* m = Screens();
  return m ? dynamic_cast<BoxManager*>(m->BoxManager.Get()) : nullptr;
}

eng::SceneObject* ShopMenuButton() {
  UI_Manager* m = Screens();
  // The menu entry is tested before its buttonOpen is read, and ObjectOf turns a missing button
  // into null.
  return m && m->Btn_Menu_Shop ? ObjectOf(m->Btn_Menu_Shop->buttonOpen.Get()) : nullptr;
}

eng::SceneObject* SupplyMenuButton() {
  UI_Manager* m = Screens();
  return m && m->Btn_Menu_Supply ? ObjectOf(m->Btn_Menu_Supply->buttonOpen.Get()) : nullptr;
}

eng::SceneObject* WeaponBoxDetailButton() {
  UI_Manager* m = Screens();
  auto* opener = m ? dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(m->Btn_OpenUI_WeaponBoxDetail.Get()) : nullptr;
  // PressedObject returns a reference, so null here means that the manager or the opener was not
  // found.
  return opener ? &opener->PressedObject() : nullptr;
}

eng::ScrollView* SupplyListScroll() {
  UI_SupplyItem* screen = SupplyScreen();
  if (!screen || !screen->Inventory_SupplyItem) return nullptr;
  // Only the direct parent is searched. Placing another object between the list and its scroll
  // view would make this return null.
  eng::Transform* parent = screen->Inventory_SupplyItem->gameObject().transform().parent();
  return parent ? parent->gameObject().GetComponent<eng::ScrollView>() : nullptr;
}

WeaponBoxData* WeaponBox() {
  EquipBoxManager* bag = AutoBoxLinks::Bag();
  // Points into the bag itself: changes made through it reach the player's state, and the pointer
  // is valid only as long as the bag is.
  return bag ? &bag->boxData : nullptr;
}

}  // namespace game::shop_quest

/*
 * Reaches the squad's characters and the stats and unit screens for the growth quests, and moves,
 * freezes or closes the stats screen for them. The lookups start at the UI manager or the
 * character manager and are made anew at each call, as nothing is cached here. The setters do
 * nothing while their screen is missing.
 */
#include "game/tutorial/quests/GrowthQuestGuide.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/core/JCore_UI.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/units/CharacterManager.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/equipment/Panel_WeaponEnhance.h"
#include "game/ui/town/Btn_Menu_Town.h"
#include "game/ui/town/UI_Town.h"
#include "game/ui/units/UI_Unit.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

namespace {
// Climbs the parent links until they run out; the object counts as being under itself.
bool IsUnder(const eng::SceneObject& object, const eng::SceneObject& ancestor) {
  for (const eng::SceneObject* o = &object; o; o = o->parent())
    if (o == &ancestor) return true;
  return false;
}
}  // namespace

CharacterManager* GrowthQuestGuide::Characters() { return UnitScreenLinks::Characters(); }

Character* GrowthQuestGuide::CharacterAt(int32_t index) {
  CharacterManager* characters = Characters();
  return characters ? characters->GetCharacter(index) : nullptr;
}

UI_Upgrade* GrowthQuestGuide::UpgradeScreen() {
  UI_Manager* ui = UI_Manager::Find();
  return ui ? dynamic_cast<UI_Upgrade*>(ui->UI_Upgrade.Get()) : nullptr;
}

Slot_Unit_Upgrade* GrowthQuestGuide::UpgradeSlot(int32_t index) {
  UI_Upgrade* screen = UpgradeScreen();
  // With 5 rows, indices 0 to 4 are read while -1 and 5 give null. The sign test has to come
  // before the cast to size_t below, where -1 would turn into a huge index.
  if (!screen || index < 0 || index >= static_cast<int32_t>(screen->slot_unit_upgrades.size()))
    return nullptr;
  return screen->slot_unit_upgrades[static_cast<size_t>(index)].Get();
}

UI_Unit* GrowthQuestGuide::UnitScreen() {
  UI_Manager* ui = UI_Manager::Find();
  return ui ? dynamic_cast<UI_Unit*>(ui->UI_Unit.Get()) : nullptr;
}

Panel_WeaponEnhance* GrowthQuestGuide::EnhancePanel() {
  UI_Unit* screen = UnitScreen();
  return screen ? dynamic_cast<Panel_WeaponEnhance*>(screen->Panel_WeaponEnhance.Get()) : nullptr;
}

eng::SceneObject* GrowthQuestGuide::MenuOpenButton(Btn_Menu_Town* menu) {
  return menu && menu->buttonOpen ? &menu->buttonOpen->gameObject() : nullptr;
}

eng::SceneObject* GrowthQuestGuide::StatMenuButton() {
  UI_Manager* ui = UI_Manager::Find();
  return ui ? MenuOpenButton(ui->Btn_Menu_Stat.Get()) : nullptr;
}

eng::SceneObject* GrowthQuestGuide::UnitMenuButton() {
  UI_Manager* ui = UI_Manager::Find();
  return ui ? MenuOpenButton(ui->Btn_Menu_Unit.Get()) : nullptr;
}

void GrowthQuestGuide::SetUpgradeScrolling(bool on) {
  if (UI_Upgrade* screen = UpgradeScreen())
    if (eng::ScrollView* scroll = screen->scroll.Get()) scroll->SetVertical(on);
}

void GrowthQuestGuide::SetUpgradeScrollPosition(float normalized) {
  if (UI_Upgrade* screen = UpgradeScreen())
    if (eng::ScrollView* scroll = screen->scroll.Get()) scroll->SetVerticalNormalizedPosition(normalized);
}

void GrowthQuestGuide::HideUpgradeScreen() {
  UI_Upgrade* screen = UpgradeScreen();
  if (!screen) return;
  eng::SceneObject& object = screen->gameObject();
  // The screen fills a panel of the town's sub area: closing that area hides it and lets the menu
  // show it again later.
  UI_Town* town = TownScreen();
  eng::SceneObject* sub = town ? town->panelSub.Get() : nullptr;
  if (sub && IsUnder(object, *sub)) {
    // The area is closed only while it is open and the screen is visible in it. When it shows
    // another panel the screen is hidden already, and closing would take that other panel away.
    if (sub->activeSelf() && object.activeInHierarchy()) town->CloseSubTown();
    // Returns even if nothing was closed, so the screen's own active flag is left alone while it
    // sits in the sub area. The direct hide below is for a screen placed elsewhere.
    return;
  }
  NumberFormat::SetActiveIfChanged(&object, false);
}

}  // namespace game

/*
 * Finds the buttons, views and managers that guide quests point at or read, and answers how far a
 * quest has come. The screen lookups walk from the screen hub through references and casts and
 * give null at the first missing link. They build on each other: the new-item view is reached
 * through the open button, and the wait for a drawn item through that view.
 */
#include "game/tutorial/quests/ClaimsQuestGuide.h"

#include "game/tutorial/quests/QuestGuide.h"
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "game/combat/PlayerController.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JCore_UI.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/managers/GameManager.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/ui/equipment/Info_Weapon_New.h"
#include "game/ui/equipment/UI_Weapon.h"
#include "game/ui/equipment/UI_WeaponBox_Detail.h"
#include "game/ui/shop/WeaponBoxButtons.h"
#include "game/ui/UI_Manager.h"

namespace game::claims_quests {
JTutorialBox* Box() { return QuestGuide::Box(); }

void Delay(float seconds, eng::Action action) { QuestGuide::After(seconds, std::move(action)); }

eng::Action Step(const eng::Lifetime* owner, std::function<void()> fn) {
  return eng::Action(eng::CallbackKey{}, std::move(fn), eng::CallbackOwner::For(owner));
}

UI_Manager* Screens() { return QuestGuide::Screens(); }

TutorialManager* Tutorial() { return TutorialLinks::Tutorial(); }

EquipBoxManager* Boxes() {
  PlayerController* player = GameManager::FindPlayer();
  // Hands out the address of the item manager's own boxManager, so look it up again rather than
  // keep it across a change of player.
  return player && player->EquipItemManager ? &player->EquipItemManager->boxManager : nullptr;
}

std::string SupplyKindName(int32_t kind) { return SupplyItemKind::GetKind(kind).kindName.ToString(); }

// Looks at the direct parent and no further up: a scroll view two levels above the object gives
// null.
eng::ScrollView* ParentScroll(eng::SceneObject* object) {
  if (!object) return nullptr;
  eng::Transform* parent = object->transform().parent();
  return parent ? parent->gameObject().GetComponent<eng::ScrollView>() : nullptr;
}

bool IsQuestDoneOrCurrent(int32_t questId) {
  TutorialManager* tutorial = Tutorial();
  return !tutorial || tutorial->IsStepDoneOrCurrent(questId);
}

// No tutorial reads as false here, unlike in the two checks beside it: every feature is open then,
// but no quest is running.
bool IsCurrentQuest(int32_t questId) {
  TutorialManager* tutorial = Tutorial();
  return tutorial && tutorial->IsCurrentStep(questId);
}

bool IsQuestDone(int32_t questId) {
  TutorialManager* tutorial = Tutorial();
  return !tutorial || tutorial->IsStepDone(questId);
}

eng::SceneObject* WeaponBoxOpener(UI_Manager* screens) {
  auto* opener = screens ? dynamic_cast<Btn_OpenUI_WeaponBoxDetail*>(screens->Btn_OpenUI_WeaponBoxDetail.Get()) : nullptr;
  return opener ? &opener->PressedObject() : nullptr;
}

eng::Component* BoxOpenButton() {
  UI_Manager* screens = Screens();
  auto* detail = screens ? dynamic_cast<UI_WeaponBox_Detail*>(screens->UI_WeaponBox_Detail.Get()) : nullptr;
  return detail ? detail->Btn_WeaponBoxOpen.Get() : nullptr;
}

eng::SceneObject* NewWeaponInfo() {
  // A dynamic_cast of null gives null, so a missing button needs no check of its own.
  auto* button = dynamic_cast<Btn_NewEquip*>(BoxOpenButton());
  auto* weapon = button ? dynamic_cast<UI_Weapon*>(button->UI_Weapon.Get()) : nullptr;
  Info_Weapon_New* info = weapon ? weapon->infoNew.Get() : nullptr;
  return info ? &info->gameObject() : nullptr;
}

float GetOpenResultWait() {
  eng::SceneObject* info = NewWeaponInfo();
  Info_Weapon_New* view = info ? info->GetComponent<Info_Weapon_New>() : nullptr;
  // A missing screen, view or icon counts as unmarked and gives the short wait. activeSelf reads
  // the icon's own flag, so an icon switched on under a hidden parent still gives 2 s.
  const bool marked = view && view->newIcon && view->newIcon->activeSelf();
  return marked ? 2.0f : 0.2f;
}

}  // namespace game::claims_quests

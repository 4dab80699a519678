/*
 * Lets the player drop a chosen unit onto a squad cell. OpenPanel stores the unit, locks the cells
 * and shows the overlay; Update turns a pointer release into a cell and passes it to SelectSlot,
 * which checks it and makes the swap. Hiding the overlay ends in OnDisable, which forgets the unit
 * and may free the cells.
 */
#include "game/ui/units/Panel_SelectSlot.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSoundManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/data/units/Character.h"
#include "game/data/units/UnitItem.h"

namespace game {

namespace {
// The cell on the object or its nearest ancestor that has one.
Slot_EquipedUnit* SlotAt(eng::SceneObject* object) {
  // A hit may land on a graphic nested inside a cell, so the search climbs through the parents.
  for (eng::SceneObject* o = object; o; o = o->parent())
    if (auto* slot = o->GetComponent<Slot_EquipedUnit>()) return slot;
  return nullptr;
}
}  // namespace

void Panel_SelectSlot::OpenPanel(UnitItem* unit) {
  unitToPlace = unit;
  SetRaycastLock(true);
  gameObject().SetActive(true);
}

void Panel_SelectSlot::Update() {
  auto& input = world().System<eng::InputSystem>();
  if (!input.GetMouseButtonUp(0)) return;
  const eng::Vector3 pointer = input.mousePosition();
  const std::vector<eng::RaycastResult> hits =
      world().System<eng::UiSystem>().RaycastAll({pointer.x, pointer.y});
  // Hits without a cell are passed over, so something lying above a cell does not block the pick;
  // the first cell found wins.
  for (const eng::RaycastResult& hit : hits) {
    if (Slot_EquipedUnit* slot = SlotAt(hit.object())) {
      SelectSlot(*slot);
      return;
    }
  }
  JCore_UI::ShowNotice(kPickSlot, eng::LogLevel::Info);
}

void Panel_SelectSlot::SelectSlot(Slot_EquipedUnit& slot) {
  UnitItem* unit = unitToPlace;
  Character* member = slot.Character();
  if (!unit || !member) return;
  // A locked or fixed position only gives a notice; the overlay stays open for another pick.
  if (member->IsLocked()) {
    JCore_UI::ShowNotice(kSlotLocked, eng::LogLevel::Info);
    return;
  }
  if (slot.IsFixedSlot()) {
    JCore_UI::ShowNotice(kSlotFixed, eng::LogLevel::Info);
    return;
  }
  // Picking the unit already in place closes the overlay without touching the counts.
  if (member->unit == unit) {
    Close();
    return;
  }
  // The replaced unit goes back to the stock, and this has to be read before SetUnit overwrites
  // it. If the old unit has 2 spare and the new one 3, they end at 3 and 2.
  if (UnitItem* previous = member->unit) previous->SetCount(previous->GetCount() + 1);
  member->SetUnit(unit);
  unit->SetCount(unit->GetCount() - 1);
  GameEvents::Get().onGuideSignal.Invoke(kEquipSignal);
  if (JSoundManager* sound = JSoundManager::Instance()) sound->PlayOneShot(SoundCodes::EquipItem, 1.0f);
  Close();
}

void Panel_SelectSlot::OnDisable() {
  unitToPlace = nullptr;
  const TutorialManager* tutorial = TutorialLinks::Tutorial();
  // With no tutorial manager the cells are freed at once.
  if (!tutorial || tutorial->IsCompletedOrCurrent(kSlotQuest)) SetRaycastLock(false);
}

void Panel_SelectSlot::SetRaycastLock(bool locked) {
  // The member has the same name as its type, so the type needs its namespace here.
  if (game::Panel_Unit_Equiped* list = Panel_Unit_Equiped.Get())
    list->ActionSlot([locked](Slot_EquipedUnit* slot) { slot->RaycastLock = locked; });
}

void Panel_SelectSlot::Close() { gameObject().SetActive(false); }

}  // namespace game

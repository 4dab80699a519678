/*
 * Ties the squad cells to the characters at the same indices and routes their clicks to the info
 * panel. Binding needs the character manager, so InitSlots is tried from both Awake and OnEnable
 * until it succeeds once.
 */
#include "game/ui/units/Panel_Unit_Equiped.h"

#include "game/data/units/CharacterManager.h"
#include "game/ui/units/UI_UnitInfo.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

void Panel_Unit_Equiped::VisitRefs(eng::RefVisitor& v) {
  for (auto& slot : slots) v(slot);
  v(UI_CharacterInfo);
  v(Panel_CharacterOption);
  v(Panel_CharacterUpgrade);
}

void Panel_Unit_Equiped::ActionSlot(const std::function<void(Slot_EquipedUnit*)>& action) const {
  // Calling an empty std::function throws, so an empty action ends here.
  if (!action) return;
  for (const auto& slot : slots)
    if (Slot_EquipedUnit* s = slot.Get()) action(s);
}

void Panel_Unit_Equiped::Awake() { InitSlots(); }

void Panel_Unit_Equiped::OnEnable() { InitSlots(); }

void Panel_Unit_Equiped::InitSlots() {
  if (initialised_) return;
  CharacterManager* characters = UnitScreenLinks::Characters();
  if (!characters) return;
  // Set only after the manager is found, so a try that came too early can be repeated.
  initialised_ = true;
  // The index counts missing cells too, which keeps later cells on their own positions.
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (Slot_EquipedUnit* cell = slots[i].Get())
      cell->Init(characters->GetCharacter(static_cast<int32_t>(i)),
                 eng::Callback<Slot_EquipedUnit*>::Bind<&Panel_Unit_Equiped::OnSlotClicked>(this));
}

void Panel_Unit_Equiped::OnSlotClicked(Slot_EquipedUnit* cell) {
  if (UnitScreenLinks::IsCurrent(UnitScreenLinks::kSwitchStep) || !cell) return;
  if (UI_CharacterInfo) UI_CharacterInfo->OpenPanel(cell->Character());
}

}  // namespace game

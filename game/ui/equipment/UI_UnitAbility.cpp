/*
 * Fills option rows with stat names at creation and with the player's current values at each
 * enabling. The row index ties the two passes together: row j belongs to abilityIds[j]. The name
 * pass hides a row without a stat, and the value pass skips hidden rows.
 */
#include "game/ui/equipment/UI_UnitAbility.h"

#include "game/data/format/NumberFormat.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/stats/StatKinds.h"

namespace game {

void UI_UnitAbility::Awake() { ShowName(); }

void UI_UnitAbility::OnEnable() { ShowValue(); }

void UI_UnitAbility::ShowName() {
  for (size_t j = 0; j < slots.size(); ++j) {
    Slot_Option* row = slots[j].Get();
    if (!row) continue;
    // A surplus row, such as a thirteenth one, gets no stat and is hidden.
    const std::shared_ptr<StatKind> kind = j < abilityIds.size() && j < kAbilityIds.size()
                                               ? StatKinds::Find(abilityIds[j])
                                               : nullptr;
    NumberFormat::SetActiveIfChanged(&row->gameObject(), kind != nullptr);
    if (kind && row->textName) row->textName->SetText(kind->name);
  }
}

void UI_UnitAbility::ShowValue() {
  for (size_t j = 0; j < slots.size() && j < abilityIds.size(); ++j) {
    Slot_Option* row = slots[j].Get();
    if (!row || !row->gameObject().activeSelf()) continue;
    const std::shared_ptr<StatKind> kind = StatKinds::Find(abilityIds[j]);
    if (!kind) continue;
    const double value = PlayerLinks::GetAbilityValue(abilityIds[j], 0);
    if (row->textInfo) row->textInfo->SetText(FormatValue(value, kind->isPercent));
  }
}

std::string UI_UnitAbility::FormatValue(double value, bool isPercent) {
  // A percent stat of 0.25 is formatted as 25, while a plain stat of 25 stays 25.
  return StatValue::FormatStatValue(isPercent ? value * 100 : value, isPercent, false);
}

}  // namespace game

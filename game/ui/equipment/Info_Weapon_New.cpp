/*
 * Draws a candidate item against the worn one. SetItem stores both pointers and UpdateUI redraws
 * the cell, the type line, the power line and the option lines in turn. The two comparisons share
 * one pattern: SetSlot writes text and colours and clears the marks, then ShowDif sets a mark if
 * there is a difference. The up mark on the power line doubles as state, because IsBetterItem
 * reads its answer from it.
 */
#include "game/ui/equipment/Info_Weapon_New.h"

#include "game/data/equipment/EquipItem.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/equipment/Info_Weapon_Equiped.h"

namespace game {

void Info_Weapon_New::SetItem(const EquipItem* candidate, const EquipItem* equipped) {
  candidateItem = candidate;
  equippedItem = equipped;
  UpdateUI();
}

void Info_Weapon_New::UpdateUI() {
  if (slotWeapon) slotWeapon->SetSlot(candidateItem);
  // Without a candidate only the cell is updated; the lines keep what they showed.
  if (!candidateItem) return;
  if (slot_Type) slot_Type->SetSlotType(*candidateItem);
  ShowPowerComparison();
  const size_t count = candidateItem->optionOrder.size();
  for (size_t i = 0; i < slot_Options.size(); ++i) {
    Slot_Option* line = slot_Options[i].Get();
    if (!line) continue;
    if (i >= count) {
      NumberFormat::SetActiveIfChanged(&line->gameObject(), false);
      continue;
    }
    const StatValue option = candidateItem->GetOptionStat(static_cast<int32_t>(i));
    if (equippedItem) {
      ShowOptionComparison(*line, option);
    } else {
      // With nothing worn the options get the neutral colours but still carry the up mark.
      line->SetSlot(option, kGradeEqual);
      line->ShowDif(true);
    }
    Info_Weapon_Equiped::ShortenOptionName(*line);
  }
}

bool Info_Weapon_New::IsBetterItem() const {
  // Valid only after ShowPowerDifference has run for this candidate. It tests the mark's own
  // active flag, so hiding a parent of the panel does not change the answer.
  return slot_DPS && slot_DPS->Deco_UP && slot_DPS->Deco_UP->activeSelf();
}

bool Info_Weapon_New::IsUpgraded() const { return candidateItem && candidateItem->upgradeLevel > 0; }

void Info_Weapon_New::ShowOptionComparison(Slot_Option& line, const StatValue& option) {
  // The worn value is looked up by option code, not by line position, so the two items may list
  // their options in different orders.
  const double old_value = equippedItem ? equippedItem->GetOptionValue(option.optionCode) : 0;
  ShowOptionComparison(line, option, old_value);
}

void Info_Weapon_New::ShowOptionComparison(Slot_Option& line, const StatValue& option, double old_value) {
  if (option == StatValue::None()) {
    NumberFormat::SetActiveIfChanged(&line.gameObject(), false);
    return;
  }
  NumberFormat::SetActiveIfChanged(&line.gameObject(), true);
  const double new_value = option.value;
  // For reload time the comparison is turned round: 1.5 against a worn 2.0 is better, while for
  // other codes it would be worse. Equal values are neither and end with no mark.
  const bool lower_is_better = option.optionCode == kReloadTimeCode;
  const bool better = lower_is_better ? new_value < old_value : new_value > old_value;
  const bool worse = lower_is_better ? new_value > old_value : new_value < old_value;
  if (better) {
    line.SetSlot(option, kGradeBetter);
    line.ShowDif(true);
  } else if (worse) {
    line.SetSlot(option, kGradeWorse);
    line.ShowDif(false);
  } else {
    line.SetSlot(option, kGradeEqual);
  }
}

void Info_Weapon_New::ShowPowerComparison() {
  if (!candidateItem) return;
  ShowPowerDifference(EquipScreenLinks::GetPower(), EquipScreenLinks::GetPowerWith(*candidateItem));
}

void Info_Weapon_New::ShowPowerDifference(double current, double with) {
  if (!slot_DPS) return;
  const std::string name = kPowerName;
  // Differences below 1 count as no change: 1000 to 1000.6 shows the no-change text, 1000 to 1250
  // shows "+ " and the short form of 250. The sign is written by hand because the amount passed to
  // the formatter is positive in both branches.
  if (with - current >= 1) {
    slot_DPS->SetSlot(nullptr, name, "+ " + NumberFormat::FormatShort(with - current), kGradeBetter);
    slot_DPS->ShowDif(true);
  } else if (current - with >= 1) {
    slot_DPS->SetSlot(nullptr, name, "- " + NumberFormat::FormatShort(current - with), kGradePowerLoss);
    slot_DPS->ShowDif(false);
  } else {
    // SetSlot clears both marks, so IsBetterItem turns false here as well.
    slot_DPS->SetSlot(nullptr, name, kNoChange, kGradeEqual);
  }
}

}  // namespace game

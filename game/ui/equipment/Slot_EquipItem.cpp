/*
 * Draws one equipment item in a cell. SetSlot lets the slot display base draw first and then adds
 * the level, upgrade badge, quality and grade frame on top. The cell stores no item of its own
 * here, so a changed item shows only after another SetSlot; the highlight is switched separately
 * and SetSlot leaves it alone.
 */
#include "game/ui/equipment/Slot_EquipItem.h"

#include <string>

#include "game/data/core/AtlasRegistry.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/format/NumberFormat.h"
#include "game/ui/equipment/Slot_Option.h"

namespace game {

void Slot_EquipItem::SetSlot(const EquipItem* item) {
  // Called for none too, since the base handles that case; the return below keeps the item from
  // being read, and the cell's own texts stay as they were.
  UpdateUI(item);
  if (!item) return;
  // No null check is needed for the text: ApplyGradient ignores null.
  Slot_Option::ApplyGradient(textInfo.Get(), item->grade);
  if (textLevel) textLevel->SetText("Lv." + std::to_string(item->level));
  const int32_t upgrade = item->upgradeLevel;
  // At +0 only the badge object is hidden. Its text is left, and is rewritten before it matters at
  // the next upgraded item.
  if (upgrade < 1) {
    NumberFormat::SetActiveIfChanged(tapUpgradeLevel.Get(), false);
  } else {
    NumberFormat::SetActiveIfChanged(tapUpgradeLevel.Get(), true);
    if (textUpgradeLevel) {
      textUpgradeLevel->SetText("+" + std::to_string(upgrade));
      // +1 to +9 take the gradients of C to Z; anything else D's.
      Slot_Option::ApplyGradient(textUpgradeLevel.Get(), upgrade <= EquipItem::MaxUpgradeLevel ? upgrade : 0);
    }
  }
  if (textQuality) textQuality->SetText(std::to_string(item->GetOptionQuality()));
  if (gradeImage)
    gradeImage->SetSprite(AtlasRegistry::Instance().GetSprite(AtlasRegistry::AtlasCode_UI_Controller,
                                                              kGradeSpritePrefix + std::to_string(item->grade)));
}

void Slot_EquipItem::SetActiveHighlightEffect(bool on) {
  NumberFormat::SetActiveIfChanged(highlightEffect.Get(), on);
}

}  // namespace game

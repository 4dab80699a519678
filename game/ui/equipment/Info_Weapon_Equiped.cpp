/*
 * Fills the worn-item panel by handing texts and stat values to its cell, its type line and its
 * option lines. SetItem stores the pointer, draws the cell and then calls UpdateUI, which picks
 * the layout for an item or for none. The pointer is kept between calls and not owned, so the item
 * has to outlive its time on the panel.
 */
#include "game/ui/equipment/Info_Weapon_Equiped.h"

#include "engine/text/Utf8.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/format/NumberFormat.h"

namespace game {

namespace {
// Lines that still show "0" without an item.
constexpr size_t kPlaceholderLines = 3;
}  // namespace

// The cell is drawn here and not in UpdateUI, so calling UpdateUI alone refreshes the lines but
// leaves the cell.
void Info_Weapon_Equiped::SetItem(const EquipItem* item) {
  equippedItem = item;
  if (slot) slot->SetSlot(item);
  UpdateUI();
}

void Info_Weapon_Equiped::UpdateUI() {
  if (equippedItem) {
    if (slot_DPS) slot_DPS->SetSlotType(*equippedItem);
    for (size_t i = 0; i < slot_Options.size(); ++i) {
      Slot_Option* line = slot_Options[i].Get();
      if (!line) continue;
      line->SetSlot(equippedItem->GetOptionStat(static_cast<int32_t>(i)), 0);
      // Runs after SetSlot because it measures the value text just written.
      ShortenOptionName(*line);
    }
    return;
  }
  if (slot_DPS) slot_DPS->SetSlot(nullptr, std::string(kNotEquipped), "-", 0);
  for (size_t i = 0; i < slot_Options.size(); ++i) {
    Slot_Option* line = slot_Options[i].Get();
    if (!line) continue;
    const bool placeholder = i < kPlaceholderLines;
    // The text form of SetSlot never activates a line, so one that a none value hid earlier has to
    // be shown here first.
    NumberFormat::SetActiveIfChanged(&line->gameObject(), placeholder);
    if (placeholder) line->SetSlot(nullptr, std::nullopt, "0", -1);
  }
}

void Info_Weapon_Equiped::ShortenOptionName(Slot_Option& line) {
  if (!line.textInfo || !line.textName) return;
  // Counts UTF-16 units, not bytes, since a Korean syllable takes three bytes in UTF-8. "+12.5%"
  // is 6 and keeps the long name; "+123.5%" is 7 and shortens it.
  if (eng::utf8::Utf16Length(line.textInfo->text()) < kShortenLength) return;
  const std::string& name = line.textName->text();
  if (name == "공격력 증가")
    line.textName->SetText("공-증");
  else if (name == "코인획득 증가")
    line.textName->SetText("코인-증");
}

}  // namespace game

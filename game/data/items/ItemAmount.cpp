/*
 * Lets a bare amount describe itself by asking the inventory for its code's entry, and builds the
 * change record that stands for a code's current state. These lookups go through GetEntry, so
 * merely drawing a slot can add a never-owned entry to the inventory.
 */
#include "game/data/items/ItemAmount.h"

#include "engine/text/Format.h"
#include "game/data/equipment/Rarity.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/ItemChange.h"
#include "game/data/items/ItemRef.h"

namespace game {

const ItemAmount ItemAmount::None(-1, -1, false);

std::shared_ptr<ItemRef> ItemAmount::GetItemRef() const {
  return InventoryManager::Instance().GetEntry(itemCode)->itemRef;
}

double ItemAmount::GetHeldAmount() const {
  return InventoryManager::Instance().GetEntry(itemCode)->GetAmount();
}

std::string ItemAmount::GetSlotText() const {
  // Exactly 1,000,000,000 still takes the long style.
  const NumberStyle style = amount > 1000000000 ? NumberStyle::CommaGradeShort : NumberStyle::CommaGrade;
  return "x " + NumberFormat::FormatByStyle(amount, style);
}

eng::SpritePtr ItemAmount::GetSlotIcon() const { return GetItemRef()->GetIcon(); }

eng::Color ItemAmount::GetSlotColor() const { return GetItemRef()->GetRarityColor().color; }

std::string ItemAmount::ToString() const {
  return "ItemCode : " + eng::ToText(itemCode) + " , Amount : " + eng::ToText(amount) +
         " IsPaid : " + eng::ToText(isPaid);
}

std::string EnumName(ItemChangeResult result) {
  switch (result) {
    case ItemChangeResult::NONE:
      return "NONE";
    case ItemChangeResult::INSERT:
      return "INSERT";
    case ItemChangeResult::USE:
      return "USE";
    case ItemChangeResult::NOT_ENOUGH:
      return "NOT_ENOUGH";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return {};
}

// Members are initialised in the order the struct declares them, so entry is set before change
// reads it. Declaring change ahead of entry would dereference an empty pointer.
ItemChange::ItemChange(int itemCode)
    : entry(InventoryManager::Instance().GetEntry(itemCode)),
      change(itemCode, entry->GetAmount(), false),
      result(ItemChangeResult::NONE) {}

}  // namespace game

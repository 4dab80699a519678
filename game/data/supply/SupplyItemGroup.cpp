/*
 * Keeps the supply items of one kind in a map and the equipped ones as a list of pointers into
 * that map. A std::map does not move its entries, so the pointers stay good as long as the entries
 * are not erased, and no method here erases one. Equipping goes through the ownership test in
 * Holds, and the two value methods sum over the equipped list and over the whole map. Items and
 * equipped list are saved as separate texts, tied together by the item keys.
 */
#include "game/data/supply/SupplyItemGroup.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/data/save/TextUtil.h"
#include "game/data/supply/SupplyItemKind.h"

namespace game {

SupplyItemGroup::SupplyItemGroup(int32_t kind_, const int32_t* slotCount)
    : kind(kind_), slot_count_(slotCount) {
  for (int32_t grade = 0; grade < SupplyItemKind::kGradeCount; ++grade)
    for (int32_t index = 0; index < SupplyItemKind::kIndexCount; ++index)
      AddItem(SupplyItem(kind, grade, index));
}

void SupplyItemGroup::AddItem(const SupplyItem& item) { items.try_emplace(KeyOf(item), item); }

SupplyItem* SupplyItemGroup::GetItem(int32_t grade, int32_t index) {
  auto it = items.find(index + 10 * grade);
  // The key alone does not prove a match: grade 2 with index 12 gives 32, which is the key of
  // grade 3, index 2. Comparing both numbers refuses such a pair.
  if (it == items.end() || it->second.grade != grade || it->second.index != index) {
    eng::Log::Error(eng::Format(kItemNotFound, grade, index));
    return nullptr;
  }
  return &it->second;
}

std::vector<SupplyItem*> SupplyItemGroup::AllItems() {
  std::vector<SupplyItem*> list;
  list.reserve(items.size());
  for (auto& [key, item] : items) list.push_back(&item);
  return list;
}

bool SupplyItemGroup::IsEquipped(const SupplyItem* item) const {
  return item && std::find(equipped.begin(), equipped.end(), item) != equipped.end();
}

// The size is widened to a signed type, so a slot count of zero or below means no free slot
// instead of turning into a huge unsigned number.
bool SupplyItemGroup::HasFreeSlot() const { return static_cast<int64_t>(equipped.size()) < SlotCount(); }

bool SupplyItemGroup::Holds(const SupplyItem* item) const {
  if (!item) return false;
  auto it = items.find(KeyOf(*item));
  // Compares addresses, not contents: a copy of an item has the same key but must not enter the
  // equipped list.
  return it != items.end() && &it->second == item;
}

bool SupplyItemGroup::ToggleEquip(SupplyItem* item) {
  if (!Holds(item)) return false;
  auto it = std::find(equipped.begin(), equipped.end(), item);
  // Taking off comes before the slot test, so an equipped item can be removed even when every slot
  // is full.
  if (it != equipped.end()) {
    equipped.erase(it);
    return true;
  }
  if (!HasFreeSlot()) {
    JCore_UI::ShowNotice(kNoFreeSlot, eng::LogLevel::Info);
    return false;
  }
  equipped.push_back(item);
  return true;
}

bool SupplyItemGroup::UnequipAt(int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= equipped.size()) return false;
  equipped.erase(equipped.begin() + position);
  return true;
}

void SupplyItemGroup::SetEquipped(const std::vector<SupplyItem*>& list) {
  equipped.clear();
  for (SupplyItem* item : list)
    if (Holds(item)) equipped.push_back(item);
}

double SupplyItemGroup::EquippedValue() const {
  double sum = 0;
  for (const SupplyItem* item : equipped) sum += item->GetEquipEffect();
  return sum;
}

double SupplyItemGroup::CollectionValue() const {
  double sum = 0;
  for (const auto& [key, item] : items)
    if (item.IsOwned()) sum += item.GetOwnedEffect();
  return sum;
}

std::string SupplyItemGroup::ItemsText() const {
  std::vector<std::string> elements;
  elements.reserve(items.size() * 2);
  for (const auto& [key, item] : items) {
    elements.push_back(eng::ToText(key));
    elements.push_back(item.ToSaveText());
  }
  return TextUtil::JoinList(elements);
}

std::string SupplyItemGroup::EquippedText() const {
  std::vector<int32_t> keys;
  keys.reserve(equipped.size());
  for (const SupplyItem* item : equipped) keys.push_back(KeyOf(*item));
  return TextUtil::JoinList(keys);
}

// Loads the named items first and notes their addresses, then resets the rest. A text that names
// no held key therefore resets the whole group.
void SupplyItemGroup::LoadItems(std::string_view text) {
  // The list is key, text, key, text, ...; a last key without its text is left out.
  std::vector<const SupplyItem*> loaded;
  loaded.reserve(items.size());
  std::optional<std::string_view> key_text;
  TextUtil::ForEachInList(text, [&](std::string_view element) {
    if (!key_text) {
      key_text = element;
      return;
    }
    const std::optional<int32_t> key = eng::ParseInt32(*key_text);
    // Cleared before the key is judged, so a bad key still uses up its item text and the pairs
    // stay aligned: in x, 5_1, 3, 2_0 the 5_1 is dropped with x, and item 3 reads 2_0.
    key_text.reset();
    if (!key) return;
    auto it = items.find(*key);
    if (it == items.end()) return;
    it->second.LoadSaveText(element);
    loaded.push_back(&it->second);
  });
  // The binary search below needs sorted addresses; a key listed twice only leaves a harmless
  // double entry.
  std::sort(loaded.begin(), loaded.end());
  for (auto& [key, item] : items)
    if (!std::binary_search(loaded.begin(), loaded.end(), &item)) item.ResetProgress();
}

void SupplyItemGroup::LoadEquipped(std::string_view text) {
  equipped.clear();
  TextUtil::ForEachInList(text, [&](std::string_view element) {
    const std::optional<int32_t> key = eng::ParseInt32(element);
    if (!key) return;
    auto it = items.find(*key);
    // There is no slot test here, so the loaded list may be longer than the slot count.
    if (it == items.end() || IsEquipped(&it->second)) return;
    equipped.push_back(&it->second);
  });
}

}  // namespace game

#pragma once
// The player's 25 supply items of one kind, keyed by index + 10 x grade (0 to 4, 10 to 14, ...,
// 40 to 44), and the ones equipped, in the order they were put on. How many may be equipped at once
// is the supply item manager's slot count, read through the pointer the group is made with (one
// slot without it).
//
// Saved texts (the manager stores them under 150 + kind and 160 + kind):
//   ItemsText    "{0,0_0,1,0_0,...,44,0_0}": key, then the item's "{count}_{level}", for all 25.
//   EquippedText "{12,3}": the keys of the equipped items in equip order, "{}" with none.
// Both are outside input and read totally: a key that is not a whole number is skipped with its item
// text, keys the group does not have are skipped, a key without an item text is ignored, and items
// the text does not name are reset. An equipped key listed twice is put on once.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/supply/SupplyItem.h"

namespace game {

class SupplyItemGroup {
 public:
  static constexpr const char* kItemNotFound = "아이템 못찾음 Grade : {0}, Code : {1}";
  static constexpr const char* kNoFreeSlot = "장착 슬롯이 부족합니다";

  // The 25 items of the kind, none owned, none equipped.
  explicit SupplyItemGroup(int32_t kind, const int32_t* slotCount = nullptr);
  SupplyItemGroup(const SupplyItemGroup&) = delete;
  SupplyItemGroup& operator=(const SupplyItemGroup&) = delete;

  static int32_t KeyOf(const SupplyItem& item) { return item.index + 10 * item.grade; }

  // Adds the item under its key; a key already held keeps its item.
  void AddItem(const SupplyItem& item);
  // The item, or null with kItemNotFound logged.
  SupplyItem* GetItem(int32_t grade, int32_t index);
  // All 25 in key order; the list is the caller's.
  std::vector<SupplyItem*> AllItems();
  // A copy of the equipped list.
  std::vector<SupplyItem*> EquippedItems() const { return equipped; }
  bool IsEquipped(const SupplyItem* item) const;
  bool HasFreeSlot() const;
  // Takes an equipped item off; puts another on while a slot is free, else shows kNoFreeSlot and
  // refuses. False for no item and for an item of another group.
  bool ToggleEquip(SupplyItem* item);
  // False for a position outside the list.
  bool UnequipAt(int32_t position);
  // The equipped list becomes the given items in order, with no slot test (null items and items of
  // another group are left out).
  void SetEquipped(const std::vector<SupplyItem*>& list);

  // Sum of the equip effects of the equipped items.
  double EquippedValue() const;
  // Sum of the owned effects of the owned items.
  double CollectionValue() const;

  std::string ItemsText() const;
  std::string EquippedText() const;
  void LoadItems(std::string_view text);
  void LoadEquipped(std::string_view text);

  int32_t SlotCount() const { return slot_count_ ? *slot_count_ : 1; }

  const int32_t kind;
  std::map<int32_t, SupplyItem> items;
  std::vector<SupplyItem*> equipped;

 private:
  // The item is one of this group's own.
  bool Holds(const SupplyItem* item) const;

  const int32_t* slot_count_;
};

}  // namespace game

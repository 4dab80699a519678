#pragma once
// The equipment the player's squad wears: one item or none in each of the seven slots, numbered by
// equipment kind (1 the weapon, 2 helmet, 3 armour, 4 trousers, 5 belt, 6 gloves, 7 boots), every item
// under the slot of its own kind. The options of the worn items are the player's equipment bonuses,
// rewritten whole under source 2 of the player's abilities after every change. The manager owns the
// equipment box manager, through which new items are drawn and reach the slots.
//
// Saved under keys 201 to 207 (200 + slot) as each item's save text; an empty slot removes its key.
// The texts are outside input: a missing or unreadable text, and one whose save code names another
// kind than its slot's, leaves that slot empty.
//
// The owner (the squad) registers the manager with the save-file registry, sets up boxManager and may
// hand the manager to PlayerLinks::SetEquipment.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/equipment/EquipBoxManager.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class EquipItemManager : public ISaveFile, public IEquippedItems {
 public:
  // The ability source of the worn items' options.
  static constexpr int32_t EquipmentSource = 2;
  static constexpr int32_t kSlotCount = 7;

  // Seven empty slots and the box manager; onChanged rewrites the bonuses first.
  EquipItemManager();
  ~EquipItemManager() override;

  // 1 to 7, in the order every walk over the slots takes.
  std::vector<int32_t> GetSlots() const;
  // Null for an empty slot and for a number that is no slot.
  EquipItem* GetItem(int32_t slot) const override;
  // Every slot with its item or null, in slot order; a copy the caller may change (the comparison
  // screens put a candidate in and pass it to CollectOptions).
  std::map<int32_t, const EquipItem*> GetItems() const;
  // Puts the item into the slot of its kind and raises onChanged; the item it replaces goes back to the
  // caller. Null, and an item whose kind is no slot, change nothing and give null.
  std::unique_ptr<EquipItem> Equip(std::unique_ptr<EquipItem> item);
  // The options of every item of the map, in map order.
  static std::vector<StatValue> CollectOptions(const std::map<int32_t, const EquipItem*>& items);
  // Source 2 of the player's abilities becomes the worn items' options; nothing without a player.
  void ApplyAbilities();

  void SaveData() override;
  // Reads the seven slots, then raises onChanged once.
  void LoadData() override;
  std::string ToString() const override { return "EquipItemManager"; }

  // After every change of the worn items.
  ActionList onChanged;
  EquipBoxManager boxManager;

 private:
  std::map<int32_t, std::unique_ptr<EquipItem>> items_;
};

}  // namespace game

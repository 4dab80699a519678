#pragma once
// All the player's supply items: one group per kind (1 to 3), the number of equip slots each kind may
// fill (1 for a new player, one more at the best depths 2000, 6000, 10000 and 15000, at most 5), and
// their effects on the player's abilities. Every change raises onChanged, on which the manager
// rewrites source 11 of the player's ability set: the equip effects of each kind under the kind's
// ability, the owned effects of all kinds together under ability 85.
//
// It reaches the player's ability set and depth counter through the player links; without a player
// the effects are not written and no slot opens.
//
// Saved under 150 + kind (the kind's items), 160 + kind (its equipped items) and 170 (the slot
// count). The slot count is outside input: one that cannot be read gives 1, one outside 1 to 5 is
// held to that range. More items equipped than slots stay equipped after loading.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/save/ISaveFile.h"
#include "game/data/supply/SupplyItemGroup.h"

namespace game {

class SupplyItemManager : public ISaveFile {
 public:
  // The best depth at which, with n slots open, slot n + 1 opens (entry n).
  static constexpr std::array<int32_t, 5> equipSlotThresholds{0, 2000, 6000, 10000, 15000};
  static constexpr int32_t kMaxSlotCount = static_cast<int32_t>(equipSlotThresholds.size());
  // The contribution source of the supply items in the player's abilities.
  static constexpr int32_t SupplySource = 11;
  static constexpr const char* kNotOwned = "보유하지 않은 아이템입니다";

  SupplyItemManager() = default;
  SupplyItemManager(const SupplyItemManager&) = delete;
  SupplyItemManager& operator=(const SupplyItemManager&) = delete;

  // Makes one group per kind, hooks ApplyEffects to onChanged, listens to the best depth of the
  // depth counter the player links hold now and registers with the save-file registry. Once.
  void Init();

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "SupplyItemManager"; }

  // Null for a kind without a group.
  SupplyItemGroup* GetItemSet(int32_t kind);
  // The kind's 25 items in key order; empty for a kind without a group.
  std::vector<SupplyItem*> GetItems(int32_t kind);
  SupplyItem* GetItem(int32_t kind, int32_t grade, int32_t index);
  bool IsEquipped(const SupplyItem* item) const;
  // An item never owned is refused with kNotOwned; otherwise its group toggles it and, when it did,
  // onChanged is raised.
  bool ToggleEquip(SupplyItem* item);
  // Rewrites source 11 of the player's abilities.
  void ApplyEffects();
  // Opens one slot when the depth reaches the threshold of the slots already open.
  void OnDepthRecord(int32_t bestDepth);

  // In kind order (1, 2, 3).
  std::map<int32_t, std::unique_ptr<SupplyItemGroup>> itemSets;
  ActionList onChanged;
  int32_t equipSlotCount = 1;
};

}  // namespace game

#pragma once
// Everything between an equipment box ("장비상자", item code 4) and a worn item. Opening a box draws one
// new item into the waiting list (best grade first); each waiting item is then worn (the item it
// replaces waits in its place) or sold. A sale pays bolts, diamonds and equipment experience, and the
// equipment level is the level of every newly drawn item. Boxes are also bought with coins, at a price
// that rises with every box bought, and given for every 50 metres of new record depth.
//
// The manager reaches the player's depth counter through the player links, the tutorial through its
// links, and the screens through EquipBoxViews.
//
// Saved under keys 36 ("{bought}_{last gift depth}"), 39 (the equipment level), 37 (the waiting items'
// save texts joined with "#") and 38 (the box data). The texts are outside input: key 36 that is not two
// 32-bit numbers reads as 0 and 0 (a negative one as 0), a waiting item that does not read is skipped.
// The next gift is due 50 metres past the last one (at 50 m at least); record depths announced while a
// save record is being applied give no gift.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/ActionList.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/EquipLevelCounter.h"
#include "game/data/equipment/WeaponBoxData.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class EquipItemManager;

class EquipBoxManager : public ISaveFile {
 public:
  using KeepFilter = std::function<bool(const EquipItem&)>;

  // Metres of new record depth per box gift.
  static constexpr int32_t MilestoneStep = 50;
  // The guide step during which a sale raises "sell_equip".
  static constexpr int32_t kSellGuideStep = 30;
  static constexpr const char* kSellSignal = "sell_equip";

  // The equipment manager owns this manager and outlives it.
  explicit EquipBoxManager(EquipItemManager& equipment);

  // Registers with the save-file registry and follows the record depth of the player's depth counter.
  void Setup();

  // Spends the boxes (false, and nothing else, when the inventory refuses), sells what still waits,
  // draws one item per box, sorts the waiting items by grade (highest first), raises onPendingChanged
  // and onBoxesOpened, and plays the box sound when the detail screen shows.
  bool OpenBoxes(int32_t count);
  EquipItem* GetFirstPending() const;
  // The worn item in the slot of the first waiting item.
  EquipItem* GetEquippedForFirstPending() const;
  // Wears the first waiting item; the item it replaces takes its place in the list.
  void EquipFirstPending();
  // Sells the first waiting item: an upgraded one also pays its diamonds back, with a notice.
  void SellFirstPending();
  // Sells every waiting item the filter does not keep (all without a filter); kept items stay in their
  // order. True when any stayed. A filter that fails keeps the item.
  bool SellPending(const KeepFilter& keep = {});
  bool HasBoxes(int32_t count) const;
  // Coins for the box bought as number `index` (0 for the first).
  static double GetBoxPrice(int32_t index);
  // Coins for the next `count` boxes.
  ItemAmount GetBuyCost(int32_t count) const;
  bool BuyBoxes(int32_t count);
  int32_t GetBoxesBought() const { return boxes_bought_; }
  int32_t GetNewEquipLevel() const;
  // (record depth - last gift depth) / 50, not capped; 0 below the last gift or without a player.
  float GetMilestoneProgress() const;
  // The gift of 15 × floor + 5 boxes once the record depth reaches the next gift.
  void OnRecordDepth(int32_t depth);
  int32_t GetLastMilestone() const { return last_milestone_; }
  int32_t GetNextMilestone() const { return next_milestone_; }

  // One new item: the first weapon while no weapon is worn, else for an empty slot, else for a slot
  // drawn by the equipment level.
  std::unique_ptr<EquipItem> MakeNewEquip();
  // A grade number drawn with the box level's weights.
  int32_t RollGrade() const;
  // The slot of an item when every slot is filled: slot 1 three times as likely up to level 9, all
  // alike from 10 to 19, slot 1 half as likely from 20.
  int32_t PickSlotForLevel(int32_t level);
  // Bolts n to 6n - 1, diamonds n to 4n - 1 and equipment experience 3n to 8n - 1 for n sold items.
  void GrantSellRewards(int32_t count);

  void SaveData() override;
  void LoadData() override;
  std::string ToString() const override { return "EquipBoxManager"; }

  const std::vector<std::unique_ptr<EquipItem>>& pendingItems() const { return pending_items_; }

  WeaponBoxData boxData;
  EquipLevelCounter equipLevel;
  // Diamond factors per sold item: from min × n up to max × n, the top excluded.
  int32_t sellDiamondMin = 1;
  int32_t sellDiamondMax = 4;
  // After every change of the waiting items.
  ActionList onPendingChanged;
  // With the number of boxes opened.
  ListenerEvent<int32_t> onBoxesOpened;

 private:
  void SignalSaleToGuide();
  void PlaySound(int32_t code);

  EquipItemManager& equipment_;
  std::vector<std::unique_ptr<EquipItem>> pending_items_;
  int32_t boxes_bought_ = 0;
  int32_t last_milestone_ = 0;
  int32_t next_milestone_ = MilestoneStep;
  // Built from the slot list on first need.
  std::vector<int32_t> low_level_slot_pool_;
  std::vector<int32_t> high_level_slot_pool_;
};

}  // namespace game

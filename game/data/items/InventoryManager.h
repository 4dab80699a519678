#pragma once
// How much the player owns of every item and currency, by item code, and the part of each amount that
// was bought with real money (spent last). Every cost and reward goes through HasEnough, Use and
// Insert; each change is announced on GameEvents per item code. One inventory per world, made on first
// use; it registers with the save-file registry once the frame of its first use has ended.
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/event/Callback.h"
#include "game/data/items/CurrencyValue.h"
#include "game/data/items/ItemAmount.h"
#include "game/data/items/ItemChange.h"
#include "game/data/items/ItemRef.h"
#include "game/data/save/ISaveFile.h"

namespace game {

// The wallet's own entries: only the wallet adds and takes.
class InventoryEntry : public CurrencyValue {
 public:
  using CurrencyValue::CurrencyValue;
  // Refuses amounts below 1 and amounts that are not finite. A stored amount below 1 becomes 0 first;
  // the sum is kept finite.
  bool Add(double amount);
  void Subtract(double amount);
  void SetStoredAmount(double amount) { amount_ = amount; }
};

class InventoryManager : public ISaveFile {
 public:
  static InventoryManager& Instance();

  InventoryManager();

  // False when the code has no entry; otherwise the entry's HasEnough.
  bool HasEnough(const ItemAmount& amount) const;
  // Takes the unpaid part first. False (and NOT_ENOUGH) when short; false with a log for an amount
  // below 1 or not finite.
  bool Use(const ItemAmount& amount);
  // All or nothing.
  bool UseAll(std::span<const ItemAmount> amounts);
  // Amounts below 1 or not finite are ignored; an item with a gain handler is handed to it.
  void Insert(const ItemAmount& amount);
  void InsertAll(std::span<const ItemAmount> amounts);
  // The code's entry, made with -1 (never owned) when absent, and kept.
  std::shared_ptr<CurrencyValue> GetEntry(int itemCode);
  bool IsOwned(int itemCode) const;
  std::shared_ptr<ItemRef> GetDefinition(int itemCode);
  // Owned amounts become 0, never-owned stay -1; the paid parts are forgotten; entries stay.
  void ResetAll();

  // Keys 1 (amounts) and 3 (paid parts), list texts of code and amount pairs.
  void SaveData() override;
  // Rebuilds the amounts by giving them again, so every loaded item is announced.
  void LoadData() override;
  std::string AmountsText() const;
  std::string PaidText() const;
  void LoadAmounts(const std::string& text);
  void LoadPaid(const std::string& text);
  std::string ToString() const override { return "InventoryManager"; }

  // The paid part of the code (0 when none).
  double GetPaidAmount(int itemCode) const;
  bool IsRegistered() const { return registered_; }

  // Announce changes on GameEvents.
  bool notify = true;

 private:
  void RegisterSaveFile();
  std::shared_ptr<InventoryEntry> FindEntry(int itemCode) const;
  std::shared_ptr<InventoryEntry> GetOrMakeEntry(int itemCode);
  void RaiseChange(int itemCode, const ItemAmount& amount, ItemChangeResult result);
  void AnnounceNewItem(const std::shared_ptr<InventoryEntry>& entry);

  std::map<int, std::shared_ptr<ItemRef>> definitions_;
  std::map<int, std::shared_ptr<InventoryEntry>> entries_;
  std::map<int, double> paid_amounts_;
  bool registered_ = false;
};

}  // namespace game

#include "game/data/items/InventoryManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/ItemRegistry.h"

namespace game {

namespace {
constexpr double kLargest = std::numeric_limits<double>::max();

// What the wallet accepts: finite amounts of at least 1.
bool IsUsableAmount(double amount) { return std::isfinite(amount) && amount >= 1; }

double ClampedSum(double a, double b) {
  const double sum = a + b;
  return std::isfinite(sum) ? sum : kLargest;
}
}  // namespace

// --- InventoryEntry ---

bool InventoryEntry::Add(double amount) {
  if (!IsUsableAmount(amount)) return false;
  if (amount_ < 1) amount_ = 0;
  amount_ = ClampedSum(amount_, amount);
  return true;
}

void InventoryEntry::Subtract(double amount) { amount_ -= amount; }

// --- InventoryManager ---

InventoryManager& InventoryManager::Instance() { return eng::World::Current().Statics<InventoryManager>(); }

InventoryManager::InventoryManager() {
  // Registration waits for the end of the frame of the first use.
  if (JCoroutineManager* tasks = JCoroutineManager::Instance()) {
    tasks->AddOnEventAfterFrame(eng::Bind<&InventoryManager::RegisterSaveFile>(this));
  } else {
    RegisterSaveFile();
  }
}

void InventoryManager::RegisterSaveFile() {
  if (registered_) return;
  registered_ = true;
}

std::shared_ptr<InventoryEntry> InventoryManager::FindEntry(int itemCode) const {
  auto it = entries_.find(itemCode);
  return it == entries_.end() ? nullptr : it->second;
}

std::shared_ptr<ItemRef> InventoryManager::GetDefinition(int itemCode) {
  auto& definition = definitions_[itemCode];
  if (!definition) definition = std::make_shared<ItemRef>(itemCode);
  return definition;
}

std::shared_ptr<InventoryEntry> InventoryManager::GetOrMakeEntry(int itemCode) {
  auto& entry = entries_[itemCode];
  if (!entry) {
    entry = std::make_shared<InventoryEntry>(itemCode, -1);
    entry->itemRef = GetDefinition(itemCode);
  }
  return entry;
}

std::shared_ptr<CurrencyValue> InventoryManager::GetEntry(int itemCode) { return GetOrMakeEntry(itemCode); }

bool InventoryManager::IsOwned(int itemCode) const {
  auto entry = FindEntry(itemCode);
  return entry && entry->IsKnown();
}

bool InventoryManager::HasEnough(const ItemAmount& amount) const {
  auto entry = FindEntry(amount.itemCode);
  return entry && entry->HasEnough(amount.amount);
}

double InventoryManager::GetPaidAmount(int itemCode) const {
  auto it = paidAmounts_.find(itemCode);
  return it == paidAmounts_.end() ? 0 : it->second;
}

void InventoryManager::Insert(const ItemAmount& amount) {
  if (!IsUsableAmount(amount.amount)) return;
  const int code = amount.itemCode;
  if (ItemGainHandler handler = ItemRegistry::GetGainHandler(code)) {
    detail::CallContained([&] { handler(amount); });
    return;
  }
  if (auto entry = FindEntry(code)) {
    if (!entry->IsKnown()) AnnounceNewItem(entry);
    entry->Add(amount.amount);
  } else {
    entry = std::make_shared<InventoryEntry>(code, 0);
    entry->itemRef = GetDefinition(code);
    entries_[code] = entry;
    entry->Add(amount.amount);
    AnnounceNewItem(entry);
  }
  if (amount.isPaid) paidAmounts_[code] = ClampedSum(GetPaidAmount(code), amount.amount);
  RaiseChange(code, amount, ItemChangeResult::INSERT);
}

void InventoryManager::InsertAll(std::span<const ItemAmount> amounts) {
  for (const ItemAmount& a : amounts) Insert(a);
}

bool InventoryManager::Use(const ItemAmount& amount) {
  if (!IsUsableAmount(amount.amount)) {
    eng::Log::Error("1이하의 수량을 사용 할 수 없습니다 -> " + amount.ToString());
    return false;
  }
  const int code = amount.itemCode;
  if (!HasEnough(amount)) {
    RaiseChange(code, amount, ItemChangeResult::NOT_ENOUGH);
    return false;
  }
  auto entry = FindEntry(code);
  auto paid = paidAmounts_.find(code);
  const double free = entry->GetAmount() - (paid == paidAmounts_.end() ? 0 : paid->second);
  entry->Subtract(amount.amount);
  if (paid != paidAmounts_.end() && free < amount.amount) paid->second -= amount.amount - free;
  RaiseChange(code, amount, ItemChangeResult::USE);
  return true;
}

bool InventoryManager::UseAll(std::span<const ItemAmount> amounts) {
  for (const ItemAmount& a : amounts)
    if (!HasEnough(a)) return false;
  for (const ItemAmount& a : amounts) Use(a);
  return true;
}

void InventoryManager::ResetAll() {
  for (auto& [code, entry] : entries_) entry->SetStoredAmount(entry->StoredAmount() < 0 ? -1 : 0);
  paidAmounts_.clear();
}

void InventoryManager::RaiseChange(int itemCode, const ItemAmount& amount, ItemChangeResult result) {
  if (!notify) return;
  GameEvents::Get().onItemChanged.Invoke(itemCode, ItemChange(GetEntry(itemCode), amount, result));
}

void InventoryManager::AnnounceNewItem(const std::shared_ptr<InventoryEntry>& entry) {
  if (!notify) return;
  GameEvents::Get().onWalletEntryChanged.Invoke(entry);
}

}  // namespace game

/*
 * Keeps entries, definitions and paid parts in maps by item code. Grants enter through Insert and
 * costs leave through Use; both report a stored change through RaiseChange, which stays silent
 * while notify is off. The paid map is a share of the entry's total, not an addition to it, so Use
 * has to adjust both. Loading replays the saved pairs through Insert, so gain handlers and events
 * take part in it too.
 */
#include "game/data/items/InventoryManager.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/core/GameEvents.h"
#include "game/data/items/ItemRegistry.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/TextUtil.h"

namespace game {

namespace {
constexpr double kLargest = std::numeric_limits<double>::max();

// What the wallet accepts: finite amounts of at least 1.
bool IsUsableAmount(double amount) { return std::isfinite(amount) && amount >= 1; }

// Two huge finite amounts can add up to infinity; the sum is then held at the largest double, so
// later comparisons and subtractions still work on a finite number.
double ClampedSum(double a, double b) {
  const double sum = a + b;
  return std::isfinite(sum) ? sum : kLargest;
}
}  // namespace

// --- InventoryEntry ---

bool InventoryEntry::Add(double amount) {
  if (!IsUsableAmount(amount)) return false;
  // Drops the -1 mark before adding: 5 added to a stored -1 must give 5, not 4.
  if (amount_ < 1) amount_ = 0;
  amount_ = ClampedSum(amount_, amount);
  return true;
}

// Checks nothing itself; Use calls it only after HasEnough has accepted the amount.
void InventoryEntry::Subtract(double amount) { amount_ -= amount; }

// --- InventoryManager ---

InventoryManager& InventoryManager::Instance() { return Singleton<InventoryManager>::Instance(); }

InventoryManager::InventoryManager() {
  // Registration waits for the end of the frame of the first use.
  if (JCoroutineManager* tasks = JCoroutineManager::Instance()) {
    tasks->AddOnEventAfterFrame(eng::Bind<&InventoryManager::RegisterSaveFile>(this));
  } else {
    // Without a coroutine manager there is no end of frame to wait for, so registration happens at
    // once.
    RegisterSaveFile();
  }
}

void InventoryManager::RegisterSaveFile() {
  if (registered_) return;
  registered_ = true;
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
}

// Looks without creating, so asking HasEnough or IsOwned about an unknown code adds no entry, and
// therefore nothing to the saved text.
std::shared_ptr<InventoryEntry> InventoryManager::FindEntry(int itemCode) const {
  auto it = entries_.find(itemCode);
  return it == entries_.end() ? nullptr : it->second;
}

std::shared_ptr<ItemRef> InventoryManager::GetDefinition(int itemCode) {
  auto& definition = definitions_[itemCode];
  if (!definition) definition = std::make_shared<ItemRef>(itemCode);
  return definition;
}

// For a new code the map's [] first puts in a null pointer, which is what the test below detects.
// The entry then starts at -1, so IsOwned stays false although the entry now exists.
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
  auto it = paid_amounts_.find(itemCode);
  return it == paid_amounts_.end() ? 0 : it->second;
}

void InventoryManager::Insert(const ItemAmount& amount) {
  if (!IsUsableAmount(amount.amount)) return;
  const int code = amount.itemCode;
  // A handler takes over the whole grant: the return skips the entry, the paid part and the change
  // event.
  if (ItemGainHandler handler = ItemRegistry::GetGainHandler(code)) {
    detail::CallContained([&] { handler(amount); });
    return;
  }
  if (auto entry = FindEntry(code)) {
    // Must be asked before Add, which turns the stored -1 into a known amount and would hide that
    // the item is new.
    if (!entry->IsKnown()) AnnounceNewItem(entry);
    entry->Add(amount.amount);
  } else {
    entry = std::make_shared<InventoryEntry>(code, 0);
    entry->itemRef = GetDefinition(code);
    // The entry is in the map with its reference and amount before it is announced, so a listener
    // that asks the wallet for the code finds it complete.
    entries_[code] = entry;
    entry->Add(amount.amount);
    AnnounceNewItem(entry);
  }
  // The total above already includes this part: 10 paid added to 30 free gives 40 held, 10 of them
  // paid.
  if (amount.isPaid) paid_amounts_[code] = ClampedSum(GetPaidAmount(code), amount.amount);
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
  // Cannot be null here, because HasEnough returns true only for a code that has an entry.
  auto entry = FindEntry(code);
  auto paid = paid_amounts_.find(code);
  // Has to be worked out before Subtract lowers the total. With 100 held, 30 of them paid, the
  // free part is 70.
  const double free = entry->GetAmount() - (paid == paid_amounts_.end() ? 0 : paid->second);
  entry->Subtract(amount.amount);
  // Only what the free part cannot cover comes off the paid part: using 80 takes the 70 free and
  // 10 paid, which leaves 20 held, all paid.
  if (paid != paid_amounts_.end() && free < amount.amount) paid->second -= amount.amount - free;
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
  // Entries are changed in place instead of erased, because callers may hold the shared pointers
  // GetEntry gave them. No event is raised.
  for (auto& [code, entry] : entries_) entry->SetStoredAmount(entry->StoredAmount() < 0 ? -1 : 0);
  paid_amounts_.clear();
}

// --- Saving ---

namespace {
// The pairs of a list text; a dangling code and pairs that do not read are skipped and logged.
template <class Fn>
void ForEachPair(const std::string& text, const char* what, Fn&& fn) {
  if (text.empty()) return;
  const std::optional<std::vector<std::string>> list = TextUtil::ParseList(text);
  if (!list) return;
  // Codes sit at even positions with their amounts behind them. A list of 5 yields the pairs at 0
  // and 2, then logs the lone code at 4.
  for (size_t i = 0; i < list->size(); i += 2) {
    if (i + 1 >= list->size()) {
      eng::Log::Error(std::string(what) + " : 수량이 없는 아이템 코드 (위치 " + std::to_string(i) + ")");
      break;
    }
    const std::optional<int32_t> code = eng::ParseInt32((*list)[i]);
    const std::optional<double> amount = eng::ParseDouble((*list)[i + 1]);
    if (!code || !amount || !std::isfinite(*amount)) {
      eng::Log::Error(std::string(what) + " : 읽을 수 없는 항목 (위치 " + std::to_string(i) + ")");
      // One damaged pair costs only itself; the pairs after it still load.
      continue;
    }
    fn(*code, *amount);
  }
}
}  // namespace

std::string InventoryManager::AmountsText() const {
  std::vector<std::string> pairs;
  for (const auto& [code, entry] : entries_) {
    pairs.push_back(std::to_string(code));
    pairs.push_back(eng::Format("{0:0}", entry->GetAmount()));
  }
  return TextUtil::JoinList(pairs);
}

std::string InventoryManager::PaidText() const {
  std::vector<std::string> pairs;
  for (const auto& [code, paid] : paid_amounts_) {
    pairs.push_back(std::to_string(code));
    pairs.push_back(eng::Format("{0:0}", paid));
  }
  return TextUtil::JoinList(pairs);
}

// Each amount is given as unpaid, since the paid shares come from their own text. Marking them
// paid here would fill paid_amounts_ early and make LoadPaid refuse the same codes as duplicates.
void InventoryManager::LoadAmounts(const std::string& text) {
  ForEachPair(text, "Inventory",
              [&](int32_t code, double amount) { Insert(ItemAmount(code, amount, false)); });
}

void InventoryManager::LoadPaid(const std::string& text) {
  ForEachPair(text, "Inventory Paid", [&](int32_t code, double amount) {
    if (amount < 0) {
      eng::Log::Error("Inventory Paid : 음수 수량 " + std::to_string(code));
      return;
    }
    // emplace keeps the first amount of a repeated code.
    if (!paid_amounts_.emplace(code, amount).second)
      eng::Log::Error("Inventory Paid : 중복된 아이템 코드 " + std::to_string(code));
  });
}

void InventoryManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  registry.SetText(SaveKeys::Inventory, AmountsText());
  registry.SetText(SaveKeys::InventoryPaid, PaidText());
}

void InventoryManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  // Must come first: Insert adds to what is held, so loading over old amounts would sum the two,
  // and LoadPaid refuses codes that still have a paid part.
  ResetAll();
  LoadAmounts(registry.GetText(SaveKeys::Inventory));
  LoadPaid(registry.GetText(SaveKeys::InventoryPaid));
}

// GetEntry creates a missing entry, so even a NOT_ENOUGH for a code never held carries a valid
// one, at -1.
void InventoryManager::RaiseChange(int itemCode, const ItemAmount& amount, ItemChangeResult result) {
  if (!notify) return;
  GameEvents::Get().onItemChanged.Invoke(itemCode, ItemChange(GetEntry(itemCode), amount, result));
}

void InventoryManager::AnnounceNewItem(const std::shared_ptr<InventoryEntry>& entry) {
  if (!notify) return;
  GameEvents::Get().onWalletEntryChanged.Invoke(entry);
}

}  // namespace game

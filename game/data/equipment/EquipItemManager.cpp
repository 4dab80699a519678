/*
 * Holds the worn items by slot and keeps the player's ability bonuses in line with them. Equip and
 * LoadData change the slots and then raise onChanged, on which ApplyAbilities rebuilds the bonuses
 * from the items' option stats. A slot number is at once the item kind and the offset of the save
 * key.
 */
#include "game/data/equipment/EquipItemManager.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/stats/AbilitySet.h"

namespace game {

EquipItemManager::EquipItemManager() : boxManager(*this) {
  // Each slot has its key from here on, so an empty slot is a null item, while a missing key means
  // no such slot.
  for (int32_t slot = 1; slot <= kSlotCount; ++slot) items_.emplace(slot, nullptr);
  onChanged.Add(eng::Bind<&EquipItemManager::ApplyAbilities>(this));
}

EquipItemManager::~EquipItemManager() = default;

std::vector<int32_t> EquipItemManager::GetSlots() const {
  std::vector<int32_t> slots;
  slots.reserve(items_.size());
  for (const auto& [slot, item] : items_) slots.push_back(slot);
  return slots;
}

EquipItem* EquipItemManager::GetItem(int32_t slot) const {
  auto it = items_.find(slot);
  return it == items_.end() ? nullptr : it->second.get();
}

std::map<int32_t, const EquipItem*> EquipItemManager::GetItems() const {
  std::map<int32_t, const EquipItem*> items;
  for (const auto& [slot, item] : items_) items.emplace(slot, item.get());
  return items;
}

std::unique_ptr<EquipItem> EquipItemManager::Equip(std::unique_ptr<EquipItem> item) {
  if (!item) return nullptr;
  auto it = items_.find(item->kind);
  if (it == items_.end()) {
    // The manager already owns the refused item here, so it is destroyed on return.
    eng::Log::Error("장착할 수 없는 장비입니다 : " + item->ToSaveText());
    return nullptr;
  }
  std::unique_ptr<EquipItem> replaced = std::move(it->second);
  it->second = std::move(item);
  onChanged.Invoke();
  return replaced;
}

std::vector<StatValue> EquipItemManager::CollectOptions(const std::map<int32_t, const EquipItem*>& items) {
  std::vector<StatValue> options;
  for (const auto& [slot, item] : items) {
    if (!item) continue;
    const std::vector<StatValue> stats = item->GetOptionStats();
    options.insert(options.end(), stats.begin(), stats.end());
  }
  return options;
}

void EquipItemManager::ApplyAbilities() {
  AbilitySet* abilities = PlayerLinks::Abilities();
  if (!abilities) return;
  // The old bonuses must go first, or each change would stack another set on top.
  abilities->RemoveSource(EquipmentSource);
  abilities->AddStats(CollectOptions(GetItems()), EquipmentSource);
}

void EquipItemManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  for (const auto& [slot, item] : items_)
    registry.SetText(SaveKeys::EquipItemBase + slot, item ? item->ToSaveText() : std::string());
}

void EquipItemManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  for (int32_t slot : GetSlots()) {
    const std::string text = registry.GetText(SaveKeys::EquipItemBase + slot);
    std::unique_ptr<EquipItem> item = EquipItem::FromSaveText(text);
    if (!text.empty() && !item) eng::Log::Error("장비 데이터를 읽을 수 없습니다 : " + text);
    // A helmet kept under slot 3 would stay worn beside the one Equip puts into slot 2.
    if (item && item->kind != slot) {
      eng::Log::Error("다른 슬롯의 장비입니다 (슬롯 " + eng::ToText(slot) + ") : " + text);
      item.reset();
    }
    // A null is stored too, so loading clears what the slot held before.
    items_[slot] = std::move(item);
  }
  onChanged.Invoke();
}

}  // namespace game

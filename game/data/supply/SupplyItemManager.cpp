/*
 * Ties the item groups, the slot count and the player's abilities together. Init makes the groups
 * and hooks up the listeners, so it has to run before the other calls have anything to work on.
 * Toggling an item, opening a slot and loading each end in onChanged, which leads to ApplyEffects;
 * code that changes a group directly has to raise onChanged itself, or the abilities keep the old
 * sums. Saving and loading walk the groups and use the kind as an offset to the save keys.
 */
#include "game/data/supply/SupplyItemManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "game/core/JCore_UI.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveFileRegistry.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/stats/AbilitySet.h"
#include "game/data/supply/SupplyItemKind.h"

namespace game {

void SupplyItemManager::Init() {
  if (itemSets.empty())
    for (int32_t kind : SupplyItemKind::GetKindCodes())
      itemSets.emplace(kind, std::make_unique<SupplyItemGroup>(kind, &equipSlotCount));
  onChanged.Add(eng::Bind<&SupplyItemManager::ApplyEffects>(this));
  if (MoveAmountController* depth = PlayerLinks::Depth())
    depth->onBestDepthChanged.AddListener(
        eng::Callback<int32_t>::Bind<&SupplyItemManager::OnDepthRecord>(this));
  SaveFileRegistry::Of(SingletonWorld()).Register(this);
}

SupplyItemGroup* SupplyItemManager::GetItemSet(int32_t kind) {
  auto it = itemSets.find(kind);
  return it == itemSets.end() ? nullptr : it->second.get();
}

std::vector<SupplyItem*> SupplyItemManager::GetItems(int32_t kind) {
  SupplyItemGroup* set = GetItemSet(kind);
  return set ? set->AllItems() : std::vector<SupplyItem*>{};
}

SupplyItem* SupplyItemManager::GetItem(int32_t kind, int32_t grade, int32_t index) {
  SupplyItemGroup* set = GetItemSet(kind);
  return set ? set->GetItem(grade, index) : nullptr;
}

bool SupplyItemManager::IsEquipped(const SupplyItem* item) const {
  if (!item) return false;
  auto it = itemSets.find(item->kind);
  return it != itemSets.end() && it->second->IsEquipped(item);
}

bool SupplyItemManager::ToggleEquip(SupplyItem* item) {
  if (!item) return false;
  if (!item->IsOwned()) {
    JCore_UI::ShowNotice(kNotOwned, eng::LogLevel::Info);
    return false;
  }
  SupplyItemGroup* set = GetItemSet(item->kind);
  // A refusal by the group leaves the list as it was, so onChanged is not raised and the effects
  // are not rewritten.
  if (!set || !set->ToggleEquip(item)) return false;
  onChanged.Invoke();
  return true;
}

void SupplyItemManager::ApplyEffects() {
  AbilitySet* abilities = PlayerLinks::Abilities();
  if (!abilities) return;
  // The old contributions go first, because the AddStat calls below write the full sums, not
  // differences.
  abilities->RemoveSource(SupplySource);
  double owned = 0;
  for (const auto& [kind, set] : itemSets) {
    owned += set->CollectionValue();
    abilities->AddStat(StatValue(SupplyItemKind::GetKind(kind).abilityCode, set->EquippedValue()),
                       SupplySource);
  }
  // The owned effects share one ability, so they are summed over all groups and written once after
  // the loop, while equip effects are written per kind inside it.
  abilities->AddStat(StatValue(SupplyItemKind::ownedEffectAbilityCode, owned), SupplySource);
}

void SupplyItemManager::OnDepthRecord(int32_t bestDepth) {
  // Keeps the index below within the five thresholds; with all 5 slots open there is no entry left
  // to compare with.
  if (equipSlotCount < 0 || equipSlotCount >= kMaxSlotCount) return;
  if (bestDepth < equipSlotThresholds[static_cast<size_t>(equipSlotCount)]) return;
  // One report opens at most one slot: with 1 slot open, a depth of 6500 passes 2000 and makes it
  // 2, and only the next report is compared with 6000.
  ++equipSlotCount;
  onChanged.Invoke();
}

void SupplyItemManager::SaveData() {
  SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  for (const auto& [kind, set] : itemSets) {
    registry.SetText(SaveKeys::SupplyItemsBase + kind, set->ItemsText());
    registry.SetText(SaveKeys::SupplyEquippedBase + kind, set->EquippedText());
  }
  registry.SetText(SaveKeys::SupplySlotCount, eng::ToText(equipSlotCount));
}

void SupplyItemManager::LoadData() {
  const SaveFileRegistry& registry = SaveFileRegistry::Of(SingletonWorld());
  for (const auto& [kind, set] : itemSets) {
    set->LoadItems(registry.GetText(SaveKeys::SupplyItemsBase + kind));
    set->LoadEquipped(registry.GetText(SaveKeys::SupplyEquippedBase + kind));
  }
  const std::string slot_text = registry.GetText(SaveKeys::SupplySlotCount);
  const std::optional<int32_t> slots = eng::ParseInt32(slot_text);
  // A stored 9 becomes 5 and is logged below; text that is not a number gives 1 without a log.
  equipSlotCount = slots ? std::clamp(*slots, 1, kMaxSlotCount) : 1;
  if (slots && *slots != equipSlotCount)
    eng::Log::Error("보급품 장착 슬롯 수가 범위를 벗어났습니다 : " + slot_text);
  // Raised once, after all groups and the slot count are in place, so listeners see the complete
  // loaded state.
  onChanged.Invoke();
}

}  // namespace game

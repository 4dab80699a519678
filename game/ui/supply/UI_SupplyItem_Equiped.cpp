/*
 * Draws the strip of equipped items and answers its unequip and lock buttons. The group is looked
 * up through getSelectedKind on each use, so the strip follows the selected tab without keeping a
 * kind of its own. That function has to be set first: until then UpdateUI and Unequip do nothing.
 */
#include "game/ui/supply/UI_SupplyItem_Equiped.h"

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/ui/supply/SupplyViewLinks.h"

namespace game {

void UI_SupplyItem_Equiped::Init(std::function<int32_t()> categoryProvider) {
  getSelectedKind = std::move(categoryProvider);
}

void UI_SupplyItem_Equiped::Awake() {
  // Each listener captures its position by value, because j is gone by the time of a click.
  for (std::size_t j = 0; j < btnUnEquips.size(); ++j) {
    const auto index = static_cast<int32_t>(j);
    if (eng::Button* unequip = btnUnEquips[j].Get())
      unequip->onClick.AddListener(eng::Action(eng::CallbackKey{this, unequip}, [this, index] { Unequip(index); },
                                               eng::CallbackOwner::Of(this)));
    if (j < btnLocks.size())
      if (eng::Button* lock = btnLocks[j].Get())
        lock->onClick.AddListener(eng::Action(eng::CallbackKey{this, lock},
                                              [this, index] { ShowLockCondition(index); },
                                              eng::CallbackOwner::Of(this)));
  }
}

SupplyItemGroup* UI_SupplyItem_Equiped::Group() const {
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  // Calling an empty std::function throws, hence the test of getSelectedKind before the call.
  return manager && getSelectedKind ? manager->GetItemSet(getSelectedKind()) : nullptr;
}

void UI_SupplyItem_Equiped::UpdateUI() {
  SupplyItemGroup* group = Group();
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  if (!group || !manager) return;
  const std::vector<SupplyItem*> equipped = group->EquippedItems();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    Slot_SupplyItem* slot = slots[i].Get();
    if (!slot) continue;
    // Positions past the equipped list are given null, which clears an item shown there for
    // another kind or before an unequip.
    slot->SetItem(i < equipped.size() ? equipped[i] : nullptr);
    slot->UpdateUI();
  }
  // With equipSlotCount at 3, the lock buttons at positions 0 to 2 are hidden and those from 3 on
  // are shown.
  for (std::size_t k = 0; k < btnLocks.size(); ++k)
    if (eng::Button* lock = btnLocks[k].Get())
      NumberFormat::SetActiveIfChanged(&lock->gameObject(), static_cast<int32_t>(k) >= manager->equipSlotCount);
  SupplyViewLinks::SetOption(option_Equip,
                             StatValue(SupplyItemKind::GetKind(group->kind).abilityCode, group->EquippedValue()), 0);
  SupplyViewLinks::SetOption(option_Obtain,
                             StatValue(SupplyItemKind::ownedEffectAbilityCode, group->CollectionValue()), 0);
}

void UI_SupplyItem_Equiped::Unequip(int32_t j) {
  SupplyItemGroup* group = Group();
  // The button's position may lie beyond the group's equipped entries, so it is checked before
  // use.
  if (!group || j < 0 || j >= static_cast<int32_t>(group->equipped.size())) return;
  group->UnequipAt(j);
  SupplyViewLinks::NotifyChanged();
  SupplyViewLinks::PlaySound(SoundCodes::EquipItem);
}

void UI_SupplyItem_Equiped::ShowLockCondition(int32_t j) {
  const auto& distances = SupplyItemManager::equipSlotThresholds;
  if (j < 0 || j >= static_cast<int32_t>(distances.size())) return;
  SupplyViewLinks::Notice(UnlockMessage(distances[static_cast<std::size_t>(j)]));
}

// Splits a distance into a floor counted from 1 and the metres within it. An exact multiple
// belongs to the end of the lower floor: 10000 gives floor 1 with 10,000 m, 10001 gives floor 2
// with 1 m, and 25000 gives floor 3 with 5,000 m.
std::string UI_SupplyItem_Equiped::UnlockMessage(int32_t metres) {
  int32_t floor = 1;
  int32_t rest = metres % kFloorMetres;
  if (metres > kFloorMetres - 1) {
    floor = metres / kFloorMetres + (metres % kFloorMetres != 0 ? 1 : 0);
    if (rest == 0) rest = kFloorMetres;
  }
  return eng::Format(kUnlockFormat, floor, NumberFormat::FormatComma(rest));
}

}  // namespace game

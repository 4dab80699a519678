/*
 * Runs the level-up popup, which compares an item with a preview of it after levelling. The item
 * itself is held by slot_Item, while next_ owns the preview copy that slot_ItemNext shows.
 * UpdateUI rebuilds the copy and redraws both sides; the buttons level the real item, then play
 * the sound and announce the change.
 */
#include "game/ui/supply/UI_SupplyLevelUp.h"

#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/ui/supply/SupplyViewLinks.h"

namespace game {

namespace {

// The cost is looked up by the current level, so it is paid before the level rises. The level must
// be below the top one. The event carries grade x 10 + index, so grade 2 index 3 is sent as 23.
void StepCopy(SupplyItem& copy) {
  copy.count -= SupplyItem::levelUpCosts[static_cast<std::size_t>(copy.level)];
  ++copy.level;
  SupplyItem::supplyItemChanged().Invoke(copy.index + copy.grade * 10);
}

void ShowEffects(const eng::Ref<eng::Component>& equip, const eng::Ref<eng::Component>& obtain,
                 const SupplyItem& item, int32_t grade) {
  SupplyViewLinks::SetOption(equip, StatValue(item.GetKind().abilityCode, item.GetEquipEffect()), grade);
  SupplyViewLinks::SetOption(obtain, StatValue(SupplyItemKind::ownedEffectAbilityCode, item.GetOwnedEffect()),
                             grade);
}

}  // namespace

void UI_SupplyLevelUp::Awake() {
  if (btnLevelUp) btnLevelUp->onClick.AddListener(eng::Bind<&UI_SupplyLevelUp::LevelUpOnce>(this));
  if (btnLevelUpMax) btnLevelUpMax->onClick.AddListener(eng::Bind<&UI_SupplyLevelUp::LevelUpMax>(this));
}

SupplyItem* UI_SupplyLevelUp::Item() const { return slot_Item ? slot_Item->Item() : nullptr; }

void UI_SupplyLevelUp::OpenPanel(SupplyItem* item) {
  if (!item) return;
  // Refused before anything is shown, so the popup opens with a further level to preview.
  if (item->GetLevel() >= SupplyItem::MaxLevel) {
    SupplyViewLinks::Notice(kMaxLevel);
    return;
  }
  // The popup is made active before UpdateUI because building the preview raises item events,
  // which the supply item screen ignores while this popup is active.
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  if (slot_Item) slot_Item->SetItem(item);
  UpdateUI();
}

std::unique_ptr<SupplyItem> UI_SupplyLevelUp::MakeNextLevelItem(const SupplyItem& item) {
  auto copy = std::make_unique<SupplyItem>(item.kind, item.grade, item.index);
  copy->count = item.count;
  copy->level = item.level;
  // Level 0 goes to 1 here and to 2 on the next line; level 3 takes just the second step, to 4.
  if (copy->level == 0) StepCopy(*copy);
  if (copy->level >= 0 && copy->level < SupplyItem::MaxLevel) StepCopy(*copy);
  return copy;
}

void UI_SupplyLevelUp::UpdateUI() {
  SupplyItem* item = Item();
  if (slot_Item) slot_Item->UpdateUI();
  if (!item) return;
  // Replacing next_ frees the old copy, which slot_ItemNext may still point to, so the slot is
  // given the new one straight away.
  next_ = MakeNextLevelItem(*item);
  if (slot_ItemNext) {
    slot_ItemNext->SetItem(next_.get());
    slot_ItemNext->UpdateUI();
  }
  ShowEffects(option_Equip, option_Obtain, *item, 0);
  ShowEffects(option_EquipNext, option_ObtainNext, *next_, 1);
  const bool can = item->CanLevelUp();
  if (btnLevelUp) btnLevelUp->SetInteractable(can);
  if (btnLevelUpMax) btnLevelUpMax->SetInteractable(can);
}

void UI_SupplyLevelUp::LevelUpOnce() {
  SupplyItem* item = Item();
  if (!item || !item->CanLevelUp()) return;
  // Hidden first so that the screen no longer ignores item events and the levelled item's cell can
  // play its effect.
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
  item->LevelUp();
  SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
  SupplyViewLinks::NotifyChanged();
}

void UI_SupplyLevelUp::LevelUpMax() {
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
  SupplyItem* item = Item();
  if (item)
    while (item->CanLevelUp()) item->LevelUp();
  SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
  SupplyViewLinks::NotifyChanged();
}

}  // namespace game

/*
 * Shows one supply item, kept in item_, and passes it to the equip toggle and the two popups.
 * OpenUI sets the item and redraws; the before and next buttons go back through OpenUI, so the
 * cell, name, effects and buttons move to the new item together. UpdateUI can also be called alone
 * to redraw the same item after a change.
 */
#include "game/ui/supply/UI_SupplyItem_Info.h"

#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemKind.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/ui/supply/SupplyViewLinks.h"

namespace game {

void UI_SupplyItem_Info::Awake() {
  if (btn_Equip) btn_Equip->onClick.AddListener(eng::Bind<&UI_SupplyItem_Info::ToggleEquip>(this));
  if (btn_LevelUp) btn_LevelUp->onClick.AddListener(eng::Bind<&UI_SupplyItem_Info::OpenLevelUp>(this));
  if (btn_Combine) btn_Combine->onClick.AddListener(eng::Bind<&UI_SupplyItem_Info::OpenCombine>(this));
  if (btn_Before) btn_Before->onClick.AddListener(eng::Bind<&UI_SupplyItem_Info::ShowBefore>(this));
  if (btn_Next) btn_Next->onClick.AddListener(eng::Bind<&UI_SupplyItem_Info::ShowNext>(this));
}

void UI_SupplyItem_Info::OpenUI(SupplyItem* value) {
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  // item_ must be set before UpdateUI, which reads the effects and neighbours from it.
  item_ = value;
  if (slot) slot->SetItem(value);
  if (textName) textName->SetText(value ? value->GetName() : "");
  UpdateUI();
}

void UI_SupplyItem_Info::UpdateUI() {
  if (slot) slot->UpdateUI();
  // With no item the cell is still redrawn, but there are no effects or neighbours to read.
  if (!item_) return;
  SupplyViewLinks::SetOption(option_Equip, StatValue(item_->GetKind().abilityCode, item_->GetEquipEffect()), 0);
  SupplyViewLinks::SetOption(option_Obtain,
                             StatValue(SupplyItemKind::ownedEffectAbilityCode, item_->GetOwnedEffect()), 0);
  if (textEquip) textEquip->SetText(SupplyViewLinks::IsEquipped(item_) ? kUnequip : kEquip);
  // The step buttons are disabled at either end, where there is no neighbour to show.
  if (btn_Before) btn_Before->SetInteractable(SupplyViewLinks::GetPreviousItem(item_) != nullptr);
  if (btn_Next) btn_Next->SetInteractable(SupplyViewLinks::GetNextItem(item_) != nullptr);
}

void UI_SupplyItem_Info::ToggleEquip() {
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  if (!manager || !item_) return;
  // The sound depends on the manager's answer, so a refused toggle stays silent.
  if (manager->ToggleEquip(item_)) SupplyViewLinks::PlaySound(SoundCodes::EquipItem);
}

void UI_SupplyItem_Info::OpenLevelUp() {
  if (UI_SupplyLevelUp && item_) UI_SupplyLevelUp->OpenPanel(item_);
}

void UI_SupplyItem_Info::OpenCombine() {
  // The reference is typed as a plain component, so the panel interface is reached by a cast; a
  // component without that interface leaves the click without effect.
  auto* panel = UI_SupplyCombine ? dynamic_cast<ISupplyCombinePanel*>(UI_SupplyCombine.Get()) : nullptr;
  if (panel && item_) panel->OpenPanel(item_);
}

void UI_SupplyItem_Info::ShowBefore() {
  if (SupplyItem* before = SupplyViewLinks::GetPreviousItem(item_)) OpenUI(before);
}

void UI_SupplyItem_Info::ShowNext() {
  if (SupplyItem* next = SupplyViewLinks::GetNextItem(item_)) OpenUI(next);
}

}  // namespace game

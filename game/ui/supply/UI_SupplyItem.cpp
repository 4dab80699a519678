/*
 * Ties the supply item screen together around the selected tab. A tab change turns the tab into a
 * kind, copies that kind's items into items_, hands the list to the grid and redraws; a click on a
 * grid cell opens the info panel on its item. The three bulk buttons work on the selected kind,
 * show a notice when nothing could be done, and otherwise announce the change and play a sound
 * once for the batch. Events from the manager and the items are held in listening_ from Awake to
 * OnDestroy.
 */
#include "game/ui/supply/UI_SupplyItem.h"

#include <algorithm>

#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItem.h"
#include "game/data/supply/SupplyItemGroup.h"
#include "game/data/supply/SupplyItemManager.h"
#include "game/ui/supply/Slot_SupplyItem.h"
#include "game/ui/supply/SupplyViewLinks.h"
#include "game/ui/supply/UI_SupplyCombine.h"

namespace game {

namespace {
// Without a manager the list is empty, so callers can loop over it unchecked.
std::vector<SupplyItem*> ItemsOf(int32_t kind) {
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  return manager ? manager->GetItems(kind) : std::vector<SupplyItem*>{};
}
}  // namespace

void UI_SupplyItem::VisitRefs(eng::RefVisitor& v) {
  v(UI_SupplyItem_Equiped);
  v(UI_SupplyItem_Info);
  v(tap_Controller);
  v(Inventory_SupplyItem);
  v(animationSlide);
  v(btnAutoEquip);
  v(btnLevelUpAll);
  v(btnCombineAll);
}

void UI_SupplyItem::Awake() {
  if (tap_Controller) tap_Controller->onIndexChange.Add(eng::Bind<&UI_SupplyItem::OnKindTabChanged>(this));
  // Set before OnKindTabChanged can run, so the callback is in place when the grid gets its list.
  if (Inventory_SupplyItem)
    Inventory_SupplyItem->onInitSlot = eng::Callback<Slot_SupplyItem*>::Bind<&UI_SupplyItem::InitSlot>(this);
  if (SupplyItemManager* manager = SupplyViewLinks::Manager())
    listening_ += manager->onChanged.Subscribe(eng::Bind<&UI_SupplyItem::OnItemsChanged>(this));
  // This event is static and can outlive the screen, so the subscription must be dropped in
  // OnDestroy or it would call into a destroyed component.
  listening_ += SupplyItem::supplyItemChanged().Subscribe(
      eng::Callback<int32_t>::Bind<&UI_SupplyItem::OnSupplyItemChanged>(this));
  if (btnAutoEquip) btnAutoEquip->onClick.AddListener(eng::Bind<&UI_SupplyItem::AutoEquip>(this));
  if (btnLevelUpAll) btnLevelUpAll->onClick.AddListener(eng::Bind<&UI_SupplyItem::LevelUpAll>(this));
  if (btnCombineAll) btnCombineAll->onClick.AddListener(eng::Bind<&UI_SupplyItem::CombineAll>(this));
  if (UI_SupplyItem_Equiped) UI_SupplyItem_Equiped->getSelectedKind = [this] { return GetSelectedKind(); };
  // Without a tab control the kind's page is filled once here.
  if (!tap_Controller) OnKindTabChanged();
}

void UI_SupplyItem::OnDestroy() { listening_.Clear(); }

void UI_SupplyItem::OnEnable() {
  UpdateUI();
  // A combine panel left open would otherwise show again when the screen comes back.
  if (UI_SupplyItem_Info && UI_SupplyItem_Info->UI_SupplyCombine)
    UI_SupplyItem_Info->UI_SupplyCombine->gameObject().SetActive(false);
}

// Before the tab control has started (its panel never shown) its first tab is the one it will select.
int32_t UI_SupplyItem::GetSelectedKind() const {
  const int index = tap_Controller ? tap_Controller->SelectedIndex() : 0;
  // A negative index counts as the first tab: -1 gives kind 1, and index 2 gives kind 3.
  return std::max(index, 0) + 1;
}

void UI_SupplyItem::InitSlot(Slot_SupplyItem* slot) {
  if (slot) slot->onClick = eng::Callback<JUI_SlotDisplay*>::Bind<&UI_SupplyItem::OnClickSlot>(this);
}

void UI_SupplyItem::OnClickSlot(JUI_SlotDisplay* slot) {
  auto* cell = dynamic_cast<Slot_SupplyItem*>(slot);
  if (cell && UI_SupplyItem_Info) UI_SupplyItem_Info->OpenUI(cell->Item());
}

void UI_SupplyItem::OnKindTabChanged() {
  // The vector is assigned in place, so the pointer the grid holds stays valid across tabs.
  items_ = ItemsOf(GetSelectedKind());
  if (Inventory_SupplyItem) Inventory_SupplyItem->SetItems(&items_);
  UpdateUI();
  if (animationSlide) animationSlide->PlayAnimation();
}

void UI_SupplyItem::UpdateUI() {
  if (UI_SupplyItem_Equiped) UI_SupplyItem_Equiped->UpdateUI();
  if (Inventory_SupplyItem) Inventory_SupplyItem->ActionSlot([](Slot_SupplyItem* slot) { slot->UpdateUI(); });
  if (UI_SupplyItem_Info && UI_SupplyItem_Info->gameObject().activeSelf()) UI_SupplyItem_Info->UpdateUI();
}

void UI_SupplyItem::OnItemsChanged() {
  // Changes can be skipped while hidden because OnEnable redraws.
  if (gameObject().activeInHierarchy()) UpdateUI();
}

void UI_SupplyItem::OnSupplyItemChanged(int32_t code) {
  if (!gameObject().activeInHierarchy() || !Inventory_SupplyItem) return;
  // The level-up popup's preview copies raise this same event. Without this check, drawing a
  // preview would play the effect in the grid though no real item had changed.
  if (UI_SupplyItem_Info && UI_SupplyItem_Info->UI_SupplyLevelUp &&
      UI_SupplyItem_Info->UI_SupplyLevelUp->gameObject().activeInHierarchy())
    return;
  // Grade S fills slots 0 to 4, grade D slots 20 to 24; a code off the grid has no slot.
  const int32_t index = 20 + code % 10 - 5 * (code / 10);
  // Code 43 (grade 4, index 3) gives slot 3 and code 12 gives slot 17. Negative codes need their
  // own test, since -1 would come out as slot 19.
  if (code < 0 || index < 0 || index >= static_cast<int32_t>(Inventory_SupplyItem->slots.size())) return;
  if (Slot_SupplyItem* slot = Inventory_SupplyItem->slots[static_cast<std::size_t>(index)].Get())
    slot->ActiveEffect();
}

bool UI_SupplyItem::IsCanLevelUP(int32_t kind) const {
  const std::vector<SupplyItem*> items = ItemsOf(kind);
  return std::any_of(items.begin(), items.end(), [](const SupplyItem* item) { return item && item->CanLevelUp(); });
}

bool UI_SupplyItem::IsCanEquip(int32_t kind) const {
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  SupplyItemGroup* group = manager ? manager->GetItemSet(kind) : nullptr;
  return group && group->HasFreeSlot();
}

void UI_SupplyItem::AutoEquip() {
  SupplyItemManager* manager = SupplyViewLinks::Manager();
  SupplyItemGroup* group = manager ? manager->GetItemSet(GetSelectedKind()) : nullptr;
  std::vector<SupplyItem*> candidates = ItemsOf(GetSelectedKind());
  // Null entries must go before the sort, whose comparison dereferences its items.
  std::erase_if(candidates, [](const SupplyItem* item) { return !item || !item->IsOwned(); });
  // Strongest equip effect first, the higher grade on a tie; full ties keep their list order.
  std::stable_sort(candidates.begin(), candidates.end(), [](const SupplyItem* a, const SupplyItem* b) {
    const double va = a->GetEquipEffect();
    const double vb = b->GetEquipEffect();
    return va != vb ? va > vb : a->grade > b->grade;
  });
  // A negative slot count becomes 0, which empties the candidates and ends in the notice.
  const auto slots = static_cast<std::size_t>(std::max(0, manager ? manager->equipSlotCount : 1));
  if (candidates.size() > slots) candidates.resize(slots);
  if (candidates.empty() || !group) {
    SupplyViewLinks::Notice(kNothingToEquip);
    return;
  }
  group->SetEquipped(candidates);
  SupplyViewLinks::NotifyChanged();
  SupplyViewLinks::PlaySound(SoundCodes::EquipItem);
}

void UI_SupplyItem::LevelUpAll() {
  bool any = false;
  for (SupplyItem* item : ItemsOf(GetSelectedKind())) {
    // Levels one item until CanLevelUp refuses, so the loop relies on LevelUp bringing that about.
    while (item && item->CanLevelUp()) {
      item->LevelUp();
      any = true;
    }
  }
  if (!any) {
    SupplyViewLinks::Notice(kNothingToLevelUp);
    return;
  }
  SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
  SupplyViewLinks::NotifyChanged();
}

void UI_SupplyItem::CombineAll() {
  bool any = false;
  // The count is read when an item is reached, so pieces just made from an earlier item are
  // included. An item with 27 pieces makes 5 and keeps 2; if the next one held 3, it now has 8 and
  // makes 1. Below 5 pieces the division gives 0, which Combine refuses, leaving any unset.
  for (SupplyItem* item : ItemsOf(GetSelectedKind()))
    if (item && UI_SupplyCombine::Combine(item, item->GetCount() / UI_SupplyCombine::NeedAmountForCombine))
      any = true;
  if (!any) {
    SupplyViewLinks::Notice(kNothingToCombine);
    return;
  }
  SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
  SupplyViewLinks::NotifyChanged();
}

}  // namespace game

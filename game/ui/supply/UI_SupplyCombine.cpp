/*
 * Turns pieces of one supply item into pieces of the next one in its kind. OpenPanel puts the item
 * and its successor into the two slots, which are then the panel's record of what is being
 * combined, while combineCount holds the number of results chosen. The stepping buttons change
 * that number and redraw through UpdateUI. CombineChosen and CombineChain spend the pieces through
 * Combine and, on success, play the sound and raise the manager's change event once.
 */
#include "game/ui/supply/UI_SupplyCombine.h"

#include <string>

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/supply/SupplyItem.h"

namespace game {

namespace {
void Interactable(const eng::Ref<eng::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

void SetAmount(const eng::Ref<Slot_SupplyItem>& slot, const std::string& text) {
  if (slot && slot->textAmount) slot->textAmount->SetText(text);
}

void Refresh(const eng::Ref<Slot_SupplyItem>& slot) {
  if (slot) slot->UpdateUI();
}
}  // namespace

// The local static is built on first use and shared by all panels, so a listener needs no panel
// instance.
ListenerEvent<int32_t>& UI_SupplyCombine::onCombine() {
  static ListenerEvent<int32_t> event;
  return event;
}

void UI_SupplyCombine::VisitRefs(eng::RefVisitor& v) {
  v(slot_Item);
  v(slot_ItemNext);
  v(textCombineAmount);
  v(textMaxAmount);
  v(btnMin);
  v(btnSub);
  v(btnAdd);
  v(btnMax);
  v(btnCombine);
  v(btnCombine_All);
}

void UI_SupplyCombine::Awake() {
  if (btnMin) btnMin->onClick.AddListener(eng::Bind<&UI_SupplyCombine::SetMin>(this));
  if (btnSub) btnSub->onClick.AddListener(eng::Bind<&UI_SupplyCombine::Sub>(this));
  if (btnAdd) btnAdd->onClick.AddListener(eng::Bind<&UI_SupplyCombine::Add>(this));
  if (btnMax) btnMax->onClick.AddListener(eng::Bind<&UI_SupplyCombine::SetMax>(this));
  if (btnCombine) btnCombine->onClick.AddListener(eng::Bind<&UI_SupplyCombine::CombineChosen>(this));
  if (btnCombine_All) btnCombine_All->onClick.AddListener(eng::Bind<&UI_SupplyCombine::CombineChain>(this));
}

SupplyItem* UI_SupplyCombine::GetNextItem(const SupplyItem* item) {
  return item ? SupplyViewLinks::GetNextItem(item) : nullptr;
}

// The successor is looked up before anything is spent, so the last item loses no pieces. UseCount
// comes before AddCount, so a refused payment adds nothing. The event carries the number of
// results made, not the pieces spent.
bool UI_SupplyCombine::Combine(SupplyItem* item, int32_t count) {
  if (!item || count <= 0) return false;
  SupplyItem* next = GetNextItem(item);
  if (!next) return false;
  if (!item->UseCount(count * NeedAmountForCombine)) return false;
  next->AddCount(count);
  onCombine().Invoke(count);
  return true;
}

int32_t UI_SupplyCombine::GetMaxCombine() const {
  const SupplyItem* item = slot_Item ? slot_Item->Item() : nullptr;
  // Integer division drops the remainder: at five pieces each, 17 pieces allow 3 combines and 2
  // are left.
  return item ? item->GetCount() / NeedAmountForCombine : 0;
}

void UI_SupplyCombine::OpenPanel(SupplyItem* item) {
  SupplyItem* next = GetNextItem(item);
  // A null item or a missing manager ends here too, before the slots or the panel's visibility are
  // touched.
  if (!next) {
    SupplyViewLinks::Notice(kCannotCombine);
    return;
  }
  if (slot_ItemNext) slot_ItemNext->SetItem(next);
  Refresh(slot_ItemNext);
  if (slot_Item) slot_Item->SetItem(item);
  Refresh(slot_Item);
  // Needs slot_Item filled first, since GetMaxCombine reads the item from it. The slots' own
  // redraws also come before UpdateUI, which replaces the amount texts they write.
  combineCount = GetMaxCombine();
  UpdateUI();
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
}

void UI_SupplyCombine::UpdateUI() {
  const int32_t max = GetMaxCombine();
  // Sub and Add do not clamp, so these four states are what keep the count between 1 and max. With
  // too few pieces for one combine, count and max are both 0 and all four are off.
  Interactable(btnMin, combineCount > 1);
  Interactable(btnSub, combineCount > 1);
  Interactable(btnAdd, combineCount < max);
  Interactable(btnMax, combineCount < max);
  if (textCombineAmount) textCombineAmount->SetText(std::to_string(combineCount));
  if (textMaxAmount) textMaxAmount->SetText(eng::Format(kMaxAmountFormat, max));
  const SupplyItem* item = slot_Item ? slot_Item->Item() : nullptr;
  const SupplyItem* next = slot_ItemNext ? slot_ItemNext->Item() : nullptr;
  const std::string have = std::to_string(item ? item->GetCount() : 0);
  const std::string have_next = std::to_string(next ? next->GetCount() : 0);
  // Nothing can be made, so both slots show plain counts with no preview of a change.
  if (combineCount < 1) {
    Interactable(btnCombine, false);
    SetAmount(slot_Item, have);
    SetAmount(slot_ItemNext, have_next);
    return;
  }
  Interactable(btnCombine, true);
  // At five pieces each, 17 pieces and a count of 3 show "17 (-15)" in red; a successor with 4
  // pieces shows "4 (+3)" in green.
  SetAmount(slot_Item, NumberFormat::Colorize(
                           have + eng::Format(" (-{0})", combineCount * NeedAmountForCombine), kRed));
  SetAmount(slot_ItemNext, NumberFormat::Colorize(have_next + eng::Format(" (+{0})", combineCount), kGreen));
}

void UI_SupplyCombine::SetMin() {
  combineCount = 1;
  UpdateUI();
}

void UI_SupplyCombine::Sub() {
  --combineCount;
  UpdateUI();
}

void UI_SupplyCombine::Add() {
  ++combineCount;
  UpdateUI();
}

void UI_SupplyCombine::SetMax() {
  combineCount = GetMaxCombine();
  UpdateUI();
}

void UI_SupplyCombine::CombineChosen() {
  if (combineCount < 1) return;
  SupplyItem* item = slot_Item ? slot_Item->Item() : nullptr;
  if (!item || !slot_ItemNext || !slot_ItemNext->Item()) return;
  // On failure the panel stays open, with no sound and no change event.
  if (!Combine(item, combineCount)) return;
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
  SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
  SupplyViewLinks::NotifyChanged();
}

// Ignores the chosen count: it combines as much as possible from the slot's item through the rest
// of its grade, and closes the panel even when nothing was made.
void UI_SupplyCombine::CombineChain() {
  SupplyItem* item = slot_Item ? slot_Item->Item() : nullptr;
  if (!item || item->index > SupplyViewLinks::kLastIndex) {
    SupplyViewLinks::Notice(kNothingToCombine);
  } else {
    bool any = false;
    // Each turn's results are counted in the next one: at five pieces each, 25 at index 0 become 5
    // at index 1, then 1 at index 2. The turn at kLastIndex feeds the first item of the next
    // grade, where the chain stops.
    for (int32_t i = item->index; i <= SupplyViewLinks::kLastIndex && item; ++i) {
      // An item with too few pieces does not end the chain, because a later one may still have
      // enough.
      if (Combine(item, item->GetCount() / NeedAmountForCombine)) any = true;
      item = GetNextItem(item);
    }
    if (any) {
      SupplyViewLinks::PlaySound(SoundCodes::ReinforceIng);
      SupplyViewLinks::NotifyChanged();
    } else {
      SupplyViewLinks::Notice(kNothingToCombine);
    }
  }
  NumberFormat::SetActiveIfChanged(&gameObject(), false);
}

}  // namespace game

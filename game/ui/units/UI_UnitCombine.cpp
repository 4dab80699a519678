/*
 * Shows one unit kind with what it can be combined into, and carries out the combination by moving
 * counts between the two UnitItems. OpenPanel sets the unit the other methods use. CombineOnce
 * handles that unit alone, while CombineAll hands over to the unit screen, whose own pass
 * announces through the same onCombine event.
 */
#include "game/ui/units/UI_UnitCombine.h"

#include "engine/text/Format.h"
#include "game/core/JSingletonBehaviour.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/units/UnitItem.h"
#include "game/ui/UI_Manager.h"
#include "game/ui/units/UI_Unit.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

namespace {
struct CombineEvent {
  ListenerEvent<int32_t> event;
};
}  // namespace

ListenerEvent<int32_t>& UI_UnitCombine::onCombine() { return Singleton<CombineEvent>::Instance().event; }

UnitItem* UI_UnitCombine::GetNextUnit(const UnitItem* unit) {
  // Level 2 is the last that can rise.
  if (!unit || unit->level > 2) return nullptr;
  UnitItem* next = unit->GetNextLevel();
  return next == unit ? nullptr : next;
}

void UI_UnitCombine::Awake() {
  if (btnCombine) btnCombine->onClick.AddListener(eng::Bind<&UI_UnitCombine::CombineOnce>(this));
  if (btnCombine_All) btnCombine_All->onClick.AddListener(eng::Bind<&UI_UnitCombine::CombineAll>(this));
}

void UI_UnitCombine::OpenPanel(UnitItem* value) {
  if (!UnitScreenLinks::IsReached(UnitScreenLinks::kCombineStep)) {
    NumberFormat::SetActiveIfChanged(&gameObject(), false);
    return;
  }
  unit = value;
  UpdateUI();
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
}

void UI_UnitCombine::UpdateUI() {
  if (!unit) return;
  const int32_t amount = unit->GetCount();
  const int32_t combines = amount / kNeedAmount;
  if (textHaveAmount) textHaveAmount->SetText(eng::Format(kHaveText, amount));
  if (textMaxAmount) textMaxAmount->SetText(eng::Format(kMaxText, combines));
  for (std::size_t i = 0; i < slot_UnitIngridient.size(); ++i) {
    Slot_Unit* cell = slot_UnitIngridient[i].Get();
    if (!cell) continue;
    cell->SetSlot(unit);
    // With 3 owned, the first three cells are lit and the others grey. This follows SetSlot, which
    // does not set the grey-out itself.
    cell->SetSlotActive(static_cast<int32_t>(i) < amount);
  }
  const bool enough = amount >= kNeedAmount;
  if (slot_UnitNext) slot_UnitNext->SetSlotActive(enough);
  if (btnCombine) btnCombine->SetInteractable(enough);
  if (btnCombine_All) btnCombine_All->SetInteractable(enough);
  UnitItem* next = GetNextUnit(unit);
  if (next) {
    if (slot_UnitNext) slot_UnitNext->SetSlot(next);
    NumberFormat::SetActiveIfChanged(deco_locked.Get(), false);
  } else {
    NumberFormat::SetActiveIfChanged(deco_locked.Get(), true);
    // Overrides the amount test above: without a next level even 10 owned cannot be combined here.
    // The combine-all button keeps its state, since it covers other units too.
    if (btnCombine) btnCombine->SetInteractable(false);
  }
}

void UI_UnitCombine::CombineOnce() {
  UnitItem* next = GetNextUnit(unit);
  // Checked again here, so the count cannot go below zero whatever state the button is in.
  if (!unit || !next || unit->GetCount() < kNeedAmount) return;
  unit->SetCount(unit->GetCount() - kNeedAmount);
  next->SetCount(next->GetCount() + 1);
  UnitScreenLinks::PlaySound(SoundCodes::ReinforceIng);
  onCombine().Invoke(1);
  UpdateUI();
}

void UI_UnitCombine::CombineAll() {
  UI_Manager* manager = UI_Manager::Find();
  auto* screen = manager && manager->UI_Unit ? dynamic_cast<UI_Unit*>(manager->UI_Unit.Get()) : nullptr;
  if (screen) screen->CombineAll();
  // The pass may have used up or added to the unit shown, so its amounts are read again.
  UpdateUI();
}

}  // namespace game

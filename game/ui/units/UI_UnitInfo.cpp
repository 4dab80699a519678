/*
 * Works in two modes, told apart by character: null when opened from the list, set when opened
 * from a squad position. Both OpenPanel forms settle character first and go through Show, which
 * stores the unit, redraws through UpdateUI and activates the object. The level buttons replace
 * unit and redraw in place. The equip button takes the unit off or passes it to the slot chooser,
 * then hides the panel, and OnDisable drops both pointers.
 */
#include "game/ui/units/UI_UnitInfo.h"

#include "engine/text/Format.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/units/Character.h"
#include "game/data/units/UnitItem.h"
#include "game/ui/units/Panel_SelectSlot.h"
#include "game/ui/units/UnitScreenLinks.h"

namespace game {

UnitItem* UI_UnitInfo::NextTier(const UnitItem* unit) {
  // A lookup that answers with the unit itself counts as no neighbour, so UpdateUI can disable the
  // level button by testing for null.
  UnitItem* next = unit ? unit->GetNextLevel() : nullptr;
  return next == unit ? nullptr : next;
}

UnitItem* UI_UnitInfo::PreviousTier(const UnitItem* unit) {
  UnitItem* previous = unit ? unit->GetPreviousLevel() : nullptr;
  return previous == unit ? nullptr : previous;
}

void UI_UnitInfo::VisitRefs(eng::RefVisitor& v) {
  v(slot);
  v(textDamage);
  v(textAttackSpeed);
  v(textFireCount);
  v(textExplodeRange);
  v(textCoolTime);
  v(btnEquip);
  v(textBtnEquip);
  v(btnNextUnit);
  v(btnBeforeUnit);
  v(Panel_SelectSlot);
  v(UI_UnitCombine);
}

void UI_UnitInfo::Awake() {
  if (btnEquip) btnEquip->onClick.AddListener(eng::Bind<&UI_UnitInfo::OnEquipButton>(this));
  if (btnNextUnit) btnNextUnit->onClick.AddListener(eng::Bind<&UI_UnitInfo::ShowNextUnit>(this));
  if (btnBeforeUnit) btnBeforeUnit->onClick.AddListener(eng::Bind<&UI_UnitInfo::ShowPreviousUnit>(this));
}

void UI_UnitInfo::OnDisable() {
  unit = nullptr;
  character = nullptr;
}

void UI_UnitInfo::Show(UnitItem* value) {
  unit = value;
  for (eng::Button* button : {btnNextUnit.Get(), btnBeforeUnit.Get()})
    if (button) button->gameObject().SetActive(true);
  UpdateUI();
  gameObject().SetActive(true);
}

void UI_UnitInfo::OpenPanel(UnitItem* value) {
  if (!value) return;
  character = nullptr;
  Show(value);
}

void UI_UnitInfo::OpenPanel(Character* value) {
  if (!value || !value->unit) return;
  character = value;
  Show(value->unit);
  // Must follow Show, which switches both level buttons on in either mode.
  for (eng::Button* button : {btnNextUnit.Get(), btnBeforeUnit.Get()})
    if (button) button->gameObject().SetActive(false);
}

void UI_UnitInfo::UpdateUI() {
  if (!unit) return;
  if (slot) slot->SetSlot(unit);
  if (textDamage) textDamage->SetText(NumberFormat::FormatComma(unit->GetAttackDamage()));
  if (textAttackSpeed) textAttackSpeed->SetText(eng::Format("{0:0.#}", unit->GetAttackSpeed()));
  if (textCoolTime) textCoolTime->SetText(eng::Format("{0:0.#}", unit->GetReloadTime()));
  if (textExplodeRange) textExplodeRange->SetText(eng::Format("{0:0.#}", unit->GetExplodeRange()));
  if (textFireCount) textFireCount->SetText(eng::ToText(unit->GetMagazineSize()));
  if (character) {
    if (slot) {
      if (slot->textAmount) slot->textAmount->SetText("");
      slot->SetSlotActive(true);
    }
    if (textBtnEquip) textBtnEquip->SetText(kUnequipText);
    if (UI_UnitCombine) NumberFormat::SetActiveIfChanged(&UI_UnitCombine->gameObject(), false);
    const bool main = unit->unitType == WeaponType::Main;
    if (btnEquip) btnEquip->SetInteractable(!main);
    if (main) {
      // Replaces the magazine size and reload time written above, so a main unit reads Max and 0
      // whatever its data says. Its button is disabled as well, so it can't be taken off from
      // here.
      if (textFireCount) textFireCount->SetText("Max");
      if (textCoolTime) textCoolTime->SetText("0");
      if (slot && slot->textInfo) slot->textInfo->SetText("");
    }
    return;
  }
  if (slot) slot->UpdateAmount();
  if (btnNextUnit) btnNextUnit->SetInteractable(NextTier(unit) != nullptr);
  if (btnBeforeUnit) btnBeforeUnit->SetInteractable(PreviousTier(unit) != nullptr);
  if (textBtnEquip) textBtnEquip->SetText(kEquipText);
  if (UI_UnitCombine) UI_UnitCombine->OpenPanel(unit);
  // A unit with a count of 0 can be viewed but not equipped; from 1 up the button works.
  if (btnEquip) btnEquip->SetInteractable(unit->GetCount() > 0);
}

void UI_UnitInfo::ShowNextUnit() {
  if (UnitItem* next = NextTier(unit)) unit = next;
  UpdateUI();
}

void UI_UnitInfo::ShowPreviousUnit() {
  if (UnitItem* previous = PreviousTier(unit)) unit = previous;
  UpdateUI();
}

void UI_UnitInfo::OnEquipButton() {
  if (character)
    Unequip();
  else if (Panel_SelectSlot && unit)
    Panel_SelectSlot->OpenPanel(unit);
  // Hiding clears unit and character through OnDisable, so it comes after both branches have used
  // them. The panel also closes when Unequip refuses.
  gameObject().SetActive(false);
}

void UI_UnitInfo::Unequip() {
  if (UnitScreenLinks::IsCurrent(UnitScreenLinks::kSwitchStep) || !character) return;
  // The count goes up before SetUnit(nullptr), while character still leads to the unit: a count of
  // 2 becomes 3.
  if (UnitItem* held = character->unit) held->SetCount(held->GetCount() + 1);
  character->SetUnit(nullptr);
  UnitScreenLinks::PlaySound(SoundCodes::EquipItem);
}

}  // namespace game

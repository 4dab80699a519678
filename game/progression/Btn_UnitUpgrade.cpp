/*
 * Sells a fixed step of soul levels, or all that remain, to one character. Refresh derives label,
 * colour and clickability from LevelsToBuy and Price; a click works out the count again, pays,
 * raises the level and then has the panel redraw its buttons, since a new level changes their
 * prices too.
 */
#include "game/progression/Btn_UnitUpgrade.h"

#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/units/Character.h"
#include "game/progression/Panel_CharacterUpgrade.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UpgradeLinks.h"

namespace game {

void Btn_UnitUpgrade::Awake() {
  if (btn) btn->onClick.AddListener(eng::Bind<&Btn_UnitUpgrade::OnClickLevelUp>(this));
}

void Btn_UnitUpgrade::SetCharacter(Character* value) {
  character = value;
  // A null character is stored without a redraw; OnClickLevelUp ignores presses until another is
  // set.
  if (character) Refresh();
}

void Btn_UnitUpgrade::UpdateUI() {
  if (character) Refresh();
}

int32_t Btn_UnitUpgrade::LevelsLeft() const { return kTopLevel - (character ? character->soulLevel : 0); }

int32_t Btn_UnitUpgrade::LevelsToBuy() const {
  const int32_t n = LevelUP_Amount < 1 ? LevelsLeft() : LevelUP_Amount;
  // A step is sold whole or not at all: at level 9995 a step of 10 would reach 10005, so the
  // result is 0 and the maximum text shows, while the "every level left" button still offers 5.
  if (n < 1 || !character || n + character->soulLevel > kTopLevel) return 0;
  return n;
}

ItemAmount Btn_UnitUpgrade::Price(int32_t n) const {
  return ItemAmount(ItemCodes::Soul, character ? Slot_Unit_Upgrade::UnitLevelSum(character->soulLevel, n) : 0,
                    false);
}

void Btn_UnitUpgrade::Refresh() {
  const int32_t n = LevelsToBuy();
  if (n < 1) {
    if (textCost) {
      textCost->SetText(kMaxText);
      textCost->SetColor(eng::Color::White());
    }
    if (btn) btn->SetInteractable(false);
    return;
  }
  const ItemAmount price = Price(n);
  // This only sets the look of the button; the payment in OnClickLevelUp decides whether the
  // levels are granted.
  const bool affordable = InventoryManager::Instance().HasEnough(price);
  if (textCost) {
    textCost->SetText(NumberFormat::FormatShort(price.GetAmount()));
    textCost->SetColor(affordable ? eng::Color::White() : UpgradeLinks::kRedPrice);
  }
  if (btn) btn->SetInteractable(affordable);
}

void Btn_UnitUpgrade::OnClickLevelUp() {
  if (!character) return;
  const int32_t n = LevelUP_Amount < 1 ? LevelsLeft() : LevelUP_Amount;
  if (n < 1 || n + character->soulLevel > kTopLevel) return;
  // Paid first: the levels come only with the payment.
  if (!InventoryManager::Instance().Use(Price(n))) return;
  character->AddSoulLevel(n);
  // The wallet's notice came before the new level: the panel's prices follow it now.
  if (auto* panel = gameObject().GetComponentInParent<Panel_CharacterUpgrade>())
    panel->OnSoulStonesChanged(ItemChange(ItemCodes::Soul));
  else
    Refresh();
}

}  // namespace game

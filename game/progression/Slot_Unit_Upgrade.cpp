/*
 * Shows a character's soul or coin level and sells more of it. Init supplies the character and the
 * two functions that tell the side and the purchase mode; UpdateUI then draws everything for that
 * side. A press asks for the side and count afresh, so it follows the screen's present choice.
 * Each purchase checks the limit, pays, raises the level and redraws, in that order.
 */
#include "game/progression/Slot_Unit_Upgrade.h"

#include <string>

#include "game/combat/PlayerController.h"
#include "game/data/balance/Balance.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/units/Character.h"
#include "game/progression/RebornLinks.h"
#include "game/progression/UpgradeLinks.h"
#include "game/ui/buttons/JBtnPressed.h"
#include "game/ui/units/Slot_Unit.h"

namespace game {

void Slot_Unit_Upgrade::Awake() {
  if (btnLevelUP) btnLevelUP->onPressed.Add(eng::Bind<&Slot_Unit_Upgrade::OnLevelUpPressed>(this));
}

// Only stores its arguments, so UpdateUI must be called to draw the row. Both functions are called
// again on later refreshes and presses, so whatever they capture has to outlive the row's use of
// them. The unit cell's click handler is replaced by one that passes on the character instead of
// the cell.
void Slot_Unit_Upgrade::Init(Character* value, eng::Callback<Character*> on_click,
                             std::function<bool()> soul_mode, std::function<int32_t()> mode) {
  character = value;
  onClick = std::move(on_click);
  isSoulMode = std::move(soul_mode);
  levelUpMode = std::move(mode);
  if (slot_Unit)
    slot_Unit->onClick = eng::Callback<JUI_SlotDisplay*>::Bind<&Slot_Unit_Upgrade::OnUnitClicked>(this);
}

void Slot_Unit_Upgrade::OnUnitClicked(JUI_SlotDisplay*) {
  if (onClick && character) onClick(character);
}

// The cost at a level is the price of the step that leaves it: from 5 with n = 3 adds the costs at
// 5, 6 and 7 and ends at level 8. With n = 0 the sum is 0.
double Slot_Unit_Upgrade::CoinLevelSum(int32_t from, int32_t n) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += Balance::GetUnitCoinLevelCost(from + i);
  return sum;
}

double Slot_Unit_Upgrade::UnitLevelSum(int32_t from, int32_t n) {
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += Balance::GetUnitSoulLevelCost(from + i);
  return sum;
}

ItemAmount Slot_Unit_Upgrade::CoinLevelPrice(int32_t n) const {
  return ItemAmount(ItemCodes::Coin, character ? CoinLevelSum(character->coinLevel, n) : 0, false);
}

ItemAmount Slot_Unit_Upgrade::UnitLevelPrice(int32_t n) const {
  return ItemAmount(ItemCodes::Soul, character ? UnitLevelSum(character->soulLevel, n) : 0, false);
}

// Mode 2 goes to the next multiple of 20, so level 9995 gives 20 - 15 = 5 and lands exactly on
// kTopLevel. Mode 1 does not shorten its step: at 9995 it still gives 10, which ShowCost presents
// as the maximum and the Buy methods refuse. Changing kTopLevel to a number that is not a multiple
// of 20 would let mode 2 overshoot as well.
int32_t Slot_Unit_Upgrade::LevelUpCount(int32_t level) const {
  if (level >= kTopLevel) return 0;
  if (UpgradeLinks::TutorialForced()) return 1;
  switch (levelUpMode ? levelUpMode() : 0) {
    case 1:
      return 10;
    case 2:
      return 20 - level % 20;
    default:
      return 1;
  }
}

void Slot_Unit_Upgrade::ShowCost(int32_t level, int32_t n, const ItemAmount& price) {
  // Covers both a level already at the top (n is 0) and a step that would pass it.
  if (n == 0 || level + n > kTopLevel) {
    UpgradeLinks::ShowMax(textCostUP.Get(), sliderLevelUp.Get(), btnLevelUP.Get(), kMaxText);
    return;
  }
  const bool affordable = UpgradeLinks::ShowPrice(textCostUP.Get(), sliderLevelUp.Get(), btnLevelUP.Get(), price);
  if (imageBtn) imageBtn->SetColor({1, 1, 1, affordable ? 1.0f : 0.55f});
}

void Slot_Unit_Upgrade::UpdateSoul() {
  if (!character) return;
  const int32_t n = LevelUpCount(character->soulLevel);
  ShowCost(character->soulLevel, n, UnitLevelPrice(n));
  if (textUpLevel) textUpLevel->SetText("레벨업 +" + std::to_string(n));
}

void Slot_Unit_Upgrade::UpdateCoin() {
  if (!character) return;
  const int32_t n = LevelUpCount(character->coinLevel);
  ShowCost(character->coinLevel, n, CoinLevelPrice(n));
  if (textUpLevel) textUpLevel->SetText("레벨업 +" + std::to_string(n));
}

// The bar shows progress within the current block of 20 levels: level 50 gives 10 / 20 = 0.5, and
// level 40 starts again at 0. The cast comes before the division, which would otherwise be an
// integer one and give 0 each time.
void Slot_Unit_Upgrade::ShowAttackBonus(int32_t level) {
  if (slider) slider->SetValue(static_cast<float>(level % 20) / 20);
  if (text_Slider)
    text_Slider->SetText("유닛 공격력  x" + NumberFormat::FormatShort(Character::LevelRate(level)) + "배");
}

void Slot_Unit_Upgrade::UpdateUI() {
  // A row with no character or unit hides itself; a later call with both present shows it again.
  if (!character || !character->unit) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (slot_Unit) slot_Unit->SetSlot(character->unit);
  if (Text_DPS) {
    PlayerController* player = RebornLinks::Player();
    Text_DPS->SetText(NumberFormat::FormatLong(player ? character->GetDps(player->Ability(), nullptr) : 0.0));
  }
  // The side is read once, so the level, button colour, cost icon and price of one refresh belong
  // together.
  const bool soul = SoulSide();
  const int32_t level = soul ? character->soulLevel : character->coinLevel;
  if (Text_Level) Text_Level->SetText("Lv." + std::to_string(level));
  UpgradeLinks::SetButtonSprite(imageBtn.Get(),
                                soul ? "common_btn_color_purple_large" : "common_btn_color_yellow_large");
  UpgradeLinks::SetItemIcon(iconCost.Get(), soul ? ItemCodes::Soul : ItemCodes::Coin);
  if (soul)
    UpdateSoul();
  else
    UpdateCoin();
  ShowAttackBonus(level);
}

void Slot_Unit_Upgrade::OnLevelUpPressed() {
  if (!character) return;
  if (SoulSide())
    BuyUnitLevels(LevelUpCount(character->soulLevel));
  else
    BuyCoinLevels(LevelUpCount(character->coinLevel));
}

// The limit is checked before Use, so a step past the top costs nothing, and the level rises only
// once Use has reported success. BuyCoinLevels keeps the same order for the coin side.
void Slot_Unit_Upgrade::BuyUnitLevels(int32_t n) {
  if (!character || !character->unit || n < 1 || n + character->soulLevel > kTopLevel) return;
  if (!InventoryManager::Instance().Use(UnitLevelPrice(n))) return;
  character->AddSoulLevel(n);
  UpdateUI();
}

void Slot_Unit_Upgrade::BuyCoinLevels(int32_t n) {
  if (!character || !character->unit || n < 1 || n + character->coinLevel > kTopLevel) return;
  if (!InventoryManager::Instance().Use(CoinLevelPrice(n))) return;
  character->AddCoinLevel(n);
  UpdateUI();
}

}  // namespace game

/*
 * Works on two items at once: the player's own, held by plain pointer, and an owned clone one
 * level higher that supplies the next price, power and option values. OpenPanel checks the item,
 * builds the clone and fills the labels; UpgradeWeapon pays, rolls and, on success, raises the
 * real item. UpdateUI reads both items and changes neither, so a level change has to be followed
 * by BuildPreview before the redraw, or the two columns no longer differ by one level.
 */
#include "game/ui/equipment/UI_Weapon_Upgrade.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/equipment/EquipItem.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/ui/UiScreenLinks.h"
#include "game/ui/equipment/EquipScreenLinks.h"
#include "game/ui/equipment/IWeaponScreen.h"

namespace game {

namespace {
void SetText(const eng::Ref<eng::TextBase>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// An effect may still be active from the previous attempt. Switching it off first gives it a fresh
// activation, which switching on alone would not.
void Restart(eng::SceneObject* effect) {
  if (!effect) return;
  effect->SetActive(false);
  effect->SetActive(true);
}
}  // namespace

void UI_Weapon_Upgrade::VisitRefs(eng::RefVisitor& v) {
  v(UI_Weapon);
  v(slot_EquipItem);
  v(text_Level_Now);
  v(text_Level_Next);
  v(text_Price_Now);
  v(text_Price_Next);
  v(text_DPS_Now);
  v(text_DPS_Next);
  for (auto& text : text_Option1_Name) v(text);
  for (auto& text : text_Option1_Now) v(text);
  for (auto& text : text_Option1_Next) v(text);
  v(text_Cost_Gem);
  v(text_Cost_Dia);
  v(text_Success_Rate);
  v(text_Extra_Rate);
  v(btnUpgrade);
  v(btnCancle);
  v(effect_Success);
  v(effect_Fail);
}

void UI_Weapon_Upgrade::Awake() {
  if (btnUpgrade) btnUpgrade->onClick.AddListener(eng::Bind<&UI_Weapon_Upgrade::UpgradeWeapon>(this));
  if (btnCancle) btnCancle->onClick.AddListener(eng::Bind<&UI_Weapon_Upgrade::ClosePanel>(this));
  NumberFormat::SetActiveIfChanged(effect_Success.Get(), false);
  NumberFormat::SetActiveIfChanged(effect_Fail.Get(), false);
}

void UI_Weapon_Upgrade::OpenPanel(EquipItem* value) {
  if (!value) {
    eng::Log::Error(kNoItem);
    return;
  }
  // For whole levels this is the same limit as the one in UpgradeWeapon: with a maximum of 9, +8
  // opens and +9 is refused. Both refusals come before any change, so the item and clone of an
  // earlier opening stay as they were.
  if (value->upgradeLevel > EquipItem::MaxUpgradeLevel - 1) {
    eng::Log::Error(kMaxUpgradeOpen);
    return;
  }
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  item = value;
  BuildPreview();
  if (slot_EquipItem) slot_EquipItem->SetSlot(item);
  UpdateUI();
  // The result effects may be left active from the last attempt and would otherwise show again on
  // reopening.
  NumberFormat::SetActiveIfChanged(effect_Success.Get(), false);
  NumberFormat::SetActiveIfChanged(effect_Fail.Get(), false);
}

void UI_Weapon_Upgrade::ClosePanel() { NumberFormat::SetActiveIfChanged(&gameObject(), false); }

void UI_Weapon_Upgrade::BuildPreview() {
  if (!item) return;
  // The raise is applied to the clone, so previewing leaves the player's item alone. The
  // assignment also frees the previous clone.
  previewItem = item->Clone();
  previewItem->RaiseUpgradeLevel();
}

void UI_Weapon_Upgrade::UpdateUI() {
  if (!item || !previewItem) return;
  const int32_t upgrade = item->upgradeLevel;
  SetText(text_Level_Now, "+" + std::to_string(upgrade));
  SetText(text_Level_Next, "+" + std::to_string(upgrade + 1));
  SetText(text_Price_Now, NumberFormat::FormatComma(item->GetUpgradeSalePrice()));
  SetText(text_Price_Next, NumberFormat::FormatComma(previewItem->GetUpgradeSalePrice()));
  SetText(text_DPS_Now, NumberFormat::FormatShort(EquipScreenLinks::GetPower()));
  SetText(text_DPS_Next, NumberFormat::FormatShort(EquipScreenLinks::GetPowerWith(*previewItem)));
  // Entry 0 is the gem stone cost and entry 1 the diamond cost; UpgradeWeapon pays the same pair.
  const std::array<ItemAmount, 2> cost = item->GetUpgradeCost();
  SetText(text_Cost_Gem, NumberFormat::FormatCost(cost[0], true, false));
  SetText(text_Cost_Dia, NumberFormat::FormatCost(cost[1], true, false));
  // The three columns are separate lists and may differ in length. The loop runs to the longest
  // and checks each column by itself: with 4 names and 3 value labels, row 3 still shows its name.
  const size_t rows = std::max({text_Option1_Name.size(), text_Option1_Now.size(), text_Option1_Next.size()});
  for (size_t i = 0; i < rows; ++i) {
    const StatValue now = item->GetOptionStat(static_cast<int32_t>(i));
    // Visibility is set before the skip below, because a row may still be showing from an item
    // with more options.
    const bool shown = !(now == StatValue::None());
    for (auto* column : {&text_Option1_Name, &text_Option1_Now, &text_Option1_Next})
      if (i < column->size() && (*column)[i]) NumberFormat::SetActiveIfChanged(&(*column)[i]->gameObject(), shown);
    if (!shown) continue;
    const StatValue next = previewItem->GetOptionStat(static_cast<int32_t>(i));
    if (i < text_Option1_Name.size()) SetText(text_Option1_Name[i], now.optionInfo ? now.optionInfo->name : "");
    if (i < text_Option1_Now.size()) SetText(text_Option1_Now[i], now.GetValueText());
    if (i < text_Option1_Next.size()) SetText(text_Option1_Next[i], next.GetValueText());
  }
  SetText(text_Success_Rate, eng::Format("{0:0}", item->GetUpgradeSuccessPercent()) + "%");
  SetText(text_Extra_Rate, "0%");
  if (btnUpgrade) btnUpgrade->SetInteractable(upgrade < EquipItem::MaxUpgradeLevel);
}

void UI_Weapon_Upgrade::UpgradeWeapon() {
  if (!item) return;
  // Nothing more can be gained: refuse before the price is paid.
  if (item->upgradeLevel >= EquipItem::MaxUpgradeLevel) {
    eng::Log::Error(kMaxUpgradeTry);
    return;
  }
  const std::array<ItemAmount, 2> cost = item->GetUpgradeCost();
  // Payment precedes the roll. When it fails the attempt ends here, with no roll, effect or
  // redraw.
  if (!InventoryManager::Instance().UseAll(cost)) return;
  if (RandomUtil::RollPercent(static_cast<float>(item->GetUpgradeSuccessPercent()))) {
    // The raise must come before BuildPreview, which clones the current level: +3 becomes +4 and
    // the clone +5. The other way round, the clone would stay at +4, equal to the item.
    item->RaiseUpgradeLevel();
    Restart(effect_Success.Get());
    BuildPreview();
    if (slot_EquipItem) slot_EquipItem->SetSlot(item);
  } else {
    Restart(effect_Fail.Get());
  }
  // Redrawn after a failed roll too, since the price has been spent either way.
  UpdateUI();
  RedrawWeaponScreen();
}

void UI_Weapon_Upgrade::RedrawWeaponScreen() {
  if (IWeaponScreen* screen = ScreenAs<IWeaponScreen>(UI_Weapon)) screen->UpdateUI();
}

}  // namespace game

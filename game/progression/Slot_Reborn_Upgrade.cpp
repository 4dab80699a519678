/*
 * Binds one stat to a row and sells levels of it. SetStat fills in the name, lock, button colour
 * and cost icon, but not the value, level or price, so UpdateUI has to follow it. A press works
 * out the purchase size from the current level, buys through the stat and redraws the row. While
 * the row is locked it listens to the best depth, so the lock panel disappears as soon as the
 * distance is reached.
 */
#include "game/progression/Slot_Reborn_Upgrade.h"

#include <string>

#include "engine/text/Format.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/items/StatValue.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/play/StatEntry.h"
#include "game/data/stats/StatKinds.h"
#include "game/progression/UpgradeLinks.h"
#include "game/ui/buttons/JBtnPressed.h"

namespace game {

namespace {
using RecordListener = eng::Callback<int32_t>;

bool IsGemStat(const StatEntry* stat) { return dynamic_cast<const GemStatEntry*>(stat) != nullptr; }
}  // namespace

void Slot_Reborn_Upgrade::Awake() {
  if (btnLevelUP) btnLevelUP->onPressed.Add(eng::Bind<&Slot_Reborn_Upgrade::OnLevelUpPressed>(this));
}

void Slot_Reborn_Upgrade::OnDestroy() { Watch(false); }

// A row without a stat counts as locked. The comparison is strict, so a stat with unlock distance
// 500 is locked at best depth 499 and open at 500. Without a depth counter the best depth is taken
// as 0.
bool Slot_Reborn_Upgrade::IsLocked() const {
  if (!stat) return true;
  const MoveAmountController* depth = PlayerLinks::Depth();
  return (depth ? depth->GetBestDepth() : 0) < stat->unlockDistance;
}

void Slot_Reborn_Upgrade::SetStat(StatEntry* value) {
  stat = value;
  if (!stat) return;
  if (Text_Name) {
    const auto kind = StatKinds::Find(stat->abilityCode);
    Text_Name->SetText(kind ? kind->name : "");
  }
  if (IsLocked()) {
    if (panelLock) panelLock->SetActive(true);
    if (textLock) textLock->SetText(eng::Format(kLockText, stat->unlockDistance));
    Watch(true);
  } else if (panelLock) {
    panelLock->SetActive(false);
  }
  UpgradeLinks::SetButtonSprite(
      imageBtn.Get(), IsGemStat(stat) ? "common_btn_color_pink_large" : "common_btn_color_purple_large");
  UpgradeLinks::SetItemIcon(imageCost.Get(), stat->GetCostItemCode());
}

// Holds at most one subscription: turning the watch on again while record_ is filled does nothing,
// so a repeated SetStat on a locked row does not add a second listener.
void Slot_Reborn_Upgrade::Watch(bool on) {
  MoveAmountController* depth = PlayerLinks::Depth();
  if (!depth || !on) {
    record_.Clear();
    return;
  }
  if (record_.Empty())
    record_ += depth->onBestDepthChanged.Subscribe(
        RecordListener::Bind<&Slot_Reborn_Upgrade::OnRecordForUnlock>(this));
}

void Slot_Reborn_Upgrade::OnRecordForUnlock(int32_t record) {
  if (!stat || record < stat->unlockDistance) return;
  if (panelLock) panelLock->SetActive(false);
  // This runs inside the very event that record_ subscribes to, so dropping the subscription is
  // put off until after the frame. Without a coroutine manager it is dropped on the spot.
  if (JCoroutineManager* routines = JCoroutineManager::Instance())
    routines->AddOnEventAfterFrame(eng::Bind<&Slot_Reborn_Upgrade::StopUnlockWatch>(this));
  else
    StopUnlockWatch();
}

void Slot_Reborn_Upgrade::StopUnlockWatch() { Watch(false); }

// Mode 2 fills up to the next multiple of 20: level 37 gives 20 - 17 = 3, and level 40 gives a
// full 20. The result is not cut to the stat's maximum, so ShowCost and BuyStatLevels both check
// level + n themselves. Zero means the stat is already at its top.
int32_t Slot_Reborn_Upgrade::LevelUpCount(int32_t level) const {
  if (!stat || level >= stat->MaxLevel()) return 0;
  if (UpgradeLinks::TutorialForced() || !levelUpMode) return 1;
  switch (levelUpMode()) {
    case 1:
      return 10;
    case 2:
      return 20 - level % 20;
    default:
      return 1;
  }
}

void Slot_Reborn_Upgrade::ShowCost(int32_t level, int32_t n, const ItemAmount& price) {
  if (n == 0 || level + n > stat->MaxLevel()) {
    UpgradeLinks::ShowMax(textCostUP.Get(), sliderLevelUp.Get(), btnLevelUP.Get(), kMaxText);
    return;
  }
  const bool affordable = UpgradeLinks::ShowPrice(textCostUP.Get(), sliderLevelUp.Get(), btnLevelUP.Get(), price);
  if (imageBtn) imageBtn->SetColor(affordable ? eng::Color::White() : lockedTint);
}

void Slot_Reborn_Upgrade::UpdateButton() {
  if (!stat) return;
  const int32_t level = stat->EffectiveLevel();
  const int32_t n = LevelUpCount(level);
  // At the top level n is 0, and ShowCost then shows the maximum text without using the price.
  ShowCost(level, n, stat->GetCost(n));
  if (textUpLevel) textUpLevel->SetText("레벨업 +" + std::to_string(n));
}

void Slot_Reborn_Upgrade::UpdateUI() {
  if (!stat) return;
  if (Text_Value) Text_Value->SetText(stat->ToStatValue().GetValueText());
  if (Text_Level) Text_Level->SetText("Lv." + std::to_string(stat->EffectiveLevel()));
  if (Text_AddValue)
    Text_AddValue->SetText("+" + StatValue::FormatStatValue(stat->NextIncrease(), false, false) + "%");
  UpdateButton();
}

void Slot_Reborn_Upgrade::OnLevelUpPressed() {
  if (!stat) return;
  BuyStatLevels(LevelUpCount(stat->EffectiveLevel()));
}

// The lock is tested again here because the button of a locked row still sends its presses. A
// count of 0 from LevelUpCount stops at the first test, and a step past the maximum is refused
// whole rather than shortened.
void Slot_Reborn_Upgrade::BuyStatLevels(int32_t n) {
  if (!stat || n < 1 || IsLocked()) return;
  if (stat->EffectiveLevel() + n > stat->MaxLevel()) return;
  stat->TryLevelUp(n);
  UpdateUI();
}

}  // namespace game

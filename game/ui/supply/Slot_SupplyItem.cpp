/*
 * Redraws one supply item's cell from the item's current state, on request only: SetItem just
 * stores the pointer, so a caller follows it with UpdateUI. The upgrade effect runs apart from the
 * redraw; ActiveEffect shows it, and a delayed call or OnDisable hides it.
 */
#include "game/ui/supply/Slot_SupplyItem.h"

#include "engine/text/Format.h"
#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/supply/SupplyItem.h"
#include "game/ui/supply/SupplyViewLinks.h"

namespace game {

void Slot_SupplyItem::UpdateUI() {
  JUI_SlotDisplay::UpdateUI(item_);
  // The base has already drawn the null item; the parts below keep what they last showed.
  if (!item_) return;
  NumberFormat::SetActiveIfChanged(objectNotActive.Get(), !item_->IsOwned());
  const int32_t level = item_->GetLevel();
  // Level 1 shows no star, level 3 shows two.
  ShowStars(level - 1);
  if (auto* styled = dynamic_cast<eng::StyledText*>(textInfo.Get()))
    styled->SetColorGradient(item_->GetGradeStyle().colorGradient);
  NumberFormat::SetActiveIfChanged(objectEquiped.Get(), SupplyViewLinks::IsEquipped(item_));
  const int32_t amount = item_->GetCount();
  if (level < SupplyItem::MaxLevel) {
    // The cost is read at the current level, so level 2 takes entry 2. A negative level uses entry
    // 0 instead of becoming a huge index in the cast.
    const int32_t level_index = level < 0 ? 0 : level;
    const int32_t needed = ModeCombine ? SupplyViewLinks::NeedAmountForCombine
                                       : SupplyItem::levelUpCosts[static_cast<std::size_t>(level_index)];
    if (textAmount) textAmount->SetText(eng::Format(kAmountFormat, amount, needed));
    // 3 pieces of 5 give 0.6; the ratio passes 1 when there are more pieces than needed.
    if (sliderAmount) sliderAmount->SetValue(static_cast<float>(amount) / static_cast<float>(needed));
  } else {
    if (textAmount) textAmount->SetText(std::to_string(amount));
    if (sliderAmount) sliderAmount->SetValue(1);
  }
}

void Slot_SupplyItem::ShowStars(int n) {
  for (std::size_t i = 0; i < stars.size(); ++i)
    NumberFormat::SetActiveIfChanged(stars[i].Get(), static_cast<int>(i) < n);
}

void Slot_SupplyItem::ActiveEffect() {
  if (!UI_Effect_Upgrade) return;
  UI_Effect_Upgrade->SetActive(true);
  // The delayed call holds this reference and not the slot, so it touches nothing of the slot when
  // it runs. The effect is tested again because it may be gone by then.
  eng::Ref<eng::SceneObject> effect = UI_Effect_Upgrade;
  NumberFormat::StartDelayedCall(
      JCoroutineManager::Instance(),
      [effect] {
        if (effect) effect->SetActive(false);
      },
      kEffectSeconds);
}

// Keeps an effect cut short by hiding from still being on when the slot is shown again.
void Slot_SupplyItem::OnDisable() { NumberFormat::SetActiveIfChanged(UI_Effect_Upgrade.Get(), false); }

}  // namespace game

/*
 * Draws one unit kind in a cell, in two separate passes: SetSlot handles identity and stars,
 * UpdateAmount the count and the grey-out. A caller that wants both must call both.
 */
#include "game/ui/units/Slot_Unit.h"

#include "game/core/JCoroutineManager.h"
#include "game/data/format/NumberFormat.h"
#include "game/data/units/UnitItem.h"

namespace game {

void Slot_Unit::SetSlot(UnitItem* value) {
  unit = value;
  UpdateUI(unit);
  if (!unit) {
    if (textInfo) textInfo->SetText("");
    return;
  }
  if (auto* styled = dynamic_cast<eng::StyledText*>(textInfo.Get()))
    styled->SetColorGradient(unit->GetGradeStyle().colorGradient);
  SetStars(unit->level);
}

void Slot_Unit::SetStars(int n) {
  // Level 2 lights indices 0 and 1 and turns the rest off; level 0 shows none.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < n);
}

void Slot_Unit::UpdateAmount() {
  if (!unit) return;
  if (textAmount) textAmount->SetText(NumberFormat::FormatComma(unit->GetCount()));
  SetSlotActive(IsActive());
}

bool Slot_Unit::IsActive() const { return unit && unit->GetCount() > 0; }

void Slot_Unit::SetSlotActive(bool active) {
  if (imageNotActive) imageNotActive->SetActive(!active);
  const eng::Color color = active ? eng::Color(1, 1, 1, 1) : eng::Color(kGrey, kGrey, kGrey, 1);
  if (textAmount) textAmount->SetColor(color);
  if (textInfo) textInfo->SetColor(color);
}

void Slot_Unit::ActiveEffectLevelUp() {
  if (!effectLevelUp) return;
  effectLevelUp->SetActive(true);
  // The delayed call holds its own reference to the effect, not to this slot, and checks it again
  // when it fires, since the effect may be gone by then.
  eng::Ref<eng::SceneObject> effect = effectLevelUp;
  NumberFormat::StartDelayedCall(
      JCoroutineManager::Instance(),
      [effect] {
        if (effect) effect->SetActive(false);
      },
      kEffectSeconds);
}

}  // namespace game

/*
 * Draws one data item into a slot and passes taps to the owner. Awake makes sure the object has a
 * button and links it to OnSlotClick, which calls onClick with the slot itself. UpdateUI can be
 * called again with other data to reuse the slot.
 */
#include "game/ui/widgets/JUI_SlotDisplay.h"

#include "engine/ui/Button.h"
#include "game/data/format/NumberFormat.h"

namespace game {

void JUI_SlotDisplay::Awake() {
  auto* button = gameObject().GetComponent<eng::Button>();
  if (!button) {
    // A slot shows no pressed or highlighted look.
    button = &gameObject().AddComponent<eng::Button>();
    button->SetTransition(eng::Transition::None);
  }
  button->onClick.AddListener(eng::Bind<&JUI_SlotDisplay::OnSlotClick>(this));
}

void JUI_SlotDisplay::OnSlotClick() {
  if (onClick) onClick(this);
}

void JUI_SlotDisplay::UpdateUI(const ISlotDisplayData* item) {
  if (!item) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  if (Icon) Icon->SetSprite(item->GetSlotIcon());
  if (colorBG) colorBG->SetColor(item->GetSlotColor());
  if (textInfo) textInfo->SetText(item->GetSlotText());
}

void Slot_Item::SetEffectSelected(bool on) {
  if (!effectSelected) return;
  // Switched off even when already on, so that turning it on again restarts the effect; the start
  // colour is set in between, while it is hidden.
  effectSelected->gameObject().SetActive(false);
  if (!on) return;
  if (colorBG) effectSelected->main.startColor = colorBG->color();
  effectSelected->gameObject().SetActive(true);
}

void Slot_Item::SetEffectChecked(bool on) {
  if (effectChecked) NumberFormat::SetActiveIfChanged(effectChecked.Get(), on);
}

}  // namespace game

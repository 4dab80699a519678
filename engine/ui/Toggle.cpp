/*
 * Flips and stores the on flag before notifying, so a listener already reads the new state.
 */
#include "engine/ui/Toggle.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData& data) {
  if (!IsPrimary(data) || !isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!is_on_);
}

}  // namespace eng

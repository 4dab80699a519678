/*
 * Runs the click listeners only for a primary click on an active, interactable button.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEventData& data) {
  if (!IsPrimary(data) || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace eng

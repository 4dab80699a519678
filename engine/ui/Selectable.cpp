/*
 * Works out a widget's state and tint on demand: pointer events store only the pressed flag, and
 * each query combines it with the interactable flags.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"

namespace eng {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::Evaluate(gameObject()).interactable;
}

SelectionState Selectable::selectionState() const {
  // Disabled wins over pressed, so a widget held down while it loses interactability takes the
  // disabled colour.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (IsPressed()) return SelectionState::Pressed;
  return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
  if (transition_ != Transition::ColorTint) return Color::White();
  Color c = colors_.normalColor;
  switch (selectionState()) {
    case SelectionState::Normal:
      c = colors_.normalColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  return c * colors_.colorMultiplier;
}

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (!IsPrimary(data) || !IsInteractable()) return;
  pressed_ = true;
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  // Interactability is not asked here, or a widget switched off mid-press would stay pressed.
  if (!IsPrimary(data)) return;
  pressed_ = false;
}

}  // namespace eng

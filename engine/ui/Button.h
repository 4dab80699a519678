#pragma once
// Button: runs its click listeners when the player clicks it (press and release over it, the
// button and every canvas group above interactable), or when code calls Click() (which runs them
// whatever the interactable state: it is the code path, not the player's).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Button)

 public:
  UiEvent<> onClick;

  // Runs the click listeners now.
  void Click() { onClick.Invoke(); }

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace eng

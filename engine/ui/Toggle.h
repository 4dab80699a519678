#pragma once
// Toggle: an on flag. A player's click flips it (when interactable); setting it from code notifies
// only when the value changes, and the silent setter never notifies. Listeners run in the order
// they were added.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public Selectable, public IPointerClickHandler {
  ENG_COMPONENT(Toggle)

 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { is_on_ = on; }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool is_on_ = true;
};

}  // namespace eng

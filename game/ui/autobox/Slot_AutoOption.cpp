/*
 * Keeps the highlight object's active state equal to the toggle.
 */
#include "game/ui/autobox/Slot_AutoOption.h"

#include "game/data/format/NumberFormat.h"

namespace game {

void Slot_AutoOption::Awake() {
  toggleActive.OnChanged().AddListener(eng::Callback<bool>::Bind<&Slot_AutoOption::OnToggle>(this));
  // Applies the value the toggle already has, without waiting for a change.
  OnToggle(toggleActive.Value());
}

void Slot_AutoOption::OnToggle(bool on) { NumberFormat::SetActiveIfChanged(effectAcitve.Get(), on); }

}  // namespace game

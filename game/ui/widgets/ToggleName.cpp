/*
 * Gives each name effect the opposite of the toggle's state, skipping empty references.
 */
#include "game/ui/widgets/ToggleName.h"

namespace game {

void ToggleName::ToggleChanged(bool isOn) {
  for (auto& effect : nameEffectText)
    if (effect) effect->SetActive(!isOn);
}

}  // namespace game

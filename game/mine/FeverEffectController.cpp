/*
 * Shows a character's aura by switching every grade off before switching one on, so grades never
 * overlap.
 */
#include "game/mine/FeverEffectController.h"

#include <algorithm>

namespace game {

void FeverEffectController::ActiveFever(int32_t level) {
  if (level < 1) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  for (auto& effect : effectsGrade)
    if (eng::SceneObject* o = effect.Get()) o->SetActive(false);
  if (effectsGrade.empty()) return;
  // Level 10 gives slot 4, or 2 with three slots.
  const size_t slot = std::min(static_cast<size_t>((level - 1) / 2), effectsGrade.size() - 1);
  if (eng::SceneObject* o = effectsGrade[slot].Get()) o->SetActive(true);
}

}  // namespace game

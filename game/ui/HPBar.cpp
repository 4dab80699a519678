/*
 * Drives two sliders: the shield's from whole numbers given by the caller, the health one from the
 * gauge's progress.
 */
#include "game/ui/HPBar.h"

namespace game {

void HPBar::SetMaxSheild(int32_t max) {
  eng::Slider* shield = sliderShield.Get();
  if (!shield) return;
  shield->SetMaxValue(static_cast<float>(max));
  shield->SetValue(static_cast<float>(max));
  shield->gameObject().SetActive(max > 0);
}

void HPBar::SetValue_Shield(int32_t value) {
  if (eng::Slider* shield = sliderShield.Get()) shield->SetValue(static_cast<float>(value));
}

void HPBar::UpdateUI() {
  if (!gauge) return;
  // A ratio of 0.4 shows the bar at 0.4; exactly 0 or 1 hides it and leaves the slider as it was.
  const float ratio = gauge->GetProgress();
  if (ratio <= 0 || ratio >= 1) {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    return;
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  SetValue(ratio);
}

}  // namespace game

/*
 * Resets the progress display and draws a new tip each time the panel is enabled; UPdateSlider
 * then moves bar and text together, 0.5 giving a half bar and "50%".
 */
#include "game/ui/UI_SceneLoading.h"

#include "engine/scene/World.h"
#include "engine/text/Format.h"

namespace game {

void UI_SceneLoading::UPdateSlider(float progress) {
  if (imgSlider) imgSlider->SetFillAmount(progress);
  if (textSlider) textSlider->SetText(eng::Format("{0:0.#}%", progress * 100.0f));
}

void UI_SceneLoading::OnEnable() {
  UPdateSlider(0.0f);
  if (!textTip) return;
  if (tips.empty()) {
    textTip->SetText("");
    return;
  }
  // The upper bound is exclusive, so pick is a valid index.
  const int pick = world().Random().Range(0, static_cast<int>(tips.size()));
  textTip->SetText("<팁>\n" + tips[static_cast<size_t>(pick)]);
}

}  // namespace game

/*
 * Keeps two bars in step with one gauge. Gauge changes arrive through the subscription and run
 * UpdateUI, which sets value and the main slider, while FixedUpdate lets effectValue follow value
 * on its own clock. The gauge is a plain pointer, so it is read through LiveGauge, which yields
 * null once its owner is gone.
 */
#include "game/combat/JHPBar.h"

#include <algorithm>
#include <string>

namespace game {

JHPBar::~JHPBar() = default;

UnitHealth* JHPBar::LiveGauge() const { return gauge && gauge_owner_.Alive() ? gauge : nullptr; }

void JHPBar::SetHP(UnitHealth& g) {
  if (UnitHealth* old = LiveGauge(); old && old != &g) gauge_changed_.Clear();
  gauge = &g;
  gauge_owner_ = eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&g));
  gauge_changed_ += g.onValueChanged.Subscribe(eng::Callback<double>::Bind<&JHPBar::OnGaugeChanged>(this));
  UpdateUI();
}

void JHPBar::OnGaugeChanged(double) { UpdateUI(); }

void JHPBar::UpdateUI() {
  UnitHealth* g = LiveGauge();
  if (!g) return;
  const float ratio = g->GetProgress();
  if (ratio <= 0 || ratio >= 1) {
    if (gameObject().activeSelf()) gameObject().SetActive(false);
    return;
  }
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  RefreshLayerText();
  value = ratio;
  if (eng::Slider* s = slider.Get()) s->SetValue(ratio);
}

void JHPBar::SetValue(float ratio, int32_t) {
  value = ratio;
  if (eng::Slider* s = slider.Get()) s->SetValue(ratio);
  RefreshLayerText();
}

void JHPBar::SetValue(float ratio) {
  value = ratio;
  if (eng::Slider* s = slider.Get()) s->SetValue(ratio);
}

void JHPBar::SetValue(int64_t current, int64_t maximum) {
  float ratio = 0;
  if (maximum > 0) {
    // In 128 bits: current × 100 does not overflow.
    const __int128 percent = static_cast<__int128>(current) * 100 / maximum;
    // Whole percents only: 1 of 3 gives 33 and then 0.33, 199 of 200 gives 0.99.
    ratio = static_cast<float>(static_cast<int64_t>(percent)) * 0.01f;
  }
  if (eng::Slider* s = slider.Get()) s->SetValue(ratio);
}

void JHPBar::Reset() {
  value = 1;
  effectValue = 1;
  effectStep = 0.001f;
  if (eng::Slider* s = slider_effect.Get()) s->SetValue(1);
}

void JHPBar::FixedUpdate() {
  eng::Slider* trailing = slider_effect.Get();
  if (!trailing) return;
  if (value >= effectValue) {
    effectValue = value;
    effectStep = 0.001f;
    return;
  }
  // The step grows before it is used: after a restart at 0.001 the bar falls from 1 to 0.998, then
  // to 0.995. The last fall may pass value; the next step then puts effectValue back on it.
  effectStep = std::min(effectStep + kEffectStepGrowth, kEffectStepMax);
  effectValue -= effectStep;
  trailing->SetValue(effectValue);
}

void JHPBar::RefreshLayerText() {
  eng::Text* label = textLayer.Get();
  UnitHealth* g = LiveGauge();
  if (!label || !g) return;
  const int32_t layers = g->lives();
  // The starting -1 differs from a real layer count, so the first refresh writes the label; later
  // ones write only on a change.
  if (layers == shownLayers) return;
  shownLayers = layers;
  label->SetText(layers < 2 ? std::string() : "x" + std::to_string(layers));
}

}  // namespace game

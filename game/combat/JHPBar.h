#pragma once
// A unit's health bar in the world: a main slider showing the health ratio, a trailing slider that
// falls after it with growing speed on every physics step, and a layer label ("x3" while the unit has
// three health layers). Bound to one health gauge with SetHP, it redraws at every change of the gauge
// and hides itself while the unit is at full health or at none.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/units/UnitHealth.h"

namespace game {

class JHPBar : public eng::Component {
  ENG_COMPONENT(JHPBar)

 public:
  // Growth of the trailing bar's fall per physics step, and its largest fall.
  static constexpr float kEffectStepGrowth = 0.001f;
  static constexpr float kEffectStepMax = 0.1f;

  JHPBar() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::slider, &Self::slider_effect, &Self::textLayer); }
  ~JHPBar() override;

  // Binds the bar to the gauge (UpdateUI at every value change), then UpdateUI.
  void SetHP(UnitHealth& g);
  // Hidden at a ratio of 0 or less or 1 or more; otherwise shown, the label refreshed and both the
  // value and the main slider at the ratio.
  virtual void UpdateUI();
  // The ratio and the label; the label always shows the gauge's own layer count.
  void SetValue(float ratio, int32_t layers);
  void SetValue(float ratio);
  // The slider at (current × 100 / maximum, whole) × 0.01, 0 for a maximum of 0 or less; the value
  // stays.
  void SetValue(int64_t current, int64_t maximum);
  // Both ratios 1, the fall restarted slowly (0.001), the trailing slider full.
  void Reset();

  // The trailing bar: catches up at once when the value rose, else falls one step.
  void FixedUpdate() override;

  UnitHealth* gauge = nullptr;
  eng::Ref<eng::Slider> slider;
  eng::Ref<eng::Slider> slider_effect;
  eng::Ref<eng::Text> textLayer;
  int32_t shownLayers = -1;
  float value = 1;
  float effectValue = 1;
  float effectStep = 0.01f;

 protected:
  void RefreshLayerText();
  // The gauge while it lives (it belongs to its unit, which may go first); null before SetHP.
  UnitHealth* LiveGauge() const;

 private:
  void OnGaugeChanged(double ignored);

  eng::CallbackOwner gauge_owner_;
  eng::Subscriptions gauge_changed_;
};

}  // namespace game

#pragma once
// A pulsing alert mark: while shown its scale dips from 0.7 to 0.35, swells to 0.84, holds, settles back
// to 0.7 and rests, a 2.4 s loop on real time. Hiding it stops the pulse at rest scale; the next show
// starts a new pulse from the beginning.
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class AlertAnimation : public eng::Component {
  ENG_COMPONENT(AlertAnimation)

 public:
  static constexpr float kBaseScale = 0.7f;
  static constexpr float kShrinkFactor = 0.5f;
  static constexpr float kGrowFactor = 1.2f;
  static constexpr float kShrinkTime = 0.2f;
  static constexpr float kGrowTime = 0.3f;
  static constexpr float kHoldTime = 0.15f;
  static constexpr float kSettleTime = 0.25f;
  static constexpr float kPauseTime = 1.5f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ResetScale();

  eng::Sequence sequence_;
};

}  // namespace game

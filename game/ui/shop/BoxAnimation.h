#pragma once
// The short animation of a weapon box being opened: the box shakes, swells near the end of the shake,
// the held-item slots pop, the box shrinks back and, when asked, a sliding panel comes in. Callers wait
// GetPlayTime seconds before showing what the box gave. A new PlayAnimation cuts the running one off
// wherever it stands.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/animations/UI_Animation_Slide.h"
#include "game/ui/autobox/AutoBoxLinks.h"
#include "game/ui/widgets/UI_SlotHoldItem.h"

namespace game {

class BoxAnimation : public eng::Component, public IBoxAnimation {
  ENG_COMPONENT(BoxAnimation)

 public:
  static constexpr float kShakeRandomness = 90;

  eng::Ref<eng::RectTransform> shakeTarget;
  eng::Ref<UI_Animation_Slide> animationslideTarget;
  std::vector<eng::Ref<UI_SlotHoldItem>> slotHoldItems;
  // Not used by the animation.
  eng::Ref<eng::RectTransform> sliderTargetParent;
  float shakeDuration = 1;
  float shakeStrength = 10;
  int32_t vibrato = 20;
  float scaleUpAmount = 1.2f;
  float scaleDuration = 0.2f;
  float scaleUpInsertTime = 0;

  void PlayAnimation(bool withSlide) override;
  float GetPlayTime() const override { return playTime; }
  float GetScaleUpInsertTime() const override { return scaleUpInsertTime; }
  const eng::Sequence& RunningSequence() const { return sequence; }

  void Start() override;
  void VisitRefs(eng::RefVisitor& v) override;

 private:
  void PopHeldSlots();
  void PlaySlide();

  eng::Sequence sequence;
  float playTime = 0;
  // Where the shaken box rests: a shake cut short by the next opening leaves the box where it stood,
  // and the next shake would start there, so the box would wander off with quick openings.
  eng::Vector3 restPosition_;
};

}  // namespace game

/*
 * Builds one tween sequence per opening and hangs the slot pop and the slide on it as callbacks,
 * so their timing follows the box. Start works out the times that callers read, and PlayAnimation
 * first clears away whatever an earlier run left behind before it builds the next sequence.
 */
#include "game/ui/shop/BoxAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void BoxAnimation::VisitRefs(eng::RefVisitor& v) {
  v(shakeTarget);
  v(animationslideTarget);
  for (auto& slot : slotHoldItems) v(slot);
  v(sliderTargetParent);
}

void BoxAnimation::Start() {
  float grow = 0;
  if (!slotHoldItems.empty() && slotHoldItems.front() && slotHoldItems.front()->ani_Scalgrow)
    grow = slotHoldItems.front()->ani_Scalgrow->duration;
  // With the default durations this is 1 + 2 × 0.2 = 1.4 s plus the grow time of the first slot,
  // and the swell starts at 0.75 s. Both are computed once, so later changes to the durations do
  // not reach them, and playTime is 0 until Start has run.
  playTime = shakeDuration + 2 * scaleDuration + grow;
  scaleUpInsertTime = 0.75f * shakeDuration;
}

void BoxAnimation::PlayAnimation(bool withSlide) {
  eng::RectTransform* target = shakeTarget.Get();
  if (target) {
    // Must come before Kill: the active sequence is the sign that the box may be off its place.
    // Once killed, a shaken position would be stored as the resting one.
    if (sequence.IsActive())
      target->transform().SetLocalPosition(restPosition_);
    else
      restPosition_ = target->transform().localPosition();
  }
  sequence.Kill(false);
  if (UI_Animation_Slide* slide = animationslideTarget.Get()) slide->StopAnimation();
  sequence = eng::TweenSystem::Of(world()).NewSequence();
  if (target) {
    eng::Transform& t = target->transform();
    sequence.Append(eng::DOShakePosition(t, shakeDuration, shakeStrength, vibrato, kShakeRandomness, false,
                                         true, eng::ShakeRandomness::kFull));
    // Insert uses an absolute time and overlaps the shake: by default the swell runs from 0.75 to
    // 0.95 s, so the pop still follows at 1 s.
    sequence.Insert(scaleUpInsertTime, eng::DOScale(t, scaleUpAmount, scaleDuration));
    sequence.AppendCallback(eng::Bind<&BoxAnimation::PopHeldSlots>(this));
    sequence.Append(eng::DOScale(t, 1.0f, scaleDuration));
  } else {
    sequence.AppendCallback(eng::Bind<&BoxAnimation::PopHeldSlots>(this));
  }
  if (withSlide) {
    sequence.AppendCallback(eng::Bind<&BoxAnimation::PlaySlide>(this));
    // Runs right away, while PlaySlide waits for the end of the sequence.
    if (UI_Animation_Slide* slide = animationslideTarget.Get()) slide->MovePlayPos();
  }
  // Slots are set to their smallest size before the sequence plays, so that the pop has something
  // to grow from.
  for (auto& slot : slotHoldItems) {
    if (!slot || !slot->ani_Scalgrow) continue;
    slot->ani_Scalgrow->StopAnimation();
    slot->ani_Scalgrow->SetMinScale();
  }
  sequence.SetTarget(this).Play();
}

void BoxAnimation::PopHeldSlots() {
  for (auto& slot : slotHoldItems)
    if (slot) slot->PlayAnimation_ScaleGrow();
}

void BoxAnimation::PlaySlide() {
  if (UI_Animation_Slide* slide = animationslideTarget.Get()) slide->PlayAnimation();
}

}  // namespace game

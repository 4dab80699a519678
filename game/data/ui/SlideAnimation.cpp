/*
 * Slides a rectangle by tweening its anchored y between a captured rest pose and an off-screen
 * start. Both play directions first stop a running tween and return to rest, so a slide never
 * begins from a half-way pose. Recapture the rest pose only while the rectangle is standing at
 * rest, or the displaced pose becomes the new target.
 */
#include "game/data/ui/SlideAnimation.h"

#include "engine/scene/World.h"
#include "engine/tween/UiTweens.h"

namespace game {

SlideAnimation::SlideAnimation(eng::RectTransform* target, float duration, float screenHeightMultiply,
                               SlideDirection direction, eng::Ease ease)
    : target(target),
      duration(duration),
      screenHeightMultiply(screenHeightMultiply),
      direction(direction),
      ease(ease) {
  CaptureRest();
}

void SlideAnimation::CaptureRest() {
  if (!target) return;
  stretched = target->IsStretched();
  if (stretched) {
    restOffsetMin = target->offsetMin();
    restOffsetMax = target->offsetMax();
  }
  // Needed for stretched targets too, because Play tweens to restPosition.y in both cases.
  restPosition = target->anchoredPosition();
}

void SlideAnimation::MoveToRest() {
  if (!target) return;
  if (!stretched) {
    target->SetAnchoredPosition(restPosition);
  } else {
    target->SetOffsetMin(restOffsetMin);
    target->SetOffsetMax(restOffsetMax);
  }
}

void SlideAnimation::StopSlide() {
  if (tween.IsActive()) tween.Kill(false);
  tween = {};
  MoveToRest();
}

float SlideAnimation::StartY() const {
  if (!target) return 0;
  // Read on each call, so a resolution change is picked up: at height 1080 and multiplier 0.5,
  // Bottom gives -540 and Top 540.
  const float height = static_cast<float>(target->world().Screen().height);
  switch (direction) {
    case SlideDirection::Bottom:
      return -screenHeightMultiply * height;
    case SlideDirection::Top:
      return screenHeightMultiply * height;
  }
  return 0;
}

void SlideAnimation::MoveToStart() {
  if (target) target->SetAnchoredPositionY(StartY());
}

void SlideAnimation::Play() {
  if (!target) return;
  StopSlide();
  MoveToStart();
  // Drops the finished tween's handle; naming this object as owner ties the callback to its
  // lifetime.
  eng::Action forget(
      eng::CallbackKey{}, [this] { ForgetTween(); }, eng::CallbackOwner::Of(this));
  tween = eng::DOAnchorPosY(*target, restPosition.y, duration).SetEase(ease).SetUnscaled().OnComplete(forget);
}

void SlideAnimation::PlayReverse() {
  if (!target) return;
  StopSlide();
  const float start = StartY();
  MoveToRest();
  tween = eng::DOAnchorPosY(*target, start, duration).SetEase(ease).SetUnscaled();
}

}  // namespace game

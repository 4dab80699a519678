#pragma once
// One rectangle sliding vertically into the screen from below or above, and out again. It remembers
// where the rectangle rests in the layout (its two corner offsets when its anchors are apart, so that
// a stretched panel keeps following its parent), starts a screen height (times the multiplier) off
// screen, and drives one tween of the anchored y on real time, so a slide runs while the game stands.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

enum class SlideDirection { Top = 0, Bottom = 1 };

class SlideAnimation : public eng::Lifetime {
 public:
  SlideAnimation(eng::RectTransform* target, float duration = 0.5f, float screenHeightMultiply = 1.0f,
                 SlideDirection direction = SlideDirection::Bottom, eng::Ease ease = eng::Ease::kOutExpo);

  void CaptureRest();
  void MoveToRest();
  // Kills a running slide where it stands, then back to rest.
  void StopSlide();
  // The anchored y to the off-screen start; x stays.
  void MoveToStart();
  // From the start to rest.
  void Play();
  // From rest to the start.
  void PlayReverse();

  // The start value for the screen height now: below is negative, above positive.
  float StartY() const;

  eng::Ref<eng::RectTransform> target;
  float duration = 0.5f;
  float screenHeightMultiply = 1.0f;
  SlideDirection direction = SlideDirection::Bottom;
  eng::Ease ease = eng::Ease::kOutExpo;
  bool stretched = false;
  eng::Vector2 restPosition;
  eng::Vector2 restOffsetMin;
  eng::Vector2 restOffsetMax;
  eng::Tween tween;

 private:
  void ForgetTween() { tween = {}; }
};

}  // namespace game

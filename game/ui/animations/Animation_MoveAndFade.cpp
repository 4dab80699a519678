/*
 * Plays a move and a fade on one image as a single sequence, then Reset restores the colour saved
 * in Awake and puts the image at its parent's origin.
 */
#include "game/ui/animations/Animation_MoveAndFade.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"

namespace game {

void Animation_MoveAndFade::Awake() {
  if (image) start_color_ = image->color();
}

void Animation_MoveAndFade::PlayAnimation() {
  if (!image) return;
  eng::RectTransform& rect = eng::RectTransform::Of(image->gameObject());
  // Without a target the image fades where it is.
  const eng::Vector2 end = targetPosition ? targetPosition->anchoredPosition() : rect.anchoredPosition();
  sequence_ = eng::TweenSystem::Of(world()).NewSequence();
  sequence_.Append(eng::DOAnchorPos(rect, end, moveDuration));
  // Joined, the fade runs beside the move; by default it takes 1 s against 0.5 s, so Reset comes
  // after the fade.
  sequence_.Join(eng::DOFade(*image, 0, fadeDuration));
  sequence_.OnComplete(eng::Bind<&Animation_MoveAndFade::Reset>(this));
  if (playComplete) playComplete();
}

void Animation_MoveAndFade::Reset() {
  if (!image) return;
  image->SetColor(start_color_);
  image->transform().SetLocalPosition(eng::Vector3::Zero());
}

}  // namespace game

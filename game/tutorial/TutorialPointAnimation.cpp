/*
 * Runs one endless yoyo tween on the pointer's anchored position, started on enable and killed on
 * disable.
 */
#include "game/tutorial/TutorialPointAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"

namespace game {

void TutorialPointAnimation::OnEnable() {
  if (isPlayOnEnable) PlayAnimation();
}

void TutorialPointAnimation::OnDisable() {
  tween_.Kill(false);
  tween_ = {};
}

void TutorialPointAnimation::PlayAnimation() {
  // A call while the pointer already bobs replaces the running tween, so two never pull at the
  // rectangle together.
  tween_.Kill(false);
  gameObject().transform().SetLocalPosition({0, 0, 0});
  if (!rect) return;
  tween_ = eng::DOAnchorPos(*rect, {moveDistance, 0}, duration)
               .SetEase(customEase)
               .SetUnscaled()
               .SetLoops(eng::kInfiniteLoops, eng::LoopType::kYoyo);
}

}  // namespace game

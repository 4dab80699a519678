/*
 * Shrinks the target rectangles at once and tweens them back to their resting scales. Awake loads
 * those scales from the saved list, and PlayAnimation records one for a target that has none yet.
 * OnDisable writes the same scales back, so it also covers targets recorded during play.
 */
#include "game/ui/animations/UI_Animation_ScaleGrow.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void UI_Animation_ScaleGrow::Awake() {
  resting_scales_.Fill(targetRects, saveVectorList, gameObject().name());
  saveVectorList.clear();
}

void UI_Animation_ScaleGrow::OnEnable() {
  if (isPlayEnable) PlayAnimation();
}

void UI_Animation_ScaleGrow::OnDisable() {
  for (const auto& [rect, scale] : resting_scales_.Entries())
    if (rect) rect->transform().SetLocalScale(scale);
}

void UI_Animation_ScaleGrow::PlayAnimation() {
  // Pops still running are ended first, so that two tweens do not drive the same scale.
  StopAnimation();
  for (const auto& target : targetRects) {
    if (!target) continue;
    eng::Transform& t = target->transform();
    // Must be read before the shrink below. A recorded value wins, because on a replay the current
    // scale may be one from the middle of a pop.
    eng::Vector3 rest = t.localScale();
    if (const eng::Vector3* known = resting_scales_.Find(target.Get()))
      rest = *known;
    else
      resting_scales_.Record(target.Get(), rest);
    t.SetLocalScale(eng::Vector3::One() * animationMinScale);
    tweens_.push_back(eng::DOScale(t, rest, duration).SetEase(ease).SetUnscaled());
  }
}

void UI_Animation_ScaleGrow::StopAnimation() {
  for (auto& tween : tweens_) tween.Kill(false);
  tweens_.clear();
}

void UI_Animation_ScaleGrow::SetMinScale() {
  for (const auto& target : targetRects)
    if (target) target->transform().SetLocalScale(eng::Vector3::One() * animationMinScale);
}

}  // namespace game

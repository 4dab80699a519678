/*
 * Builds one sequence that pops the targets open in list order, then replays it by rewinding while
 * it stays active. OnDisable kills and clears it, so the next play builds it anew from the resting
 * scales.
 */
#include "game/ui/animations/UI_Animation_SequentialOpen.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void UI_Animation_SequentialOpen::LoadScales() {
  // PlayAnimation may come before Awake, so both call this; the flag stops a second fill from the
  // emptied list.
  if (scales_loaded_) return;
  scales_loaded_ = true;
  resting_scales_.Fill(targetRects, saveVectorList, gameObject().name());
  saveVectorList.clear();
}

void UI_Animation_SequentialOpen::OnEnable() {
  if (PlayOnEnable) PlayAnimation();
}

void UI_Animation_SequentialOpen::OnDisable() {
  if (PlayOnEnable && is_playing_) is_playing_ = false;
  sequence_.Kill(false);
  sequence_ = {};
}

void UI_Animation_SequentialOpen::PlayAnimation() {
  LoadScales();
  is_playing_ = false;
  if (sequence_.IsActive()) {
    sequence_.Rewind();
  } else {
    sequence_ = eng::TweenSystem::Of(world()).NewSequence();
    for (const auto& target : targetRects) {
      if (!target) continue;
      const eng::Vector3* rest = resting_scales_.Find(target.Get());
      if (!rest) continue;
      eng::Transform& t = target->transform();
      sequence_.Append(eng::DOScale(t, *rest, duration).SetEase(eng::Ease::kOutBack));
      // Zeroed at build time, so later rectangles stay invisible until their turn. Three targets
      // at 0.25 s take 0.75 s in all.
      t.SetLocalScale(eng::Vector3::Zero());
    }
    // Without auto-kill off, a finished sequence would not remain for the rewind branch.
    sequence_.SetUnscaled().SetAutoKill(false).OnComplete(
        eng::Bind<&UI_Animation_SequentialOpen::Finished>(this));
  }
  sequence_.Play();
  is_playing_ = true;
}

}  // namespace game

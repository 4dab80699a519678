/*
 * Runs a looping scale sequence while the object is enabled; OnEnable builds it and OnDisable
 * kills it, with ResetScale as the kill callback.
 */
#include "game/ui/animations/AlertAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace game {

void AlertAnimation::OnEnable() {
  if (!sequence_) {
    eng::Transform& t = transform();
    sequence_ = eng::TweenSystem::Of(world()).NewSequence();
    sequence_.Append(eng::DOScale(t, kBaseScale * kShrinkFactor, kShrinkTime))
        .Append(eng::DOScale(t, kBaseScale * kGrowFactor, kGrowTime))
        .AppendInterval(kHoldTime)
        .Append(eng::DOScale(t, kBaseScale, kSettleTime))
        .AppendInterval(kPauseTime);
    // Unscaled time keeps the mark pulsing even when the game's time scale is 0.
    sequence_.SetLoops(eng::kInfiniteLoops, eng::LoopType::kRestart)
        .SetUnscaled()
        .SetAutoKill(false)
        .OnKill(eng::Bind<&AlertAnimation::ResetScale>(this));
    return;
  }
  if (!sequence_.IsPlaying()) sequence_.Play();
}

void AlertAnimation::OnDisable() {
  sequence_.Kill();
  // The empty handle is what makes the next OnEnable build a new sequence.
  sequence_ = {};
}

void AlertAnimation::ResetScale() { transform().SetLocalScale({kBaseScale, kBaseScale, kBaseScale}); }

}  // namespace game

/*
 * Plays a two-element bump. PlayAnimation records where both targets stand, takes the midpoint and
 * starts one two-leg sequence per target. Each sequence reports to ReturnFinished, and the second
 * report clears is_playing_, which also blocks a replay until then. OnDisable uses the recorded
 * positions to undo a bump that was cut short.
 */
#include "game/ui/animations/UI_Animation_CenterBounce.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenSystem.h"

namespace game {

namespace {
eng::Vector2 Xy(const eng::Transform& t) { return {t.localPosition().x, t.localPosition().y}; }
// Every move and reset goes to local z 0, since just x and y of the start position are kept.
eng::Vector3 Flat(eng::Vector2 p) { return {p.x, p.y, 0}; }
}  // namespace

void UI_Animation_CenterBounce::Awake() {
  if (!target1 || !target2) {
    eng::Log::Error(std::string(kMissingTarget) + gameObject().name());
    disabled_ = true;
  }
}

eng::Sequence UI_Animation_CenterBounce::Bounce(eng::RectTransform& target, eng::Vector2 home,
                                                eng::Vector2 meeting) {
  eng::Transform& t = target.transform();
  eng::Sequence s = eng::TweenSystem::Of(world()).NewSequence();
  s.Append(eng::DOLocalMove(t, Flat(meeting), duration));
  s.Append(eng::DOLocalMove(t, Flat(home), duration));
  // Each leg takes the full duration, so the default 0.15 gives a bump of 0.3 s.
  s.OnComplete(eng::Bind<&UI_Animation_CenterBounce::ReturnFinished>(this));
  return s;
}

void UI_Animation_CenterBounce::PlayAnimation() {
  if (disabled_ || is_playing_ || !target1 || !target2) return;
  position1_ = Xy(target1->transform());
  position2_ = Xy(target2->transform());
  finished_count_ = 0;
  is_playing_ = true;
  // Both positions are read before either target moves; x values of 100 and 300 meet at 200.
  const eng::Vector2 meeting = (position1_ + position2_) * 0.5f;
  bounce1_ = Bounce(*target1, position1_, meeting);
  bounce2_ = Bounce(*target2, position2_, meeting);
}

void UI_Animation_CenterBounce::ReturnFinished() {
  if (++finished_count_ >= 2) is_playing_ = false;
}

void UI_Animation_CenterBounce::PutBack() {
  // The sequences must end first, or a running one could overwrite the restored positions.
  bounce1_.Kill(false);
  bounce2_.Kill(false);
  if (target1) target1->transform().SetLocalPosition(Flat(position1_));
  if (target2) target2->transform().SetLocalPosition(Flat(position2_));
}

void UI_Animation_CenterBounce::OnDisable() {
  if (!is_playing_) return;
  PutBack();
  is_playing_ = false;
}

}  // namespace game

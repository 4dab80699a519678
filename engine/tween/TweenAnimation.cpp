/*
 * Turns the component's fields into one tween, whose handle is kept in slot_. CreateTween kills
 * the previous tween, tries the registered builders, then the UI and transform kinds, and puts the
 * shared options on the result. Play, PlayForward and Restart go through EnsureTween, which builds
 * again when the tween is no longer active; the other controls act only on the tween already
 * there. The builder list is shared by all instances.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"

namespace eng {
namespace {

// The id is what removal goes by, since two std::function objects cannot be compared with each
// other.
struct BuilderEntry {
  int id;
  TweenAnimation::Builder builder;
};

std::vector<BuilderEntry>& Builders() {
  // Built on first use, so a builder can be registered from another file's static initialiser
  // whatever the initialisation order.
  static std::vector<BuilderEntry> builders;
  return builders;
}

}  // namespace

std::string_view TweenAnimationKindName(TweenAnimationKind kind) {
  switch (kind) {
    case TweenAnimationKind::kMove:
      return "Move";
    case TweenAnimationKind::kLocalMove:
      return "LocalMove";
    case TweenAnimationKind::kAnchorPos:
      return "AnchorPos";
    case TweenAnimationKind::kRotate:
      return "Rotate";
    case TweenAnimationKind::kLocalRotate:
      return "LocalRotate";
    case TweenAnimationKind::kScale:
      return "Scale";
    case TweenAnimationKind::kShakePosition:
      return "ShakePosition";
    case TweenAnimationKind::kColor:
      return "Color";
    case TweenAnimationKind::kFade:
      return "Fade";
    case TweenAnimationKind::kFillAmount:
      return "FillAmount";
  }
  return "?";
}

int TweenAnimation::AddBuilder(Builder builder) {
  static int next_id = 1;
  Builders().push_back({next_id, std::move(builder)});
  // The entry is stored under the current id before the counter moves on: the first call stores
  // and returns 1, the second 2. Removed ids are not handed out again.
  return next_id++;
}

void TweenAnimation::RemoveBuilder(int id) {
  std::erase_if(Builders(), [id](const BuilderEntry& e) { return e.id == id; });
}

void TweenAnimation::Awake() { CreateTween(); }

// The callbacks are bound to this component, and with targetObject set the tween runs on another
// object that may live on, so it has to be ended here.
void TweenAnimation::OnDestroy() { slot_.tween.Kill(); }

Tween TweenAnimation::BuildOnUi(SceneObject& target) {
  switch (animationType) {
    case TweenAnimationKind::kAnchorPos:
      if (auto* r = target.GetComponent<RectTransform>()) return DOAnchorPos(*r, {endValueV3.x, endValueV3.y}, duration);
      break;
    case TweenAnimationKind::kColor:
      if (auto* g = target.GetComponent<Graphic>()) return DOColor(*g, endValueColor, duration);
      break;
    case TweenAnimationKind::kFade:
      // A canvas group fades everything under it, its own graphic too: a panel's fade is the group's.
      if (auto* cg = target.GetComponent<CanvasGroup>()) return DOFade(*cg, endValueFloat, duration);
      if (auto* g = target.GetComponent<Graphic>()) return DOFade(*g, endValueFloat, duration);
      break;
    case TweenAnimationKind::kFillAmount:
      if (auto* i = target.GetComponent<Image>()) return DOFillAmount(*i, endValueFloat, duration);
      break;
    default:
      break;
  }
  // Reached for kinds that are not UI kinds and for a target without the needed component. The
  // empty tween is inactive, so CreateTween goes on to the transform kinds.
  return Tween();
}

Tween TweenAnimation::BuildOnTransform(SceneObject& target) {
  Transform& t = target.transform();
  switch (animationType) {
    case TweenAnimationKind::kMove:
      return DOMove(t, endValueV3, duration);
    case TweenAnimationKind::kLocalMove:
      return DOLocalMove(t, endValueV3, duration);
    case TweenAnimationKind::kRotate:
      return DORotate(t, endValueV3, duration);
    case TweenAnimationKind::kLocalRotate:
      return DOLocalRotate(t, endValueV3, duration);
    case TweenAnimationKind::kScale:
      return scaleUniform ? DOScale(t, endValueFloat, duration) : DOScale(t, endValueV3, duration);
    case TweenAnimationKind::kShakePosition:
      return DOShakePosition(t, duration, endValueV3, vibrato, randomness, snapping, fadeOut);
    default:
      return Tween();
  }
}

bool TweenAnimation::CreateTween() {
  slot_.tween.Kill();
  // Cleared at once, so a failed build leaves an empty handle.
  slot_.tween = Tween();
  SceneObject* target = targetObject ? targetObject.Get() : &gameObject();
  Tween built;
  const auto builders = Builders();  // a builder may register another
  for (auto it = builders.rbegin(); it != builders.rend() && !built.IsActive(); ++it)
    built = it->builder(*this, *target);
  if (!built.IsActive()) built = BuildOnUi(*target);
  if (!built.IsActive()) built = BuildOnTransform(*target);
  if (!built.IsActive()) {
    Log::Warning("tween animation: cannot build " + std::string(TweenAnimationKindName(animationType)) +
                 " on " + target->Path());
    return false;
  }
  // These calls overwrite the same options if a builder has set them on its tween, so the
  // component's fields win.
  built.SetDelay(delay)
      .SetLoops(loops, loopType)
      .SetUnscaled(isIndependentUpdate)
      .SetRelative(isRelative)
      .SetAutoKill(autoKill)
      .OnComplete(Bind<&TweenAnimation::FireComplete>(this))
      .OnRewind(Bind<&TweenAnimation::FireRewind>(this));
  if (easeCurve) {
    built.SetEase(easeCurve);
  } else {
    // Also drops a curve that a builder may have set.
    built.SetEase(easeType);
  }
  // The tween has not been advanced yet, so pausing here also puts off taking its start value
  // until it is played.
  if (!autoPlay) built.Pause();
  slot_.tween = built;
  return true;
}

void TweenAnimation::EnsureTween() {
  // Uses the field values of this moment. If the build fails, the control call that follows finds
  // an empty handle and does nothing.
  if (!slot_.tween.IsActive()) CreateTween();
}

void TweenAnimation::Play() {
  EnsureTween();
  slot_.tween.Play();
}
void TweenAnimation::PlayForward() {
  EnsureTween();
  slot_.tween.PlayForward();
}
// No rebuild here: a new tween stands at its start and would have nothing to run back.
void TweenAnimation::PlayBackwards() { slot_.tween.PlayBackwards(); }
void TweenAnimation::Pause() { slot_.tween.Pause(); }
void TweenAnimation::Restart() {
  EnsureTween();
  slot_.tween.Restart();
}
void TweenAnimation::Rewind() { slot_.tween.Rewind(); }
void TweenAnimation::Complete() { slot_.tween.Complete(); }
void TweenAnimation::Kill() { slot_.tween.Kill(); }

float TweenAnimation::Duration() const {
  // The live tween comes first, since a builder may have given it a length other than the duration
  // field.
  if (slot_.tween.IsActive()) return slot_.tween.Duration(true);
  if (loops < 0) return std::numeric_limits<float>::infinity();
  // Follows SetLoops in counting 0 as one loop: 2 s with 3 loops gives 6, with 0 loops 2.
  return duration * static_cast<float>(loops == 0 ? 1 : loops);
}

}  // namespace eng

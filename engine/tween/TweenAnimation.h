#pragma once
// TweenAnimation: a tween set up like editor data on a scene object. It builds its tween when it
// is created (Awake) and plays it then unless autoPlay is off; set the fields before the object is
// first active, or call CreateTween() after changing them. Closing animations keep autoKill off so
// that PlayBackwards can run them back to the start later.
//
// The kinds on a Transform and on the UI (anchored position, colour and fade of graphics and canvas
// groups, image fill) are built here. Other components register a builder that is tried first,
// newest first:
//   TweenAnimation::AddBuilder([](TweenAnimation& a, SceneObject& target) -> Tween { ... });
// A builder returns an empty Tween for kinds or targets it does not handle.
#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

enum class TweenAnimationKind {
  kMove,           // world position to endValueV3
  kLocalMove,      // local position to endValueV3
  kAnchorPos,      // anchored position to endValueV3 (x, y)
  kRotate,         // world rotation to the Euler angles endValueV3
  kLocalRotate,    // local rotation to the Euler angles endValueV3
  kScale,          // local scale to endValueV3, or uniformly to endValueFloat with scaleUniform
  kShakePosition,  // local position shaken with strength endValueV3 and the shake fields
  kColor,          // colour of a graphic to endValueColor
  kFade,           // alpha of a graphic or canvas group to endValueFloat
  kFillAmount,     // image fill to endValueFloat
};

std::string_view TweenAnimationKindName(TweenAnimationKind kind);

class TweenAnimation : public Component {
  ENG_COMPONENT(TweenAnimation)

 public:
  using Builder = std::function<Tween(TweenAnimation& animation, SceneObject& target)>;

  // --- Editor data ---
  TweenAnimationKind animationType = TweenAnimationKind::kMove;
  Ref<SceneObject> targetObject;  // empty: this object
  float duration = 1;
  float delay = 0;
  Ease easeType = Ease::kOutQuad;
  EaseFunction easeCurve;  // used instead of easeType when set
  int loops = 1;           // kInfiniteLoops for ever
  LoopType loopType = LoopType::kRestart;
  bool isIndependentUpdate = false;  // real time
  bool isRelative = false;
  bool autoPlay = true;
  bool autoKill = true;
  float endValueFloat = 0;
  Vector3 endValueV3;
  Color endValueColor = Color::White();
  bool scaleUniform = false;
  int vibrato = 10;
  float randomness = 90;
  bool snapping = false;
  bool fadeOut = true;
  Action onComplete;
  Action onRewind;

  void Awake() override;
  void OnDestroy() override;
  void VisitRefs(RefVisitor& visitor) override { visitor(targetObject); }

  // Builds the tween from the fields, killing the previous one. False when the kind cannot be built.
  bool CreateTween();
  Tween tween() const { return slot_.tween; }

  // Play, PlayForward and Restart build the tween again when it was killed (auto-kill).
  void Play();
  void PlayForward();
  void PlayBackwards();
  void Pause();
  void Restart();
  void Rewind();
  void Complete();
  void Kill();
  // Seconds of the tween with its loops (delay excluded); from the fields before it is built.
  float Duration() const;

  // Process-wide builders for kinds on other components; returns an id for RemoveBuilder.
  static int AddBuilder(Builder builder);
  static void RemoveBuilder(int id);

 private:
  // A copied component builds a tween of its own.
  struct Slot {
    Tween tween;
    Slot() = default;
    Slot(const Slot&) {}
    Slot& operator=(const Slot&) { return *this; }
  };
  void FireComplete() { onComplete(); }
  void FireRewind() { onRewind(); }
  Tween BuildOnUi(SceneObject& target);
  Tween BuildOnTransform(SceneObject& target);
  void EnsureTween();

  Slot slot_;
};

}  // namespace eng

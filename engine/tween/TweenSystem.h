#pragma once
// TweenSystem: the world's tweens, advanced in the frame's tween phase (after late update).
//
// Timing: a tween runs on the world's scaled time unless set unscaled. A tween made in frame N first
// advances in frame N+1's tween phase, by that frame's delta; its start value is read when it first
// plays (after its delay; a sequence member when the sequence reaches it). Completion sets the end
// value exactly. A tween whose target object is destroyed (or marked for destruction) is dropped at
// its next advance without any callback; a sequence is dropped when any member's target dies.
//
// The factories take a getter and a setter; the target is the object the values belong to. The
// getter and setter are only called while the target is alive, so they may hold raw pointers to it.
//   auto& tweens = TweenSystem::Of(world);
//   tweens.To([&] { return bar.value; }, [&](float v) { bar.value = v; }, 1.0f, 0.5f, &bar)
//       .SetEase(Ease::kOutBack)
//       .SetUnscaled()
//       .OnComplete(Bind<&Bar::Full>(&bar));
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace eng {

namespace detail {
class TweenCore;
}

template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

enum class ShakeRandomness {
  kFull,      // each swing turns by about half a turn plus up to the randomness either way
  kHarmonic,  // swings stay nearly opposite (a quarter of the randomness) and fade smoothly
};

struct ShakeSettings {
  float duration = 1;
  // Per axis; a zero z keeps the shake in the x-y plane.
  Vector3 strength{1, 1, 0};
  // Swings per second.
  int vibrato = 10;
  // Degrees, 0 to 180: how far each swing's direction strays from the opposite of the last one.
  float randomness = 90;
  // Rounds the shaken value to whole units.
  bool snapping = false;
  // Swings shrink to nothing by the end.
  bool fadeOut = true;
  ShakeRandomness mode = ShakeRandomness::kFull;
};

class TweenSystem : public WorldSystem {
 public:
  explicit TweenSystem(World& world);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Of(World& world) { return world.System<TweenSystem>(); }

  void OnTweens() override;

  // --- Factories ---
  Tween To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration,
           const Object* target = nullptr);
  Tween To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 end, float duration,
           const Object* target = nullptr);
  Tween To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float duration,
           const Object* target = nullptr);
  Tween To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color end, float duration,
           const Object* target = nullptr);
  // Spherical interpolation on the shortest path.
  Tween To(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Quaternion end, float duration,
           const Object* target = nullptr);
  // The alpha of a colour only.
  Tween ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float end_alpha, float duration,
                const Object* target = nullptr);
  // To end while hopping jumps times, each hop power above the straight path at its top.
  Tween Jump(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float power, int jumps,
             float duration, const Object* target = nullptr);
  // Around the value it has when the shake first plays, ending exactly there. Linear by default.
  Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, const ShakeSettings& settings,
              const Object* target = nullptr);
  // An empty sequence; it plays from the next frame like any tween.
  Sequence NewSequence();

  // --- Bulk ---
  // Kills every top-level tween whose target is this object (with completion first if asked);
  // returns how many. Members of sequences are left to their sequence.
  int KillTweensOf(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  // Active top-level tweens of this target.
  int CountTweensOf(const Object* target) const;
  // Active top-level tweens and sequences.
  int ActiveCount() const;

  World& world() const { return *world_; }
  Random& CosmeticRandom() const { return world_->CosmeticRandom(); }

 private:
  template <class Core, class... Args>
  std::shared_ptr<Core> Add(float duration, const Object* target, Args&&... args);

  World* world_;
  std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
};

}  // namespace eng

#pragma once
// Handles to tweens and sequences. A handle is weak: once the tween is killed it reads inactive and
// every call on it does nothing. Tweens are made by the world's TweenSystem (TweenSystem.h) and
// advanced in the frame's tween phase; see engine/tween/README.md for timing, loops and callbacks.
#include <memory>
#include <utility>

#include "engine/event/Callback.h"
#include "engine/tween/Ease.h"

namespace eng {

class Object;
class TweenSystem;

enum class LoopType {
  kRestart,      // every loop starts again from the start value
  kYoyo,         // odd loops play the eased curve backwards, from the end value to the start
  kIncremental,  // every loop adds the change once more (sequences: as restart)
};

constexpr int kInfiniteLoops = -1;

namespace detail {
class TweenCore;
}

// Controls and state shared by tweens and sequences.
class TweenHandle {
 public:
  TweenHandle() = default;

  // Controls. A member of a sequence is driven by its sequence: these calls ignore it.
  void Play();  // resumes in the current direction
  void Pause();
  void PlayForward();    // resumes forward (no effect once complete)
  void PlayBackwards();  // runs back from where it stands to the start, then fires the rewind callback
  // Kills it (the kill callback fires); with complete, it first jumps to the end and fires completion.
  void Kill(bool complete = false);
  // Jumps to the end: end values set exactly, the complete callback fires, then auto-kill applies.
  // Sequence callbacks inside are skipped. Infinite loops never complete: no effect.
  void Complete();
  // Back to the start values, paused; the rewind callback fires if it was not at the start.
  void Rewind(bool include_delay = true);
  // Back to the start values and playing forward; no callback. Start values are not taken again.
  void Restart(bool include_delay = true);
  // Jumps to a time (seconds, loops included, delay excluded) without firing inner callbacks.
  void Goto(float seconds, bool and_play = false);

  // State.
  // Not killed and its targets alive.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  bool IsNested() const;
  // Seconds without the delay; infinite loops give +infinity when loops are included.
  float Duration(bool include_loops = true) const;
  float Elapsed(bool include_loops = true) const;
  float Delay() const;
  int Loops() const;
  int CompletedLoops() const;

  explicit operator bool() const { return IsActive(); }
  // The same tween.
  friend bool operator==(const TweenHandle& a, const TweenHandle& b);

 protected:
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  std::shared_ptr<detail::TweenCore> Lock() const { return core_.lock(); }

  void DoSetEase(Ease ease);
  void DoSetEase(EaseFunction curve);
  void DoSetDelay(float seconds);
  void DoSetLoops(int loops, LoopType type);
  void DoSetUnscaled(bool unscaled);
  void DoSetAutoKill(bool auto_kill);
  void DoSetRelative(bool relative);
  void DoSetTarget(const Object* target);
  void DoOnComplete(Action callback);
  void DoOnKill(Action callback);
  void DoOnRewind(Action callback);
  void DoOnStepComplete(Action callback);

 private:
  friend class TweenSystem;
  friend class Sequence;
  std::weak_ptr<detail::TweenCore> core_;
};

// Chainable options. Set them before the tween first plays; later changes apply from then on.
template <class Self>
class TweenOptions : public TweenHandle {
 public:
  // kUnset: the default (out-quad for tweens, linear for sequences and shakes).
  Self& SetEase(Ease ease) {
    DoSetEase(ease);
    return Me();
  }
  Self& SetEase(EaseFunction curve) {
    DoSetEase(std::move(curve));
    return Me();
  }
  Self& SetDelay(float seconds) {
    DoSetDelay(seconds);
    return Me();
  }
  // loops: 1 plays once; kInfiniteLoops (any negative) never completes; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::kRestart) {
    DoSetLoops(loops, type);
    return Me();
  }
  // Real time instead of the world's scaled time.
  Self& SetUnscaled(bool unscaled = true) {
    DoSetUnscaled(unscaled);
    return Me();
  }
  // On by default: a completed tween is killed. Off keeps it for rewinds and backward plays.
  Self& SetAutoKill(bool auto_kill) {
    DoSetAutoKill(auto_kill);
    return Me();
  }
  // The end value is an offset from the start value (taken when the tween first plays).
  Self& SetRelative(bool relative = true) {
    DoSetRelative(relative);
    return Me();
  }
  // The object whose death drops the tween silently and by which KillTweensOf finds it.
  Self& SetTarget(const Object* target) {
    DoSetTarget(target);
    return Me();
  }
  Self& OnComplete(Action callback) {
    DoOnComplete(std::move(callback));
    return Me();
  }
  Self& OnKill(Action callback) {
    DoOnKill(std::move(callback));
    return Me();
  }
  Self& OnRewind(Action callback) {
    DoOnRewind(std::move(callback));
    return Me();
  }
  // After every loop that ends while playing forward (the last one included).
  Self& OnStepComplete(Action callback) {
    DoOnStepComplete(std::move(callback));
    return Me();
  }

 protected:
  TweenOptions() = default;
  explicit TweenOptions(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;

 private:
  friend class TweenSystem;
  friend class Sequence;
  explicit Tween(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

// A timeline of tweens, intervals and callbacks. Items can be added until the sequence first plays.
// A tween put into a sequence leaves the world's list: the sequence drives it from then on.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // At a time from the start of the timeline.
  Sequence& Insert(float at_seconds, const TweenHandle& tween);
  // At the start time of the tween added last.
  Sequence& Join(const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
  Sequence& InsertCallback(float at_seconds, Action callback);

  operator Tween() const { return Tween(Lock()); }  // NOLINT: a sequence is a tween

 private:
  friend class TweenSystem;
  explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

}  // namespace eng

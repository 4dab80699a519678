#pragma once
// Internals of tweens and sequences, shared by the tween sources. Game code uses Tween.h.
//
// Positions are world-clock ticks from the start of the tween, loops included, delay excluded.
// A move walks from the current position to a new one; on the way it applies values, crosses loop
// ends (step-complete callbacks) and, in sequences, moves every reached member and fires the
// callbacks it passes. After every callback the move checks whether the callback killed, moved or
// otherwise controlled the root tween, or destroyed a target; if so the move stops at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/event/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace eng {

class TweenSystem;

namespace detail {

enum class MoveMode {
  kUpdate,  // playing: callbacks inside fire
  kJump,    // complete, rewind, restart, goto: values only
};

class TweenCore;

// Identifies one control of the root tween; a move is stale once the root was controlled again.
struct MoveStamp {
  TweenCore* root;
  uint32_t ops;
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  explicit TweenCore(TweenSystem& system) : system(&system) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  virtual bool IsSequence() const { return false; }
  virtual Ease DefaultEase() const { return kDefaultEase; }

  // Settings.
  TweenSystem* system;
  ObjectId target;
  int64_t duration = 0;  // one loop
  int64_t delay = 0;
  int loops = 1;
  LoopType loop_type = LoopType::kRestart;
  Ease ease = Ease::kUnset;
  EaseFunction ease_curve;
  bool unscaled = false;
  bool auto_kill = true;
  bool relative = false;
  Action on_complete, on_kill, on_rewind, on_step_complete;

  // State.
  int64_t position = 0;
  int64_t delay_left = 0;
  int64_t created_frame = 0;
  bool playing = true;
  bool backwards = false;
  bool started = false;  // start values taken
  bool complete = false;
  bool killed = false;
  bool nested = false;
  uint32_t ops = 0;  // bumped by every control that moves or redirects the tween

  bool Infinite() const { return loops < 0; }
  // INT64_MAX for infinite loops.
  int64_t FullTicks() const;
  float Eased(double ratio) const;
  bool TargetAlive() const;
  // The target of this tween and of every member is alive.
  virtual bool TreeAlive() const { return TargetAlive(); }

  // Moves to a position (clamped); false when the move went stale. Members fire their completion
  // callback when a playing move reaches their end.
  bool GoTo(int64_t to, MoveMode mode, const MoveStamp& stamp);
  // Runs a callback; false when the move went stale (a dead target kills the root silently).
  bool Fire(const Action& callback, const MoveStamp& stamp);
  bool Stale(const MoveStamp& stamp) const { return stamp.root->killed || stamp.root->ops != stamp.ops; }

  // Top-level: one frame's advance and the controls (see TweenHandle).
  void Advance(int64_t delta);
  void TopGoTo(int64_t to, MoveMode mode);
  void Kill(bool complete);
  void Complete();
  void Rewind(bool include_delay);
  void Restart(bool include_delay);
  void PlayForward();
  void PlayBackwards();
  void Play();
  void Goto(int64_t to, bool and_play);
  // False (and the tween dropped silently) when a target died; also false for killed and nested tweens.
  bool Controllable();
  void DropSilently() { killed = true; }
  MoveStamp Stamp() { return {this, ops}; }

 protected:
  virtual void Startup() {}
  // Applies the move from one position to another; both are within [0, FullTicks()].
  virtual bool ApplyMove(int64_t from, int64_t to, MoveMode mode, const MoveStamp& stamp,
                         bool reached_end) = 0;
  // Sequences visit their start once more to fire the callbacks at time 0.
  virtual bool WantsVisit(MoveMode) const { return false; }
  // Back at the start by a jump: a sequence's time-0 callbacks fire again on the next play.
  virtual void Rearm() {}
};

// A tween of one value through a getter and a setter.
class TweenerCore : public TweenCore {
 public:
  using TweenCore::TweenCore;

 protected:
  // Takes the start value (and the end value of a relative tween).
  virtual void Capture() = 0;
  // Sets the value at eased progress e of a loop; loop_offset counts the changes added by
  // incremental loops. e == 0 and e == 1 with no offset set the start and end values exactly.
  virtual void ApplyProgress(float e, int loop_offset) = 0;

  void Startup() override { Capture(); }
  bool ApplyMove(int64_t from, int64_t to, MoveMode mode, const MoveStamp& stamp, bool reached_end) override;

 private:
  // end_of_loop: a position on a loop boundary shows the end of the loop before it.
  void ApplyAt(int64_t pos, bool end_of_loop);
};

template <class T>
struct TweenValueOps {
  static T Add(T a, T b) { return a + b; }
  static T Sub(T a, T b) { return a - b; }
};

template <>
struct TweenValueOps<Quaternion> {
  // Relative rotations compose; the change is only used for relative end values.
  static Quaternion Add(Quaternion a, Quaternion b) { return (b * a).Normalized(); }
  static Quaternion Sub(Quaternion a, Quaternion) { return a; }
};

template <class T>
class ValueTweenerCore : public TweenerCore {
 public:
  ValueTweenerCore(TweenSystem& system, std::function<T()> getter, std::function<void(T)> setter, T end)
      : TweenerCore(system), getter_(std::move(getter)), setter_(std::move(setter)), end_input_(end) {}

 protected:
  void Capture() override {
    start_ = getter_();
    end_ = relative ? TweenValueOps<T>::Add(start_, end_input_) : end_input_;
    change_ = TweenValueOps<T>::Sub(end_, start_);
  }
  void ApplyProgress(float e, int loop_offset) override {
    if (loop_offset == 0 && e == 1.0f) return setter_(end_);
    if (loop_offset == 0 && e == 0.0f) return setter_(start_);
    if constexpr (std::is_same_v<T, Quaternion>) {
      setter_(Quaternion::SlerpUnclamped(start_, end_, e));
    } else {
      setter_(start_ + change_ * (static_cast<float>(loop_offset) + e));
    }
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_input_;
  T start_{};
  T end_{};
  T change_{};
};

// Alpha of a colour; red, green and blue are read back each time so colour tweens can run alongside.
class AlphaTweenerCore : public TweenerCore {
 public:
  AlphaTweenerCore(TweenSystem& system, std::function<Color()> getter, std::function<void(Color)> setter,
                   float end)
      : TweenerCore(system), getter_(std::move(getter)), setter_(std::move(setter)), end_input_(end) {}

 protected:
  void Capture() override;
  void ApplyProgress(float e, int loop_offset) override;

 private:
  std::function<Color()> getter_;
  std::function<void(Color)> setter_;
  float end_input_;
  float start_ = 0, end_ = 0;
};

// Moves to a point while hopping up (+y) a number of times; the eased progress drives both.
class JumpTweenerCore : public TweenerCore {
 public:
  JumpTweenerCore(TweenSystem& system, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                  Vector3 end, float power, int jumps)
      : TweenerCore(system),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        end_input_(end),
        power_(power),
        jumps_(jumps < 1 ? 1 : jumps) {}

 protected:
  void Capture() override;
  void ApplyProgress(float e, int loop_offset) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Vector3 end_input_;
  float power_;
  int jumps_;
  Vector3 start_, end_;
};

// Shakes around the start value along a path drawn from the world's cosmetic generator when the
// shake first plays; the path ends at offset zero, so the shake ends where it began.
class ShakeTweenerCore : public TweenerCore {
 public:
  struct Settings {
    Vector3 strength;
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fade_out = true;
    bool harmonic = false;
  };
  ShakeTweenerCore(TweenSystem& system, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                   Settings settings)
      : TweenerCore(system), getter_(std::move(getter)), setter_(std::move(setter)), settings_(settings) {}
  const std::vector<Vector3>& Path() const { return path_; }
  Ease DefaultEase() const override { return Ease::kLinear; }

 protected:
  void Capture() override;
  void ApplyProgress(float e, int loop_offset) override;

 private:
  std::function<Vector3()> getter_;
  std::function<void(Vector3)> setter_;
  Settings settings_;
  Vector3 start_;
  std::vector<Vector3> path_;  // offsets of the swings, without the zero at both ends
};

class SequenceCore : public TweenCore {
 public:
  using TweenCore::TweenCore;

  bool IsSequence() const override { return true; }
  Ease DefaultEase() const override { return Ease::kLinear; }
  bool TreeAlive() const override;

  // False (with an error log) when the item cannot be added.
  bool InsertTween(int64_t at, const std::shared_ptr<TweenCore>& tween, const char* how);
  bool InsertCallback(int64_t at, Action callback);
  void AppendInterval(int64_t ticks);
  int64_t LastInsert() const { return last_insert_; }

 protected:
  bool ApplyMove(int64_t from, int64_t to, MoveMode mode, const MoveStamp& stamp, bool reached_end) override;
  bool WantsVisit(MoveMode mode) const override {
    return mode == MoveMode::kUpdate && fresh_ && timeline_ == 0;
  }
  void Rearm() override;

 private:
  struct Item {
    int64_t start = 0;
    int64_t length = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    Action callback;
  };
  bool Editable() const;
  void AddItem(Item item);
  // Timeline position of time t in loop l (yoyo mirrors odd loops, the sequence's ease maps time).
  int64_t TimelineAt(int loop, int64_t t) const;
  // Moves the playhead: members reached are moved in timeline order (reverse order going back),
  // callbacks crossed fire while playing.
  bool MoveTimeline(int64_t to, MoveMode mode, const MoveStamp& stamp);

  std::vector<Item> items_;  // by start time, then insertion
  int64_t last_insert_ = 0;
  int64_t timeline_ = 0;
  int loop_ = 0;
  bool fresh_ = true;  // at the start of a loop whose time-0 callbacks have not fired
};

}  // namespace detail
}  // namespace eng

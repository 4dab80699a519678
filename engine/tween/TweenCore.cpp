/*
 * Moves tweens and sequences along a position in integer ticks. Advance turns a time step into a
 * new position, TopGoTo adds completion, auto-kill and rewind for a top-level tween, and GoTo
 * clamps the move and passes it to ApplyMove. A tweener turns the position into an eased value for
 * its setter; a sequence turns it into a timeline time and calls GoTo on its members. kUpdate
 * moves fire the callbacks they pass, kJump moves skip the inner ones. A callback may kill or
 * restart the tween in the middle of a move, so a false result must end the move in every caller.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace eng::detail {
namespace {
// Stands for the length of an infinite tween and caps lengths that would overflow.
constexpr int64_t kForever = std::numeric_limits<int64_t>::max();
}

// ---------------------------------------------------------------- common

int64_t TweenCore::FullTicks() const {
  if (duration <= 0) return 0;
  if (Infinite()) return kForever;
  // Tested by division because the product itself could overflow. The zero-duration exit above has
  // to come first.
  if (loops > kForever / duration) return kForever;
  return duration * loops;
}

float TweenCore::Eased(double ratio) const {
  const float t = static_cast<float>(ratio);
  // The result is not clamped, so a curve that overshoots carries the value beyond its end points.
  if (ease_curve) return ease_curve(t);
  return EaseValue(ease == Ease::kUnset ? DefaultEase() : ease, t);
}

bool TweenCore::TargetAlive() const {
  if (target.IsNone()) return true;
  // Marked for destruction counts as dead: the object is gone by the end of the frame.
  const Object* o = ResolveObject(target);
  return o && !o->MarkedForDestruction();
}

// Moves to a position clamped to the tween's length. The first move, even a jump, runs Startup
// before any value is written. False means a callback has overtaken the move.
bool TweenCore::GoTo(int64_t to, MoveMode mode, const MoveStamp& stamp) {
  const int64_t full = FullTicks();
  to = std::clamp<int64_t>(to, 0, full);
  const bool was_started = started;
  if (!started) {
    started = true;
    Startup();
  }
  const int64_t from = position;
  const bool reached_end = to == full && !complete;
  // reached_end keeps a zero-length tween from leaving here: it goes from 0 to 0 and still has to
  // apply its end value once.
  if (was_started && from == to && !reached_end && !WantsVisit(mode)) return true;
  position = to;
  // Leaving the end clears the flag, so a later forward pass completes anew.
  if (to < full) complete = false;
  if (reached_end) complete = true;
  if (!ApplyMove(from, to, mode, stamp, reached_end)) return false;
  // Members do not go through TopGoTo, so their completion callback is fired here, and only by
  // normal playing.
  if (nested && reached_end && mode == MoveMode::kUpdate) return Fire(on_complete, stamp);
  return true;
}

bool TweenCore::Fire(const Action& callback, const MoveStamp& stamp) {
  if (callback) {
    const Action call = callback;  // the callback may replace itself
    system->world().RunContained("tween callback", call);
    // A callback that destroyed a target ends the tween without any further callback.
    if (!stamp.root->killed && !stamp.root->TreeAlive()) stamp.root->DropSilently();
  }
  // Checked even when there was no callback to run.
  return !Stale(stamp);
}

// ---------------------------------------------------------------- top level

void TweenCore::Advance(int64_t delta) {
  if (!backwards && delay_left > 0) {
    if (delta < delay_left) {
      delay_left -= delta;
      return;
    }
    delta -= delay_left;
    delay_left = 0;
  }
  int64_t to;
  if (backwards) {
    to = position - delta;
  } else {
    // Stops at kForever where the sum would overflow.
    to = position > kForever - delta ? kForever : position + delta;
  }
  TopGoTo(to, MoveMode::kUpdate);
}

void TweenCore::TopGoTo(int64_t to, MoveMode mode) {
  // A callback may release the last other reference, so this one keeps the core alive to the end
  // of the method.
  const std::shared_ptr<TweenCore> keep = shared_from_this();
  const MoveStamp stamp = Stamp();
  const int64_t from = position;
  const bool was_complete = complete;
  if (!GoTo(to, mode, stamp)) return;
  if (complete && !was_complete) {
    // Cleared before the callback, so that a Restart made inside it is not undone. Auto-kill is
    // skipped when Fire reports the move as stale.
    playing = false;
    if (!Fire(on_complete, stamp)) return;
    if (auto_kill) Kill(false);
    return;
  }
  // Only playing back to the start fires the rewind callback here; a jump to 0 does not, and
  // Rewind() fires its own.
  if (mode == MoveMode::kUpdate && backwards && position == 0 && from > 0) {
    playing = false;
    Fire(on_rewind, stamp);
  }
}

// Gate for the controls: killed tweens and members of a sequence are refused, and a tween with a
// dead target is dropped here without callbacks.
bool TweenCore::Controllable() {
  if (killed || nested) return false;
  if (!TreeAlive()) {
    DropSilently();
    return false;
  }
  return true;
}

void TweenCore::Kill(bool with_complete) {
  if (!Controllable()) return;
  const std::shared_ptr<TweenCore> keep = shared_from_this();
  if (with_complete && !complete && !Infinite()) {
    ++ops;
    delay_left = 0;
    TopGoTo(FullTicks(), MoveMode::kJump);
    // Auto-kill may already have killed it during completion; going on would fire the kill
    // callback twice.
    if (killed) return;
  }
  // Set before the callback, so a Kill made inside it stops at Controllable.
  killed = true;
  ++ops;
  Fire(on_kill, Stamp());
}

void TweenCore::Complete() {
  if (!Controllable() || Infinite() || complete) return;
  ++ops;
  delay_left = 0;
  TopGoTo(FullTicks(), MoveMode::kJump);
}

void TweenCore::Rewind(bool include_delay) {
  if (!Controllable()) return;
  const std::shared_ptr<TweenCore> keep = shared_from_this();
  // Noted before the move changes it. The complete flag covers a zero-length tween, whose position
  // is 0 even at its end.
  const bool moved = position > 0 || complete;
  ++ops;
  const MoveStamp stamp = Stamp();
  // A tween that never started is not moved, so its start values are not taken early.
  if (started && !GoTo(0, MoveMode::kJump, stamp)) return;
  Rearm();
  // GoTo leaves the flag set on a zero-length tween, so it is cleared by hand.
  complete = false;
  playing = false;
  backwards = false;
  if (include_delay) delay_left = delay;
  if (moved) Fire(on_rewind, stamp);
}

void TweenCore::Restart(bool include_delay) {
  if (!Controllable()) return;
  const std::shared_ptr<TweenCore> keep = shared_from_this();
  ++ops;
  if (started && !GoTo(0, MoveMode::kJump, Stamp())) return;
  Rearm();
  complete = false;
  backwards = false;
  playing = true;
  delay_left = include_delay ? delay : 0;
}

void TweenCore::PlayForward() {
  if (!Controllable()) return;
  ++ops;
  backwards = false;
  playing = !complete;
}

void TweenCore::PlayBackwards() {
  if (!Controllable()) return;
  ++ops;
  backwards = true;
  // A completed tween that was kept stands at its full length and can run back; one at 0 stays
  // still.
  playing = position > 0;
}

void TweenCore::Play() {
  if (!Controllable()) return;
  playing = backwards ? position > 0 : !complete;
}

void TweenCore::Goto(int64_t to, bool and_play) {
  if (!Controllable()) return;
  const std::shared_ptr<TweenCore> keep = shared_from_this();
  ++ops;
  delay_left = 0;
  // A jump that lands on the end still fires the completion callback and applies auto-kill.
  TopGoTo(to, MoveMode::kJump);
  if (!killed && and_play) Play();
}

// ---------------------------------------------------------------- tweeners

bool TweenerCore::ApplyMove(int64_t from, int64_t to, MoveMode mode, const MoveStamp& stamp,
                            bool reached_end) {
  // Without a duration there is no ratio to compute: the end value is written, and the step
  // callback fires once whatever the loop count.
  if (duration <= 0) {
    ApplyProgress(1.0f, 0);
    if (reached_end && mode == MoveMode::kUpdate) return Fire(on_step_complete, stamp);
    return true;
  }
  const int64_t full = FullTicks();
  if (mode == MoveMode::kUpdate && to > from) {
    // Each loop end crossed shows its end value to its step callback.
    const int64_t last = Infinite() ? kForever / duration : loops;
    int64_t applied = -1;
    // With a duration of 100, a move from 90 to 250 applies 100 and 200, each followed by its step
    // callback; 250 is applied after the loop.
    for (int64_t k = from / duration + 1; k <= last && k <= to / duration; ++k) {
      applied = k * duration;
      ApplyAt(applied, true);
      if (!Fire(on_step_complete, stamp)) return false;
    }
    // The final value was written before the last step callback, so it is not written over again.
    if (applied == to && to == full) return true;
  }
  ApplyAt(to, to == full);
  return true;
}

void TweenerCore::ApplyAt(int64_t pos, bool end_of_loop) {
  int64_t loop = pos / duration;
  int64_t t = pos % duration;
  // A loop boundary belongs to two loops. With a duration of 100, position 200 is the end of loop
  // 1 when end_of_loop is set, otherwise the start of loop 2.
  if (end_of_loop && pos > 0 && t == 0) {
    loop -= 1;
    t = duration;
  }
  if (!Infinite() && loop >= loops) {
    loop = loops - 1;
    t = duration;
  }
  const bool mirrored = loop_type == LoopType::kYoyo && loop % 2 == 1;
  // Mirrored before easing, so the same curve runs in reverse: a quarter into an odd yoyo loop
  // gives 0.75.
  const double ratio = static_cast<double>(mirrored ? duration - t : t) / static_cast<double>(duration);
  const int offset = loop_type == LoopType::kIncremental ? static_cast<int>(loop) : 0;
  ApplyProgress(Eased(ratio), offset);
}

void AlphaTweenerCore::Capture() {
  start_ = getter_().a;
  end_ = relative ? start_ + end_input_ : end_input_;
}

void AlphaTweenerCore::ApplyProgress(float e, int loop_offset) {
  // Reads the present colour each time, so changes made elsewhere to its other channels are kept.
  Color c = getter_();
  // Both ends are written as stored, without rounding from the interpolation. Later incremental
  // loops add whole changes: from 0 to 0.2, offset 2 and e 0.5 give 0.5.
  if (loop_offset == 0 && e == 1.0f) {
    c.a = end_;
  } else if (loop_offset == 0 && e == 0.0f) {
    c.a = start_;
  } else {
    c.a = start_ + (end_ - start_) * (static_cast<float>(loop_offset) + e);
  }
  setter_(c);
}

void JumpTweenerCore::Capture() {
  start_ = getter_();
  end_ = relative ? start_ + end_input_ : end_input_;
}

void JumpTweenerCore::ApplyProgress(float e, int loop_offset) {
  if (loop_offset == 0 && e == 1.0f) return setter_(end_);
  if (loop_offset == 0 && e == 0.0f) return setter_(start_);
  Vector3 p = start_ + (end_ - start_) * (static_cast<float>(loop_offset) + e);
  // The hop is added to the straight path. With 2 jumps, e 0.25 gives f 0.5 and the full power,
  // and e 0.5 gives f 0, back on the line. Overshooting eases get no hop.
  if (e > 0.0f && e < 1.0f) {
    // One parabola per hop, peaking at power halfway through it.
    const float s = e * static_cast<float>(jumps_);
    const float f = s - std::floor(s);
    p.y += power_ * 4.0f * f * (1.0f - f);
  }
  setter_(p);
}

// Works out the whole path of offsets in advance, so ApplyProgress only interpolates and each loop
// repeats the same swings.
void ShakeTweenerCore::Capture() {
  start_ = getter_();
  path_.clear();
  Random& rng = system->CosmeticRandom();
  // Vibrato counts swings per second: 10 over half a second gives 5. At least one is made.
  const int swings = std::max(1, static_cast<int>(std::lround(settings_.vibrato * TicksToSeconds(duration))));
  const float randomness = math::Clamp(settings_.randomness, 0.0f, 180.0f);
  const float spread = settings_.harmonic ? randomness * 0.25f : randomness;
  const bool planar = settings_.strength.z == 0.0f;
  float angle = rng.Range(0.0f, 360.0f);
  for (int i = 0; i < swings; ++i) {
    // Each swing points roughly opposite to the one before. A randomness of 90 lets it stray up to
    // 90 degrees, or 22.5 in harmonic mode.
    if (i > 0) angle += 180.0f + rng.Range(-spread, spread);
    float fade = 1.0f;
    if (settings_.fade_out) {
      const float k = static_cast<float>(i) / static_cast<float>(swings);
      // With 5 swings the linear fade gives 1, 0.8, 0.6, 0.4 and 0.2; the way back to rest is the
      // extra leg in ApplyProgress.
      fade = settings_.harmonic ? 0.5f * (1.0f + std::cos(kPi * k)) : 1.0f - k;
    }
    const float a = angle * kDeg2Rad;
    Vector3 dir{std::cos(a), std::sin(a), 0.0f};
    if (!planar) {
      const float elevation = rng.Range(-90.0f, 90.0f) * kDeg2Rad;
      dir = {dir.x * std::cos(elevation), dir.y * std::cos(elevation), std::sin(elevation)};
    }
    path_.push_back(Vector3::Scale(dir, settings_.strength) * fade);
  }
}

void ShakeTweenerCore::ApplyProgress(float e, int) {
  // The start value is written exactly at both ends, and overshooting eases rest there too.
  if (!(e > 0.0f && e < 1.0f) || path_.empty()) return setter_(start_);
  // Equal legs: start, each swing, back to the start.
  const float legs = static_cast<float>(path_.size() + 1);
  // Four swings make five legs, so e 0.5 gives 2.5, halfway between the second and third swing.
  const float s = e * legs;
  const size_t i = static_cast<size_t>(s);
  const float f = s - static_cast<float>(i);
  auto point = [this](size_t k) { return k == 0 || k > path_.size() ? Vector3{} : path_[k - 1]; };
  Vector3 v = start_ + Vector3::LerpUnclamped(point(i), point(i + 1), f);
  // Rounds the resulting position, not just the offset.
  if (settings_.snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  setter_(v);
}

// ---------------------------------------------------------------- sequences

bool SequenceCore::TreeAlive() const {
  // One dead target anywhere in the tree makes the whole sequence count as dead.
  if (!TargetAlive()) return false;
  // Members mostly share a target: a plain tween whose target was just found alive is not looked up
  // again (its answer depends on the target alone).
  ObjectId alive = target;
  for (const Item& item : items_) {
    if (!item.tween) continue;
    const bool plain = !item.tween->IsSequence();
    if (plain && item.tween->target == alive) continue;
    if (!item.tween->TreeAlive()) return false;
    if (plain) alive = item.tween->target;
  }
  return true;
}

bool SequenceCore::Editable() const {
  if (started || killed || nested) {
    Log::Error("tween: a sequence cannot take items once it has played or been nested");
    return false;
  }
  return true;
}

void SequenceCore::AddItem(Item item) {
  // Keeps items sorted by start, which MoveTimeline relies on to stop early; items with equal
  // starts stay in the order they were added.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](int64_t start, const Item& i) { return start < i.start; });
  items_.insert(at, std::move(item));
}

bool SequenceCore::InsertTween(int64_t at, const std::shared_ptr<TweenCore>& tween, const char* how) {
  if (!Editable()) return false;
  if (!tween || tween->killed || tween->nested || tween->started || tween.get() == this) {
    Log::Error(std::string("tween: cannot ") + how +
               " a tween that is killed, already in a sequence or already playing");
    return false;
  }
  if (tween->Infinite()) {
    Log::Warning("tween: infinite loops inside a sequence play once");
    // Otherwise the member would be endless and so would the timeline.
    tween->loops = 1;
  }
  tween->nested = true;
  // The delay becomes part of the item's start: placed at 100 with delay 20 and length 50, it runs
  // from 120 to 170.
  tween->delay_left = 0;
  Item item;
  item.start = std::max<int64_t>(0, at) + tween->delay;
  item.length = tween->FullTicks();
  item.tween = tween;
  duration = std::max(duration, item.start + item.length);
  // Kept without the delay, so a joined tween shares the slot and not the delayed start.
  last_insert_ = std::max<int64_t>(0, at);
  AddItem(std::move(item));
  return true;
}

bool SequenceCore::InsertCallback(int64_t at, Action callback) {
  if (!Editable()) return false;
  Item item;
  item.start = std::max<int64_t>(0, at);
  item.callback = std::move(callback);
  // A callback beyond the end lengthens the timeline, so that it can be reached.
  duration = std::max(duration, item.start);
  AddItem(std::move(item));
  return true;
}

void SequenceCore::AppendInterval(int64_t ticks) {
  if (Editable()) duration += std::max<int64_t>(0, ticks);
}

int64_t SequenceCore::TimelineAt(int loop, int64_t t) const {
  const bool mirrored = loop_type == LoopType::kYoyo && loop % 2 == 1;
  const int64_t x = mirrored ? duration - t : t;
  // Linear time stays in whole ticks and avoids a round trip through float.
  if (!ease_curve && (ease == Ease::kUnset || ease == Ease::kLinear)) return x;
  const double r = static_cast<double>(x) / static_cast<double>(duration);
  const int64_t mapped = std::llround(static_cast<double>(Eased(r)) * static_cast<double>(duration));
  // The timeline cannot leave its range, so an overshooting ease is held at the ends.
  return std::clamp<int64_t>(mapped, 0, duration);
}

// Forward moves fire callbacks after from and up to to, so one at 50 fires on arriving there and
// not again on leaving. Backward moves include to and leave out from. fresh_ adds callbacks at
// time 0, which the forward rule would miss.
bool SequenceCore::MoveTimeline(int64_t to, MoveMode mode, const MoveStamp& stamp) {
  const int64_t from = timeline_;
  const bool at_fresh_start = fresh_ && from == 0;
  const bool playing_move = mode == MoveMode::kUpdate;
  if (to > from || (to == from && at_fresh_start && playing_move)) {
    fresh_ = false;
    timeline_ = to;
    for (size_t i = 0; i < items_.size(); ++i) {
      Item& item = items_[i];
      // Members not reached yet stay untouched, so they take their start values only when their
      // turn comes.
      if (item.start > to) break;
      if (!item.tween) {
        if (playing_move && (item.start > from || (at_fresh_start && item.start == from)) &&
            !Fire(item.callback, stamp))
          return false;
        continue;
      }
      if (!item.tween->GoTo(std::min(to - item.start, item.length), mode, stamp)) return false;
    }
  } else if (to < from) {
    timeline_ = to;
    // Last items first: where several members change the same value, the earliest one's start
    // value is written last and stays.
    for (size_t i = items_.size(); i-- > 0;) {
      Item& item = items_[i];
      if (item.start > from) continue;
      if (!item.tween) {
        if (playing_move && item.start >= to && item.start < from && !Fire(item.callback, stamp))
          return false;
        continue;
      }
      // GoTo would start a member that has not played, though it has nothing to undo.
      if (!item.tween->started) continue;
      if (!item.tween->GoTo(std::clamp<int64_t>(to - item.start, 0, item.length), mode, stamp)) return false;
    }
  }
  return true;
}

bool SequenceCore::ApplyMove(int64_t from, int64_t to, MoveMode mode, const MoveStamp& stamp,
                             bool reached_end) {
  if (duration <= 0) {
    if (!MoveTimeline(0, mode, stamp)) return false;
    if (reached_end && mode == MoveMode::kUpdate) return Fire(on_step_complete, stamp);
    return true;
  }
  const int64_t d = duration;
  if (mode == MoveMode::kJump) {
    int64_t loop = to / d;
    int64_t t = to % d;
    // The end of the last loop shows that loop finished, not a further loop at its start.
    if (to > 0 && t == 0 && to == FullTicks()) {
      loop -= 1;
      t = d;
    }
    loop_ = static_cast<int>(std::min<int64_t>(loop, INT_MAX));
    if (!MoveTimeline(TimelineAt(loop_, t), mode, stamp)) return false;
    if (to == 0) Rearm();
    return true;
  }
  if (to >= from) {
    const int last = Infinite() ? INT_MAX : loops - 1;
    while (true) {
      const int64_t loop_start = static_cast<int64_t>(loop_) * d;
      const int64_t loop_end = loop_start + d;
      // With loops of 100 ticks, a step from 0 to 250 plays two loops to their ends, each with its
      // step callback, and then plays the third to 50.
      if (to < loop_end || loop_ >= last) {
        if (!MoveTimeline(TimelineAt(loop_, std::min(to - loop_start, d)), mode, stamp)) return false;
        return reached_end ? Fire(on_step_complete, stamp) : true;
      }
      if (!MoveTimeline(TimelineAt(loop_, d), mode, stamp)) return false;
      if (!Fire(on_step_complete, stamp)) return false;
      ++loop_;
      if (loop_type != LoopType::kYoyo) {
        // Restart: the members go back to their start values before the next loop.
        if (!MoveTimeline(0, MoveMode::kJump, stamp)) return false;
        // Lets callbacks at time 0 fire again in the new loop. A yoyo loop needs no reset, as it
        // begins where the last one ended.
        fresh_ = true;
      }
    }
  }
  while (true) {
    const int64_t loop_start = static_cast<int64_t>(loop_) * d;
    if (to >= loop_start || loop_ == 0) return MoveTimeline(TimelineAt(loop_, to - loop_start), mode, stamp);
    if (!MoveTimeline(TimelineAt(loop_, 0), mode, stamp)) return false;
    --loop_;
    // The earlier loop is entered at its end, so members jump there first: from 250 to 150 the
    // timeline runs to 0, jumps to 100 and runs back to 50. Step callbacks do not fire on the way
    // back.
    if (loop_type != LoopType::kYoyo && !MoveTimeline(d, MoveMode::kJump, stamp)) return false;
  }
}

void SequenceCore::Rearm() {
  fresh_ = true;
  loop_ = 0;
}

}  // namespace eng::detail

/*
 * Forwards each handle call to the core behind its weak pointer. Lock() yields a shared_ptr that
 * keeps the core alive for the call; once the core is gone, controls do nothing and state reads as
 * zero or false. Handles speak float seconds while cores count integer ticks, so times are
 * converted here. Option setters write the core's fields directly, and the sequence methods leave
 * the rules of insertion to SequenceCore.
 */
#include "engine/tween/Tween.h"

#include <limits>

#include "engine/core/Object.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// ---------------------------------------------------------------- controls

void TweenHandle::Play() {
  if (auto c = Lock()) c->Play();
}
void TweenHandle::Pause() {
  // Only the flag changes, so position, direction and remaining delay are kept for a later Play.
  if (auto c = Lock(); c && !c->nested) c->playing = false;
}
void TweenHandle::PlayForward() {
  if (auto c = Lock()) c->PlayForward();
}
void TweenHandle::PlayBackwards() {
  if (auto c = Lock()) c->PlayBackwards();
}
void TweenHandle::Kill(bool complete) {
  if (auto c = Lock()) c->Kill(complete);
}
void TweenHandle::Complete() {
  if (auto c = Lock()) c->Complete();
}
void TweenHandle::Rewind(bool include_delay) {
  if (auto c = Lock()) c->Rewind(include_delay);
}
void TweenHandle::Restart(bool include_delay) {
  if (auto c = Lock()) c->Restart(include_delay);
}
void TweenHandle::Goto(float seconds, bool and_play) {
  if (auto c = Lock()) c->Goto(SecondsToTicks(seconds), and_play);
}

// ---------------------------------------------------------------- state

bool TweenHandle::IsActive() const {
  auto c = Lock();
  // A nested member counts as active without a look at its targets; for a top-level sequence,
  // TreeAlive covers the targets of its members too.
  return c && !c->killed && (c->nested || c->TreeAlive());
}
bool TweenHandle::IsPlaying() const {
  auto c = Lock();
  // A tween still waiting out its delay counts as playing, since Advance counts the delay down
  // without touching the flag.
  return c && !c->killed && c->playing;
}
bool TweenHandle::IsComplete() const {
  auto c = Lock();
  return c && c->complete;
}
bool TweenHandle::IsBackwards() const {
  auto c = Lock();
  return c && c->backwards;
}
bool TweenHandle::IsNested() const {
  auto c = Lock();
  return c && c->nested;
}
float TweenHandle::Duration(bool include_loops) const {
  auto c = Lock();
  if (!c) return 0;
  if (!include_loops) return static_cast<float>(TicksToSeconds(c->duration));
  // With a zero duration FullTicks is 0 even for infinite loops, so such a tween reports 0 and not
  // infinity.
  if (c->Infinite() && c->duration > 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(TicksToSeconds(c->FullTicks()));
}
float TweenHandle::Elapsed(bool include_loops) const {
  auto c = Lock();
  if (!c) return 0;
  // A zero duration must leave here, as the remainder below would divide by it.
  if (include_loops || c->duration <= 0) return static_cast<float>(TicksToSeconds(c->position));
  // The very end reads as a full loop, not as the start of another: with 3 loops of 100 ticks,
  // position 300 gives 100 while position 200 gives 0.
  const bool at_end = c->position > 0 && c->position == c->FullTicks();
  return static_cast<float>(TicksToSeconds(at_end ? c->duration : c->position % c->duration));
}
float TweenHandle::Delay() const {
  auto c = Lock();
  return c ? static_cast<float>(TicksToSeconds(c->delay)) : 0.0f;
}
int TweenHandle::Loops() const {
  auto c = Lock();
  return c ? c->loops : 0;
}
int TweenHandle::CompletedLoops() const {
  auto c = Lock();
  if (!c) return 0;
  // A zero-length tween has no position to divide, so its complete flag stands for one loop,
  // whatever its loop count.
  if (c->duration <= 0) return c->complete ? 1 : 0;
  const int64_t done = c->position / c->duration;
  return static_cast<int>(c->Infinite() ? done : std::min<int64_t>(done, c->loops));
}

bool operator==(const TweenHandle& a, const TweenHandle& b) {
  // Compares ownership, not pointers, so two handles to one tween stay equal after its core is
  // gone. Two default handles are equal as well.
  return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
}

// ---------------------------------------------------------------- options

void TweenHandle::DoSetEase(Ease ease) {
  if (auto c = Lock()) {
    c->ease = ease;
    // The curve must be cleared, because Eased() prefers it to the named ease.
    c->ease_curve = nullptr;
  }
}
void TweenHandle::DoSetEase(EaseFunction curve) {
  if (auto c = Lock()) c->ease_curve = std::move(curve);
}
void TweenHandle::DoSetDelay(float seconds) {
  auto c = Lock();
  if (!c || c->nested) return;  // a member's slot in its sequence is fixed
  c->delay = SecondsToTicks(seconds);
  // A tween not yet started waits the new delay in full. Once started, the new value matters only
  // to a Rewind or Restart that includes the delay.
  if (!c->started) c->delay_left = c->delay;
}
void TweenHandle::DoSetLoops(int loops, LoopType type) {
  auto c = Lock();
  if (!c || c->nested) return;
  // Keeps loops either positive or kInfiniteLoops: -5 becomes infinite and 0 becomes 1.
  c->loops = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
  c->loop_type = type;
}
void TweenHandle::DoSetUnscaled(bool unscaled) {
  if (auto c = Lock()) c->unscaled = unscaled;
}
void TweenHandle::DoSetAutoKill(bool auto_kill) {
  if (auto c = Lock()) c->auto_kill = auto_kill;
}
void TweenHandle::DoSetRelative(bool relative) {
  if (auto c = Lock()) c->relative = relative;
}
void TweenHandle::DoSetTarget(const Object* target) {
  if (auto c = Lock()) c->target = target ? target->Id() : ObjectId{};
}
void TweenHandle::DoOnComplete(Action callback) {
  if (auto c = Lock()) c->on_complete = std::move(callback);
}
void TweenHandle::DoOnKill(Action callback) {
  if (auto c = Lock()) c->on_kill = std::move(callback);
}
void TweenHandle::DoOnRewind(Action callback) {
  if (auto c = Lock()) c->on_rewind = std::move(callback);
}
void TweenHandle::DoOnStepComplete(Action callback) {
  if (auto c = Lock()) c->on_step_complete = std::move(callback);
}

// ---------------------------------------------------------------- sequences

namespace {
// Gives null for an empty pointer or a plain tween, which turns the calling method into a no-op.
// The result is a raw pointer, so callers hold their own shared_ptr in a local while they use it.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  return core && core->IsSequence() ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}
}  // namespace

Sequence& Sequence::Append(const TweenHandle& tween) {
  auto core = Lock();
  // The current duration is the end of the timeline. A tween's delay adds to it: a 1 s tween with
  // a 0.5 s delay, appended at 2 s, starts at 2.5 s and ends at 3.5 s.
  if (auto* s = AsSequence(core)) s->InsertTween(s->duration, tween.Lock(), "append");
  return *this;
}
Sequence& Sequence::Insert(float at_seconds, const TweenHandle& tween) {
  auto core = Lock();
  if (auto* s = AsSequence(core)) s->InsertTween(SecondsToTicks(at_seconds), tween.Lock(), "insert");
  return *this;
}
Sequence& Sequence::Join(const TweenHandle& tween) {
  auto core = Lock();
  if (auto* s = AsSequence(core)) s->InsertTween(s->LastInsert(), tween.Lock(), "join");
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  auto core = Lock();
  if (auto* s = AsSequence(core)) s->AppendInterval(SecondsToTicks(seconds));
  return *this;
}
Sequence& Sequence::AppendCallback(Action callback) {
  auto core = Lock();
  if (auto* s = AsSequence(core)) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}
Sequence& Sequence::InsertCallback(float at_seconds, Action callback) {
  auto core = Lock();
  if (auto* s = AsSequence(core)) s->InsertCallback(SecondsToTicks(at_seconds), std::move(callback));
  return *this;
}

}  // namespace eng

/*
 * Creates the tween cores behind the public handles, advances them once per frame and kills or
 * counts them in bulk. The factories put a new core in one shared list through Add and hand back a
 * handle to it. OnTweens walks that list, and the bulk calls walk a copy of it. Killing only marks
 * a core; the sweep at the end of OnTweens is what removes it, so every reader of the list has to
 * skip killed and nested entries itself.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <memory>

#include "engine/task/Task.h"
#include "engine/tween/TweenCore.h"

namespace eng {

using detail::TweenCore;

TweenSystem::TweenSystem(World& world) : world_(&world) {}

TweenSystem::~TweenSystem() = default;

template <class Core, class... Args>
std::shared_ptr<Core> TweenSystem::Add(float duration, const Object* target, Args&&... args) {
  // The core shares its allocation with the reference count, using the task allocator. Each core
  // constructor takes the system first, so args holds only what follows it.
  auto core =
      std::allocate_shared<Core>(detail::TaskMemoryAllocator<Core>(), *this, std::forward<Args>(args)...);
  core->duration = SecondsToTicks(duration);
  // Keeps the id rather than the pointer, so the bulk lookups compare ids and never touch the
  // object through the tween.
  if (target) core->target = target->Id();
  core->created_frame = world_->Clock().frameCount();
  tweens_.push_back(core);
  return core;
}

void TweenSystem::OnTweens() {
  const FrameClock& clock = world_->Clock();
  const int64_t frame = clock.frameCount();
  // Tweens made during this pass wait for the next frame, like those made earlier in this frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copies the shared pointer: a callback inside Advance may create a tween, and the push can
    // reallocate the list under a plain reference.
    const std::shared_ptr<TweenCore> core = tweens_[i];
    if (core->killed || core->nested || core->created_frame == frame) continue;
    // Checked before the playing flag, so a paused tween with a dead target is dropped too instead
    // of staying in the list.
    if (!core->TreeAlive()) {
      core->DropSilently();
      continue;
    }
    if (!core->playing) continue;
    const int64_t ticks = core->unscaled ? clock.UnscaledDeltaTicks() : clock.ScaledDeltaTicks();
    // A false result marks only this tween as killed, without its kill callback, and the loop goes
    // on with the others.
    if (!world_->RunContained("tween", [&] { core->Advance(ticks); })) core->DropSilently();
  }
  // Erasing waits until the loop is done so the indices above stay valid. Nested tweens leave the
  // list as well, since their sequence's items hold them.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->nested; });
}

// ---------------------------------------------------------------- factories

Tween TweenSystem::To(TweenGetter<float> getter, TweenSetter<float> setter, float end, float duration,
                      const Object* target) {
  return Tween(
      Add<detail::ValueTweenerCore<float>>(duration, target, std::move(getter), std::move(setter), end));
}

Tween TweenSystem::To(TweenGetter<Vector2> getter, TweenSetter<Vector2> setter, Vector2 end, float duration,
                      const Object* target) {
  return Tween(
      Add<detail::ValueTweenerCore<Vector2>>(duration, target, std::move(getter), std::move(setter), end));
}

Tween TweenSystem::To(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float duration,
                      const Object* target) {
  return Tween(
      Add<detail::ValueTweenerCore<Vector3>>(duration, target, std::move(getter), std::move(setter), end));
}

Tween TweenSystem::To(TweenGetter<Color> getter, TweenSetter<Color> setter, Color end, float duration,
                      const Object* target) {
  return Tween(
      Add<detail::ValueTweenerCore<Color>>(duration, target, std::move(getter), std::move(setter), end));
}

Tween TweenSystem::To(TweenGetter<Quaternion> getter, TweenSetter<Quaternion> setter, Quaternion end,
                      float duration, const Object* target) {
  // A relative end is composed with the start rotation as a normalized product, not added per
  // component.
  return Tween(
      Add<detail::ValueTweenerCore<Quaternion>>(duration, target, std::move(getter), std::move(setter), end));
}

Tween TweenSystem::ToAlpha(TweenGetter<Color> getter, TweenSetter<Color> setter, float end_alpha,
                           float duration, const Object* target) {
  return Tween(
      Add<detail::AlphaTweenerCore>(duration, target, std::move(getter), std::move(setter), end_alpha));
}

Tween TweenSystem::Jump(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, Vector3 end, float power,
                        int jumps, float duration, const Object* target) {
  // The core raises a jump count below 1 to 1, so 0 still gives one hop.
  return Tween(Add<detail::JumpTweenerCore>(duration, target, std::move(getter), std::move(setter), end,
                                            power, jumps));
}

Tween TweenSystem::Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter,
                         const ShakeSettings& settings, const Object* target) {
  // The core has its own settings type because its header only forward-declares this system. The
  // duration is not part of it; it goes to Add like that of other tweens.
  detail::ShakeTweenerCore::Settings s;
  s.strength = settings.strength;
  s.vibrato = settings.vibrato;
  s.randomness = settings.randomness;
  s.snapping = settings.snapping;
  s.fade_out = settings.fadeOut;
  s.harmonic = settings.mode == ShakeRandomness::kHarmonic;
  return Tween(
      Add<detail::ShakeTweenerCore>(settings.duration, target, std::move(getter), std::move(setter), s));
}

Sequence TweenSystem::NewSequence() { return Sequence(Add<detail::SequenceCore>(0.0f, nullptr)); }

// ---------------------------------------------------------------- bulk

int TweenSystem::KillTweensOf(const Object* target, bool complete) {
  // Null returns early, so it never stands for "tweens without a target".
  if (!target) return 0;
  const ObjectId id = target->Id();
  const auto snapshot = tweens_;  // kill callbacks may make new tweens
  int killed = 0;
  for (const auto& core : snapshot) {
    // Tested again on each step because an earlier kill callback may have killed a later entry.
    // With three matches, if the first callback kills the third, the result is 2.
    if (core->killed || core->nested || core->target != id) continue;
    core->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  // Tweens made by kill callbacks are not in the copy, so they survive this call.
  const auto snapshot = tweens_;
  int killed = 0;
  for (const auto& core : snapshot) {
    if (core->killed || core->nested) continue;
    core->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::CountTweensOf(const Object* target) const {
  if (!target) return 0;
  const ObjectId id = target->Id();
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& c) {
    // A tween whose target died stays listed until the next pass, hence the liveness test here.
    return !c->killed && !c->nested && c->target == id && c->TreeAlive();
  }));
}

int TweenSystem::ActiveCount() const {
  // The playing flag is not tested, so paused tweens count as active.
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& c) {
    return !c->killed && !c->nested && c->TreeAlive();
  }));
}

}  // namespace eng

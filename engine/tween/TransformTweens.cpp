/*
 * Starts tweens that move, scale, rotate, jump or shake a Transform. Each one goes to the
 * TweenSystem of the object's own world with a getter, a setter and the transform's address as the
 * last argument, and DOKill later uses that same address to find them. The lambdas hold a raw
 * pointer and do not own the transform, so it must still exist whenever the system calls them.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Starting and killing both go through here, so DOKill looks in the same system that received the
// tweens. The transform must already belong to a game object in a world.
TweenSystem& TweensOf(Transform& t) { return TweenSystem::Of(t.gameObject().world()); }

// One axis of a vector property; the other axes are read back on every step. The accessors are
// template arguments so the two functions hold only the transform and the axis (small enough to be
// kept without a heap block).
template <auto get, auto set>
Tween AxisTween(Transform& t, int axis, float end, float duration) {
  // The lambdas capture this pointer by value, so they stay usable after the function has
  // returned.
  Transform* p = &t;
  return TweensOf(t).To([p, axis] { return (p->*get)()[axis]; },
                        [p, axis](float v) {
                          // The whole vector is read afresh on each call and only one component
                          // replaced. An X tween writing 3 over (1, 5, 0) stores (3, 5, 0), so a Y
                          // tween running alongside keeps its progress; a vector saved at the
                          // start would undo it.
                          Vector3 value = (p->*get)();
                          value[axis] = v;
                          (p->*set)(value);
                        },
                        end, duration, p);
}

Tween Position(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return TweensOf(t).To([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end, duration,
                        p);
}

Tween LocalPosition(Transform& t, Vector3 end, float duration) {
  Transform* p = &t;
  return TweensOf(t).To([p] { return p->localPosition(); }, [p](Vector3 v) { p->SetLocalPosition(v); }, end,
                        duration, p);
}

}  // namespace

Tween DOMove(Transform& transform, Vector3 end, float duration) { return Position(transform, end, duration); }
Tween DOMoveX(Transform& transform, float end, float duration) {
  // The axis number is the component index: 0 for x, 1 for y, 2 for z. The accessor pair decides
  // between world and local space, and both must come from the same space or the untouched axes
  // would be written back in the wrong one.
  return AxisTween<&Transform::position, &Transform::SetPosition>(transform, 0, end, duration);
}
Tween DOMoveY(Transform& transform, float end, float duration) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(transform, 1, end, duration);
}
Tween DOMoveZ(Transform& transform, float end, float duration) {
  return AxisTween<&Transform::position, &Transform::SetPosition>(transform, 2, end, duration);
}

Tween DOLocalMove(Transform& transform, Vector3 end, float duration) {
  return LocalPosition(transform, end, duration);
}
Tween DOLocalMoveX(Transform& transform, float end, float duration) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 0, end, duration);
}
Tween DOLocalMoveY(Transform& transform, float end, float duration) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 1, end, duration);
}
Tween DOLocalMoveZ(Transform& transform, float end, float duration) {
  return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition>(transform, 2, end, duration);
}

Tween DOScale(Transform& transform, Vector3 end, float duration) {
  Transform* p = &transform;
  return TweensOf(transform).To([p] { return p->localScale(); }, [p](Vector3 v) { p->SetLocalScale(v); }, end,
                                duration, p);
}
Tween DOScale(Transform& transform, float end, float duration) {
  // The end is a target size, not a factor: 2 leads to (2, 2, 2) even when the scale starts at (4,
  // 1, 1).
  return DOScale(transform, Vector3{end, end, end}, duration);
}

Tween DORotate(Transform& transform, Vector3 end_euler, float duration) {
  // The angles become a quaternion once, before the tween starts, so it works on orientations and
  // not on separate angles. A quaternion does not count turns: angles two full turns apart on one
  // axis give the same end.
  return DORotateQuaternion(transform, Quaternion::Euler(end_euler), duration);
}
Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration) {
  Transform* p = &transform;
  return TweensOf(transform).To([p] { return p->rotation(); }, [p](Quaternion q) { p->SetRotation(q); }, end,
                                duration, p);
}
Tween DOLocalRotate(Transform& transform, Vector3 end_euler, float duration) {
  // Same conversion as DORotate, but the end is relative to the parent because the local accessors
  // are used.
  return DOLocalRotateQuaternion(transform, Quaternion::Euler(end_euler), duration);
}
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration) {
  Transform* p = &transform;
  return TweensOf(transform).To([p] { return p->localRotation(); },
                                [p](Quaternion q) { p->SetLocalRotation(q); }, end, duration, p);
}

Tween DOJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
  Transform* p = &transform;
  // Getter and setter are both in world space, so end is a world position; DOLocalJump differs
  // only in using the local pair.
  return TweensOf(transform).Jump([p] { return p->position(); }, [p](Vector3 v) { p->SetPosition(v); }, end,
                                  power, jumps, duration, p);
}
Tween DOLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration) {
  Transform* p = &transform;
  return TweensOf(transform).Jump([p] { return p->localPosition(); },
                                  [p](Vector3 v) { p->SetLocalPosition(v); }, end, power, jumps, duration, p);
}

Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fade_out, ShakeRandomness mode) {
  // Passing a Vector3 selects the overload below; a plain float would call this one again. The z
  // strength is 0, so a strength of 2 becomes (2, 2, 0).
  return DOShakePosition(transform, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping,
                         fade_out, mode);
}
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                      bool snapping, bool fade_out, ShakeRandomness mode) {
  Transform* p = &transform;
  // Filled by field name, which keeps the neighbouring floats and bools from being swapped
  // unnoticed.
  ShakeSettings s;
  s.duration = duration;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fade_out;
  s.mode = mode;
  // The shake acts on the local position, unlike DOMove and DOJump, so the object still follows a
  // moving parent while it shakes. It also writes the same property as DOLocalMove, so the two
  // compete when run together on one transform.
  return TweensOf(transform).Shake([p] { return p->localPosition(); },
                                   [p](Vector3 v) { p->SetLocalPosition(v); }, s, p);
}

int DOKill(Transform& transform, bool complete) {
  // The address is the only key besides the flag, and every function above registers it, so a
  // single kind of tween, such as only the scale, cannot be picked out here.
  return TweensOf(transform).KillTweensOf(&transform, complete);
}

}  // namespace eng

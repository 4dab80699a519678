#pragma once
// Tweens of a Transform: position (world or local, all axes or one), scale, rotation, jumps and
// shakes. The transform is the tween's target: destroying its object drops the tween silently, and
// DOKill(transform) kills them all. Each starts from the value the transform has when it first plays.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

class Transform;

Tween DOMove(Transform& transform, Vector3 end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// Local scale.
Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScale(Transform& transform, float end, float duration);

// Shortest-path rotation to the end orientation (Euler degrees or a quaternion).
Tween DORotate(Transform& transform, Vector3 end_euler, float duration);
Tween DORotateQuaternion(Transform& transform, Quaternion end, float duration);
Tween DOLocalRotate(Transform& transform, Vector3 end_euler, float duration);
Tween DOLocalRotateQuaternion(Transform& transform, Quaternion end, float duration);

// World (or local) position to end while hopping up power units, jumps times.
Tween DOJump(Transform& transform, Vector3 end, float power, int jumps, float duration);
Tween DOLocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration);

// Shakes the local position and brings it back. A float strength shakes in the x-y plane.
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fade_out = true,
                      ShakeRandomness mode = ShakeRandomness::kFull);
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fade_out = true,
                      ShakeRandomness mode = ShakeRandomness::kFull);

// Kills every tween whose target is this transform; returns how many.
int DOKill(Transform& transform, bool complete = false);

}  // namespace eng

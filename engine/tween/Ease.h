#pragma once
// Easing curves. The numbering is fixed because saved and editor data store the index:
//   0 unset (the default, out-quad), 1 linear, then in / out / in-out of
//   sine 2-4, quad 5-7, cubic 8-10, quart 11-13, quint 14-16, expo 17-19, circ 20-22,
//   elastic 23-25, back 26-28, bounce 29-31.
// The curves are Robert Penner's equations with their usual constants: back overshoot 1.70158
// (times 1.525 for in-out), bounce 7.5625 and 2.75, elastic amplitude 1 and period 0.3 (in-out
// stretches the period by 1.5, as Penner's in-out does). Every curve gives exactly 0 at t = 0 and
// exactly 1 at t = 1, so tweens land on their end values.
#include <functional>
#include <string_view>

namespace eng {

enum class Ease : int {
  kUnset = 0,
  kLinear = 1,
  kInSine = 2,
  kOutSine = 3,
  kInOutSine = 4,
  kInQuad = 5,
  kOutQuad = 6,
  kInOutQuad = 7,
  kInCubic = 8,
  kOutCubic = 9,
  kInOutCubic = 10,
  kInQuart = 11,
  kOutQuart = 12,
  kInOutQuart = 13,
  kInQuint = 14,
  kOutQuint = 15,
  kInOutQuint = 16,
  kInExpo = 17,
  kOutExpo = 18,
  kInOutExpo = 19,
  kInCirc = 20,
  kOutCirc = 21,
  kInOutCirc = 22,
  kInElastic = 23,
  kOutElastic = 24,
  kInOutElastic = 25,
  kInBack = 26,
  kOutBack = 27,
  kInOutBack = 28,
  kInBounce = 29,
  kOutBounce = 30,
  kInOutBounce = 31,
};

constexpr int kEaseCount = 32;
// What kUnset stands for on a tween.
constexpr Ease kDefaultEase = Ease::kOutQuad;

// A custom curve: normalized time in [0, 1] to progress (0 at 0 and 1 at 1 for exact end values).
using EaseFunction = std::function<float(float)>;

// Progress at normalized time t in [0, 1]; t outside is clamped. kUnset evaluates as kDefaultEase.
float EaseValue(Ease ease, float t);
// An index stored as an int (editor data); out-of-range indices read as kUnset.
Ease EaseFromIndex(int index);
// "Linear", "InOutBack", ... ("Unset" for 0).
std::string_view EaseName(Ease ease);

}  // namespace eng

/*
 * Maps normalized time to progress along a curve picked by enum value. EaseValue clamps the input
 * and pins both ends, then Evaluate computes the interior in double before the result is narrowed
 * to float. Most in-out curves double t into u and use one formula for u below 1 and another
 * above, the two meeting at progress 0.5. The curve formulas rely on that clamping and do not
 * check t themselves.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kHalfPi = kPiD / 2;
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticInOutPeriod = kElasticPeriod * 1.5;

// Four parabolas with the same steepness, 7.5625 = 2.75 squared, so the first reaches 1 at t =
// 1/2.75. Each later branch shifts t to the low point of its arc and adds that point's height. The
// second, for example, is 0.5/2.75 from its low point at either edge, giving 0.25 + 0.75 = 1, so
// neighbouring arcs join without a jump.
double OutBounce(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}
// The out curve reversed in both time and value; InElastic and OutElastic are written out
// separately instead.
double InBounce(double t) { return 1 - OutBounce(1 - t); }

// Amplitude 1 gives the quarter-period phase shift.
double InElastic(double t, double p) {
  // At t = 1, u is 0 and the sine's argument is -pi/2, so the negated product is exactly the end
  // value 1. Another shift would miss it.
  const double s = p / 4;
  const double u = t - 1;
  return -(std::pow(2.0, 10 * u) * std::sin((u - s) * (2 * kPiD) / p));
}
double OutElastic(double t, double p) {
  const double s = p / 4;
  // The same shift makes the sine -1 at t = 0, which cancels the added 1 and starts the curve at
  // 0.
  return std::pow(2.0, -10 * t) * std::sin((t - s) * (2 * kPiD) / p) + 1;
}

double Evaluate(Ease ease, double t) {
  switch (ease) {
    // Shares the out-quad branch, which has to stay in step with kDefaultEase in the header.
    case Ease::kUnset:
    case Ease::kOutQuad:
      return -t * (t - 2);
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::kOutSine:
      return std::sin(t * kHalfPi);
    case Ease::kInOutSine:
      return -0.5 * (std::cos(kPiD * t) - 1);
    case Ease::kInQuad:
      return t * t;
    case Ease::kInOutQuad: {
      const double u = t * 2;
      if (u < 1) return 0.5 * u * u;
      const double v = u - 1;
      // v runs from 0 to 1 here, taking the result from 0.5 to 1.
      return -0.5 * (v * (v - 2) - 1);
    }
    case Ease::kInCubic:
      return t * t * t;
    case Ease::kOutCubic: {
      const double u = t - 1;
      return u * u * u + 1;
    }
    case Ease::kInOutCubic: {
      const double u = t * 2;
      if (u < 1) return 0.5 * u * u * u;
      // Subtracting 2 makes v run from -1 to 0, so the cube climbs to 0 and the result goes from
      // 0.5 to 1.
      const double v = u - 2;
      return 0.5 * (v * v * v + 2);
    }
    case Ease::kInQuart:
      return t * t * t * t;
    case Ease::kOutQuart: {
      const double u = t - 1;
      // An even power loses the sign of u and falls from 1 to 0, hence the negation that the cubic
      // and quintic forms do not need.
      return -(u * u * u * u - 1);
    }
    case Ease::kInOutQuart: {
      const double u = t * 2;
      if (u < 1) return 0.5 * u * u * u * u;
      const double v = u - 2;
      return -0.5 * (v * v * v * v - 2);
    }
    case Ease::kInQuint:
      return t * t * t * t * t;
    case Ease::kOutQuint: {
      const double u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::kInOutQuint: {
      const double u = t * 2;
      if (u < 1) return 0.5 * u * u * u * u * u;
      const double v = u - 2;
      return 0.5 * (v * v * v * v * v + 2);
    }
    case Ease::kInExpo:
      // Gives 2^-10, about 0.001, at t = 0; the pinned start in EaseValue hides that offset.
      return std::pow(2.0, 10 * (t - 1));
    case Ease::kOutExpo:
      return 1 - std::pow(2.0, -10 * t);
    case Ease::kInOutExpo: {
      const double u = t * 2;
      if (u < 1) return 0.5 * std::pow(2.0, 10 * (u - 1));
      return 0.5 * (2 - std::pow(2.0, -10 * (u - 1)));
    }
    case Ease::kInCirc:
      // Needs t within [0, 1], since the root's argument turns negative beyond 1.
      return -(std::sqrt(1 - t * t) - 1);
    case Ease::kOutCirc: {
      const double u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::kInOutCirc: {
      const double u = t * 2;
      if (u < 1) return -0.5 * (std::sqrt(1 - u * u) - 1);
      const double v = u - 2;
      return 0.5 * (std::sqrt(1 - v * v) + 1);
    }
    case Ease::kInElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::kOutElastic:
      return OutElastic(t, kElasticPeriod);
    case Ease::kInOutElastic: {
      const double p = kElasticInOutPeriod;
      const double u = t * 2;
      // Each half is a full elastic curve at half height: the first ends at 0.5 * 1 and the second
      // starts at 0.5 * 0 + 0.5.
      if (u < 1) return 0.5 * InElastic(u, p);
      return 0.5 * OutElastic(u - 1, p) + 0.5;
    }
    case Ease::kInBack:
      // Negative early on, which is the pull back before the move: t = 0.5 gives 0.25 * (1.35079 -
      // 1.70158), about -0.088. Callers must accept progress outside [0, 1].
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::kOutBack: {
      const double u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::kInOutBack: {
      const double s = kBackInOutOvershoot;
      const double u = t * 2;
      if (u < 1) return 0.5 * (u * u * ((s + 1) * u - s));
      const double v = u - 2;
      return 0.5 * (v * v * ((s + 1) * v + s) + 2);
    }
    case Ease::kInBounce:
      return InBounce(t);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kInOutBounce:
      if (t < 0.5) return InBounce(t * 2) * 0.5;
      return OutBounce(t * 2 - 1) * 0.5 + 0.5;
  }
  // Reached only by a value that is not an enumerator, which then behaves as linear.
  return t;
}

// The order must follow the numbering of Ease, because EaseName uses the enum value as the index.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Unset",     "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",   "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",   "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",
    "InOutBack", "InBounce",  "OutBounce",  "InOutBounce"};

}  // namespace

// A NaN t fails the first test and gives 0.
float EaseValue(Ease ease, float t) {
  // The ends are pinned: several curves only approach them (expo, elastic) or round past them.
  if (!(t > 0)) return 0.0f;
  if (t >= 1) return 1.0f;
  return static_cast<float>(Evaluate(ease, t));
}

Ease EaseFromIndex(int index) {
  return index >= 0 && index < kEaseCount ? static_cast<Ease>(index) : Ease::kUnset;
}

std::string_view EaseName(Ease ease) {
  const int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : std::string_view("Unset");
}

}  // namespace eng

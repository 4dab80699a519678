/*
 * Checks the engine's easing curves against a second implementation in double precision, selected
 * by the same index. Every curve is compared at quarter points and must hit 0 and 1 exactly at its
 * ends. A few hand-computed values guard against an error common to both implementations. The
 * remaining tests fix the index and name of selected curves and the handling of indices and times
 * that are out of range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace eng {
namespace {

// Reference curves written from the closed forms, independently of the engine's code.
constexpr double kPiRef = 3.14159265358979323846;

// Four parabolic arcs, each peaking at 1 where it meets the next. As n equals d * d, the first arc
// reaches n / d^2 = 1 at x = 1 / d, and the added constants lift the later, shallower arcs to the
// same height. For x = 0.5 the second arc applies: 7.5625 * (0.5 - 0.54545)^2 + 0.75 = 0.765625.
double RefOutBounce(double x) {
  const double n = 7.5625, d = 2.75;
  if (x < 1 / d) return n * x * x;
  if (x < 2 / d) return n * (x - 1.5 / d) * (x - 1.5 / d) + 0.75;
  if (x < 2.5 / d) return n * (x - 2.25 / d) * (x - 2.25 / d) + 0.9375;
  return n * (x - 2.625 / d) * (x - 2.625 / d) + 0.984375;
}

// The case numbers must agree with the values of Ease, since the caller passes the same index to
// EaseFromIndex.
double Reference(int index, double x) {
  // With c3 = c1 + 1 the in-back cubic ends at c3 - c1 = 1. The larger c2 serves the in-out form,
  // whose halves are each squeezed into half the time.
  const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
  const double c4 = 2 * kPiRef / 3;    // elastic, period 0.3
  const double c5 = 2 * kPiRef / 4.5;  // elastic in-out, period 0.45
  // The ends are answered before the switch because some formulas miss them: in-expo at 0 would
  // give 2^-10, about 0.00098, far outside the 1e-5 tolerance.
  if (x == 0) return 0;
  if (x == 1) return 1;
  switch (index) {
    case 0:
      return 1 - (1 - x) * (1 - x);  // unset: out-quad
    case 1:
      return x;
    case 2:
      return 1 - std::cos(x * kPiRef / 2);
    case 3:
      return std::sin(x * kPiRef / 2);
    case 4:
      return -(std::cos(kPiRef * x) - 1) / 2;
    case 5:
      return x * x;
    case 6:
      return 1 - (1 - x) * (1 - x);
    case 7:
      return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2;
    case 8:
      return x * x * x;
    case 9:
      return 1 - std::pow(1 - x, 3);
    case 10:
      return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2;
    case 11:
      return std::pow(x, 4);
    case 12:
      return 1 - std::pow(1 - x, 4);
    case 13:
      return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2;
    case 14:
      return std::pow(x, 5);
    case 15:
      return 1 - std::pow(1 - x, 5);
    case 16:
      return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2;
    case 17:
      return std::pow(2, 10 * x - 10);
    case 18:
      return 1 - std::pow(2, -10 * x);
    case 19:
      return x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
    case 20:
      return 1 - std::sqrt(1 - x * x);
    case 21:
      return std::sqrt(1 - (x - 1) * (x - 1));
    case 22:
      return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
    case 23:
      return -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
    case 24:
      return std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
    case 25:
      return x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                     : std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5) / 2 + 1;
    case 26:
      return c3 * x * x * x - c1 * x * x;
    case 27:
      return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2);
    case 28:
      // Both halves give 0.5 at x = 0.5, so the curve has no jump where the branches change.
      return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                     : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
    case 29:
      // An in-bounce is the out-bounce turned by half a revolution: at 0.5 it is 1 - 0.765625 =
      // 0.234375.
      return 1 - RefOutBounce(1 - x);
    case 30:
      return RefOutBounce(x);
    case 31:
      return x < 0.5 ? (1 - RefOutBounce(1 - 2 * x)) / 2 : (1 + RefOutBounce(2 * x - 1)) / 2;
  }
  // Reached by an index without a case. The value lies well below the deepest dip of the curves
  // above, so it cannot be taken for a real result.
  return -1;
}

// The quarter points are exact in float, so both sides evaluate the same time. For the in-out
// curves 0.25 and 0.75 fall in different halves, and 0.5 tests the seam.
TEST(EaseTest, EveryCurveMatchesItsClosedFormAtQuarterPoints) {
  const float kTimes[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (int i = 0; i < kEaseCount; ++i) {
    const Ease ease = EaseFromIndex(i);
    for (float t : kTimes) {
      SCOPED_TRACE(testing::Message() << "ease " << i << " (" << EaseName(ease) << ") t=" << t);
      EXPECT_NEAR(EaseValue(ease, t), Reference(i, t), 1e-5);
    }
    // Exact, not near: tweens rely on it to land on their end values.
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << EaseName(ease);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << EaseName(ease);
  }
}

// In-back at 0.5, for example, is 2.70158 / 8 - 1.70158 / 4 = -0.0876975, and out-back mirrors it
// to 1.0876975.
TEST(EaseTest, PinnedValuesOfTheOvershootingCurves) {
  // Hand-computed, so a shared mistake in both forms above cannot pass.
  const struct {
    Ease ease;
    float t;
    double want;
  } kCases[] = {
      {Ease::kOutQuad, 0.5f, 0.75},
      {Ease::kInBack, 0.5f, -0.0876975},
      {Ease::kOutBack, 0.5f, 1.0876975},
      {Ease::kOutBounce, 0.5f, 0.765625},
      {Ease::kInBounce, 0.5f, 0.234375},
      {Ease::kOutExpo, 0.5f, 1 - 1.0 / 32},
      {Ease::kOutElastic, 0.25f, 1 - 0.5 * 0.17677669529663687},  // 2^-2.5 * sin(210 deg) + 1
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << EaseName(c.ease) << " t=" << c.t);
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.want, 1e-6);
  }
}

TEST(EaseTest, NumberingIsFixed) {
  const struct {
    int index;
    Ease ease;
    const char* name;
  } kCases[] = {{0, Ease::kUnset, "Unset"},
                {1, Ease::kLinear, "Linear"},
                {2, Ease::kInSine, "InSine"},
                {5, Ease::kInQuad, "InQuad"},
                {6, Ease::kOutQuad, "OutQuad"},
                {18, Ease::kOutExpo, "OutExpo"},
                {25, Ease::kInOutElastic, "InOutElastic"},
                {27, Ease::kOutBack, "OutBack"},
                {31, Ease::kInOutBounce, "InOutBounce"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(static_cast<int>(c.ease), c.index);
    EXPECT_EQ(EaseFromIndex(c.index), c.ease);
    EXPECT_EQ(EaseName(c.ease), c.name);
  }
  // 32 is the first index past the last curve. Both sides of the range fall back to kUnset, which
  // still eases, as out-quad.
  EXPECT_EQ(EaseFromIndex(32), Ease::kUnset);
  EXPECT_EQ(EaseFromIndex(-1), Ease::kUnset);
}

// Back curves make a missing clamp obvious: the bare formulas would give about -4.29 for the first
// call and 5.29 for the second.
TEST(EaseTest, TimeOutsideTheUnitIsClamped) {
  EXPECT_EQ(EaseValue(Ease::kOutBack, -0.5f), 0.0f);
  EXPECT_EQ(EaseValue(Ease::kInBack, 1.5f), 1.0f);
}

}  // namespace
}  // namespace eng

/*
 * Checks the swept-sphere function against a slow reference that uses nothing but the distance to
 * a shape's closest point. One helper runs both on the same path and requires the same fraction
 * bit for bit, then checks that the looser search for any touch agrees on whether there is one.
 * The first test feeds it chosen edge cases, the second random paths around boxes and balls.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Shapes.h"

namespace eng {
namespace {

using shapes::Box;
using shapes::Capsule;
using shapes::Shape;
using shapes::Sphere;

// The sweep by its definition alone: the gap to the shape's closest point, searched for its lowest
// point and then for the first place it closes. The shortcuts of SweepSphere must give the same
// fraction to the bit.
std::optional<float> SweepByGap(Vector3 from, Vector3 to, float radius, const Shape& shape) {
  // Distance from the sphere's surface to the shape when the centre is a fraction t along the
  // path. Zero or less means touching.
  auto gap = [&](float t) {
    const Vector3 c = Vector3::LerpUnclamped(from, to, t);
    return (c - shapes::ClosestPoint(shape, c)).Magnitude() - radius;
  };
  // A path that starts in touch ends here, so the searches below can rely on a positive gap at t =
  // 0. A NaN gap fails this and the later tests alike, so a path whose gaps are all NaN yields no
  // hit.
  if (gap(0) <= 0) return 0.0f;
  float lo = 0, hi = 1;
  // Narrows in on the lowest gap by dropping a third of the range each round. This works because
  // the distance to a convex shape along a straight path has a single valley. After 48 rounds the
  // range is far below float precision near 1.
  for (int i = 0; i < 48; ++i) {
    const float m1 = lo + (hi - lo) / 3;
    const float m2 = hi - (hi - lo) / 3;
    if (gap(m1) < gap(m2))
      hi = m2;
    else
      lo = m1;
  }
  const float t_min = (lo + hi) / 2;
  // The end is tried separately because the estimate may stop just before t = 1. A path that first
  // touches at its very end could otherwise be taken for a miss.
  if (gap(t_min) <= 0)
    hi = t_min;
  else if (gap(1) <= 0)
    hi = 1;
  else
    return std::nullopt;
  lo = 0;
  // Halves the range while keeping the gap open at lo and closed at hi, so the returned hi is
  // itself a touching place. For the head-on cube the centre touches at x = -0.75, which is t =
  // 2.25 / 6 = 0.375.
  for (int i = 0; i < 48; ++i) {
    const float mid = (lo + hi) / 2;
    if (gap(mid) <= 0)
      hi = mid;
    else
      lo = mid;
  }
  return hi;
}

std::string Text(std::optional<float> t) { return t ? std::to_string(*t) : "none"; }

// The fatal checks leave this helper only, so the caller's loop goes on to its next case.
void ExpectSameSweep(Vector3 from, Vector3 to, float radius, const Shape& shape) {
  const std::optional<float> want = SweepByGap(from, to, radius, shape);
  const std::optional<float> got = shapes::SweepSphere(from, to, radius, shape);
  ASSERT_EQ(got.has_value(), want.has_value()) << "got " << Text(got) << ", want " << Text(want);
  if (want) {
    // Comparing the bits allows no tolerance and also tells 0.0 from -0.0, which == would treat as
    // equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(*got), std::bit_cast<uint32_t>(*want)) << *got << " vs " << *want;
  }
  // Any touch: given exactly when the first is, at a place where the two touch.
  const std::optional<float> any = shapes::SweepSphere(from, to, radius, shape, shapes::SweepFind::Any);
  ASSERT_EQ(any.has_value(), want.has_value()) << "any " << Text(any) << ", want " << Text(want);
  if (any) {
    EXPECT_GE(*any, 0.0f);
    EXPECT_LE(*any, 1.0f);
    // The place is checked just for paths that start clear of the shape. It may be later than the
    // first touch, so its value is not compared.
    if (*want > 0) {
      const Vector3 c = Vector3::LerpUnclamped(from, to, *any);
      EXPECT_LE((c - shapes::ClosestPoint(shape, c)).Magnitude() - radius, 0.0f) << "at " << *any;
    }
  }
}

// Scaling four random components to unit length gives a valid rotation. The turns are varied but
// not spread evenly.
Quaternion RandomRotation(Random& random) {
  return Quaternion(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f),
                    random.Range(-1.0f, 1.0f))
      .Normalized();
}

TEST(SweepTest, ChosenCasesMatchTheGapSearch) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const Box cube{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity()};
  const Box turned{{2, 0, 1}, {0.5f, 1, 0.25f}, Quaternion(0.3f, 0.2f, 0.1f, 0.9f).Normalized()};
  // The rows hold no expected fraction, since the reference search works it out. A new case needs
  // just a path, a radius and a shape.
  struct Case {
    const char* what;
    Vector3 from, to;
    float radius;
    Shape shape;
  };
  // Several rows sit right at a limit. The cube's face is at 0.5 and the radius is 0.25, so a path
  // at height 0.75 grazes it and one at 0.7501 passes. Others use negative zeros, huge values, NaN
  // or negative sizes, where a shortcut could part from the plain search.
  const std::vector<Case> cases = {
      {"head-on into a cube", {-3, 0, 0}, {3, 0, 0}, 0.25f, cube},
      {"ends short of a cube", {-3, 0, 0}, {-0.76f, 0, 0}, 0.25f, cube},
      {"ends just touching a cube", {-3, 0, 0}, {-0.75f, 0, 0}, 0.25f, cube},
      {"grazes an edge", {-3, 0.75f, 0}, {3, 0.75f, 0}, 0.25f, cube},
      {"passes just above", {-3, 0.7501f, 0}, {3, 0.7501f, 0}, 0.25f, cube},
      {"passes far above", {-3, 4, 0}, {3, 4, 0}, 0.25f, cube},
      {"passes a corner diagonally", {-1, 1.1f, 0}, {1.1f, -1, 0}, 0.1f, cube},
      {"passes a corner diagonally, well clear", {-1, 1, 0}, {1, -1, 0}, 0.1f, cube},
      {"passes an edge diagonally, just clear", {-1, 2.35568f, 0.3f}, {2.35568f, -1, -0.2f}, 0.25f, cube},
      {"passes an edge diagonally, just touching", {-1, 2.3536f, 0}, {2.3536f, -1, 0}, 0.25f, cube},
      {"passes a turned box's corner", {-2, 2.2f, 1.5f}, {4, -1.5f, 0.5f}, 0.2f, turned},
      {"starts inside", {0.1f, 0, 0}, {3, 0, 0}, 0.25f, cube},
      {"does not move, clear", {2, 0, 0}, {2, 0, 0}, 0.25f, cube},
      {"does not move, touching", {0.7f, 0, 0}, {0.7f, 0, 0}, 0.25f, cube},
      {"zero radius", {-3, 0.2f, 0}, {3, 0.2f, 0}, 0, cube},
      {"into a turned box", {-2, 0, 1}, {4, 0, 1}, 0.2f, turned},
      {"beside a turned box", {-2, 3, 1}, {4, 3, 1}, 0.2f, turned},
      {"far from the origin",
       {1000, 0, 0},
       {1006, 0, 0},
       0.25f,
       Box{{1003, 0.76f, 0}, {0.5f, 0.5f, 0.5f}, {}}},
      {"a flat box", {0, -2, 0}, {0, 2, 0}, 0.1f, Box{{0, 0, 0}, {1, 0, 1}, {}}},
      {"along negative zeros", {-3, -0.0f, -0.0f}, {3, -0.0f, -0.0f}, 0.25f, Box{{-0.0f, -0.0f, 0}, {0.5f, 0.5f, 0.5f}, {}}},
      {"unturned by negative zeros", {-3, 0.2f, 0}, {3, 0.2f, 0}, 0.25f,
       Box{{0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion(-0.0f, -0.0f, -0.0f, 1)}},
      {"an unturned box deep down", {-3, -2477.3f, 0.1f}, {3, -2477.1f, 0.1f}, 0.2f,
       Box{{0.3f, -2477.5f, 0}, {0.3f, 0.6f, 0.5f}, {}}},
      {"an unturned box past huge values", {-3e30f, 0, 0}, {3e30f, 0, 0}, 0.25f, cube},
      {"a box with a negative size", {-3, 0, 0}, {3, 0, 0}, 0.25f, Box{{0, 0, 0}, {-0.5f, 0.5f, 0.5f}, {}}},
      {"NaN path", {nan, 0, 0}, {3, 0, 0}, 0.25f, cube},
      {"infinite end", {-3, 0, 0}, {inf, 0, 0}, 0.25f, cube},
      {"NaN box", {-3, 0, 0}, {3, 0, 0}, 0.25f, Box{{nan, 0, 0}, {0.5f, 0.5f, 0.5f}, {}}},
      {"into a ball", {-3, 0.3f, 0}, {3, 0.3f, 0}, 0.25f, Sphere{{0, 0, 0}, 0.5f}},
      {"past a ball", {-3, 0.76f, 0}, {3, 0.76f, 0}, 0.25f, Sphere{{0, 0, 0}, 0.5f}},
      {"past a ball, just", {-3, 0.7501f, 0}, {3, 0.7501f, 0}, 0.25f, Sphere{{0, 0, 0}, 0.5f}},
      {"a ball of negative radius", {-3, 0.3f, 0}, {3, 0.3f, 0}, 0.25f, Sphere{{0, 0, 0}, -0.5f}},
      {"into a capsule", {-3, 0, 0}, {3, 0, 0}, 0.25f, Capsule{{0, -1, 0}, {0, 1, 0}, 0.3f}},
      {"past a capsule", {-3, 2, 0}, {3, 2, 0}, 0.25f, Capsule{{0, -1, 0}, {0, 1, 0}, 0.3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectSameSweep(c.from, c.to, c.radius, c.shape);
  }
}

TEST(SweepTest, DrawnPathsMatchTheGapSearch) {
  // Paths through and around boxes and balls of every turn, many of them near misses.
  Random random(20240601);
  int touches = 0, misses = 0;
  for (int i = 0; i < 3000; ++i) {
    SCOPED_TRACE("draw " + std::to_string(i));
    const Vector3 centre{random.Range(-20.0f, 20.0f), random.Range(-2.0f, 2.0f), random.Range(-20.0f, 20.0f)};
    // Both ends are drawn around the shape's centre, within 3 units on each axis, so paths stay
    // close enough to hit often even when the centre is far from the origin.
    const Vector3 from =
        centre + Vector3{random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)};
    const Vector3 to =
        centre + Vector3{random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)};
    const float radius = random.Range(0.0f, 0.6f);
    Shape shape;
    // Of every three draws one is an unturned box, one a turned box and one a ball, so the
    // unturned case gets as many draws as the general one.
    if (i % 3 == 2) {
      shape = Sphere{centre, random.Range(0.1f, 1.5f)};
    } else {
      const Vector3 half{random.Range(0.05f, 1.5f), random.Range(0.05f, 1.5f), random.Range(0.05f, 1.5f)};
      shape = Box{centre, half, i % 3 == 0 ? Quaternion::Identity() : RandomRotation(random)};
    }
    // Worked out here just to count the outcome; the helper runs the reference again for its own
    // comparison.
    const auto t = SweepByGap(from, to, radius, shape);
    ++(t ? touches : misses);
    ExpectSameSweep(from, to, radius, shape);
  }
  // Both outcomes need a fair share of the 3000 draws, or the agreement would say little about one
  // of them.
  EXPECT_GT(touches, 300);
  EXPECT_GT(misses, 300);
}

}  // namespace
}  // namespace eng

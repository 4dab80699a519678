#include "engine/physics/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace eng::shapes {

namespace {

constexpr float kTiny = 1e-12f;
constexpr float kInsideTolerance = 1e-4f;

Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }
Vector3 Unrotate(Quaternion q, Vector3 v) { return Quaternion::Inverse(q) * v; }

// The rounding allowed between a distance as a test computes it and the true one, for coordinates
// of the given size: well above float error, far below any gap that matters.
float ClearMargin(float size) { return 1e-3f + 1e-5f * size; }

// Below this size, differences and sums of coordinates cannot overflow to infinity.
constexpr float kPlainTurnSize = 1e30f;

float LargestComponent(Vector3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Where the surface of a shape is nearest to p: the point, the outward normal there (toward p when p
// is outside) and the signed distance of p (negative inside).
struct Surface {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

Surface SurfaceOfBall(Vector3 center, float radius, Vector3 p) {
  const Vector3 d = p - center;
  const float m = d.Magnitude();
  const Vector3 n = m > kTiny ? d / m : Vector3::Up();
  return {center + n * radius, n, m - radius};
}

// l clamped onto the box of half extents h, and whether it lies outside (written out per axis:
// these run for every try of a sweep and every ball against a box).
[[gnu::always_inline]] inline bool ClampToHalf(Vector3 l, Vector3 h, Vector3& clamped) {
  clamped = {math::Clamp(l.x, -h.x, h.x), math::Clamp(l.y, -h.y, h.y), math::Clamp(l.z, -h.z, h.z)};
  return std::fabs(l.x) > h.x || std::fabs(l.y) > h.y || std::fabs(l.z) > h.z;
}

// p in the box's own frame (l) and clamped onto the box; whether it lies outside.
bool InBoxFrame(const Box& box, Vector3 p, Vector3& l, Vector3& clamped) {
  l = Unrotate(box.rotation, p - box.center);
  return ClampToHalf(l, box.half, clamped);
}

Surface SurfaceOfBox(const Box& box, Vector3 p) {
  Vector3 l, clamped;
  if (InBoxFrame(box, p, l, clamped)) {
    const Vector3 d = l - clamped;
    const float m = d.Magnitude();
    return {box.center + Rotate(box.rotation, clamped), Rotate(box.rotation, d / m), m};
  }
  // Inside: the nearest face.
  int axis = 0;
  float depth = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) {
    const float di = box.half[i] - std::fabs(l[i]);
    if (di < depth) {
      depth = di;
      axis = i;
    }
  }
  Vector3 n;
  n[axis] = l[axis] < 0 ? -1.0f : 1.0f;
  Vector3 on_face = l;
  on_face[axis] = n[axis] * box.half[axis];
  return {box.center + Rotate(box.rotation, on_face), Rotate(box.rotation, n), -depth};
}

Surface SurfaceOf(const Shape& shape, Vector3 p) {
  if (const auto* s = std::get_if<Sphere>(&shape)) return SurfaceOfBall(s->center, s->radius, p);
  if (const auto* c = std::get_if<Capsule>(&shape))
    return SurfaceOfBall(ClosestPointOnSegment(c->a, c->b, p), c->radius, p);
  return SurfaceOfBox(std::get<Box>(shape), p);
}

// SurfaceOf(shape, p).distance alone, by the same operations (so to the bit), without the point and
// the normal: what a yes-or-no test of a ball needs.
float DistanceOfBox(const Box& box, Vector3 p) {
  Vector3 l, clamped;
  if (InBoxFrame(box, p, l, clamped)) return (l - clamped).Magnitude();
  float depth = std::numeric_limits<float>::max();
  for (int i = 0; i < 3; ++i) depth = std::min(depth, box.half[i] - std::fabs(l[i]));
  return -depth;
}

float DistanceOf(const Shape& shape, Vector3 p) {
  if (const auto* s = std::get_if<Sphere>(&shape)) return (p - s->center).Magnitude() - s->radius;
  if (const auto* c = std::get_if<Capsule>(&shape))
    return (p - ClosestPointOnSegment(c->a, c->b, p)).Magnitude() - c->radius;
  return DistanceOfBox(std::get<Box>(shape), p);
}

// Minimum of a convex function on [0, 1]. Once a round leaves both ends as they were, every later
// round would repeat it, so the search stops there with the same ends.
template <class Fn>
float MinimizeConvex(Fn&& f) {
  float lo = 0, hi = 1;
  for (int i = 0; i < 48; ++i) {
    const float m1 = lo + (hi - lo) / 3;
    const float m2 = hi - (hi - lo) / 3;
    if (f(m1) < f(m2)) {
      if (hi == m2) break;
      hi = m2;
    } else {
      if (lo == m1) break;
      lo = m1;
    }
  }
  return (lo + hi) / 2;
}

// Closest points of two segments (p on the first, q on the second).
void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3* c1, Vector3* c2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= kTiny && e <= kTiny) {
    s = t = 0;
  } else if (a <= kTiny) {
    t = math::Clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = math::Clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      s = denom > kTiny ? math::Clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = math::Clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = math::Clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  *c1 = p1 + d1 * s;
  *c2 = p2 + d2 * t;
}

// The collision helpers append their contacts to out and say whether the shapes touch; they add
// nothing when they do not.
bool BallAgainst(Vector3 center, float radius, const Shape& other, float skin, std::vector<Contact>& out) {
  const Surface s = SurfaceOf(other, center);
  const float separation = s.distance - radius;
  if (separation > skin) return false;
  out.push_back({s.point, s.normal, separation});
  return true;
}

std::array<Vector3, 8> Corners(const Box& b) {
  std::array<Vector3, 8> out;
  for (int i = 0; i < 8; ++i) {
    const Vector3 l{(i & 1) ? b.half.x : -b.half.x, (i & 2) ? b.half.y : -b.half.y,
                    (i & 4) ? b.half.z : -b.half.z};
    out[i] = b.center + Rotate(b.rotation, l);
  }
  return out;
}

bool InsideBox(const Box& b, Vector3 p) {
  const Vector3 l = Unrotate(b.rotation, p - b.center);
  for (int i = 0; i < 3; ++i)
    if (std::fabs(l[i]) > b.half[i] + kInsideTolerance) return false;
  return true;
}

// Adds c unless a contact from first on is at the same point.
void AddUnique(std::vector<Contact>& out, size_t first, Contact c) {
  for (size_t i = first; i < out.size(); ++i)
    if ((out[i].point - c.point).SqrMagnitude() < 1e-8f) return;
  out.push_back(c);
}

// The separating-axis test of two boxes with their axes: false when an axis parts them by more than
// skin, else the least overlap and its axis (pointing from b toward a).
bool BoxesMeet(const Box& a, const BoxAxes& a_axes, const Box& b, const BoxAxes& b_axes, float skin,
               float& best, Vector3& normal) {
  const auto& ax = a_axes.axis;
  const auto& bx = b_axes.axis;
  const Vector3 between = a.center - b.center;
  best = std::numeric_limits<float>::max();
  normal = Vector3::Up();
  auto parts = [&](const Vector3& l) {
    // Summed x, y, z in turn, as a loop from zero would.
    const float ra = a.half.x * std::fabs(Vector3::Dot(ax[0], l)) + a.half.y * std::fabs(Vector3::Dot(ax[1], l)) +
                     a.half.z * std::fabs(Vector3::Dot(ax[2], l));
    const float rb = b.half.x * std::fabs(Vector3::Dot(bx[0], l)) + b.half.y * std::fabs(Vector3::Dot(bx[1], l)) +
                     b.half.z * std::fabs(Vector3::Dot(bx[2], l));
    const float d = Vector3::Dot(between, l);
    const float overlap = ra + rb - std::fabs(d);
    if (overlap < -skin) return true;
    if (overlap < best) {
      best = overlap;
      normal = d < 0 ? -l : l;
    }
    return false;
  };
  // The faces' axes first: most boxes apart are parted by one, before any edge axis is made.
  for (const auto& l : ax)
    if (parts(l)) return false;
  for (const auto& l : bx)
    if (parts(l)) return false;
  for (const auto& i : ax)
    for (const auto& j : bx) {
      const Vector3 c = Vector3::Cross(i, j);
      if (c.SqrMagnitude() > 1e-10f && parts(c.Normalized())) return false;
    }
  return true;
}

bool BoxesMeet(const Box& a, const Box& b, float skin, float& best, Vector3& normal) {
  return BoxesMeet(a, AxesOf(a), b, AxesOf(b), skin, best, normal);
}

bool BoxAgainstBox(const Box& a, const Box& b, float skin, std::vector<Contact>& out) {
  float best;
  Vector3 normal;
  if (!BoxesMeet(a, b, skin, best, normal)) return false;
  const size_t first = out.size();
  for (const auto& p : Corners(a))
    if (InsideBox(b, p)) AddUnique(out, first, {p, normal, -best});
  for (const auto& p : Corners(b))
    if (InsideBox(a, p)) AddUnique(out, first, {p, normal, -best});
  if (out.size() == first) {
    // Crossing edges: between the nearest points of the two boxes.
    const Vector3 on_a = ClosestPoint(Shape(a), b.center);
    const Vector3 on_b = ClosestPoint(Shape(b), on_a);
    out.push_back({(on_a + on_b) * 0.5f, normal, -best});
  }
  return true;
}

bool CapsuleAgainstBox(const Capsule& c, const Box& b, float skin, std::vector<Contact>& out) {
  auto depth = [&](float s) { return SurfaceOfBox(b, Vector3::LerpUnclamped(c.a, c.b, s)).distance; };
  const float s = MinimizeConvex(depth);
  return BallAgainst(Vector3::LerpUnclamped(c.a, c.b, s), c.radius, Shape(b), skin, out);
}

// Turns the normals of the contacts from first on, for a pair tested the other way round.
bool Swapped(bool touching, std::vector<Contact>& out, size_t first) {
  for (size_t i = first; i < out.size(); ++i) out[i].normal = -out[i].normal;
  return touching;
}

std::optional<RayHit> RaycastBall(Vector3 center, float radius, Vector3 o, Vector3 d, float max_distance) {
  const Vector3 m = o - center;
  const float b = Vector3::Dot(m, d);
  const float c = Vector3::Dot(m, m) - radius * radius;
  if (c <= 0 || b > 0) return std::nullopt;  // inside, or outside and heading away
  const float disc = b * b - c;
  if (disc < 0) return std::nullopt;
  const float t = std::max(0.0f, -b - std::sqrt(disc));
  if (t > max_distance) return std::nullopt;
  const Vector3 p = o + d * t;
  return RayHit{t, p, (p - center).Normalized()};
}

std::optional<RayHit> RaycastBox(const Box& box, Vector3 o, Vector3 d, float max_distance) {
  const Vector3 lo = Unrotate(box.rotation, o - box.center);
  const Vector3 ld = Unrotate(box.rotation, d);
  bool inside = true;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(lo[i]) > box.half[i]) inside = false;
  if (inside) return std::nullopt;
  float t_near = -std::numeric_limits<float>::max(), t_far = std::numeric_limits<float>::max();
  int axis = 0;
  float sign = 1;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(ld[i]) < kTiny) {
      if (std::fabs(lo[i]) > box.half[i]) return std::nullopt;
      continue;
    }
    float t1 = (-box.half[i] - lo[i]) / ld[i];
    float t2 = (box.half[i] - lo[i]) / ld[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > t_near) {
      t_near = t1;
      axis = i;
      sign = ld[i] > 0 ? -1.0f : 1.0f;
    }
    t_far = std::min(t_far, t2);
  }
  if (t_near > t_far || t_far < 0 || t_near < 0 || t_near > max_distance) return std::nullopt;
  Vector3 n;
  n[axis] = sign;
  return RayHit{t_near, o + d * t_near, Rotate(box.rotation, n)};
}

std::optional<RayHit> RaycastCapsule(const Capsule& c, Vector3 o, Vector3 d, float max_distance) {
  if ((o - ClosestPointOnSegment(c.a, c.b, o)).SqrMagnitude() <= c.radius * c.radius) return std::nullopt;
  std::optional<RayHit> best;
  auto take = [&](std::optional<RayHit> h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  take(RaycastBall(c.a, c.radius, o, d, max_distance));
  take(RaycastBall(c.b, c.radius, o, d, max_distance));
  const Vector3 axis = c.b - c.a;
  const float len = axis.Magnitude();
  if (len > 1e-6f) {
    const Vector3 u = axis / len;
    const Vector3 m = o - c.a;
    const Vector3 dp = d - u * Vector3::Dot(d, u);
    const Vector3 mp = m - u * Vector3::Dot(m, u);
    const float qa = Vector3::Dot(dp, dp), qb = Vector3::Dot(mp, dp),
                qc = Vector3::Dot(mp, mp) - c.radius * c.radius;
    if (qa > kTiny) {
      const float disc = qb * qb - qa * qc;
      if (disc >= 0) {
        const float t = (-qb - std::sqrt(disc)) / qa;
        const float s = Vector3::Dot(m + d * t, u);
        if (t >= 0 && t <= max_distance && s >= 0 && s <= len) {
          const Vector3 p = o + d * t;
          take(RayHit{t, p, (p - (c.a + u * s)).Normalized()});
        }
      }
    }
  }
  return best;
}

// ---- 2D helpers ----

Vector2 Rot2(float angle, Vector2 v) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

struct Surface2 {
  Vector2 point;
  Vector2 normal;
  float distance = 0;
};

Surface2 SurfaceOf(const Shape2& shape, Vector2 p) {
  if (const auto* c = std::get_if<Circle>(&shape)) {
    const Vector2 d = p - c->center;
    const float m = d.Magnitude();
    const Vector2 n = m > kTiny ? d / m : Vector2::Up();
    return {c->center + n * c->radius, n, m - c->radius};
  }
  const auto& b = std::get<Box2>(shape);
  const Vector2 l = Rot2(-b.angle, p - b.center);
  const Vector2 clamped{math::Clamp(l.x, -b.half.x, b.half.x), math::Clamp(l.y, -b.half.y, b.half.y)};
  if (std::fabs(l.x) > b.half.x || std::fabs(l.y) > b.half.y) {
    const Vector2 d = l - clamped;
    const float m = d.Magnitude();
    return {b.center + Rot2(b.angle, clamped), Rot2(b.angle, d / m), m};
  }
  const float dx = b.half.x - std::fabs(l.x), dy = b.half.y - std::fabs(l.y);
  Vector2 n, on_face = l;
  float depth;
  if (dx <= dy) {
    n = {l.x < 0 ? -1.0f : 1.0f, 0};
    on_face.x = n.x * b.half.x;
    depth = dx;
  } else {
    n = {0, l.y < 0 ? -1.0f : 1.0f};
    on_face.y = n.y * b.half.y;
    depth = dy;
  }
  return {b.center + Rot2(b.angle, on_face), Rot2(b.angle, n), -depth};
}

std::array<Vector2, 4> Corners2(const Box2& b) {
  std::array<Vector2, 4> out;
  for (int i = 0; i < 4; ++i)
    out[i] = b.center + Rot2(b.angle, {(i & 1) ? b.half.x : -b.half.x, (i & 2) ? b.half.y : -b.half.y});
  return out;
}

bool InsideBox2(const Box2& b, Vector2 p) {
  const Vector2 l = Rot2(-b.angle, p - b.center);
  return std::fabs(l.x) <= b.half.x + kInsideTolerance && std::fabs(l.y) <= b.half.y + kInsideTolerance;
}

bool Box2AgainstBox2(const Box2& a, const Box2& b, float skin, std::vector<Contact2>& out) {
  const Vector2 ax[2] = {Rot2(a.angle, Vector2::Right()), Rot2(a.angle, Vector2::Up())};
  const Vector2 bx[2] = {Rot2(b.angle, Vector2::Right()), Rot2(b.angle, Vector2::Up())};
  const Vector2 axes[4] = {ax[0], ax[1], bx[0], bx[1]};
  const Vector2 between = a.center - b.center;
  float best = std::numeric_limits<float>::max();
  Vector2 normal = Vector2::Up();
  for (const auto& l : axes) {
    const float ra =
        a.half.x * std::fabs(Vector2::Dot(ax[0], l)) + a.half.y * std::fabs(Vector2::Dot(ax[1], l));
    const float rb =
        b.half.x * std::fabs(Vector2::Dot(bx[0], l)) + b.half.y * std::fabs(Vector2::Dot(bx[1], l));
    const float d = Vector2::Dot(between, l);
    const float overlap = ra + rb - std::fabs(d);
    if (overlap < -skin) return false;
    if (overlap < best) {
      best = overlap;
      normal = d < 0 ? -l : l;
    }
  }
  const size_t first = out.size();
  auto add = [&](Vector2 p) {
    for (size_t i = first; i < out.size(); ++i)
      if ((out[i].point - p).SqrMagnitude() < 1e-8f) return;
    out.push_back({p, normal, -best});
  };
  for (const auto& p : Corners2(a))
    if (InsideBox2(b, p)) add(p);
  for (const auto& p : Corners2(b))
    if (InsideBox2(a, p)) add(p);
  if (out.size() == first) out.push_back({(a.center + b.center) * 0.5f, normal, -best});
  return true;
}

}  // namespace

Vector3 CenterOf(const Shape& shape) {
  if (const auto* s = std::get_if<Sphere>(&shape)) return s->center;
  if (const auto* c = std::get_if<Capsule>(&shape)) return (c->a + c->b) * 0.5f;
  return std::get<Box>(shape).center;
}

float BoundingRadius(const Shape& shape) {
  if (const auto* s = std::get_if<Sphere>(&shape)) return s->radius;
  if (const auto* c = std::get_if<Capsule>(&shape)) return (c->b - c->a).Magnitude() * 0.5f + c->radius;
  return std::get<Box>(shape).half.Magnitude();
}

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
  const Vector3 ab = b - a;
  const float len2 = Vector3::Dot(ab, ab);
  if (len2 <= kTiny) return a;
  return a + ab * math::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

Vector3 ClosestPoint(const Shape& shape, Vector3 p) {
  const Surface s = SurfaceOf(shape, p);
  return s.distance <= 0 ? p : s.point;
}

bool CollideInto(const Shape& first, const Shape& second, float skin, std::vector<Contact>& out) {
  const size_t start = out.size();
  if (const auto* s = std::get_if<Sphere>(&first))
    return BallAgainst(s->center, s->radius, second, skin, out);
  if (const auto* s = std::get_if<Sphere>(&second))
    return Swapped(BallAgainst(s->center, s->radius, first, skin, out), out, start);
  if (const auto* c1 = std::get_if<Capsule>(&first)) {
    if (const auto* c2 = std::get_if<Capsule>(&second)) {
      Vector3 p1, p2;
      ClosestPointsOfSegments(c1->a, c1->b, c2->a, c2->b, &p1, &p2);
      return BallAgainst(p1, c1->radius, Shape(Sphere{p2, c2->radius}), skin, out);
    }
    return CapsuleAgainstBox(*c1, std::get<Box>(second), skin, out);
  }
  if (const auto* c2 = std::get_if<Capsule>(&second))
    return Swapped(CapsuleAgainstBox(*c2, std::get<Box>(first), skin, out), out, start);
  return BoxAgainstBox(std::get<Box>(first), std::get<Box>(second), skin, out);
}

std::optional<std::vector<Contact>> Collide(const Shape& first, const Shape& second, float skin) {
  std::vector<Contact> out;
  if (!CollideInto(first, second, skin, out)) return std::nullopt;
  return out;
}

BoxAxes AxesOf(const Box& box) {
  return {{Rotate(box.rotation, Vector3::Right()), Rotate(box.rotation, Vector3::Up()),
           Rotate(box.rotation, Vector3::Forward())}};
}

namespace {

// Whether the point lies inside the box clear of every face by more than the rounding. A box whose
// centre does so meets that box on every axis (by at least the margin), so the test of the axes
// would find them touching.
bool WellInside(Vector3 p, const Box& box, const BoxAxes& axes, float margin) {
  const Vector3 d = p - box.center;
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(Vector3::Dot(d, axes.axis[i])) <= box.half[i] - margin)) return false;
  return true;
}

}  // namespace

bool BoxesTouch(const Box& a, const BoxAxes& a_axes, const Box& b, const BoxAxes& b_axes, float skin) {
  if (skin >= 0) {
    const float size = std::max({LargestComponent(a.center), LargestComponent(b.center),
                                 LargestComponent(a.half), LargestComponent(b.half)});
    const float margin = ClearMargin(size);
    if (std::isfinite(size) && (WellInside(a.center, b, b_axes, margin) || WellInside(b.center, a, a_axes, margin)))
      return true;
  }
  float best;
  Vector3 normal;
  return BoxesMeet(a, a_axes, b, b_axes, skin, best, normal);
}

bool Touches(const Shape& first, const Shape& second, float skin) {
  // Two boxes touch when no axis parts them: their contacts are not needed.
  if (const auto* a = std::get_if<Box>(&first))
    if (const auto* b = std::get_if<Box>(&second)) return BoxesTouch(*a, AxesOf(*a), *b, AxesOf(*b), skin);
  // A ball touches what its centre is within its radius and the skin of (a distance that is not a
  // number counts as touching, as it does for the contacts).
  if (const auto* s = std::get_if<Sphere>(&first)) return !(DistanceOf(second, s->center) - s->radius > skin);
  if (const auto* s = std::get_if<Sphere>(&second)) return !(DistanceOf(first, s->center) - s->radius > skin);
  // One buffer kept for the calling thread, so that a yes-or-no test allocates nothing.
  thread_local std::vector<Contact> scratch;
  scratch.clear();
  return CollideInto(first, second, skin, scratch);
}

bool Overlaps(const Shape& first, const Shape& second) { return Touches(first, second, 0); }

std::optional<RayHit> Raycast(const Shape& shape, Vector3 origin, Vector3 direction, float max_distance) {
  if (const auto* s = std::get_if<Sphere>(&shape))
    return RaycastBall(s->center, s->radius, origin, direction, max_distance);
  if (const auto* c = std::get_if<Capsule>(&shape))
    return RaycastCapsule(*c, origin, direction, max_distance);
  return RaycastBox(std::get<Box>(shape), origin, direction, max_distance);
}

namespace {

// The first touch along the path, given the gap between the moving sphere and the shape at t.
template <class Gap>
std::optional<float> FirstTouch(Gap&& gap, SweepFind find) {
  // The gap is convex along the path: find its lowest point, then the first place before it where
  // the gap closes.
  if (gap(0) <= 0) return 0.0f;
  const float t_min = MinimizeConvex(gap);
  const float end_gap = gap(1);
  float hi;
  if (gap(t_min) <= 0)
    hi = t_min;
  else if (end_gap <= 0)
    hi = 1;
  else
    return std::nullopt;
  if (find == SweepFind::Any) return hi;
  // Halving until the middle is one of the ends: from there on each round would leave them as they
  // are (gap(hi) <= 0 and gap(lo) > 0 hold throughout).
  float lo = 0;
  for (int i = 0; i < 48; ++i) {
    const float mid = (lo + hi) / 2;
    if (mid == lo || mid == hi) break;
    if (gap(mid) <= 0)
      hi = mid;
    else
      lo = mid;
  }
  return hi;
}


}  // namespace

std::optional<float> SweepSphere(Vector3 from, Vector3 to, float radius, const Shape& shape, SweepFind find) {
  if (const auto* box = std::get_if<Box>(&shape)) {
    // In the box's own frame the path is a segment; on each axis the distance to the box is at least
    // the gap between the segment's span and the box's. A path clear of the box by more than the
    // rounding cannot touch it.
    const Quaternion inverse = Quaternion::Inverse(box->rotation);
    const Vector3 lf = inverse * (from - box->center), lt = inverse * (to - box->center);
    float clear = 0;
    for (int i = 0; i < 3; ++i) {
      const float lo = std::min(lf[i], lt[i]), hi = std::max(lf[i], lt[i]);
      clear = std::max({clear, lo - box->half[i], -box->half[i] - hi});
    }
    const float size = std::max({LargestComponent(from), LargestComponent(to), LargestComponent(box->center),
                                 LargestComponent(box->half), std::fabs(radius)});
    const bool sized = box->half.x >= 0 && box->half.y >= 0 && box->half.z >= 0;
    if (sized && std::isfinite(clear) && std::isfinite(size) && clear - std::fabs(radius) > ClearMargin(size))
      return std::nullopt;
    // The same along the axes across the path and a box edge, which part a path that passes an
    // edge or a corner of the box diagonally.
    const Vector3 along = lt - lf;
    for (int i = 0; sized && std::isfinite(size) && i < 3; ++i) {
      Vector3 edge;
      edge[i] = 1;
      const Vector3 across = Vector3::Cross(along, edge);
      const float length = across.Magnitude();
      if (!(length > kTiny)) continue;
      const Vector3 u = across / length;
      const float a = Vector3::Dot(u, lf), b = Vector3::Dot(u, lt);
      const float reach =
          box->half.x * std::fabs(u.x) + box->half.y * std::fabs(u.y) + box->half.z * std::fabs(u.z);
      const float gap = std::max(std::min(a, b) - reach, -reach - std::max(a, b));
      if (std::isfinite(gap) && gap - std::fabs(radius) > ClearMargin(size)) return std::nullopt;
    }
    // An unturned box (most are) turns nothing: with finite values, turning by the identity adds
    // only zeros, which leave every gap below as it is, to the bit.
    const Quaternion q = box->rotation;
    if (q.x == 0 && q.y == 0 && q.z == 0 && q.w == 1 && std::isfinite(size) && size < kPlainTurnSize) {
      return FirstTouch(
          [&](float t) {
            const Vector3 c = Vector3::LerpUnclamped(from, to, t);
            const Vector3 l = c - box->center;
            Vector3 clamped;
            const bool outside = ClampToHalf(l, box->half, clamped);
            Vector3 closest = c;
            if (outside && !((l - clamped).Magnitude() <= 0)) closest = box->center + clamped;
            return (c - closest).Magnitude() - radius;
          },
          find);
    }
    // The same gap as ClosestPoint gives, with the inverse rotation made once.
    return FirstTouch(
        [&](float t) {
          const Vector3 c = Vector3::LerpUnclamped(from, to, t);
          const Vector3 l = inverse * (c - box->center);
          Vector3 clamped;
          const bool outside = ClampToHalf(l, box->half, clamped);
          // ClosestPoint keeps the point itself unless its distance is above zero (a NaN distance is not).
          Vector3 closest = c;
          if (outside && !((l - clamped).Magnitude() <= 0))
            closest = box->center + Rotate(box->rotation, clamped);
          return (c - closest).Magnitude() - radius;
        },
        find);
  }
  if (const auto* ball = std::get_if<Sphere>(&shape)) {
    const Vector3 near = ClosestPointOnSegment(from, to, ball->center);
    const float size = std::max({LargestComponent(from), LargestComponent(to), LargestComponent(ball->center),
                                 std::fabs(ball->radius), std::fabs(radius)});
    const float clear = (near - ball->center).Magnitude() - std::fabs(ball->radius) - std::fabs(radius);
    if (std::isfinite(clear) && std::isfinite(size) && clear > ClearMargin(size)) return std::nullopt;
  }
  return FirstTouch(
      [&](float t) {
        const Vector3 c = Vector3::LerpUnclamped(from, to, t);
        return (c - ClosestPoint(shape, c)).Magnitude() - radius;
      },
      find);
}

// ---- 2D ----

Vector2 ClosestPoint(const Shape2& shape, Vector2 p) {
  const Surface2 s = SurfaceOf(shape, p);
  return s.distance <= 0 ? p : s.point;
}

bool CollideInto(const Shape2& first, const Shape2& second, float skin, std::vector<Contact2>& out) {
  const auto* ca = std::get_if<Circle>(&first);
  const auto* cb = std::get_if<Circle>(&second);
  if (ca) {
    const Surface2 s = SurfaceOf(second, ca->center);
    const float sep = s.distance - ca->radius;
    if (sep > skin) return false;
    out.push_back({s.point, s.normal, sep});
    return true;
  }
  if (cb) {
    const Surface2 s = SurfaceOf(first, cb->center);
    const float sep = s.distance - cb->radius;
    if (sep > skin) return false;
    out.push_back({s.point, -s.normal, sep});
    return true;
  }
  return Box2AgainstBox2(std::get<Box2>(first), std::get<Box2>(second), skin, out);
}

std::optional<std::vector<Contact2>> Collide(const Shape2& first, const Shape2& second, float skin) {
  std::vector<Contact2> out;
  if (!CollideInto(first, second, skin, out)) return std::nullopt;
  return out;
}

bool Touches(const Shape2& first, const Shape2& second, float skin) {
  thread_local std::vector<Contact2> scratch;
  scratch.clear();
  return CollideInto(first, second, skin, scratch);
}

std::optional<RayHit2> Raycast(const Shape2& shape, Vector2 origin, Vector2 direction, float max_distance) {
  if (SurfaceOf(shape, origin).distance <= 0) return RayHit2{0, origin, -direction};
  if (const auto* c = std::get_if<Circle>(&shape)) {
    const Vector2 m = origin - c->center;
    const float b = Vector2::Dot(m, direction);
    const float cc = Vector2::Dot(m, m) - c->radius * c->radius;
    if (b > 0) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > max_distance) return std::nullopt;
    const Vector2 p = origin + direction * t;
    return RayHit2{t, p, (p - c->center).Normalized()};
  }
  const auto& box = std::get<Box2>(shape);
  const Vector2 lo = Rot2(-box.angle, origin - box.center);
  const Vector2 ld = Rot2(-box.angle, direction);
  const float lo_arr[2] = {lo.x, lo.y}, ld_arr[2] = {ld.x, ld.y}, h[2] = {box.half.x, box.half.y};
  float t_near = -std::numeric_limits<float>::max(), t_far = std::numeric_limits<float>::max();
  Vector2 n;
  for (int i = 0; i < 2; ++i) {
    if (std::fabs(ld_arr[i]) < kTiny) {
      if (std::fabs(lo_arr[i]) > h[i]) return std::nullopt;
      continue;
    }
    float t1 = (-h[i] - lo_arr[i]) / ld_arr[i];
    float t2 = (h[i] - lo_arr[i]) / ld_arr[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > t_near) {
      t_near = t1;
      const float sign = ld_arr[i] > 0 ? -1.0f : 1.0f;
      n = i == 0 ? Vector2{sign, 0} : Vector2{0, sign};
    }
    t_far = std::min(t_far, t2);
  }
  if (t_near > t_far || t_far < 0 || t_near < 0 || t_near > max_distance) return std::nullopt;
  return RayHit2{t_near, origin + direction * t_near, Rot2(box.angle, n)};
}

}  // namespace eng::shapes

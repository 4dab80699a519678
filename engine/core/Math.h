/*
 * Small value types for vectors, rotations, colours and rectangles, with the scalar helpers they
 * build on. Most operations are inline and return new values, so there is no shared state.
 * Degenerate input such as a zero axis, an empty range or a zero normal mostly yields a defined
 * result like zero or identity. Rotations are built from axis and angle, combined by
 * multiplication and applied to vectors by the same operator, which relies on unit quaternions.
 */
#pragma once
// Float32 vector maths. Coordinates: x right, y up, z forward, left-handed; a positive yaw turns +z
// toward +x; Euler angles are degrees, applied z, then x, then y. Normalising a vector shorter than
// 1e-5 gives zero.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace eng {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;
// The smallest normal float, used to catch divisors that are practically zero. It is far too small
// to serve as a comparison tolerance.
constexpr float kEpsilon = 1.17549435e-38f;

namespace math {
// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a descending range: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75. An empty range
// gives 0 instead of dividing by zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Lands exactly on the target once it is within reach: from 9 to 10 with a step of 3 gives 10, not
// 12. A negative step moves away from the target.
inline float MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}
// The tolerance is a millionth of the larger magnitude, so 1000 and 1000.0005 match, while 0 and
// 0.0000001 do not: near zero only the tiny absolute floor is left.
inline bool Approximately(float a, float b) {
  return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}
// Uses floor rather than fmod so that negative input wraps upwards: Repeat(-30, 360) is 330.
// Length must be positive. Rounding can make the result equal length itself, for instance for a
// tiny negative t.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Shortest signed turn, in (-180, 180]. From 350 to 10 the difference -340 wraps to 20; from 10 to
// 350 it wraps to 340 and becomes -20.
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
}  // namespace math

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  float Magnitude() const { return std::sqrt(x * x + y * y); }
  float SqrMagnitude() const { return x * x + y * y; }
  Vector2 Normalized() const {
    const float m = Magnitude();
    // Tiny vectors give zero rather than a direction made of rounding noise, so callers can test
    // the result against zero.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
  friend Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
  friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Exact comparison, unlike the one for Quaternion; computed values may need a Distance check
  // instead.
  friend bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = math::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit, so 2D values pass as 3D (z 0)
  // Explicit because it drops z, whereas the conversion from 2D loses nothing.
  explicit constexpr operator Vector2() const { return {x, y}; }
  static constexpr Vector3 Zero() { return {0, 0, 0}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Down() { return {0, -1, 0}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Left() { return {-1, 0, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }
  static constexpr Vector3 Back() { return {0, 0, -1}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  friend bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
  // Index 0 is x and 1 is y; every other index reads z, with no range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Order matters, as swapping the arguments flips the sign. Right x Up is Forward and Up x
  // Forward is Right, which LookRotation uses to build its axes.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float max_delta) {
    const Vector3 d = target - current;
    const float m = d.Magnitude();
    // The zero test matters when max_delta is negative: the first test then fails even at the
    // target, and the step would divide by zero.
    if (m <= max_delta || m == 0.0f) return target;
    return current + d / m * max_delta;
  }
  // Shortens but never lengthens, keeping the direction for a non-negative limit: (3, 4, 0)
  // limited to 2.5 has length 5 and becomes (1.5, 2, 0).
  static Vector3 ClampMagnitude(Vector3 v, float max_length) {
    const float m = v.Magnitude();
    return m > max_length && m > 0 ? v / m * max_length : v;
  }
  // Dividing by the squared length means on_normal need not be a unit vector. Projecting (3, 4, 0)
  // on (0, 2, 0) gives 8 / 4 = 2 times the normal, (0, 4, 0). A zero normal gives zero.
  static Vector3 Project(Vector3 v, Vector3 on_normal) {
    const float sq = Dot(on_normal, on_normal);
    return sq < kEpsilon ? Vector3{} : on_normal * (Dot(v, on_normal) / sq);
  }
  // What remains after removing the part along the normal; with a zero normal, v comes back
  // unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) { return v - Project(v, normal); }
  // Unsigned angle in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    const float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (d < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN; the
    // clamp prevents that.
    return std::acos(math::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRad2Deg;
  }
  // Works per component, so the result may be neither of the inputs; together with Max it can grow
  // the corners of a bounding box.
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};

struct Quaternion {
  // The default is the identity rotation, not all zeros.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // The right-hand rotation is applied first: (a * b) * v equals a * (b * v) for unit quaternions.
  // Swapping the operands generally gives another rotation.
  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // Expects a unit quaternion and does not normalise; any other length distorts the result. For a
  // 90 degree yaw of +z, t is (1.414, 0, 0), and the sum (0, 0, 1) + (1, 0, 0) + (0, 0, -1) gives
  // +x.
  friend Vector3 operator*(Quaternion q, Vector3 v) {
    // v' = v + 2w (u x v) + 2 u x (u x v)
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  // Approximate, and meant for unit quaternions. q and -q compare unequal although they are the
  // same rotation; Angle treats them as equal.
  friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }

  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Dividing by the squared length makes this right for quaternions that are not of unit length
  // too. A zero quaternion gives identity.
  static Quaternion Inverse(Quaternion q) {
    const float n = Dot(q, q);
    if (n < kEpsilon) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  Quaternion Normalized() const {
    const float m = std::sqrt(Dot(*this, *this));
    if (m < kEpsilon) return Identity();
    return {x / m, y / m, z / m, w / m};
  }
  // Any axis length will do, and a zero axis gives identity. A quaternion stores the half angle:
  // 90 degrees about Up is (0, 0.7071, 0, 0.7071).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float h = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  // Applied z, then x, then y.
  static Quaternion Euler(float x_deg, float y_deg, float z_deg) {
    // Multiplication applies the rightmost factor first, hence the z rotation stands last.
    // EulerAngles depends on this order and must change with it.
    return AngleAxis(y_deg, Vector3::Up()) * AngleAxis(x_deg, Vector3::Right()) *
           AngleAxis(z_deg, Vector3::Forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  Vector3 EulerAngles() const;
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, math::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees);
  // In degrees from 0 to 180. The absolute value makes q and -q agree. Turns below about 0.16
  // degrees read as 0, at which point RotateTowards returns its target.
  static float Angle(Quaternion a, Quaternion b) {
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
  }
};

struct Color {
  // Components are not limited to 0..1: sums and products may go beyond, and only the conversion
  // to bytes clamps them. The default is opaque black.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
  friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  // Scales alpha as well: White * 0.5 is half transparent. Follow with WithAlpha to keep the
  // opacity.
  friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
  friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  static Color Lerp(Color p, Color q, float t) {
    t = math::Clamp01(t);
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // "#RRGGBB", "#RRGGBBAA", "RRGGBB" (leading '#' optional).
  static bool TryParseHtml(std::string_view text, Color* out);
  // "RRGGBB" upper-case hex, alpha left out.
  std::string ToHtmlRGB() const;
  std::string ToHtmlRGBA() const;
};

// 8-bit colour, converted to and from Color by /255.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Dividing by 255 maps 255 to exactly 1, and FromColor rounds to the nearest byte, so a byte
  // survives the round trip: 128 becomes 0.50196 and then 128 again.
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  static Color32 FromColor(Color c);
  friend bool operator==(Color32 p, Color32 q) = default;
};

// x and y are the corner with the smallest coordinates as long as width and height are not
// negative; nothing enforces that.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 center() const { return {x + width / 2, y + height / 2}; }
  Vector2 size() const { return {width, height}; }
  // The low edges are inside and the high edges outside, so a point on the border of two adjoining
  // rectangles belongs to just one. A rectangle with zero or negative size contains nothing.
  bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Two decimals per component, so the text is for reading and cannot restore the exact value.
std::string ToString(Vector2 v);
std::string ToString(Vector3 v);
// The text of ToString(Vector3) in a buffer of its own, for messages built every frame.
struct VectorText {
  // Three numbers of at most 43 characters plus 6 for brackets and separators make 135. No
  // terminating zero is stored, so read it through view().
  char data[144];
  size_t size = 0;
  // Points into this object and must not outlive it. A temporary passed straight into a call lasts
  // until that full expression ends.
  std::string_view view() const { return {data, size}; }
  operator std::string_view() const { return view(); }  // NOLINT: reads as the text
};
VectorText ToText(Vector3 v);
std::string ToString(Quaternion q);
std::string ToString(Color c);
std::ostream& operator<<(std::ostream& os, Vector2 v);
std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Quaternion q);
std::ostream& operator<<(std::ostream& os, Color c);

}  // namespace eng

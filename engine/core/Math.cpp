/*
 * Holds the longer quaternion routines and the conversions of vectors, quaternions and colours to
 * and from text and bytes. The rotation builders normalise their input and fall back to a defined
 * rotation where the direction or axis vanishes. SlerpUnclamped carries the interpolation that
 * RotateTowards and the header's Slerp rely on. On the text side, small file-local helpers produce
 * digits with two decimals or hex pairs, and the public functions join them.
 */
#include "engine/core/Math.h"

#include <charconv>

namespace eng {

// Reads the angles back from elements of the rotation matrix. Pitch comes from asin and so stays
// within 90 degrees of level; Euler(100, 0, 0) therefore returns (80, 180, 180), which is the same
// rotation.
Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  const Quaternion q = Normalized();
  const float sinx = 2.0f * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // With pitch at about 90 degrees, yaw and roll turn about the same axis and only their
  // combination can be recovered. Roll is set to 0 and yaw takes it all: Euler(90, 30, 10) reads
  // back as (90, 20, 0).
  if (std::fabs(sinx) >= 0.99999f) {
    ex = std::copysign(kPi / 2, sinx);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0.0f;
  } else {
    ex = std::asin(sinx);
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // Adding 360 to a tiny negative angle such as -0.000001 rounds to exactly 360, which must
    // become 0 to keep the result in [0, 360).
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
  };
  return {wrap(ex * kRad2Deg), wrap(ey * kRad2Deg), wrap(ez * kRad2Deg)};
}

// Turns +z onto forward and keeps +y as near to up as it can. Neither argument needs unit length;
// a zero forward gives identity.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0.0f) {
    // Forward parallel to up: turn from +z straight onto it.
    return FromToRotation(Vector3::Forward(), f);
  }
  // Already of unit length, since f and r are unit vectors at right angles.
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for the largest quaternion component first, so the divisor s stays well
  // away from zero. Facing -z with up +y gives the diagonal -1, 1, -1 and a trace of -1; the m11
  // branch then has s = 4 and yields (0, 1, 0, 0), a half turn about y.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  // For opposite vectors both the cross product and 1 + d vanish, so any axis perpendicular to a
  // must serve. Right works unless a lies along x, in which case Up does.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin(angle) and w is 1 + cos(angle); normalising that pair gives
  // the half-angle form. At 90 degrees both are 1, which becomes 0.7071 each.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping one end makes the path take the shorter arc.
  if (d < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Near-equal rotations, under about 3.6 degrees apart, would divide by a sine close to zero
  // below. A straight blend is accurate enough at that distance.
  if (d > 0.9995f) {
    const Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return r.Normalized();
  }
  const float theta = std::acos(d);
  const float s = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / s;
  const float wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

// Blends the components in a straight line and renormalises. This avoids the trigonometry of
// Slerp, but the turning speed is not constant over t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = math::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

// Turns by at most max_degrees without overshooting: 90 degrees apart with a limit of 30 gives t =
// 1/3. A zero angle returns early because it would be the divisor.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, std::fmin(1.0f, max_degrees / angle));
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
uint8_t ToByte(float v) {
  // Clamping first keeps the rounded value within a byte. 0.5 gives 127.5, which rounds up to 128.
  const float c = math::Clamp01(v) * 255.0f;
  return static_cast<uint8_t>(std::lround(c));
}
std::string Hex2(uint8_t v) {
  static const char* kDigits = "0123456789ABCDEF";
  return {kDigits[v >> 4], kDigits[v & 15]};
}
std::string Fixed2(float v) {
  // The largest float has 39 integer digits; with sign, point and two decimals that is 43
  // characters, so 48 always holds it.
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
  return std::string(buf, res.ptr);
}
char* PutFixed2(char* at, char* end, float v) { return std::to_chars(at, end, v, std::chars_format::fixed, 2).ptr; }
// Does no bounds check: the caller's buffer must have room for the text.
char* PutText(char* at, std::string_view text) {
  for (char c : text) *at++ = c;
  return at;
}
}  // namespace

VectorText ToText(Vector3 v) {
  VectorText t;
  char* const end = t.data + sizeof t.data;
  char* at = PutText(t.data, "(");
  at = PutText(PutFixed2(at, end, v.x), ", ");
  at = PutText(PutFixed2(at, end, v.y), ", ");
  at = PutText(PutFixed2(at, end, v.z), ")");
  t.size = static_cast<size_t>(at - t.data);
  return t;
}

// Accepts six or eight hex digits in either case; without an alpha pair alpha is 255. On failure
// out is left untouched, and a null out just tests the text. "#FF8000" gives the bytes 255, 128,
// 0, 255.
bool Color::TryParseHtml(std::string_view text, Color* out) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  if (out) *out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
  return true;
}

std::string Color::ToHtmlRGB() const { return Hex2(ToByte(r)) + Hex2(ToByte(g)) + Hex2(ToByte(b)); }
std::string Color::ToHtmlRGBA() const { return ToHtmlRGB() + Hex2(ToByte(a)); }

Color32 Color32::FromColor(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

std::string ToString(Vector2 v) { return "(" + Fixed2(v.x) + ", " + Fixed2(v.y) + ")"; }
std::string ToString(Vector3 v) { return std::string(ToText(v).view()); }
std::string ToString(Quaternion q) {
  return "(" + Fixed2(q.x) + ", " + Fixed2(q.y) + ", " + Fixed2(q.z) + ", " + Fixed2(q.w) + ")";
}
std::string ToString(Color c) {
  return "RGBA(" + Fixed2(c.r) + ", " + Fixed2(c.g) + ", " + Fixed2(c.b) + ", " + Fixed2(c.a) + ")";
}
std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << ToString(v); }
std::ostream& operator<<(std::ostream& os, Vector3 v) { return os << ToString(v); }
std::ostream& operator<<(std::ostream& os, Quaternion q) { return os << ToString(q); }
std::ostream& operator<<(std::ostream& os, Color c) { return os << ToString(c); }

}  // namespace eng

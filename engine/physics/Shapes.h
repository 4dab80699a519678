#pragma once
// World-space shapes and the geometry the physics step and the queries share: closest points,
// overlap tests with a contact, ray casts and the sweep of a bounding sphere. Plain functions of
// plain values, so that each can be checked on its own.
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace eng::shapes {

struct Sphere {
  Vector3 center;
  float radius = 0;
};

// An oriented box: centre, half extents along its own axes, rotation.
struct Box {
  Vector3 center;
  Vector3 half;
  Quaternion rotation;
};

// The set of points within radius of the segment a-b.
struct Capsule {
  Vector3 a;
  Vector3 b;
  float radius = 0;
};

using Shape = std::variant<Sphere, Box, Capsule>;

Vector3 CenterOf(const Shape& shape);
// Radius of a sphere around CenterOf that holds the whole shape.
float BoundingRadius(const Shape& shape);

// The point of the shape nearest to p; p itself when it lies inside.
Vector3 ClosestPoint(const Shape& shape, Vector3 p);
Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p);

struct Contact {
  Vector3 point;
  Vector3 normal;        // points from the second shape toward the first
  float separation = 0;  // negative when they interpenetrate
};

// Shapes that touch or overlap give their contacts (at least one), others none. Shapes apart by at
// most skin count as touching.
std::optional<std::vector<Contact>> Collide(const Shape& first, const Shape& second, float skin = 0);
// The same, appending the contacts to out (left as it was when the shapes do not touch), so that a
// caller keeps one buffer from step to step.
bool CollideInto(const Shape& first, const Shape& second, float skin, std::vector<Contact>& out);
// Whether Collide would give contacts, without handing them out.
bool Touches(const Shape& first, const Shape& second, float skin = 0);
bool Overlaps(const Shape& first, const Shape& second);

// A box's own x, y and z axes in world space. Kept with a box that is tested often, they spare
// the two-box test making them each time; the answer is the same as Touches gives.
struct BoxAxes {
  Vector3 axis[3];
};
BoxAxes AxesOf(const Box& box);
bool BoxesTouch(const Box& a, const BoxAxes& a_axes, const Box& b, const BoxAxes& b_axes, float skin = 0);

struct RayHit {
  float distance = 0;
  Vector3 point;
  Vector3 normal;
};

// direction must be of unit length. A ray that starts inside a shape does not hit it.
std::optional<RayHit> Raycast(const Shape& shape, Vector3 origin, Vector3 direction, float max_distance);

// What a sweep looks for: the earliest touch, or any one (the same answer to whether they touch at
// all, for less work; for a caller that needs no place, such as a trigger's).
enum class SweepFind { First, Any };

// Earliest fraction t in [0, 1] at which a sphere of radius r moving from `from` to `to` touches the
// shape, or none. With SweepFind::Any, a fraction at which they touch, given exactly when the
// earliest would be.
std::optional<float> SweepSphere(Vector3 from, Vector3 to, float radius, const Shape& shape,
                                 SweepFind find = SweepFind::First);

// ---- 2D, in the x-y plane ----

struct Circle {
  Vector2 center;
  float radius = 0;
};

struct Box2 {
  Vector2 center;
  Vector2 half;
  float angle = 0;  // radians, counter-clockwise
};

using Shape2 = std::variant<Circle, Box2>;

struct Contact2 {
  Vector2 point;
  Vector2 normal;  // from the second shape toward the first
  float separation = 0;
};

Vector2 ClosestPoint(const Shape2& shape, Vector2 p);
std::optional<std::vector<Contact2>> Collide(const Shape2& first, const Shape2& second, float skin = 0);
bool CollideInto(const Shape2& first, const Shape2& second, float skin, std::vector<Contact2>& out);
bool Touches(const Shape2& first, const Shape2& second, float skin = 0);

struct RayHit2 {
  float distance = 0;
  Vector2 point;
  Vector2 normal;
};

// direction must be of unit length. A ray that starts inside a shape hits it at distance 0.
std::optional<RayHit2> Raycast(const Shape2& shape, Vector2 origin, Vector2 direction, float max_distance);

}  // namespace eng::shapes

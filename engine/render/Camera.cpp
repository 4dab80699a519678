/*
 * Converts between screen pixels and world space from the transform, the lens settings and the
 * world's screen size. The conversions share a middle form, x and y in [-1, 1] across the view,
 * which HalfExtent scales to camera space; WorldToScreenPoint runs that path backwards. Awake
 * hands the camera to RenderSystem, whose list Main and AllCameras read.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace eng {

// Both limits keep the tangent in HalfExtent usable: 0 degrees would give a zero extent to divide
// by, and 180 has no finite tangent.
void Camera::SetFieldOfView(float degrees) { field_of_view_ = math::Clamp(degrees, 0.00001f, 179.0f); }

bool Camera::IsMainTagged() const { return gameObject().CompareTag(kMainTag); }

int Camera::pixelWidth() const { return world().Screen().width; }
int Camera::pixelHeight() const { return world().Screen().height; }

float Camera::aspect() const {
  const int w = pixelWidth(), h = pixelHeight();
  return w > 0 && h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 1.0f;
}

Vector2 Camera::HalfExtent() const {
  // At 60 degrees the half height is tan(30°), about 0.577; a 1920x1080 screen then makes the half
  // width about 1.026.
  const float half_height = orthographic_ ? orthographic_size_ : std::tan(field_of_view_ * 0.5f * kDeg2Rad);
  return {half_height * aspect(), half_height};
}

namespace {
// Screen pixels to [-1, 1] across the view.
Vector2 ToNormalized(const Camera& camera, Vector3 screen) {
  const float w = static_cast<float>(camera.pixelWidth() > 0 ? camera.pixelWidth() : 1);
  const float h = static_cast<float>(camera.pixelHeight() > 0 ? camera.pixelHeight() : 1);
  return {screen.x / w * 2.0f - 1.0f, screen.y / h * 2.0f - 1.0f};
}
}  // namespace

Ray Camera::ScreenPointToRay(Vector3 screen_point) const {
  const Vector2 n = ToNormalized(*this, screen_point);
  const Vector2 half = HalfExtent();
  const Quaternion rotation = transform().rotation();
  const Vector3 eye = transform().position();
  if (orthographic_) {
    const Vector3 local{n.x * half.x, n.y * half.y, near_};
    return {eye + rotation * local, rotation * Vector3::Forward()};
  }
  const Vector3 through{n.x * half.x, n.y * half.y, 1.0f};  // on the plane at distance 1
  // Scaling the unnormalized vector by near_ puts the origin on the near plane, as its z is 1; a
  // unit vector would fall short of it off-centre.
  return {eye + rotation * (through * near_), (rotation * through).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world_point) const {
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (world_point - transform().position());
  const Vector2 half = HalfExtent();
  Vector2 n{local.x / half.x, local.y / half.y};
  if (!orthographic_) {
    // A point in the camera's own plane has no projection; keep the sign and stay finite.
    const float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
    n = n / z;
  }
  // z is the unclamped depth. Behind a perspective camera the division by a negative z mirrors x
  // and y, so callers need its sign.
  return {(n.x + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
          (n.y + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen_point) const {
  const Vector2 n = ToNormalized(*this, screen_point);
  const Vector2 half = HalfExtent();
  const float z = screen_point.z;
  const Vector3 local =
      orthographic_ ? Vector3{n.x * half.x, n.y * half.y, z} : Vector3{n.x * half.x * z, n.y * half.y * z, z};
  return transform().position() + transform().rotation() * local;
}

void Camera::Awake() { world().System<RenderSystem>().AddCamera(*this); }

Camera* Camera::Main(World& world) {
  for (Camera* c : world.System<RenderSystem>().Cameras())
    if (c->IsMainTagged()) return c;
  return nullptr;
}

std::vector<Camera*> Camera::AllCameras(World& world) { return world.System<RenderSystem>().Cameras(); }

}  // namespace eng

#pragma once
// Camera: the view onto the world, for the maths that depend on it. Nothing is drawn.
//
// Screen points are pixels of the world's screen (World::Screen() width and height), origin at the
// bottom-left. The camera looks along its transform's forward axis (+z), x right, y up, left-handed;
// its position and rotation count, its scale does not.
// - Orthographic: the view is 2 × orthographicSize high and aspect times as wide. A screen point gives
//   a ray starting on the near plane, pointing along the view axis.
// - Perspective: fieldOfView is the vertical angle in degrees. A screen point gives a ray from the near
//   plane through that point, pointing away from the camera.
// - WorldToScreenPoint gives (x, y) in pixels and z = the distance in front of the camera along the
//   view axis (negative behind it); ScreenToWorldPoint is its inverse for a given z.
//
// The main camera is the first camera, in creation order, that is enabled, active in the hierarchy
// and on an object tagged "MainCamera"; none when there is no such camera.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace eng {

class World;

class Camera : public Component {
  ENG_COMPONENT(Camera)

 public:
  static constexpr std::string_view kMainTag = "MainCamera";

  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  float orthographicSize() const { return orthographic_size_; }
  void SetOrthographicSize(float size) { orthographic_size_ = size; }
  float fieldOfView() const { return field_of_view_; }
  void SetFieldOfView(float degrees);  // clamped to [0.00001, 179]
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float distance) { far_ = distance; }
  float depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  bool IsMainTagged() const;

  // From the world's screen.
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Ray ScreenPointToRay(Vector3 screen_point) const;
  Vector3 WorldToScreenPoint(Vector3 world_point) const;
  Vector3 ScreenToWorldPoint(Vector3 screen_point) const;

  static Camera* Main(World& world);
  // Every camera that is enabled and active in the hierarchy, in creation order.
  static std::vector<Camera*> AllCameras(World& world);

  void Awake() override;

 private:
  // Half extents of the view at distance 1 (perspective) or of the view box (orthographic).
  Vector2 HalfExtent() const;

  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  float field_of_view_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
};

}  // namespace eng

#pragma once
// Position, rotation and scale of a scene object, local to its parent. The world position, rotation
// and lossy scale are computed through the parent chain when first read and kept until a local value
// of this transform or of an ancestor, or the parent itself, changes; a kept value is the one the
// chain gives. The hierarchy itself (parent, ordered children) lives on the scene object; the calls
// here are the usual shortcuts to it.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class SceneObject;
class Transform;

enum class Space { Self, World };

// Told when a transform's kept world pose is dropped (a value it is made from changed). It is told
// once per drop: after that, only once the pose has been read again, since a pose not kept can only
// be computed anew. The physics keeps the bounds of colliders that do not move this way.
class PoseWatcher {
 public:
  virtual void PoseDropped(uint32_t tag) = 0;

 protected:
  ~PoseWatcher() = default;
};

class Transform : public Object {
 public:
  explicit Transform(SceneObject* owner) : owner_(owner) {}

  SceneObject& gameObject() const { return *owner_; }
  bool MarkedForDestruction() const override;

  // Local values.
  Vector3 localPosition() const { return local_position_; }
  void SetLocalPosition(Vector3 p) {
    local_position_ = p;
    Moved();
  }
  Quaternion localRotation() const { return local_rotation_; }
  void SetLocalRotation(Quaternion q) {
    local_rotation_ = q.Normalized();
    Moved();
  }
  Vector3 localScale() const { return local_scale_; }
  void SetLocalScale(Vector3 s) {
    local_scale_ = s;
    Moved();
  }
  Vector3 localEulerAngles() const { return local_rotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    local_rotation_ = Quaternion::Euler(e);
    Moved();
  }

  // World values.
  Vector3 position() const { return Pose().position; }
  void SetPosition(Vector3 p);
  Quaternion rotation() const { return Pose().rotation; }
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const { return Pose().scale; }
  void SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
  }

  // Axes in world space.
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f, Vector3::Up())); }

  void Translate(Vector3 delta, Space space = Space::Self);
  void Rotate(Vector3 euler_degrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  void LookAt(Vector3 world_point, Vector3 up = Vector3::Up());
  void LookAt(const Transform& target, Vector3 up = Vector3::Up()) { LookAt(target.position(), up); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  // Hierarchy shortcuts.
  Transform* parent() const;
  void SetParent(Transform* parent, bool world_position_stays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform* root() const;
  bool IsChildOf(const Transform& other) const;
  void DetachChildren();

  // Grows whenever the world pose may have changed (a local value of this transform or an ancestor,
  // or the parent), so a value computed from the pose can be kept while the count stays the same.
  uint64_t PoseChanges() const {
    Pose();
    return pose_changes_;
  }
  // The object was given another parent (or none): the kept world values of the subtree are dropped.
  void OnParentChanged() { Moved(); }

  // One watcher per transform (null to stop); its tag comes back with each call.
  void SetPoseWatcher(PoseWatcher* watcher, uint32_t tag) {
    watcher_ = watcher;
    watch_tag_ = watcher ? tag : 0;
  }
  uint32_t PoseWatchTag() const { return watch_tag_; }

 private:
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  const WorldPose& Pose() const {
    if (!pose_valid_) ComputePose();
    return pose_;
  }
  void ComputePose() const;
  // Drops the kept world values here and below. A transform without them has none kept below it
  // either, so the walk stops there.
  void Moved();

  SceneObject* owner_;
  Vector3 local_position_;
  Quaternion local_rotation_;
  Vector3 local_scale_ = Vector3::One();
  mutable WorldPose pose_;
  mutable bool pose_valid_ = false;
  uint64_t pose_changes_ = 0;
  PoseWatcher* watcher_ = nullptr;
  uint32_t watch_tag_ = 0;
};

}  // namespace eng

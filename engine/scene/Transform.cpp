/*
 * Converts between local and world space by walking the parent chain, and keeps the resulting
 * world pose until something it depends on changes. The world setters turn their value into the
 * parent's space, store it as a local value and call Moved, which drops the kept poses of the
 * subtree. Reading a pose computes it again, ancestors first. Calls on parents and siblings go
 * through the owning scene object and the lists of its parent or scene.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {

bool Transform::MarkedForDestruction() const { return owner_->IsDestroying(); }

namespace {
// An axis with scale 0 gives 0 instead of infinity or NaN; the flattened coordinate cannot be
// recovered.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
  return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
}
const Transform* ParentOf(const Transform& t) {
  SceneObject* p = t.gameObject().parent();
  return p ? &p->transform() : nullptr;
}
}  // namespace

// Scales, rotates, then moves, and repeats this in each ancestor. With scale 2, no rotation and
// position 5, local x = 1 becomes 1 * 2 + 5 = 7.
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = local_rotation_ * Vector3::Scale(local_scale_, local) + local_position_;
  const Transform* parent = ParentOf(*this);
  return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down, with the steps reversed: x = 7 becomes 7 - 5 = 2, then
// 2 / 2 = 1.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* parent = ParentOf(*this);
  const Vector3 in_parent = parent ? parent->InverseTransformPoint(world) : world;
  return SafeDivide(Quaternion::Inverse(local_rotation_) * (in_parent - local_position_), local_scale_);
}

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 v = local_rotation_ * Vector3::Scale(local_scale_, local);
  const Transform* parent = ParentOf(*this);
  return parent ? parent->TransformVector(v) : v;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Transform* parent = ParentOf(*this);
  const Vector3 in_parent = parent ? parent->InverseTransformVector(world) : world;
  return SafeDivide(Quaternion::Inverse(local_rotation_) * in_parent, local_scale_);
}

void Transform::ComputePose() const {
  const Transform* parent = ParentOf(*this);
  if (!parent) {
    pose_ = {local_position_, local_rotation_, local_scale_};
  } else {
    // This read also makes the parent's pose valid, and so on up to the root. A valid pose
    // therefore has valid poses above it, which is what lets Moved stop early.
    const WorldPose& up = parent->Pose();
    // The position goes through every ancestor's local values, in the order of the chain, so it is
    // the same value to the last bit as without the kept values; rotation and scale build on the
    // parent's kept ones, which give the same values too.
    pose_.position = parent->TransformPoint(local_position_);
    pose_.rotation = (up.rotation * local_rotation_).Normalized();
    pose_.scale = Vector3::Scale(up.scale, local_scale_);
  }
  pose_valid_ = true;
}

void Transform::Moved() {
  // Counted even when no pose is kept. Descendants below an invalid pose are not reached, which is
  // why PoseChanges reads the pose before it returns the count.
  ++pose_changes_;
  if (!pose_valid_) return;
  // Cleared before the watcher is called, so a pose read from the callback is computed from the
  // new values.
  pose_valid_ = false;
  if (watcher_) watcher_->PoseDropped(watch_tag_);
  for (SceneObject* child : owner_->children()) child->transform().Moved();
}

void Transform::SetPosition(Vector3 p) {
  const Transform* parent = ParentOf(*this);
  local_position_ = parent ? parent->InverseTransformPoint(p) : p;
  Moved();
}

void Transform::SetRotation(Quaternion q) {
  const Transform* parent = ParentOf(*this);
  // Takes the parent's rotation off from the left, so that parent * local gives q again;
  // normalizing keeps rounding errors from building up.
  local_rotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * q : q).Normalized();
  Moved();
}

void Transform::Translate(Vector3 delta, Space space) {
  if (space == Space::World) {
    SetPosition(position() + delta);
  } else {
    // The offset follows the object's own axes but not its scale: moving by 1 covers one world
    // unit even at scale 2.
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Rotate(Vector3 euler_degrees, Space space) {
  const Quaternion e = Quaternion::Euler(euler_degrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the object's own axes; the world case multiplies on the
    // left.
    local_rotation_ = (local_rotation_ * e).Normalized();
    Moved();
  } else {
    SetRotation(e * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    local_rotation_ = (local_rotation_ * Quaternion::AngleAxis(degrees, axis)).Normalized();
    Moved();
  } else {
    SetRotation(Quaternion::AngleAxis(degrees, axis) * rotation());
  }
}

void Transform::LookAt(Vector3 world_point, Vector3 up) {
  const Vector3 d = world_point - position();
  // Closer than about 0.00001 units there is no usable direction, so the rotation stays as it is.
  if (d.SqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool world_position_stays) {
  owner_->SetParent(parent ? &parent->gameObject() : nullptr, world_position_stays);
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& ch = owner_->children();
  if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
  return &ch[index]->transform();
}

// Goes down one name per round. An empty path gives this transform, and "a/" gives the same result
// as "a", because nothing is left after the slash.
Transform* Transform::Find(std::string_view path) const {
  const SceneObject* o = owner_;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    o = o->FindChild(part);
    if (!o) return nullptr;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Transform*>(&o->transform());
}

int Transform::GetSiblingIndex() const {
  SceneObject* p = owner_->parent();
  if (!p) {
    // Roots have no parent list, so their place is counted in the scene's roots; an object found
    // in neither reports 0.
    if (Scene* s = owner_->scene()) {
      auto it = std::find(s->roots.begin(), s->roots.end(), owner_);
      return it == s->roots.end() ? 0 : static_cast<int>(it - s->roots.begin());
    }
    return 0;
  }
  const auto& ch = p->children();
  return static_cast<int>(std::find(ch.begin(), ch.end(), owner_) - ch.begin());
}

void Transform::SetSiblingIndex(int index) {
  SceneObject* p = owner_->parent();
  std::vector<SceneObject*>* list = nullptr;
  if (p) {
    list = &p->children_;
  } else if (Scene* s = owner_->scene()) {
    list = &s->roots;
  }
  if (!list) return;
  auto it = std::find(list->begin(), list->end(), owner_);
  if (it == list->end()) return;
  list->erase(it);
  // Clamped after the erase, so the size no longer counts this object. Of three siblings two
  // remain, and an index of 2 or more puts it last.
  index = std::clamp(index, 0, static_cast<int>(list->size()));
  list->insert(list->begin() + index, owner_);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() const { return &owner_->Root().transform(); }

bool Transform::IsChildOf(const Transform& other) const {
  return owner_ == &other.gameObject() || owner_->IsDescendantOf(other.gameObject());
}

void Transform::DetachChildren() {
  // A copy, since each SetParent call takes the child out of the list being walked.
  const auto children = owner_->children();
  for (SceneObject* c : children) c->SetParent(nullptr, true);
}

}  // namespace eng

#pragma once
// RectPath: the rects along a hit-test walk, from a canvas down to the object being tested.
// A test of a rect syncs its chain from the topmost rect down before reading positions. A second sync
// settles a rect (later ones leave it as it is), so a walk that synced each object on the way down
// syncs every rect of the path once more at its first test, and the rects above the canvas at each of
// the first two tests: the same writes as syncing the whole chain at every test.
// It also carries the tested screen point down the path, into each object's space, with the same
// arithmetic as the Transform's inverse (which walks up the whole chain for every rect).
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class RectPath {
 public:
  RectPath(const SceneObject& canvas_object, Vector2 screen_point)
      : canvas_object_(canvas_object), screen_point_(screen_point) {}

  void Push(const SceneObject& object, const RectTransform* rect) { levels_.push_back({&object, rect, false}); }
  void Pop() {
    levels_.pop_back();
    in_space_ = std::min(in_space_, levels_.size());
  }
  // The rect of the object on top (null without one).
  const RectTransform* Back() const { return levels_.back().rect; }

  // Brings the chain of the object on top in line before a test.
  void BringInLine() {
    if (tests_ < 2) {
      ++tests_;
      in_space_ = 0;  // the chain above may have moved
      const SceneObject* o = &canvas_object_;
      const RectTransform* top = levels_.empty() ? nullptr : levels_.front().rect;
      for (; !top && o; o = o->parent()) top = RectTransform::Find(*o);
      if (top) top->SyncChain();
      if (!levels_.empty() && levels_.front().rect) levels_.front().settled = true;
    }
    for (size_t i = 0; i < levels_.size(); ++i) {
      Level& level = levels_[i];
      if (level.settled) continue;
      if (level.rect) level.rect->Sync();
      level.settled = true;
      in_space_ = std::min(in_space_, i);
    }
  }

  // Whether the screen point lies on the top rect (its chain in line), as its own test would say.
  bool TopContainsPoint() {
    const RectTransform* rect = levels_.back().rect;
    if (in_space_ > levels_.size()) in_space_ = levels_.size();
    for (size_t i = in_space_; i < levels_.size(); ++i) {
      Level& level = levels_[i];
      Vector3 point{screen_point_.x, screen_point_.y, 0};
      Vector3 dir{0, 0, 1};
      if (i > 0) {
        point = levels_[i - 1].point;
        dir = levels_[i - 1].dir;
      } else if (const SceneObject* above = level.object->parent()) {
        point = above->transform().InverseTransformPoint(point);
        dir = above->transform().InverseTransformVector(dir);
      }
      const Transform& t = level.object->transform();
      const Quaternion inverse = Quaternion::Inverse(t.localRotation());
      level.point = Divide(inverse * (point - t.localPosition()), t.localScale());
      level.dir = Divide(inverse * dir, t.localScale());
    }
    in_space_ = levels_.size();
    return rect->ContainsLocalRay(levels_.back().point, levels_.back().dir);
  }

 private:
  struct Level {
    const SceneObject* object;
    const RectTransform* rect;
    bool settled;
    Vector3 point{}, dir{};  // the screen point and the view direction in the object's space
  };
  // As the Transform divides by its scale: an axis of scale 0 gives 0.
  static Vector3 Divide(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : 0.0f, b.y != 0 ? a.y / b.y : 0.0f, b.z != 0 ? a.z / b.z : 0.0f};
  }
  const SceneObject& canvas_object_;
  Vector2 screen_point_;
  std::vector<Level> levels_;
  size_t in_space_ = 0;  // levels above this one hold their point
  int tests_ = 0;
};

}  // namespace eng

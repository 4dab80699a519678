#pragma once
// RectPath: the rects along a hit-test walk, from a canvas down to the object being tested.
// A test of a rect syncs its chain from the topmost rect down before reading positions. A second sync
// settles a rect (later ones leave it as it is), so a walk that synced each object on the way down
// syncs every rect of the path once more at its first test, and the rects above the canvas at each of
// the first two tests: the same writes as syncing the whole chain at every test.
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class RectPath {
 public:
  explicit RectPath(const SceneObject& canvas_object) : canvas_object_(canvas_object) {}

  void Push(const RectTransform* rect) { levels_.push_back({rect, false}); }
  void Pop() { levels_.pop_back(); }
  // The rect of the object on top (null without one).
  const RectTransform* Back() const { return levels_.back().rect; }

  // Brings the chain of the object on top in line before a test.
  void BringInLine() {
    if (tests_ < 2) {
      ++tests_;
      const SceneObject* o = &canvas_object_;
      const RectTransform* top = levels_.empty() ? nullptr : levels_.front().rect;
      for (; !top && o; o = o->parent()) top = RectTransform::Find(*o);
      if (top) top->SyncChain();
      if (!levels_.empty() && levels_.front().rect) levels_.front().settled = true;
    }
    for (Level& level : levels_) {
      if (level.settled) continue;
      if (level.rect) level.rect->Sync();
      level.settled = true;
    }
  }

 private:
  struct Level {
    const RectTransform* rect;
    bool settled;
  };
  const SceneObject& canvas_object_;
  std::vector<Level> levels_;
  int tests_ = 0;
};

}  // namespace eng

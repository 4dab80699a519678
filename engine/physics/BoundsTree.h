#pragma once
// The broad phase of the physics: a dynamic tree of axis-aligned boxes (each leaf a collider's
// kept box, each inner node the union of its two children), balanced by rotations as leaves come
// and go. A leaf changes only when its collider is added, moved out of its kept box or removed, so
// colliders that stay put cost nothing between steps. Queries walk only the branches whose boxes
// the probe reaches; they give items in no particular order (callers sort what they keep).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Bounds {
  Vector3 lo;
  Vector3 hi;

  bool Contains(const Bounds& b) const {
    return lo.x <= b.lo.x && lo.y <= b.lo.y && lo.z <= b.lo.z && b.hi.x <= hi.x && b.hi.y <= hi.y &&
           b.hi.z <= hi.z;
  }
  bool Overlaps(const Bounds& b) const {
    return lo.x <= b.hi.x && b.lo.x <= hi.x && lo.y <= b.hi.y && b.lo.y <= hi.y && lo.z <= b.hi.z &&
           b.lo.z <= hi.z;
  }
  // The tree's boxes are finite, so plain comparisons do (std::fmin's care for NaN is a call each).
  static Bounds Union(const Bounds& a, const Bounds& b) {
    const auto lo = [](float x, float y) { return y < x ? y : x; };
    const auto hi = [](float x, float y) { return x < y ? y : x; };
    return {{lo(a.lo.x, b.lo.x), lo(a.lo.y, b.lo.y), lo(a.lo.z, b.lo.z)},
            {hi(a.hi.x, b.hi.x), hi(a.hi.y, b.hi.y), hi(a.hi.z, b.hi.z)}};
  }
  float HalfArea() const {
    const Vector3 d = hi - lo;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
};

class BoundsTree {
 public:
  // A leaf holding item; the id stays the leaf's until it is removed.
  int Insert(const Bounds& box, int item);
  void Remove(int leaf);
  // Gives the leaf a new box.
  void Move(int leaf, const Bounds& box);
  const Bounds& Box(int leaf) const { return nodes_[leaf].box; }
  int Height() const { return root_ < 0 ? 0 : nodes_[root_].height; }

  // fn(item) for every leaf whose box overlaps box.
  template <class Fn>
  void Query(const Bounds& box, Fn&& fn) const {
    if (root_ < 0 || !nodes_[root_].box.Overlaps(box)) return;
    // Each node on the walk overlaps box; a child is tested before it is pushed. The walk holds at
    // most one node a level more than the tree is tall: a balanced tree's fits on the stack.
    if (nodes_[root_].height + 2 > kShortWalk) return QueryLong(box, fn);
    int walk[kShortWalk];
    int top = 0;
    walk[top++] = root_;
    while (top > 0) {
      const Node& n = nodes_[walk[--top]];
      if (n.left < 0) {
        fn(n.item);
        continue;
      }
      if (nodes_[n.left].box.Overlaps(box)) walk[top++] = n.left;
      if (nodes_[n.right].box.Overlaps(box)) walk[top++] = n.right;
    }
  }

  // fn(item) for every leaf whose box, grown by pad, the ray from origin along direction reaches
  // within max_distance (which may be infinite). origin and direction must be finite.
  template <class Fn>
  void QueryRay(Vector3 origin, Vector3 direction, float max_distance, float pad, Fn&& fn) const {
    if (root_ < 0) return;
    const size_t base = stack_.size();
    stack_.push_back(root_);
    while (stack_.size() > base) {
      const Node& n = nodes_[stack_.back()];
      stack_.pop_back();
      if (!RayReaches(n.box, origin, direction, max_distance, pad)) continue;
      if (n.left < 0) {
        fn(n.item);
      } else {
        stack_.push_back(n.left);
        stack_.push_back(n.right);
      }
    }
  }

  static bool RayReaches(const Bounds& box, Vector3 origin, Vector3 direction, float max_distance,
                         float pad = 0);

 private:
  static constexpr int kShortWalk = 64;

  // The same walk over the kept list, for a tree too tall for the stack.
  template <class Fn>
  void QueryLong(const Bounds& box, Fn&& fn) const {
    const size_t base = stack_.size();
    stack_.push_back(root_);
    while (stack_.size() > base) {
      const Node& n = nodes_[stack_.back()];
      stack_.pop_back();
      if (n.left < 0) {
        fn(n.item);
        continue;
      }
      if (nodes_[n.left].box.Overlaps(box)) stack_.push_back(n.left);
      if (nodes_[n.right].box.Overlaps(box)) stack_.push_back(n.right);
    }
  }

  struct Node {
    Bounds box;
    int parent = -1;
    int left = -1;  // -1: a leaf
    int right = -1;
    int item = -1;
    int height = 0;  // 0 for a leaf
  };

  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  // Refits the boxes and heights from node up to the root, rotating where a side grew too tall.
  void Refit(int node);
  int Balance(int node);

  std::vector<Node> nodes_;
  std::vector<int> free_;
  int root_ = -1;
  mutable std::vector<int> stack_;  // the queries' walk, kept so that queries do not allocate
};

}  // namespace eng

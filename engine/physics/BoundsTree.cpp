/*
 * Keeps all nodes in one array linked by index, with freed slots reused, and keeps the tree
 * shallow and its boxes tight as leaves change. Inserting walks down by area cost to a sibling and
 * puts a new inner node above the pair; removing drops the leaf's parent and lifts the sibling
 * into its place. Where ancestors remain to be updated, both end in a climb to the root that
 * rotates and refits. A leaf keeps its index throughout, so callers can hold it as an id.
 */
#include "engine/physics/BoundsTree.h"

#include <algorithm>
#include <utility>

namespace eng {

// Appending can move the whole array, so a Node reference taken before this call must not be used
// after it.
int BoundsTree::Allocate() {
  if (!free_.empty()) {
    const int node = free_.back();
    free_.pop_back();
    nodes_[node] = Node{};
    return node;
  }
  nodes_.push_back(Node{});
  return static_cast<int>(nodes_.size()) - 1;
}

void BoundsTree::Free(int node) {
  nodes_[node].height = -1;
  free_.push_back(node);
}

int BoundsTree::Insert(const Bounds& box, int item) {
  const int leaf = Allocate();
  nodes_[leaf].box = box;
  nodes_[leaf].item = item;
  InsertLeaf(leaf);
  return leaf;
}

void BoundsTree::Remove(int leaf) {
  RemoveLeaf(leaf);
  Free(leaf);
}

// The leaf's slot is never freed here, so its id survives. The parent freed by the removal is the
// slot the insertion takes back.
void BoundsTree::Move(int leaf, const Bounds& box) {
  RemoveLeaf(leaf);
  nodes_[leaf].box = box;
  InsertLeaf(leaf);
}

void BoundsTree::InsertLeaf(int leaf) {
  if (root_ < 0) {
    root_ = leaf;
    nodes_[leaf].parent = -1;
    return;
  }
  // Walk down to the sibling that grows the tree's total box area least.
  const Bounds box = nodes_[leaf].box;
  int index = root_;
  while (nodes_[index].left >= 0) {
    const Node& n = nodes_[index];
    const float area = n.box.HalfArea();
    const float combined = Bounds::Union(n.box, box).HalfArea();
    const float cost = 2 * combined;                // a new parent of this node and the leaf
    const float inherited = 2 * (combined - area);  // what every step further down adds
    auto descend = [&](int child) {
      const Node& c = nodes_[child];
      const float grown = Bounds::Union(box, c.box).HalfArea();
      // A leaf child would need a new parent with the whole joined box, so it pays the full area;
      // an inner child pays only its growth. With a joined area of 10 and an old area of 7, that
      // is 10 against 3, before the inherited part.
      return (c.left < 0 ? grown : grown - c.box.HalfArea()) + inherited;
    };
    const float cost_left = descend(n.left), cost_right = descend(n.right);
    // Stops only when pairing here beats both children strictly; a tie goes further down.
    if (cost < cost_left && cost < cost_right) break;
    index = cost_left <= cost_right ? n.left : n.right;
  }
  const int sibling = index;
  const int old_parent = nodes_[sibling].parent;
  const int parent = Allocate();
  // Taken after Allocate, which may have moved the nodes.
  Node& p = nodes_[parent];
  p.parent = old_parent;
  p.left = sibling;
  p.right = leaf;
  if (old_parent >= 0) {
    if (nodes_[old_parent].left == sibling)
      nodes_[old_parent].left = parent;
    else
      nodes_[old_parent].right = parent;
  } else {
    root_ = parent;
  }
  nodes_[sibling].parent = parent;
  nodes_[leaf].parent = parent;
  // The new parent has no box yet and height 0, so the climb starts there: Balance passes it by
  // and Refit fills both in.
  Refit(parent);
}

void BoundsTree::RemoveLeaf(int leaf) {
  // A lone leaf has no parent to drop; any other leaf has one, since inner nodes always have two
  // children.
  if (leaf == root_) {
    root_ = -1;
    return;
  }
  const int parent = nodes_[leaf].parent;
  const int grand = nodes_[parent].parent;
  const int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
  if (grand >= 0) {
    if (nodes_[grand].left == parent)
      nodes_[grand].left = sibling;
    else
      nodes_[grand].right = sibling;
    nodes_[sibling].parent = grand;
    Free(parent);
    Refit(grand);
  } else {
    // The sibling's subtree is unchanged and nothing lies above it, so no refit is needed.
    root_ = sibling;
    nodes_[sibling].parent = -1;
    Free(parent);
  }
}

void BoundsTree::Refit(int node) {
  while (node >= 0) {
    // Balancing comes first, since it may put another node in this place; the climb goes on from
    // that node's parent.
    node = Balance(node);
    Node& n = nodes_[node];
    n.height = 1 + std::max(nodes_[n.left].height, nodes_[n.right].height);
    n.box = Bounds::Union(nodes_[n.left].box, nodes_[n.right].box);
    node = n.parent;
  }
}

// When one child of a is two levels taller than the other, the taller child c takes a's place and
// a takes the shorter of c's children's place: the height drops by one. Gives the node now in a's
// place.
int BoundsTree::Balance(int a) {
  Node& na = nodes_[a];
  if (na.left < 0 || na.height < 2) return a;
  const int b = na.left, c = na.right;
  const int balance = nodes_[c].height - nodes_[b].height;
  if (balance > 1 || balance < -1) {
    const bool right_taller = balance > 1;
    const int up = right_taller ? c : b;     // the taller child, to be lifted
    const int other = right_taller ? b : c;  // stays under a
    Node& nu = nodes_[up];
    const int f = nu.left, g = nu.right;
    // up takes a's place.
    nu.left = a;
    nu.parent = na.parent;
    na.parent = up;
    if (nu.parent >= 0) {
      if (nodes_[nu.parent].left == a)
        nodes_[nu.parent].left = up;
      else
        nodes_[nu.parent].right = up;
    } else {
      root_ = up;
    }
    // The taller of up's children stays with up; the other goes under a, beside a's other child.
    const bool f_taller = nodes_[f].height > nodes_[g].height;
    // Example: b has height 0 and c height 2, with children of 1 and 0. The child of 1 stays with
    // c, a gets the one of 0 and height 1, and c ends at 2 where a would have been 3.
    const int keep = f_taller ? f : g, give = f_taller ? g : f;
    nu.right = keep;
    if (right_taller) {
      na.left = other;
      na.right = give;
    } else {
      na.left = give;
      na.right = other;
    }
    nodes_[give].parent = a;
    // a is refitted before up, whose box and height are made from a's.
    na.box = Bounds::Union(nodes_[na.left].box, nodes_[na.right].box);
    na.height = 1 + std::max(nodes_[na.left].height, nodes_[na.right].height);
    nu.box = Bounds::Union(na.box, nodes_[keep].box);
    nu.height = 1 + std::max(na.height, nodes_[keep].height);
    return up;
  }
  return a;
}

// Clips the ray's range against the box's slab on each axis and fails once the range is empty.
// Distances count in lengths of direction. An origin inside the box passes; a box wholly behind it
// fails, because the range starts at 0.
bool BoundsTree::RayReaches(const Bounds& box, Vector3 origin, Vector3 direction, float max_distance,
                            float pad) {
  float t_min = 0, t_max = max_distance;
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {box.lo.x - pad, box.lo.y - pad, box.lo.z - pad};
  const float hi[3] = {box.hi.x + pad, box.hi.y + pad, box.hi.z + pad};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to the slab never crosses its faces, and dividing could give 0/0, so the
    // origin alone decides.
    if (d[axis] == 0) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis];
    float t2 = (hi[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    t_min = std::max(t_min, t1);
    t_max = std::min(t_max, t2);
    if (t_min > t_max) return false;
  }
  return true;
}

}  // namespace eng

#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "engine/physics/BoundsTree.h"
#include "engine/physics/WorldTaps.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

using Key = std::pair<uint64_t, uint64_t>;

Key OrderedKey(uint64_t a, uint64_t b) { return a < b ? Key{a, b} : Key{b, a}; }

// Colliders this close count as touching, so a body put back against a surface keeps its contact.
constexpr float kContactSkin = 1e-4f;

template <class T>
using Registry = std::vector<std::pair<uint64_t, Ref<T>>>;

template <class T>
void Insert(Registry<T>& reg, T& item) {
  const uint64_t id = item.Serial();
  auto it =
      std::lower_bound(reg.begin(), reg.end(), id, [](const auto& e, uint64_t v) { return e.first < v; });
  if (it != reg.end() && it->first == id) return;
  reg.insert(it, {id, Ref<T>(&item)});
}

template <class T>
void Erase(Registry<T>& reg, T& item) {
  const uint64_t id = item.Serial();
  auto it =
      std::lower_bound(reg.begin(), reg.end(), id, [](const auto& e, uint64_t v) { return e.first < v; });
  if (it != reg.end() && it->first == id) reg.erase(it);
}

// The registry's live entries in creation order, for queries (which call no game code, so the
// registry cannot change under them).
template <class T, class Fn>
void ForEachLive(const Registry<T>& reg, Fn&& fn) {
  for (const auto& e : reg)
    if (T* item = e.second.Get()) fn(item);
}

template <class B>
bool BodyActive(const B* b) {
  return b && b->IsRegistered() && !b->IsDestroying() && b->isActiveAndEnabled();
}

// ---- What differs between the 3D and the 2D world ----

struct Traits3 {
  static constexpr int kWorld = 0;
  using ColliderT = Collider;
  using BodyT = Rigidbody;
  using ShapeT = shapes::Shape;
  using ContactT = shapes::Contact;
  using Vec = Vector3;
  using Handler = ContactHandler;
  using Report = Collision;

  static Vec Center(const ShapeT& s) { return shapes::CenterOf(s); }
  static float Bound(const ShapeT& s) { return shapes::BoundingRadius(s); }
  static Vec VelocityOf(const BodyT* b) { return BodyActive(b) ? b->velocity() : Vec{}; }

  // Fills r anew; its contacts vector keeps its storage from report to report.
  static void MakeReport(Report& r, ColliderT& self, ColliderT& other, std::span<const ContactT> contacts,
                         bool flip, Vec relative) {
    r.collider = &other;
    r.rigidbody = other.attachedRigidbody();
    r.gameObject = r.rigidbody ? &r.rigidbody->gameObject() : &other.gameObject();
    r.transform = &r.gameObject->transform();
    r.contacts.clear();
    for (const auto& k : contacts)
      r.contacts.push_back({k.point, flip ? -k.normal : k.normal, k.separation, &self, &other});
    r.relativeVelocity = relative;
  }
  static const char* StepName(bool enter, bool trigger) {
    if (trigger) return enter ? "OnTriggerEnter" : "OnTriggerExit";
    return enter ? "OnCollisionEnter" : "OnCollisionExit";
  }
  static void Call(Handler& h, bool enter, bool trigger, ColliderT& other, const Report& report) {
    if (trigger) {
      if (enter)
        h.OnTriggerEnter(other);
      else
        h.OnTriggerExit(other);
    } else if (enter) {
      h.OnCollisionEnter(report);
    } else {
      h.OnCollisionExit(report);
    }
  }
};

struct Traits2 {
  static constexpr int kWorld = 1;
  using ColliderT = Collider2D;
  using BodyT = Rigidbody2D;
  using ShapeT = shapes::Shape2;
  using ContactT = shapes::Contact2;
  using Vec = Vector2;
  using Handler = ContactHandler2D;
  using Report = Collision2D;

  static Vec Center(const ShapeT& s) {
    if (const auto* c = std::get_if<shapes::Circle>(&s)) return c->center;
    return std::get<shapes::Box2>(s).center;
  }
  static float Bound(const ShapeT& s) {
    if (const auto* c = std::get_if<shapes::Circle>(&s)) return c->radius;
    return std::get<shapes::Box2>(s).half.Magnitude();
  }
  static Vec VelocityOf(const BodyT* b) { return BodyActive(b) ? b->velocity() : Vec{}; }

  static void MakeReport(Report& r, ColliderT& self, ColliderT& other, std::span<const ContactT> contacts,
                         bool flip, Vec relative) {
    r.collider = &other;
    r.otherCollider = &self;
    r.rigidbody = other.attachedRigidbody();
    r.gameObject = r.rigidbody ? &r.rigidbody->gameObject() : &other.gameObject();
    r.transform = &r.gameObject->transform();
    r.contacts.clear();
    for (const auto& k : contacts)
      r.contacts.push_back({k.point, flip ? -k.normal : k.normal, k.separation, &other, &self});
    r.relativeVelocity = relative;
  }
  static const char* StepName(bool enter, bool trigger) {
    if (trigger) return enter ? "OnTriggerEnter2D" : "OnTriggerExit2D";
    return enter ? "OnCollisionEnter2D" : "OnCollisionExit2D";
  }
  static void Call(Handler& h, bool enter, bool trigger, ColliderT& other, const Report& report) {
    if (trigger) {
      if (enter)
        h.OnTriggerEnter2D(other);
      else
        h.OnTriggerExit2D(other);
    } else if (enter) {
      h.OnCollisionEnter2D(report);
    } else {
      h.OnCollisionExit2D(report);
    }
  }
};

// ---- The broad phase ----
//
// Every registered collider has a slot: its shape as of the last time its transform or its own values
// changed, and a leaf of the world's bounds tree holding a box a little larger than the shape's
// bounding sphere. The object's transform tells the physics when its pose is dropped, so only moved
// colliders are looked at again; a leaf moves only when its shape leaves the box. A step visits the
// colliders of the moving bodies and asks the tree for what they can reach; the queries ask it too.
// Whatever the tree gives is sorted by collider id before the exact tests, so the results and their
// order are those of a walk over every collider in creation order.

// Added around a bounding sphere: well above the rounding of the distance tests, so that a box
// holds everything the exact tests can find.
float Slack(Vector3 c, float r) {
  return 1e-4f + 1e-5f * (std::max({std::fabs(c.x), std::fabs(c.y), std::fabs(c.z)}) + r);
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Bounds Grow(const Bounds& b, float by) { return {b.lo - Vector3{by, by, by}, b.hi + Vector3{by, by, by}}; }

// The box around a sphere with the slack; none when a value is not finite (such a collider is
// tried by every search).
std::optional<Bounds> SphereBounds(Vector3 c, float r) {
  if (!Finite(c) || !std::isfinite(r)) return std::nullopt;
  r = std::fabs(r);
  return Grow(Bounds{c, c}, r + Slack(c, r));
}

// The box around a collider's shape: its bounding sphere's, narrowed for a box to the box's own
// extents (the sphere's box of a cube is about twice as wide on each axis), with the slack.
std::optional<Bounds> ShapeBounds(const shapes::Shape& shape, Vector3 c, float r) {
  std::optional<Bounds> out = SphereBounds(c, r);
  const auto* box = std::get_if<shapes::Box>(&shape);
  if (!out || !box) return out;
  const Quaternion q = box->rotation;
  if (!(std::fabs(Quaternion::Dot(q, q) - 1) < 1e-3f)) return out;
  const Vector3 ax = q * Vector3::Right(), ay = q * Vector3::Up(), az = q * Vector3::Forward();
  const Vector3 h{std::fabs(box->half.x), std::fabs(box->half.y), std::fabs(box->half.z)};
  Vector3 extent;
  for (int i = 0; i < 3; ++i)
    extent[i] = std::fabs(ax[i]) * h.x + std::fabs(ay[i]) * h.y + std::fabs(az[i]) * h.z;
  const Vector3 by = extent + Vector3::One() * Slack(box->center, r);
  if (!Finite(by)) return out;
  const Vector3 lo = box->center - by, hi = box->center + by;
  for (int i = 0; i < 3; ++i) {
    out->lo[i] = std::max(out->lo[i], lo[i]);
    out->hi[i] = std::min(out->hi[i], hi[i]);
  }
  return out;
}
std::optional<Bounds> ShapeBounds(const shapes::Shape2&, Vector3 c, float r) { return SphereBounds(c, r); }

// A leaf's box is larger still, so that a body moving a little keeps its leaf.
float LeafMargin(float bound) { return 0.05f + 0.1f * std::fabs(bound); }
// How many of its last moves a moving leaf reaches ahead, up to how far.
constexpr float kLookAhead = 3;
constexpr float kMaxLookAhead = 24;

// A pair of colliders that touch, a before b (lower id first), by their slots: a side is gone once
// its slot no longer holds its id. Its contacts are count entries of its list's contacts from first
// on, seen from a: their normals point from b toward a. relative is b's velocity minus a's.
template <class T>
struct PairState {
  Key key;
  int a = -1, b = -1;
  bool trigger = false;
  uint32_t first = 0, count = 0;
  typename T::Vec relative;
};

// The touching pairs of a step, by key, and their contacts. Two lists take turns, so that a steady
// step reuses their storage.
template <class T>
struct PairList {
  std::vector<PairState<T>> pairs;
  std::vector<typename T::ContactT> contacts;
  void Clear() {
    pairs.clear();
    contacts.clear();
  }
  const PairState<T>* Find(const Key& key) const {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                               [](const PairState<T>& p, const Key& k) { return p.key < k; });
    return it != pairs.end() && it->key == key ? &*it : nullptr;
  }
  std::span<const typename T::ContactT> ContactsOf(const PairState<T>& p) const {
    return {contacts.data() + p.first, p.count};
  }
};

// A contact that began or ended, to be delivered once the pair lists are swapped. An enter's
// contacts are in the new list.
template <class T>
struct PairEvent {
  PairState<T> pair;
  bool enter = false;
};

// A pair swept into contact in this step and its one contact, by key.
using SweptContacts = std::vector<std::pair<Key, shapes::Contact>>;

// The contact handlers among an object's components, in component order, with the world's
// structure version they were found at: a component joining or leaving any object changes it, so
// the list is found again (by casting each component) only then.
template <class H>
struct HandlerList {
  bool valid = false;
  uint64_t structure = 0;
  std::vector<std::pair<Component*, H*>> list;
};

// The colliders of a body, found again when the hierarchy or the registrations change.
struct BodyColliders {
  uint64_t body = 0;
  uint64_t structure = 0;
  uint64_t registration = 0;
  bool valid = false;
  std::vector<int> slots;
};

// Per object with colliders or bodies of this physics: its colliders' slots and its bodies, for
// each world (0: 3D, 1: 2D), the colliders of its body and its contact handlers. The tag of the
// object's transform is the index.
struct Watch {
  Ref<SceneObject> object;
  std::array<std::vector<int>, 2> slots;
  std::array<int, 2> bodies{};
  mutable std::array<BodyColliders, 2> body_colliders;
  mutable HandlerList<ContactHandler> handlers3;
  mutable HandlerList<ContactHandler2D> handlers2;
  bool Empty() const { return slots[0].empty() && slots[1].empty() && bodies[0] == 0 && bodies[1] == 0; }
  // Emptied for another object; the lists keep their storage, so a reused watch allocates nothing.
  void Reset() {
    object = {};
    for (auto& s : slots) s.clear();
    bodies = {};
    for (auto& b : body_colliders) {
      b.valid = false;
      b.slots.clear();
    }
    handlers3.valid = handlers2.valid = false;
    handlers3.list.clear();
    handlers2.list.clear();
  }
  template <class T>
  HandlerList<typename T::Handler>& HandlersOf() const {
    if constexpr (T::kWorld == 0)
      return handlers3;
    else
      return handlers2;
  }
};

// The watch of a live object, or null.
const Watch* WatchAt(const std::vector<Watch>& watches, const SceneObject& o) {
  const uint32_t tag = o.transform().PoseWatchTag();
  return tag != 0 && tag < watches.size() && watches[tag].object.Get() == &o ? &watches[tag] : nullptr;
}

template <class T>
struct Slot {
  // Valid while the slot is taken: a collider leaves its slot in its OnDestroy, before it is
  // unregistered and freed, so this gives what a reference to it would, without the lookup.
  typename T::ColliderT* collider = nullptr;
  uint64_t id = 0;  // 0: free
  uint32_t watch = 0;
  int leaf = -1;
  Bounds leaf_box;  // the leaf's box, as the tree holds it
  bool in_body_tree = false;  // its leaf is in the tree of the bodies' colliders
  bool dirty = false;
  bool unbounded = false;  // its shape has no finite box: it is in the world's list of such
  typename T::ShapeT shape{};
  typename T::Vec center{};
  float bound = 0;
  shapes::BoxAxes axes{};  // of a 3D box shape, made with it
  uint64_t moving_step = 0;  // the step in which it is one of the moving entries, and where
  int moving_index = -1;
};

// A live collider taking part in this step.
template <class T>
struct Entry {
  int slot;
  typename T::ColliderT* collider;
  typename T::BodyT* body;  // null: static
  int layer;
  bool trigger;
};

template <class T>
struct ShapeWorld {
  std::vector<Slot<T>> slots;
  std::vector<int> free_slots;
  std::vector<std::pair<uint64_t, int>> order;  // (collider id, slot), by id
  // Colliders that belong to a body move most steps; they have a small tree of their own, so that
  // moving their leaves never walks the large tree of the still ones.
  BoundsTree tree;
  BoundsTree body_tree;
  std::vector<int> unbounded;
  std::vector<int> dirty;
  Registry<typename T::BodyT> bodies;
  // The registered bodies that are enabled on active objects (told by the bodies themselves), by
  // id; a step moves only these, so the pooled bodies that wait hidden cost it nothing.
  std::vector<std::pair<uint64_t, typename T::BodyT*>> enabled;
  std::vector<typename T::BodyT*> live_bodies;  // those of enabled as the step begins
  PairList<T> pairs;                          // those touching at the end of the last step
  PairList<T> next;                           // filled by a step, then swapped with pairs
  std::vector<PairEvent<T>> events;
  typename T::Report report;
  HandlerList<typename T::Handler> handlers;  // those of an object without a watch
  std::vector<Entry<T>> moving;  // by collider id
  std::vector<int> found;        // what a search found, as slots
  // A swept entry's one search, over its path and its end pose together: kept, by moving index,
  // for the pairs of its end pose while no body has been put back since (which moves leaves).
  struct KeptSearch {
    uint64_t step = 0;  // the step it was made in
    uint64_t stops = 0;
    Bounds box;
    uint32_t first = 0, count = 0;
  };
  std::vector<KeptSearch> kept_searches;
  std::vector<int> kept_found;
  uint64_t stops = 0;  // bodies put back by their sweeps
  // A query's colliders put in id order: each slot's place in order (made again once order has
  // changed), and a bit and the collider for each place kept.
  std::vector<int> rank;
  bool ranks_valid = false;
  std::vector<uint64_t> kept_bits;
  std::vector<typename T::ColliderT*> kept_at;
  std::vector<SceneObject*> walk;
  uint64_t step = 0;
};

void RefreshShape(Slot<Traits3>& s, const Collider& c) {
  c.WorldShapeWithBounds(s.shape, s.center, s.bound);
  if (const auto* box = std::get_if<shapes::Box>(&s.shape)) s.axes = shapes::AxesOf(*box);
}
void RefreshShape(Slot<Traits2>& s, const Collider2D& c) {
  s.shape = c.WorldShape();
  s.center = Traits2::Center(s.shape);
  s.bound = Traits2::Bound(s.shape);
}

template <class T>
int FindSlot(const ShapeWorld<T>& sp, uint64_t id) {
  auto it = std::lower_bound(sp.order.begin(), sp.order.end(), id,
                             [](const auto& e, uint64_t v) { return e.first < v; });
  return it != sp.order.end() && it->first == id ? it->second : -1;
}

template <class T>
BoundsTree& TreeOf(ShapeWorld<T>& sp, const Slot<T>& s) {
  return s.in_body_tree ? sp.body_tree : sp.tree;
}

template <class T>
void MarkDirty(ShapeWorld<T>& sp, int index) {
  Slot<T>& s = sp.slots[index];
  if (s.dirty || s.id == 0) return;
  s.dirty = true;
  sp.dirty.push_back(index);
}

// Reads the shapes of the colliders that moved or changed and keeps the tree up with them. Reading
// the shape reads the transform's pose, so its next change is told again.
template <class T>
void Flush(ShapeWorld<T>& sp) {
  for (size_t i = 0; i < sp.dirty.size(); ++i) {
    const int index = sp.dirty[i];
    Slot<T>& s = sp.slots[index];
    if (!s.dirty) continue;
    s.dirty = false;
    auto* c = s.collider;
    if (!c) continue;
    // What is not live is never found (every search checks), so a collider hidden in a pool is not
    // followed; it is read again when it is enabled (Collider::OnEnable).
    if constexpr (T::kWorld == 0)
      if (!c->IsLive()) continue;
    const Vector3 before = Vector3(s.center);
    RefreshShape(s, *c);
    const std::optional<Bounds> tight = ShapeBounds(s.shape, Vector3(s.center), s.bound);
    if (!tight) {
      if (s.leaf >= 0) TreeOf(sp, s).Remove(s.leaf);
      s.leaf = -1;
      if (!s.unbounded) sp.unbounded.push_back(index);
      s.unbounded = true;
      continue;
    }
    if (s.unbounded) std::erase(sp.unbounded, index);
    s.unbounded = false;
    const bool body_tree = c->attachedRigidbody() != nullptr;
    if (s.leaf >= 0 && s.in_body_tree != body_tree) {
      TreeOf(sp, s).Remove(s.leaf);
      s.leaf = -1;
    }
    s.in_body_tree = body_tree;
    BoundsTree& tree = TreeOf(sp, s);
    if (s.leaf >= 0 && s.leaf_box.Contains(*tight)) continue;
    Bounds leaf = Grow(*tight, LeafMargin(s.bound));
    if (s.leaf < 0) {
      s.leaf = tree.Insert(leaf, index);
      s.leaf_box = leaf;
      continue;
    }
    // A body's collider that left its box reaches ahead along its last move, so that one moving
    // steadily keeps its leaf for a few steps (a jump, such as a return to a pool, does not).
    if (body_tree) {
      const Vector3 ahead = (Vector3(s.center) - before) * kLookAhead;
      if (ahead.SqrMagnitude() <= kMaxLookAhead * kMaxLookAhead)
        leaf = Bounds::Union(leaf, {leaf.lo + ahead, leaf.hi + ahead});
    }
    tree.Move(s.leaf, leaf);
    s.leaf_box = leaf;
  }
  sp.dirty.clear();
}

template <class T>
int AddSlot(ShapeWorld<T>& sp, typename T::ColliderT& c, uint32_t watch) {
  const uint64_t id = c.Serial();
  auto it = std::lower_bound(sp.order.begin(), sp.order.end(), id,
                             [](const auto& e, uint64_t v) { return e.first < v; });
  int index;
  if (!sp.free_slots.empty()) {
    index = sp.free_slots.back();
    sp.free_slots.pop_back();
  } else {
    index = static_cast<int>(sp.slots.size());
    sp.slots.emplace_back();
  }
  sp.order.insert(it, {id, index});
  sp.ranks_valid = false;
  Slot<T>& s = sp.slots[index];
  s = Slot<T>{};
  s.collider = &c;
  s.id = id;
  s.watch = watch;
  MarkDirty(sp, index);
  return index;
}

template <class T>
void FreeSlot(ShapeWorld<T>& sp, int index) {
  Slot<T>& s = sp.slots[index];
  if (s.leaf >= 0) TreeOf(sp, s).Remove(s.leaf);
  if (s.unbounded) std::erase(sp.unbounded, index);
  auto it = std::lower_bound(sp.order.begin(), sp.order.end(), s.id,
                             [](const auto& e, uint64_t v) { return e.first < v; });
  if (it != sp.order.end() && it->first == s.id) sp.order.erase(it);
  sp.ranks_valid = false;
  s = Slot<T>{};
  sp.free_slots.push_back(index);
}

// What a search found, in collider id order, each once.
template <class T>
void SortFound(ShapeWorld<T>& sp) {
  std::sort(sp.found.begin(), sp.found.end(), [&](int a, int b) { return sp.slots[a].id < sp.slots[b].id; });
  sp.found.erase(std::unique(sp.found.begin(), sp.found.end()), sp.found.end());
}

template <class T>
void FindAll(ShapeWorld<T>& sp) {
  sp.found.clear();
  for (const auto& e : sp.order) sp.found.push_back(e.second);
}

// The colliders whose boxes overlap box (every collider when there is none), each once; in id
// order when ordered (a step that sorts what it finds itself does without).
template <class T>
void FindInBox(ShapeWorld<T>& sp, const std::optional<Bounds>& box, bool ordered = true) {
  if (!box) return FindAll(sp);
  sp.found.clear();
  const auto keep = [&](int index) { sp.found.push_back(index); };
  sp.tree.Query(*box, keep);
  sp.body_tree.Query(*box, keep);
  sp.found.insert(sp.found.end(), sp.unbounded.begin(), sp.unbounded.end());
  if (ordered) SortFound(sp);
}

// The colliders whose boxes the ray reaches, in id order. direction has unit length.
template <class T>
void FindOnRay(ShapeWorld<T>& sp, Vector3 origin, Vector3 direction, float max_distance) {
  if (!Finite(origin) || !Finite(direction)) return FindAll(sp);
  sp.found.clear();
  const float pad = Slack(origin, 0);
  const auto keep = [&](int index) { sp.found.push_back(index); };
  sp.tree.QueryRay(origin, direction, max_distance, pad, keep);
  sp.body_tree.QueryRay(origin, direction, max_distance, pad, keep);
  sp.found.insert(sp.found.end(), sp.unbounded.begin(), sp.unbounded.end());
  SortFound(sp);
}

// The entry of a slot in this step: a moving one as built, else the collider as static, or none
// when the collider does not take part.
template <class T>
bool EntryAt(const ShapeWorld<T>& sp, int index, Entry<T>& out) {
  const Slot<T>& s = sp.slots[index];
  if (s.moving_step == sp.step) {
    out = sp.moving[s.moving_index];
    return true;
  }
  auto* c = s.collider;
  if (!c || !c->IsLive()) return false;
  out = Entry<T>{index, c, nullptr, c->layer(), c->isTrigger()};
  return true;
}

// The slots of the colliders that may belong to the body: those on its object and below, leaving
// out objects with a body of their own and what is below them.
template <class T>
void CollectColliders(const std::vector<Watch>& watches, SceneObject& root, std::vector<SceneObject*>& walk,
                      std::vector<int>& out) {
  constexpr int kWorld = T::kWorld;
  out.clear();
  walk.clear();
  walk.push_back(&root);
  while (!walk.empty()) {
    SceneObject* o = walk.back();
    walk.pop_back();
    const Watch* w = WatchAt(watches, *o);
    if (w && o != &root && w->bodies[kWorld] > 0) continue;
    if (w) out.insert(out.end(), w->slots[kWorld].begin(), w->slots[kWorld].end());
    for (SceneObject* child : o->children()) walk.push_back(child);
  }
}

// The live colliders of the active bodies, by collider id: what moves in this step.
template <class T>
void BuildMoving(ShapeWorld<T>& sp, const std::vector<Watch>& watches, uint64_t structure,
                 uint64_t registration) {
  ++sp.step;
  sp.moving.clear();
  for (auto* b : sp.live_bodies) {
    if (!BodyActive(b)) continue;
    const Watch* w = WatchAt(watches, b->gameObject());
    if (!w) continue;  // a registered body always has one
    BodyColliders& kept = w->body_colliders[T::kWorld];
    if (!kept.valid || kept.body != b->Serial() || kept.structure != structure ||
        kept.registration != registration) {
      CollectColliders<T>(watches, b->gameObject(), sp.walk, kept.slots);
      kept = {b->Serial(), structure, registration, true, std::move(kept.slots)};
    }
    for (const int index : kept.slots) {
      Slot<T>& s = sp.slots[index];
      auto* c = s.collider;
      if (!c || s.moving_step == sp.step || !c->IsLive() || c->attachedRigidbody() != b) continue;
      s.moving_step = sp.step;
      sp.moving.push_back(Entry<T>{index, c, b, c->layer(), c->isTrigger()});
    }
  }
  std::sort(sp.moving.begin(), sp.moving.end(),
            [&](const auto& a, const auto& b) { return sp.slots[a.slot].id < sp.slots[b.slot].id; });
  for (size_t k = 0; k < sp.moving.size(); ++k)
    sp.slots[sp.moving[k].slot].moving_index = static_cast<int>(k);
}

template <class T>
bool MayTouch(const Entry<T>& a, const Entry<T>& b, const CollisionMatrix& matrix) {
  if (!a.body && !b.body) return false;          // at least one side moves
  if (a.body && a.body == b.body) return false;  // parts of one body never touch each other
  return matrix.LayersTouch(a.layer, b.layer);
}

// The swept contact of the pair, or the end.
SweptContacts::const_iterator SweptAt(const SweptContacts& swept, const Key& key) {
  auto s = std::lower_bound(swept.begin(), swept.end(), key,
                            [](const auto& e, const Key& k) { return e.first < k; });
  return s != swept.end() && s->first == key ? s : swept.end();
}
bool IsSwept(const SweptContacts& swept, const Key& key) { return SweptAt(swept, key) != swept.end(); }

// Every pair has a moving side, so each moving entry asks the tree for what lies within reach of
// its bounding sphere; a pair swept into contact in this step counts without that test. The order
// of the tries does not matter: each pair has its own contacts, and the pairs are sorted at the end.
template <class T>
std::optional<Bounds> ReachOf(const Slot<T>& s) {
  std::optional<Bounds> reach = ShapeBounds(s.shape, Vector3(s.center), s.bound);
  if (reach) reach = Grow(*reach, kContactSkin);
  return reach;
}

// Keeps of the slots found by a search of a larger box those whose boxes overlap box: what the
// tree gives for box itself (a leaf's ancestors hold its box, so a search reaches every leaf that
// overlaps). Colliders with no box are kept, as every search gives them.
template <class T>
void KeepOverlapping(ShapeWorld<T>& sp, std::span<const int> from, const Bounds& box) {
  sp.found.clear();
  for (const int index : from) {
    const Slot<T>& s = sp.slots[index];
    if (s.leaf < 0 || s.leaf_box.Overlaps(box)) sp.found.push_back(index);
  }
}

template <class T>
void FindPairs(ShapeWorld<T>& sp, const CollisionMatrix& matrix, const SweptContacts& swept) {
  PairList<T>& now = sp.next;
  now.Clear();
  for (size_t k = 0; k < sp.moving.size(); ++k) {
    const Entry<T> m = sp.moving[k];
    const Slot<T>& ms = sp.slots[m.slot];
    const std::optional<Bounds> reach = ReachOf(ms);
    const auto* kept = k < sp.kept_searches.size() ? &sp.kept_searches[k] : nullptr;
    if (reach && kept && kept->step == sp.step && kept->stops == sp.stops && kept->box.Contains(*reach))
      KeepOverlapping(sp, std::span<const int>(sp.kept_found).subspan(kept->first, kept->count), *reach);
    else
      FindInBox(sp, reach, false);
    if (!swept.empty()) {
      for (const auto& kv : swept) {
        const uint64_t other = kv.first.first == ms.id    ? kv.first.second
                               : kv.first.second == ms.id ? kv.first.first
                                                          : 0;
        if (other == 0) continue;
        if (const int index = FindSlot(sp, other); index >= 0) sp.found.push_back(index);
      }
      SortFound(sp);
    }
    for (const int j : sp.found) {
      if (j == m.slot) continue;
      // Bounding spheres apart cannot touch, unless the pair was swept into contact.
      const Slot<T>& js = sp.slots[j];
      if ((ms.center - js.center).Magnitude() > ms.bound + js.bound + kContactSkin &&
          !(!swept.empty() && IsSwept(swept, OrderedKey(ms.id, js.id))))
        continue;
      Entry<T> o;
      if (!EntryAt(sp, j, o)) continue;
      // A pair of two moving entries is tried once, from its lower id.
      if (o.body && sp.slots[j].id < ms.id) continue;
      const bool m_first = ms.id < sp.slots[j].id;
      const Entry<T>& a = m_first ? m : o;
      const Entry<T>& b = m_first ? o : m;
      if (!MayTouch(a, b, matrix)) continue;
      const Slot<T>& sa = sp.slots[a.slot];
      const Slot<T>& sb = sp.slots[b.slot];
      const Key key{sa.id, sb.id};
      const size_t first = now.contacts.size();
      auto s = SweptAt(swept, key);
      if (s != swept.end()) {
        if constexpr (T::kWorld == 0) now.contacts.push_back(s->second);
      } else if (!shapes::CollideInto(sa.shape, sb.shape, kContactSkin, now.contacts)) {
        continue;
      }
      now.pairs.push_back(PairState<T>{
          key, a.slot, b.slot, a.trigger || b.trigger, static_cast<uint32_t>(first),
          static_cast<uint32_t>(now.contacts.size() - first), T::VelocityOf(b.body) - T::VelocityOf(a.body)});
    }
  }
  // Each pair is tried from one side only, so the keys are unique.
  std::sort(now.pairs.begin(), now.pairs.end(), [](const auto& x, const auto& y) { return x.key < y.key; });
}

// The collider of a slot while the slot still holds id, else null.
template <class T>
typename T::ColliderT* SideOf(const ShapeWorld<T>& sp, int slot, uint64_t id) {
  const Slot<T>& s = sp.slots[slot];
  return s.id == id ? s.collider : nullptr;
}

template <class T>
bool BothLive(const ShapeWorld<T>& sp, const PairState<T>& p) {
  auto* a = SideOf(sp, p.a, p.key.first);
  auto* b = SideOf(sp, p.b, p.key.second);
  return a && b && a->IsLive() && b->IsLive();
}

// The contact handlers of the object, from its watch's list while that is current, else found anew.
template <class T>
const std::vector<std::pair<Component*, typename T::Handler*>>& HandlersOf(
    const std::vector<Watch>& watches, uint64_t structure, SceneObject& o,
    HandlerList<typename T::Handler>& scratch) {
  const Watch* w = WatchAt(watches, o);
  HandlerList<typename T::Handler>& kept = w ? w->HandlersOf<T>() : scratch;
  if (w && kept.valid && kept.structure == structure) return kept.list;
  kept.list.clear();
  for (const auto& owned : o.components())
    if (auto* handler = dynamic_cast<typename T::Handler*>(owned.get()))
      kept.list.push_back({owned.get(), handler});
  kept.valid = true;
  kept.structure = structure;
  return kept.list;
}

template <class T>
void Deliver(World& world, const std::vector<Watch>& watches, ShapeWorld<T>& sp, const PairState<T>& pair,
             std::span<const typename T::ContactT> contacts, bool enter) {
  using Receiver = std::pair<Component*, typename T::Handler*>;
  typename T::Report& report = sp.report;
  for (int side = 0; side < 2; ++side) {
    if (!BothLive(sp, pair)) return;
    auto& a = *SideOf(sp, pair.a, pair.key.first);
    auto& b = *SideOf(sp, pair.b, pair.key.second);
    auto& self = side == 0 ? a : b;
    auto& other = side == 0 ? b : a;
    // Triggers are told only the other collider.
    if (!pair.trigger)
      T::MakeReport(report, self, other, contacts, side == 1, side == 0 ? pair.relative : -pair.relative);
    // The collider's object, then the body's when the collider sits below it.
    std::array<SceneObject*, 2> objects{&self.gameObject(), nullptr};
    if (auto* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
      objects[1] = &body->gameObject();
    for (SceneObject* o : objects) {
      if (!o) continue;
      // The object's handlers as the delivery begins; most objects have a few, kept on the stack.
      const auto& handlers = HandlersOf<T>(watches, world.StructureVersion(), *o, sp.handlers);
      std::array<Receiver, 16> few{};
      std::vector<Receiver> many;
      const size_t count = handlers.size();
      if (count > few.size())
        many = handlers;
      else
        std::copy(handlers.begin(), handlers.end(), few.begin());
      const std::span<const Receiver> receivers =
          count > few.size() ? std::span<const Receiver>(many) : std::span<const Receiver>(few.data(), count);
      for (const auto& [c, handler] : receivers) {
        // A handler may hide, pool or disable either side: the rest of the pair's delivery is dropped.
        if (!BothLive(sp, pair)) return;
        if (!c->IsRegistered() || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        world.RunStep(*c, T::StepName(enter, pair.trigger),
                      [&, handler = handler] { T::Call(*handler, enter, pair.trigger, other, report); });
      }
    }
  }
}

// Exits (pairs that no longer touch while both sides are live) in pair order, then enters in pair
// order. The pair list is replaced before the first delivery.
template <class T>
void DeliverChanges(World& world, const std::vector<Watch>& watches, ShapeWorld<T>& sp) {
  std::vector<PairEvent<T>>& events = sp.events;
  events.clear();
  for (const PairState<T>& old : sp.pairs.pairs) {
    const PairState<T>* now = sp.next.Find(old.key);
    if (now && now->trigger == old.trigger) continue;
    if (!BothLive(sp, old)) continue;
    PairState<T> ended{old.key, old.a, old.b, old.trigger, 0, 0, {}};
    ended.relative = T::VelocityOf(SideOf(sp, old.b, old.key.second)->attachedRigidbody()) -
                     T::VelocityOf(SideOf(sp, old.a, old.key.first)->attachedRigidbody());
    events.push_back({ended, false});
  }
  for (const PairState<T>& p : sp.next.pairs) {
    const PairState<T>* was = sp.pairs.Find(p.key);
    if (was && was->trigger == p.trigger) continue;
    events.push_back({p, true});
  }
  std::swap(sp.pairs, sp.next);
  for (const auto& e : events)
    Deliver(world, watches, sp, e.pair, sp.pairs.ContactsOf(e.pair), e.enter);
  // A side hidden or disabled meanwhile ends its pairs without an exit; shown again, it enters anew.
  std::erase_if(sp.pairs.pairs, [&](const auto& p) { return !BothLive(sp, p); });
}

template <class C>
bool Passes(const C& c, LayerMask mask, QueryTriggers triggers) {
  if (!c.IsLive()) return false;
  if ((mask & LayerBit(c.layer())) == 0) return false;
  return !(triggers == QueryTriggers::Ignore && c.isTrigger());
}

// ---- The continuous sweep of 3D bodies ----

using World3 = ShapeWorld<Traits3>;

// A body integrated this step, with where it started.
struct MovedBody {
  Rigidbody* body;
  Vector3 start;
};

// A collider of the swept body that, moved along the step, first touches another collider at t.
// A trigger's touch is found first as any touch along the path (its place is never told), and
// placed only when a solid touch stops the body.
struct SweepCandidate {
  float t;
  int mine, other;   // slots
  Vector3 from, to;  // the swept collider's bounding-sphere centre at the start and end
  float radius;
  bool trigger;
};

// Every first touch along the step of the body's colliders' bounding spheres with colliders that
// the end pose does not touch already (the discrete test finds those).
void SweepCandidates(World3& sp, const Rigidbody* body, Vector3 delta, const CollisionMatrix& matrix,
                     std::vector<SweepCandidate>& candidates) {
  candidates.clear();
  for (size_t k = 0; k < sp.moving.size(); ++k) {
    const Entry<Traits3> mine = sp.moving[k];
    if (mine.body != body) continue;
    const Slot<Traits3>& ms = sp.slots[mine.slot];
    const Vector3 to = ms.center, from = to - delta;
    const float radius = ms.bound;
    // The boxes that the bounding sphere passes on its way.
    std::optional<Bounds> path;
    if (Finite(from) && Finite(to) && std::isfinite(radius)) {
      const float r = std::fabs(radius);
      const float slack = std::max(Slack(from, r), Slack(to, r));
      path = Grow(Bounds{Vector3::Min(from, to), Vector3::Max(from, to)}, r + slack);
    }
    // Each candidate is a pair of its own, so the order of the tries does not matter. One search
    // serves the path and the end pose's pairs; the path's tries take what overlaps the path.
    const std::optional<Bounds> reach = ReachOf(ms);
    if (path && reach) {
      const Bounds both = Bounds::Union(*path, *reach);
      FindInBox(sp, both, false);
      if (sp.kept_searches.size() <= k) sp.kept_searches.resize(k + 1);
      auto& kept = sp.kept_searches[k];
      kept = {sp.step, sp.stops, both, static_cast<uint32_t>(sp.kept_found.size()),
              static_cast<uint32_t>(sp.found.size())};
      sp.kept_found.insert(sp.kept_found.end(), sp.found.begin(), sp.found.end());
      KeepOverlapping(sp, std::span<const int>(sp.kept_found).subspan(kept.first, kept.count), *path);
    } else {
      FindInBox(sp, path, false);
    }
    for (const int j : sp.found) {
      const Slot<Traits3>& os = sp.slots[j];
      // The cheap test of the bounding spheres along the step first.
      const Vector3 near = shapes::ClosestPointOnSegment(from, to, os.center);
      if ((near - os.center).Magnitude() > radius + os.bound) continue;
      Entry<Traits3> other;
      if (!EntryAt(sp, j, other)) continue;
      if (other.body == body || !MayTouch(mine, other, matrix)) continue;
      if (shapes::Touches(ms.shape, os.shape, kContactSkin)) continue;
      const bool trigger = mine.trigger || other.trigger;
      const auto t =
          shapes::SweepSphere(from, to, radius, os.shape, trigger ? shapes::SweepFind::Any : shapes::SweepFind::First);
      if (t) candidates.push_back({*t, mine.slot, j, from, to, radius, trigger});
    }
  }
}

// The earliest solid touch of a pair that was not already touching, if any.
std::optional<float> EarliestStop(const std::vector<SweepCandidate>& candidates, const World3& sp,
                                  const PairList<Traits3>& touching) {
  std::optional<float> stop;
  for (const auto& c : candidates) {
    const Key key = OrderedKey(sp.slots[c.mine].id, sp.slots[c.other].id);
    if (!c.trigger && !touching.Find(key) && (!stop || c.t < *stop)) stop = c.t;
  }
  return stop;
}

// One contact for each touch up to the stop: at the closest point of the other collider, its normal
// seen from the lower collider id.
void AddSweptContacts(const std::vector<SweepCandidate>& candidates, std::optional<float> stop,
                      const World3& sp, Vector3 delta, SweptContacts& swept) {
  for (const auto& c : candidates) {
    if (stop && c.t > *stop) continue;
    const Vector3 at = Vector3::LerpUnclamped(c.from, c.to, c.t);
    const Vector3 point = shapes::ClosestPoint(sp.slots[c.other].shape, at);
    Vector3 normal = (at - point).Normalized();  // from the other collider toward the body
    if (normal.SqrMagnitude() == 0) normal = -delta.Normalized();
    const uint64_t mine = sp.slots[c.mine].id, other = sp.slots[c.other].id;
    const Key key = OrderedKey(mine, other);
    // The first touch of a pair is the one kept.
    if (std::none_of(swept.begin(), swept.end(), [&](const auto& e) { return e.first == key; }))
      swept.push_back({key, shapes::Contact{point, mine < other ? normal : -normal, 0}});
  }
}

// Continuous bodies sweep each collider's bounding sphere along the step. The earliest solid
// contact that the end pose misses puts the body back where the sphere first touches; the colliders
// that moved with it are read again at once.
void SweepContinuous(const MovedBody& m, World3& sp, const CollisionMatrix& matrix, SweptContacts& swept,
                     std::vector<SweepCandidate>& candidates) {
  Rigidbody* b = m.body;
  if (b->isKinematic() || b->collisionDetectionMode() != CollisionDetectionMode::Continuous) return;
  const Vector3 delta = b->position() - m.start;
  if (delta.SqrMagnitude() < 1e-12f) return;
  SweepCandidates(sp, b, delta, matrix, candidates);
  const std::optional<float> stop = EarliestStop(candidates, sp, sp.pairs);
  if (stop) {
    ++sp.stops;
    // The triggers passed before the stop are told: their first touches are placed now.
    for (auto& c : candidates)
      if (c.trigger)
        c.t = *shapes::SweepSphere(c.from, c.to, c.radius, sp.slots[c.other].shape, shapes::SweepFind::First);
    b->transform().SetPosition(m.start + delta * *stop);
    Flush(sp);
  }
  AddSweptContacts(candidates, stop, sp, delta, swept);
}

}  // namespace

struct PhysicsSystem::State {
  ShapeWorld<Traits3> s3;
  ShapeWorld<Traits2> s2;
  std::vector<Watch> watches{1};  // tag 0 is no watch
  std::vector<uint32_t> free_watches;
  uint64_t registration = 0;  // grows with every collider or body that joins or leaves
  // Buffers a step fills anew each time, kept so that steps do not allocate them again.
  std::vector<MovedBody> moved;
  std::vector<SweepCandidate> candidates;
  SweptContacts swept;

  // The watch of the object, made (and the transform told to report to watcher) when it has none.
  uint32_t WatchOf(SceneObject& o, PoseWatcher& watcher) {
    const uint32_t tag = o.transform().PoseWatchTag();
    if (tag != 0 && tag < watches.size() && watches[tag].object.Get() == &o) return tag;
    uint32_t made;
    if (!free_watches.empty()) {
      made = free_watches.back();
      free_watches.pop_back();
    } else {
      made = static_cast<uint32_t>(watches.size());
      watches.emplace_back();
    }
    watches[made].Reset();
    watches[made].object = Ref<SceneObject>(&o);
    o.transform().SetPoseWatcher(&watcher, made);
    return made;
  }
  // The watch of a live object, or 0.
  uint32_t FindWatch(const SceneObject& o) const {
    const uint32_t tag = o.transform().PoseWatchTag();
    return tag != 0 && tag < watches.size() && watches[tag].object.Get() == &o ? tag : 0;
  }
  void Release(uint32_t tag) {
    if (tag == 0 || tag >= watches.size() || !watches[tag].Empty()) return;
    if (SceneObject* o = watches[tag].object.Get())
      if (o->transform().PoseWatchTag() == tag) o->transform().SetPoseWatcher(nullptr, 0);
    watches[tag].Reset();
    free_watches.push_back(tag);
  }

  template <class T>
  ShapeWorld<T>& WorldOf() {
    if constexpr (T::kWorld == 0)
      return s3;
    else
      return s2;
  }

  template <class T>
  void AddCollider(typename T::ColliderT& c, PoseWatcher& watcher) {
    ShapeWorld<T>& sp = WorldOf<T>();
    if (FindSlot(sp, c.Serial()) >= 0) return;
    const uint32_t tag = WatchOf(c.gameObject(), watcher);
    watches[tag].slots[T::kWorld].push_back(AddSlot(sp, c, tag));
    ++registration;
  }
  template <class T>
  void RemoveCollider(typename T::ColliderT& c) {
    ShapeWorld<T>& sp = WorldOf<T>();
    const int index = FindSlot(sp, c.Serial());
    if (index < 0) return;
    const uint32_t tag = sp.slots[index].watch;
    FreeSlot(sp, index);
    if (tag < watches.size()) std::erase(watches[tag].slots[T::kWorld], index);
    Release(tag);
    ++registration;
  }
  template <class T>
  void AddBody(typename T::BodyT& b, PoseWatcher& watcher) {
    ShapeWorld<T>& sp = WorldOf<T>();
    const size_t before = sp.bodies.size();
    Insert(sp.bodies, b);
    if (sp.bodies.size() == before) return;
    ++watches[WatchOf(b.gameObject(), watcher)].bodies[T::kWorld];
    ++registration;
  }
  template <class T>
  void RemoveBody(typename T::BodyT& b) {
    ShapeWorld<T>& sp = WorldOf<T>();
    EnableBody<T>(b, false);
    const size_t before = sp.bodies.size();
    Erase(sp.bodies, b);
    if (sp.bodies.size() == before) return;
    if (const uint32_t tag = FindWatch(b.gameObject()); tag != 0) {
      --watches[tag].bodies[T::kWorld];
      Release(tag);
    }
    ++registration;
  }
  // A registered body was enabled on an active object, or stopped being so.
  template <class T>
  void EnableBody(typename T::BodyT& b, bool enabled) {
    auto& list = WorldOf<T>().enabled;
    const uint64_t id = b.Serial();
    auto it = std::lower_bound(list.begin(), list.end(), id,
                               [](const auto& e, uint64_t v) { return e.first < v; });
    const bool present = it != list.end() && it->first == id;
    if (enabled && !present) {
      const auto& reg = WorldOf<T>().bodies;
      const auto at = std::lower_bound(reg.begin(), reg.end(), id,
                                       [](const auto& e, uint64_t v) { return e.first < v; });
      if (at != reg.end() && at->first == id) list.insert(it, {id, &b});
    } else if (!enabled && present) {
      list.erase(it);
    }
  }
  template <class T>
  void Changed(const typename T::ColliderT& c) {
    ShapeWorld<T>& sp = WorldOf<T>();
    if (const int index = FindSlot(sp, c.Serial()); index >= 0) MarkDirty(sp, index);
  }
};

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform& RaycastHit::transform() const { return collider->transform(); }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform& RaycastHit2D::transform() const { return collider->transform(); }

PhysicsSystem::PhysicsSystem(World& world) : world_(world), state_(std::make_unique<State>()) {
  // Taps that hit no UI element reach the colliders' objects.
  WorldTaps::Of(world);
}

PhysicsSystem::~PhysicsSystem() {
  for (auto& w : state_->watches)
    if (SceneObject* o = w.object.Get()) o->transform().SetPoseWatcher(nullptr, 0);
}

void PhysicsSystem::Add(Collider& c) { state_->AddCollider<Traits3>(c, *this); }
void PhysicsSystem::Remove(Collider& c) { state_->RemoveCollider<Traits3>(c); }
void PhysicsSystem::Add(Collider2D& c) { state_->AddCollider<Traits2>(c, *this); }
void PhysicsSystem::Remove(Collider2D& c) { state_->RemoveCollider<Traits2>(c); }
void PhysicsSystem::Add(Rigidbody& b) { state_->AddBody<Traits3>(b, *this); }
void PhysicsSystem::Remove(Rigidbody& b) { state_->RemoveBody<Traits3>(b); }
void PhysicsSystem::Add(Rigidbody2D& b) { state_->AddBody<Traits2>(b, *this); }
void PhysicsSystem::Remove(Rigidbody2D& b) { state_->RemoveBody<Traits2>(b); }
void PhysicsSystem::SetBodyEnabled(Rigidbody& b, bool enabled) { state_->EnableBody<Traits3>(b, enabled); }
void PhysicsSystem::SetBodyEnabled(Rigidbody2D& b, bool enabled) { state_->EnableBody<Traits2>(b, enabled); }
void PhysicsSystem::ShapeChanged(const Collider& c) { state_->Changed<Traits3>(c); }
void PhysicsSystem::ShapeChanged(const Collider2D& c) { state_->Changed<Traits2>(c); }

void PhysicsSystem::PoseDropped(uint32_t tag) {
  State& st = *state_;
  if (tag == 0 || tag >= st.watches.size()) return;
  for (const int index : st.watches[tag].slots[0]) MarkDirty(st.s3, index);
  for (const int index : st.watches[tag].slots[1]) MarkDirty(st.s2, index);
}

std::vector<std::pair<uint64_t, uint64_t>> PhysicsSystem::TouchingPairs() const {
  std::vector<Key> out;
  for (const auto& p : state_->s3.pairs.pairs) out.push_back(p.key);
  return out;
}

std::vector<std::pair<uint64_t, uint64_t>> PhysicsSystem::TouchingPairs2D() const {
  std::vector<Key> out;
  for (const auto& p : state_->s2.pairs.pairs) out.push_back(p.key);
  return out;
}

int PhysicsSystem::BroadPhaseHeight() const {
  return std::max(state_->s3.tree.Height(), state_->s3.body_tree.Height());
}

void PhysicsSystem::OnFixedStep() {
  const float dt = world_.Clock().fixedDeltaTime();
  Step3D(dt);
  Step2D(dt);
}

void PhysicsSystem::Step3D(float dt) {
  State& st = *state_;
  World3& sp = st.s3;
  st.moved.clear();
  sp.live_bodies.clear();
  for (const auto& e : sp.enabled) sp.live_bodies.push_back(e.second);
  for (Rigidbody* b : sp.live_bodies) {
    if (!BodyActive(b)) continue;
    const Vector3 start = b->position();
    b->Integrate(dt, gravity_);
    st.moved.push_back({b, start});
  }
  Flush(sp);
  BuildMoving(sp, st.watches, world_.StructureVersion(), st.registration);
  st.swept.clear();
  sp.kept_found.clear();
  for (const auto& m : st.moved) SweepContinuous(m, sp, matrix3_, st.swept, st.candidates);
  std::sort(st.swept.begin(), st.swept.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  FindPairs(sp, matrix3_, st.swept);
  DeliverChanges(world_, st.watches, sp);
}

void PhysicsSystem::Step2D(float dt) {
  State& st = *state_;
  ShapeWorld<Traits2>& sp = st.s2;
  sp.live_bodies.clear();
  for (const auto& e : sp.enabled) sp.live_bodies.push_back(e.second);
  for (Rigidbody2D* b : sp.live_bodies)
    if (BodyActive(b)) b->Integrate(dt, gravity2_);
  Flush(sp);
  BuildMoving(sp, st.watches, world_.StructureVersion(), st.registration);
  FindPairs(sp, matrix2_, SweptContacts{});
  DeliverChanges(world_, st.watches, sp);
}

// ---------------------------------------------------------------- queries
//
// Each brings the tree up to date, asks it for the colliders a probe can reach and tries those in
// creation order, as a walk over every collider would.

std::optional<RaycastHit> PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float max_distance,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::optional<RaycastHit> best;
  const Vector3 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(max_distance >= 0)) return best;
  World3& sp = state_->s3;
  Flush(sp);
  FindOnRay(sp, origin, d, max_distance);
  for (const int index : sp.found) {
    Collider* c = sp.slots[index].collider;
    if (!c || !Passes(*c, mask, triggers)) continue;
    const auto hit = shapes::Raycast(sp.slots[index].shape, origin, d, max_distance);
    if (hit && (!best || hit->distance < best->distance))
      best = RaycastHit{c, hit->point, hit->normal, hit->distance};
  }
  return best;
}

// The colliders that pass and overlap the probe (centre and bounding radius given), in creation
// order. Colliders whose bounding spheres are clearly apart from the probe's are passed over first;
// only what is kept is sorted.
void OverlapInto(World3& sp, std::vector<Collider*>& out, const shapes::Shape& probe, Vector3 center,
                 float bound, const std::optional<Bounds>& box, LayerMask mask, QueryTriggers triggers) {
  FindInBox(sp, box, false);
  // A box probe meets boxes by the axes kept with them and its own, made once.
  const auto* probe_box = std::get_if<shapes::Box>(&probe);
  const shapes::BoxAxes probe_axes = probe_box ? shapes::AxesOf(*probe_box) : shapes::BoxAxes{};
  // What passes is marked at its place in id order and read back in that order, with no sort.
  if (!sp.ranks_valid) {
    sp.rank.assign(sp.slots.size(), 0);
    for (size_t i = 0; i < sp.order.size(); ++i) sp.rank[sp.order[i].second] = static_cast<int>(i);
    sp.ranks_valid = true;
  }
  sp.kept_bits.assign((sp.order.size() + 63) / 64, 0);
  sp.kept_at.resize(sp.order.size());
  for (const int index : sp.found) {
    const Slot<Traits3>& s = sp.slots[index];
    const float reach = s.bound + bound;
    if ((s.center - center).Magnitude() > reach + Slack(center, reach)) continue;
    Collider* c = s.collider;
    if (!c || !Passes(*c, mask, triggers)) continue;
    const auto* slot_box = probe_box ? std::get_if<shapes::Box>(&s.shape) : nullptr;
    const bool overlaps = slot_box ? shapes::BoxesTouch(*slot_box, s.axes, *probe_box, probe_axes)
                                   : shapes::Overlaps(s.shape, probe);
    if (!overlaps) continue;
    const int place = sp.rank[index];
    sp.kept_bits[place >> 6] |= uint64_t{1} << (place & 63);
    sp.kept_at[place] = c;
  }
  for (size_t word = 0; word < sp.kept_bits.size(); ++word)
    for (uint64_t bits = sp.kept_bits[word]; bits != 0; bits &= bits - 1)
      out.push_back(sp.kept_at[word * 64 + std::countr_zero(bits)]);
}

// Sorts the hits by distance, equal distances kept in the order they were found (creation order);
// a stable insertion sort, as the hits are few and a merge sort would allocate.
template <class Hit>
void SortByDistance(std::vector<Hit>& hits) {
  for (size_t i = 1; i < hits.size(); ++i) {
    Hit h = hits[i];
    size_t j = i;
    for (; j > 0 && h.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
    hits[j] = h;
  }
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vector3 origin, Vector3 direction, float max_distance,
                                                  LayerMask mask, QueryTriggers triggers) const {
  std::vector<RaycastHit> out;
  RaycastAllInto(out, origin, direction, max_distance, mask, triggers);
  return out;
}

void PhysicsSystem::RaycastAllInto(std::vector<RaycastHit>& out, Vector3 origin, Vector3 direction,
                                   float max_distance, LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const Vector3 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(max_distance >= 0)) return;
  World3& sp = state_->s3;
  Flush(sp);
  FindOnRay(sp, origin, d, max_distance);
  for (const int index : sp.found) {
    Collider* c = sp.slots[index].collider;
    if (!c || !Passes(*c, mask, triggers)) continue;
    if (const auto hit = shapes::Raycast(sp.slots[index].shape, origin, d, max_distance))
      out.push_back({c, hit->point, hit->normal, hit->distance});
  }
  SortByDistance(out);
}

SceneObject* PhysicsSystem::RaycastNearest(const PhysicsRay& ray, float max_distance, LayerMask mask) const {
  const auto hit = Raycast(ray, max_distance, mask);
  return hit ? &hit->collider->gameObject() : nullptr;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                    QueryTriggers triggers) const {
  std::vector<Collider*> out;
  OverlapSphereInto(out, center, radius, mask, triggers);
  return out;
}

void PhysicsSystem::OverlapSphereInto(std::vector<Collider*>& out, Vector3 center, float radius,
                                      LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const shapes::Shape probe = shapes::Sphere{center, std::fabs(radius)};
  World3& sp = state_->s3;
  Flush(sp);
  OverlapInto(sp, out, probe, center, std::fabs(radius), SphereBounds(center, radius), mask, triggers);
}

std::vector<Collider*> PhysicsSystem::OverlapBox(Vector3 center, Vector3 half_extents, Quaternion rotation,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::vector<Collider*> out;
  OverlapBoxInto(out, center, half_extents, rotation, mask, triggers);
  return out;
}

void PhysicsSystem::OverlapBoxInto(std::vector<Collider*>& out, Vector3 center, Vector3 half_extents,
                                   Quaternion rotation, LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const Vector3 half{std::fabs(half_extents.x), std::fabs(half_extents.y), std::fabs(half_extents.z)};
  const shapes::Shape probe = shapes::Box{center, half, rotation.Normalized()};
  World3& sp = state_->s3;
  Flush(sp);
  // Whatever the turn, the box lies inside the sphere through its corners.
  const float bound = half.Magnitude();
  OverlapInto(sp, out, probe, center, bound, SphereBounds(center, bound), mask, triggers);
}

std::optional<RaycastHit2D> PhysicsSystem::Raycast2D(Vector2 origin, Vector2 direction, float distance,
                                                     LayerMask mask, QueryTriggers triggers) const {
  // The first of RaycastAll2D: the nearest hit, the earliest created among equals.
  std::optional<RaycastHit2D> best;
  const Vector2 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(distance >= 0)) return best;
  ShapeWorld<Traits2>& sp = state_->s2;
  Flush(sp);
  FindOnRay(sp, Vector3(origin), Vector3(d), distance);
  for (const int index : sp.found) {
    Collider2D* c = sp.slots[index].collider;
    if (!c || !Passes(*c, mask, triggers)) continue;
    const auto hit = shapes::Raycast(sp.slots[index].shape, origin, d, distance);
    if (!hit || (best && !(hit->distance < best->distance))) continue;
    const float fraction = std::isinf(distance) || distance == 0 ? 0.0f : hit->distance / distance;
    best = RaycastHit2D{c, hit->point, hit->normal, hit->distance, fraction};
  }
  return best;
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll2D(Vector2 origin, Vector2 direction, float distance,
                                                      LayerMask mask, QueryTriggers triggers) const {
  std::vector<RaycastHit2D> out;
  RaycastAll2DInto(out, origin, direction, distance, mask, triggers);
  return out;
}

void PhysicsSystem::RaycastAll2DInto(std::vector<RaycastHit2D>& out, Vector2 origin, Vector2 direction,
                                     float distance, LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const Vector2 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(distance >= 0)) return;
  ShapeWorld<Traits2>& sp = state_->s2;
  Flush(sp);
  FindOnRay(sp, Vector3(origin), Vector3(d), distance);
  for (const int index : sp.found) {
    Collider2D* c = sp.slots[index].collider;
    if (!c || !Passes(*c, mask, triggers)) continue;
    if (const auto hit = shapes::Raycast(sp.slots[index].shape, origin, d, distance)) {
      const float fraction = std::isinf(distance) || distance == 0 ? 0.0f : hit->distance / distance;
      out.push_back({c, hit->point, hit->normal, hit->distance, fraction});
    }
  }
  SortByDistance(out);
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircle2D(Vector2 center, float radius, LayerMask mask,
                                                        QueryTriggers triggers) const {
  std::vector<Collider2D*> out;
  OverlapCircle2DInto(out, center, radius, mask, triggers);
  return out;
}

void PhysicsSystem::OverlapCircle2DInto(std::vector<Collider2D*>& out, Vector2 center, float radius,
                                        LayerMask mask, QueryTriggers triggers) const {
  out.clear();
  const shapes::Shape2 probe = shapes::Circle{center, std::fabs(radius)};
  ShapeWorld<Traits2>& sp = state_->s2;
  Flush(sp);
  FindInBox(sp, SphereBounds(Vector3(center), radius));
  for (const int index : sp.found) {
    Collider2D* c = sp.slots[index].collider;
    if (c && Passes(*c, mask, triggers) && shapes::Touches(sp.slots[index].shape, probe)) out.push_back(c);
  }
}

}  // namespace eng

#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <string>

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

// What the registry still holds, in creation order, into out; empty handles are dropped on the way.
template <class T>
void LiveInto(Registry<T>& reg, std::vector<T*>& out) {
  out.clear();
  std::erase_if(reg, [](const auto& e) { return e.second.IsEmpty(); });
  for (const auto& e : reg) out.push_back(e.second.Get());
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

  static Report MakeReport(ColliderT& self, ColliderT& other, const std::vector<ContactT>& contacts,
                           bool flip, Vec relative) {
    Report r;
    r.collider = &other;
    r.rigidbody = other.attachedRigidbody();
    r.gameObject = r.rigidbody ? &r.rigidbody->gameObject() : &other.gameObject();
    r.transform = &r.gameObject->transform();
    for (const auto& k : contacts)
      r.contacts.push_back({k.point, flip ? -k.normal : k.normal, k.separation, &self, &other});
    r.relativeVelocity = relative;
    return r;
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

  static Report MakeReport(ColliderT& self, ColliderT& other, const std::vector<ContactT>& contacts,
                           bool flip, Vec relative) {
    Report r;
    r.collider = &other;
    r.otherCollider = &self;
    r.rigidbody = other.attachedRigidbody();
    r.gameObject = r.rigidbody ? &r.rigidbody->gameObject() : &other.gameObject();
    r.transform = &r.gameObject->transform();
    for (const auto& k : contacts)
      r.contacts.push_back({k.point, flip ? -k.normal : k.normal, k.separation, &other, &self});
    r.relativeVelocity = relative;
    return r;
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

template <class T>
struct Entry {
  typename T::ColliderT* collider;
  typename T::ShapeT shape;
  typename T::Vec center;
  float bound;
  typename T::BodyT* body;  // null: static
  int layer;
  bool trigger;
  bool underBody;  // the collider has a body on its object or above, moving or not
};

template <class T>
void Refresh(Entry<T>& e) {
  e.shape = e.collider->WorldShape();
  e.center = T::Center(e.shape);
  e.bound = T::Bound(e.shape);
}

// A 3D collider keeps the centre and bound of its shape with the shape.
template <>
void Refresh<Traits3>(Entry<Traits3>& e) {
  e.collider->WorldShapeWithBounds(e.shape, e.center, e.bound);
}

// The entries of the registry's live colliders in creation order, in one walk that also drops the
// registry's empty handles.
template <class T>
void BuildEntries(Registry<typename T::ColliderT>& colliders, std::vector<Entry<T>>& out) {
  out.clear();
  bool found_empty = false;
  for (const auto& entry : colliders) {
    auto* c = entry.second.Get();
    if (!c) {
      found_empty = true;
      continue;
    }
    if (!c->IsLive()) continue;
    auto* body = c->attachedRigidbody();
    Entry<T> e{c, {}, {}, 0, BodyActive(body) ? body : nullptr, c->layer(), c->isTrigger(), body != nullptr};
    Refresh(e);
    out.push_back(std::move(e));
  }
  if (found_empty) std::erase_if(colliders, [](const auto& e) { return e.second.IsEmpty(); });
}

// A pair of colliders that touch, a before b (lower id first). Contacts are seen from a: their
// normals point from b toward a. relative is b's velocity minus a's.
template <class T>
struct PairState {
  Ref<typename T::ColliderT> a, b;
  bool trigger = false;
  std::vector<typename T::ContactT> contacts;
  typename T::Vec relative;
};

template <class T>
using PairMap = std::map<Key, PairState<T>>;

template <class T>
bool MayTouch(const Entry<T>& a, const Entry<T>& b, const CollisionMatrix& matrix) {
  if (!a.body && !b.body) return false;          // at least one side moves
  if (a.body && a.body == b.body) return false;  // parts of one body never touch each other
  return matrix.LayersTouch(a.layer, b.layer);
}

// Every pair has a moving side, so only pairs with an entry of a body are tried: a mine of static
// colliders costs a walk per moving collider, not one per pair of colliders.
template <class T>
PairMap<T> FindPairs(const std::vector<Entry<T>>& entries, const CollisionMatrix& matrix,
                     const std::map<Key, std::vector<typename T::ContactT>>& swept) {
  PairMap<T> now;
  for (size_t m = 0; m < entries.size(); ++m) {
    if (!entries[m].body) continue;
    for (size_t j = 0; j < entries.size(); ++j) {
      // A pair of two moving entries is tried once, from its lower index.
      if (j == m || (entries[j].body && j < m)) continue;
      const auto& a = entries[std::min(m, j)];
      const auto& b = entries[std::max(m, j)];
      if (!MayTouch(a, b, matrix)) continue;
      const Key key{a.collider->id(), b.collider->id()};
      std::vector<typename T::ContactT> contacts;
      if (auto s = swept.find(key); s != swept.end()) {
        contacts = s->second;
      } else {
        if ((a.center - b.center).Magnitude() > a.bound + b.bound + kContactSkin) continue;
        auto found = shapes::Collide(a.shape, b.shape, kContactSkin);
        if (!found) continue;
        contacts = std::move(*found);
      }
      now.emplace(key, PairState<T>{a.collider, b.collider, a.trigger || b.trigger, std::move(contacts),
                                    T::VelocityOf(b.body) - T::VelocityOf(a.body)});
    }
  }
  return now;
}

template <class T>
bool BothLive(const PairState<T>& p) {
  auto* a = p.a.Get();
  auto* b = p.b.Get();
  return a && b && a->IsLive() && b->IsLive();
}

template <class T>
void Deliver(World& world, const PairState<T>& pair, bool enter) {
  for (int side = 0; side < 2; ++side) {
    if (!BothLive(pair)) return;
    auto& self = side == 0 ? *pair.a : *pair.b;
    auto& other = side == 0 ? *pair.b : *pair.a;
    const typename T::Report report =
        T::MakeReport(self, other, pair.contacts, side == 1, side == 0 ? pair.relative : -pair.relative);
    // The collider's object, then the body's when the collider sits below it.
    std::array<SceneObject*, 2> objects{&self.gameObject(), nullptr};
    if (auto* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
      objects[1] = &body->gameObject();
    for (SceneObject* o : objects) {
      if (!o) continue;
      // The object's components as the delivery begins; most objects have a few, kept on the stack.
      std::array<Component*, 16> few{};
      std::vector<Component*> many;
      const size_t count = o->components().size();
      if (count > few.size()) many.reserve(count);
      for (size_t i = 0; i < count; ++i) {
        Component* c = o->components()[i].get();
        if (count > few.size())
          many.push_back(c);
        else
          few[i] = c;
      }
      const std::span<Component* const> receivers = count > few.size()
                                                        ? std::span<Component* const>(many)
                                                        : std::span<Component* const>(few.data(), count);
      for (Component* c : receivers) {
        // A handler may hide, pool or disable either side: the rest of the pair's delivery is dropped.
        if (!BothLive(pair)) return;
        if (!c->IsRegistered() || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<typename T::Handler*>(c);
        if (!handler) continue;
        world.RunStep(*c, T::StepName(enter, pair.trigger),
                      [&] { T::Call(*handler, enter, pair.trigger, other, report); });
      }
    }
  }
}

// Exits (pairs that no longer touch while both sides are live) in pair order, then enters in pair
// order. The pair list is replaced before the first delivery.
template <class T>
void DeliverChanges(World& world, PairMap<T>& pairs, PairMap<T> now) {
  struct Event {
    PairState<T> pair;
    bool enter;
  };
  std::vector<Event> events;
  for (const auto& [key, old] : pairs) {
    auto it = now.find(key);
    if (it != now.end() && it->second.trigger == old.trigger) continue;
    if (!BothLive(old)) continue;
    PairState<T> ended{old.a, old.b, old.trigger, {}, {}};
    ended.relative = T::VelocityOf(old.b->attachedRigidbody()) - T::VelocityOf(old.a->attachedRigidbody());
    events.push_back({std::move(ended), false});
  }
  std::vector<Event> enters;
  for (const auto& [key, p] : now) {
    auto it = pairs.find(key);
    if (it != pairs.end() && it->second.trigger == p.trigger) continue;
    enters.push_back({p, true});
  }
  for (auto& e : enters) events.push_back(std::move(e));
  pairs = std::move(now);
  for (const auto& e : events) Deliver(world, e.pair, e.enter);
  // A side hidden or disabled meanwhile ends its pairs without an exit; shown again, it enters anew.
  std::erase_if(pairs, [](const auto& kv) { return !BothLive(kv.second); });
}

template <class C>
bool Passes(const C& c, LayerMask mask, QueryTriggers triggers) {
  if (!c.IsLive()) return false;
  if ((mask & LayerBit(c.layer())) == 0) return false;
  return !(triggers == QueryTriggers::Ignore && c.isTrigger());
}

// ---- The continuous sweep of 3D bodies ----

using Entries3 = std::vector<Entry<Traits3>>;
using SweptContacts = std::map<Key, std::vector<shapes::Contact>>;

// A body integrated this step, with where it started.
struct MovedBody {
  Rigidbody* body;
  Vector3 start;
};

// A collider of the swept body that, moved along the step, first touches another collider at t.
struct SweepCandidate {
  float t;
  size_t mine, other;  // entry indices
  Vector3 from, to;    // the swept collider's bounding-sphere centre at the start and end
  bool trigger;
};

// Every first touch along the step of the body's colliders' bounding spheres with colliders that
// the end pose does not touch already (the discrete test finds those).
std::vector<SweepCandidate> SweepCandidates(const Entries3& entries, const Rigidbody* body, Vector3 delta,
                                            const CollisionMatrix& matrix) {
  std::vector<SweepCandidate> candidates;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].body != body) continue;
    const Vector3 to = entries[i].center, from = to - delta;
    const float radius = entries[i].bound;
    for (size_t j = 0; j < entries.size(); ++j) {
      if (entries[j].body == body || !MayTouch(entries[i], entries[j], matrix)) continue;
      // The cheap test of the bounding spheres along the step first: most colliders are far away.
      const Vector3 near = shapes::ClosestPointOnSegment(from, to, entries[j].center);
      if ((near - entries[j].center).Magnitude() > radius + entries[j].bound) continue;
      if (shapes::Collide(entries[i].shape, entries[j].shape, kContactSkin)) continue;
      const auto t = shapes::SweepSphere(from, to, radius, entries[j].shape);
      if (t) candidates.push_back({*t, i, j, from, to, entries[i].trigger || entries[j].trigger});
    }
  }
  return candidates;
}

// The earliest solid touch of a pair that was not already touching, if any.
std::optional<float> EarliestStop(const std::vector<SweepCandidate>& candidates, const Entries3& entries,
                                  const PairMap<Traits3>& touching) {
  std::optional<float> stop;
  for (const auto& c : candidates) {
    const Key key = OrderedKey(entries[c.mine].collider->id(), entries[c.other].collider->id());
    if (!c.trigger && !touching.contains(key) && (!stop || c.t < *stop)) stop = c.t;
  }
  return stop;
}

// Puts the body back where its sweep stopped and refreshes the entries of its object's colliders.
void PutBack(const MovedBody& m, Vector3 delta, float stop, Entries3& entries) {
  m.body->transform().SetPosition(m.start + delta * stop);
  SceneObject& root = m.body->gameObject();
  for (auto& e : entries)
    if (&e.collider->gameObject() == &root || e.collider->gameObject().IsDescendantOf(root)) Refresh(e);
}

// One contact for each touch up to the stop: at the closest point of the other collider, its normal
// seen from the lower collider id.
void AddSweptContacts(const std::vector<SweepCandidate>& candidates, std::optional<float> stop,
                      const Entries3& entries, Vector3 delta, SweptContacts& swept) {
  for (const auto& c : candidates) {
    if (stop && c.t > *stop) continue;
    const Vector3 at = Vector3::LerpUnclamped(c.from, c.to, c.t);
    const Vector3 point = shapes::ClosestPoint(entries[c.other].shape, at);
    Vector3 normal = (at - point).Normalized();  // from the other collider toward the body
    if (normal.SqrMagnitude() == 0) normal = -delta.Normalized();
    const uint64_t mine = entries[c.mine].collider->id(), other = entries[c.other].collider->id();
    const Key key = OrderedKey(mine, other);
    swept.emplace(key, std::vector<shapes::Contact>{{point, mine < other ? normal : -normal, 0}});
  }
}

// Drops the entries of colliders that nothing in this step can reach: every pair has a moving side,
// and a collider with no body above it stays where it is during the step, so one whose bounding box
// is clear of the box around every moving collider's bounding sphere (where the step began and where
// it ends, with a margin well above the rounding of the distance tests) is found by neither the
// sweep nor the pair search. Entries keep their creation order.
void KeepReachable(Entries3& entries, const std::vector<MovedBody>& moved) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
  bool any = false;
  for (const auto& e : entries) {
    if (!e.body) continue;
    Vector3 delta{};
    for (const auto& m : moved)
      if (m.body == e.body) {
        delta = m.body->position() - m.start;
        break;
      }
    const Vector3 from = e.center - delta;
    const float values[] = {e.center.x, e.center.y, e.center.z, from.x, from.y, from.z, e.bound};
    for (const float v : values)
      if (std::isnan(v)) return;  // no box holds such a collider: keep every entry
    const Vector3 half{e.bound, e.bound, e.bound};
    lo = Vector3::Min(lo, Vector3::Min(e.center - half, from - half));
    hi = Vector3::Max(hi, Vector3::Max(e.center + half, from + half));
    any = true;
  }
  if (!any) {
    std::erase_if(entries, [](const auto& e) { return !e.underBody; });
    return;
  }
  const float reach = std::max({std::fabs(lo.x), std::fabs(lo.y), std::fabs(lo.z), std::fabs(hi.x),
                                std::fabs(hi.y), std::fabs(hi.z)});
  const float margin = 0.01f + kContactSkin + 1e-5f * reach;
  lo = lo - Vector3{margin, margin, margin};
  hi = hi + Vector3{margin, margin, margin};
  std::erase_if(entries, [&](const auto& e) {
    if (e.underBody) return false;
    return e.center.x + e.bound < lo.x || e.center.x - e.bound > hi.x || e.center.y + e.bound < lo.y ||
           e.center.y - e.bound > hi.y || e.center.z + e.bound < lo.z || e.center.z - e.bound > hi.z;
  });
}

// Continuous bodies sweep each collider's bounding sphere along the step. The earliest solid
// contact that the end pose misses puts the body back where the sphere first touches.
void SweepContinuous(const MovedBody& m, Entries3& entries, const PairMap<Traits3>& touching,
                     const CollisionMatrix& matrix, SweptContacts& swept) {
  Rigidbody* b = m.body;
  if (b->isKinematic() || b->collisionDetectionMode() != CollisionDetectionMode::Continuous) return;
  const Vector3 delta = b->position() - m.start;
  if (delta.SqrMagnitude() < 1e-12f) return;
  const std::vector<SweepCandidate> candidates = SweepCandidates(entries, b, delta, matrix);
  const std::optional<float> stop = EarliestStop(candidates, entries, touching);
  if (stop) PutBack(m, delta, *stop, entries);
  AddSweptContacts(candidates, stop, entries, delta, swept);
}

}  // namespace

struct PhysicsSystem::State {
  Registry<Collider> colliders3;
  Registry<Collider2D> colliders2;
  Registry<Rigidbody> bodies3;
  Registry<Rigidbody2D> bodies2;
  PairMap<Traits3> pairs3;
  PairMap<Traits2> pairs2;
  // Buffers a step fills anew each time, kept so that steps do not allocate them again.
  std::vector<Rigidbody*> live_bodies3;
  std::vector<Rigidbody2D*> live_bodies2;
  std::vector<MovedBody> moved;
  Entries3 entries3;
  std::vector<Entry<Traits2>> entries2;
};

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform& RaycastHit::transform() const { return collider->transform(); }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform& RaycastHit2D::transform() const { return collider->transform(); }

PhysicsSystem::PhysicsSystem(World& world) : world_(world), state_(std::make_unique<State>()) {
  // Taps that hit no UI element reach the colliders' objects.
  WorldTaps::Of(world);
}
PhysicsSystem::~PhysicsSystem() = default;

void PhysicsSystem::Add(Collider& c) { Insert(state_->colliders3, c); }
void PhysicsSystem::Remove(Collider& c) { Erase(state_->colliders3, c); }
void PhysicsSystem::Add(Collider2D& c) { Insert(state_->colliders2, c); }
void PhysicsSystem::Remove(Collider2D& c) { Erase(state_->colliders2, c); }
void PhysicsSystem::Add(Rigidbody& b) { Insert(state_->bodies3, b); }
void PhysicsSystem::Remove(Rigidbody& b) { Erase(state_->bodies3, b); }
void PhysicsSystem::Add(Rigidbody2D& b) { Insert(state_->bodies2, b); }
void PhysicsSystem::Remove(Rigidbody2D& b) { Erase(state_->bodies2, b); }

std::vector<std::pair<uint64_t, uint64_t>> PhysicsSystem::TouchingPairs() const {
  std::vector<Key> out;
  for (const auto& kv : state_->pairs3) out.push_back(kv.first);
  return out;
}

std::vector<std::pair<uint64_t, uint64_t>> PhysicsSystem::TouchingPairs2D() const {
  std::vector<Key> out;
  for (const auto& kv : state_->pairs2) out.push_back(kv.first);
  return out;
}

void PhysicsSystem::OnFixedStep() {
  const float dt = world_.Clock().fixedDeltaTime();
  Step3D(dt);
  Step2D(dt);
}

void PhysicsSystem::Step3D(float dt) {
  State& st = *state_;
  st.moved.clear();
  LiveInto(st.bodies3, st.live_bodies3);
  for (Rigidbody* b : st.live_bodies3) {
    if (!BodyActive(b)) continue;
    const Vector3 start = b->position();
    b->Integrate(dt, gravity_);
    st.moved.push_back({b, start});
  }
  BuildEntries<Traits3>(st.colliders3, st.entries3);
  KeepReachable(st.entries3, st.moved);
  SweptContacts swept;
  for (const auto& m : st.moved) SweepContinuous(m, st.entries3, st.pairs3, matrix3_, swept);
  DeliverChanges<Traits3>(world_, st.pairs3, FindPairs<Traits3>(st.entries3, matrix3_, swept));
}

void PhysicsSystem::Step2D(float dt) {
  State& st = *state_;
  LiveInto(st.bodies2, st.live_bodies2);
  for (Rigidbody2D* b : st.live_bodies2)
    if (BodyActive(b)) b->Integrate(dt, gravity2_);
  BuildEntries<Traits2>(st.colliders2, st.entries2);
  DeliverChanges<Traits2>(world_, st.pairs2, FindPairs<Traits2>(st.entries2, matrix2_, {}));
}

// ---------------------------------------------------------------- queries

std::optional<RaycastHit> PhysicsSystem::Raycast(Vector3 origin, Vector3 direction, float max_distance,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::optional<RaycastHit> best;
  const Vector3 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(max_distance >= 0)) return best;
  ForEachLive(state_->colliders3, [&](Collider* c) {
    if (!Passes(*c, mask, triggers)) return;
    const auto hit = shapes::Raycast(c->WorldShape(), origin, d, max_distance);
    if (hit && (!best || hit->distance < best->distance))
      best = RaycastHit{c, hit->point, hit->normal, hit->distance};
  });
  return best;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(Vector3 origin, Vector3 direction, float max_distance,
                                                  LayerMask mask, QueryTriggers triggers) const {
  std::vector<RaycastHit> out;
  const Vector3 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(max_distance >= 0)) return out;
  ForEachLive(state_->colliders3, [&](Collider* c) {
    if (!Passes(*c, mask, triggers)) return;
    if (const auto hit = shapes::Raycast(c->WorldShape(), origin, d, max_distance))
      out.push_back({c, hit->point, hit->normal, hit->distance});
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return out;
}

SceneObject* PhysicsSystem::RaycastNearest(const PhysicsRay& ray, float max_distance, LayerMask mask) const {
  const auto hit = Raycast(ray, max_distance, mask);
  return hit ? &hit->collider->gameObject() : nullptr;
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(Vector3 center, float radius, LayerMask mask,
                                                    QueryTriggers triggers) const {
  std::vector<Collider*> out;
  const shapes::Shape probe = shapes::Sphere{center, std::fabs(radius)};
  ForEachLive(state_->colliders3, [&](Collider* c) {
    if (Passes(*c, mask, triggers) && shapes::Overlaps(c->WorldShape(), probe)) out.push_back(c);
  });
  return out;
}

std::vector<Collider*> PhysicsSystem::OverlapBox(Vector3 center, Vector3 half_extents, Quaternion rotation,
                                                 LayerMask mask, QueryTriggers triggers) const {
  std::vector<Collider*> out;
  const Vector3 half{std::fabs(half_extents.x), std::fabs(half_extents.y), std::fabs(half_extents.z)};
  const shapes::Shape probe = shapes::Box{center, half, rotation.Normalized()};
  ForEachLive(state_->colliders3, [&](Collider* c) {
    if (Passes(*c, mask, triggers) && shapes::Overlaps(c->WorldShape(), probe)) out.push_back(c);
  });
  return out;
}

std::optional<RaycastHit2D> PhysicsSystem::Raycast2D(Vector2 origin, Vector2 direction, float distance,
                                                     LayerMask mask, QueryTriggers triggers) const {
  const auto all = RaycastAll2D(origin, direction, distance, mask, triggers);
  if (all.empty()) return std::nullopt;
  return all.front();
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll2D(Vector2 origin, Vector2 direction, float distance,
                                                      LayerMask mask, QueryTriggers triggers) const {
  std::vector<RaycastHit2D> out;
  const Vector2 d = direction.Normalized();
  if (d.SqrMagnitude() == 0 || !(distance >= 0)) return out;
  ForEachLive(state_->colliders2, [&](Collider2D* c) {
    if (!Passes(*c, mask, triggers)) return;
    if (const auto hit = shapes::Raycast(c->WorldShape(), origin, d, distance)) {
      const float fraction = std::isinf(distance) || distance == 0 ? 0.0f : hit->distance / distance;
      out.push_back({c, hit->point, hit->normal, hit->distance, fraction});
    }
  });
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.distance < b.distance; });
  return out;
}

std::vector<Collider2D*> PhysicsSystem::OverlapCircle2D(Vector2 center, float radius, LayerMask mask,
                                                        QueryTriggers triggers) const {
  std::vector<Collider2D*> out;
  const shapes::Shape2 probe = shapes::Circle{center, std::fabs(radius)};
  ForEachLive(state_->colliders2, [&](Collider2D* c) {
    if (Passes(*c, mask, triggers) && shapes::Collide(c->WorldShape(), probe)) out.push_back(c);
  });
  return out;
}

}  // namespace eng

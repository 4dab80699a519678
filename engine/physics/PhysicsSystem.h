#pragma once
// The physics of one world: a 3D and a separate 2D world of colliders and bodies, stepped once per
// fixed step after every component's FixedUpdate. Each step moves the bodies, then finds the pairs
// of colliders that touch and delivers the contacts that began or ended to the components of both
// sides (see README.md for the order). The queries read the transforms as they are at the call.
//
// Get it with PhysicsSystem::Of(world) (made on first use, also by the first collider or body).
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsRay.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace eng {

constexpr float kMaxRayDistance = std::numeric_limits<float>::infinity();

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Rigidbody* rigidbody() const;
  Transform& transform() const;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0;
  float fraction = 0;  // distance over the ray's length; 0 for an endless ray
  Rigidbody2D* rigidbody() const;
  Transform& transform() const;
};

class PhysicsSystem : public WorldSystem, public PoseWatcher {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  static PhysicsSystem& Of(World& world) { return world.System<PhysicsSystem>(); }

  // Shared by both worlds; each world has its own collision matrix.
  PhysicsLayers& layers() { return layers_; }
  const PhysicsLayers& layers() const { return layers_; }
  CollisionMatrix& matrix() { return matrix3_; }
  CollisionMatrix& matrix2D() { return matrix2_; }

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g) { gravity_ = g; }
  Vector2 gravity2D() const { return gravity2_; }
  void SetGravity2D(Vector2 g) { gravity2_ = g; }

  void OnFixedStep() override;

  // ---- 3D queries. Masks select by the collider's layer. Triggers are seen unless told otherwise;
  // destroyed, disabled and inactive colliders never are. A ray that starts inside a collider does
  // not hit it.
  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float max_distance = kMaxRayDistance,
                                    LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  std::optional<RaycastHit> Raycast(const PhysicsRay& ray, float max_distance = kMaxRayDistance,
                                    LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const {
    return Raycast(ray.origin, ray.direction, max_distance, mask, triggers);
  }
  // Every hit, nearest first; equal distances by collider creation order.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float max_distance = kMaxRayDistance,
                                     LayerMask mask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide) const;
  // The object of the nearest collider on the ray, or null (what a tap on the world reaches).
  SceneObject* RaycastNearest(const PhysicsRay& ray, float max_distance = kMaxRayDistance,
                              LayerMask mask = kAllLayers) const;
  // Colliders touching the sphere or the turned box, in creation order.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 half_extents,
                                    Quaternion rotation = Quaternion::Identity(), LayerMask mask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
  // The same, into a buffer the caller keeps (cleared first), so that a steady caller allocates nothing.
  void RaycastAllInto(std::vector<RaycastHit>& out, Vector3 origin, Vector3 direction,
                      float max_distance = kMaxRayDistance, LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide) const;
  void OverlapSphereInto(std::vector<Collider*>& out, Vector3 center, float radius,
                         LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
  void OverlapBoxInto(std::vector<Collider*>& out, Vector3 center, Vector3 half_extents,
                      Quaternion rotation = Quaternion::Identity(), LayerMask mask = kAllLayers,
                      QueryTriggers triggers = QueryTriggers::Collide) const;
  static Vector3 ClosestPoint(Vector3 point, const Collider& collider) {
    return collider.ClosestPoint(point);
  }

  // ---- 2D queries. A ray that starts inside a collider hits it at distance 0.
  std::optional<RaycastHit2D> Raycast2D(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                                        LayerMask mask = kAllLayers,
                                        QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<RaycastHit2D> RaycastAll2D(Vector2 origin, Vector2 direction, float distance = kMaxRayDistance,
                                         LayerMask mask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
  void RaycastAll2DInto(std::vector<RaycastHit2D>& out, Vector2 origin, Vector2 direction,
                        float distance = kMaxRayDistance, LayerMask mask = kAllLayers,
                        QueryTriggers triggers = QueryTriggers::Collide) const;
  void OverlapCircle2DInto(std::vector<Collider2D*>& out, Vector2 center, float radius,
                           LayerMask mask = kAllLayers,
                           QueryTriggers triggers = QueryTriggers::Collide) const;
  std::vector<Collider2D*> OverlapCircle2D(Vector2 center, float radius, LayerMask mask = kAllLayers,
                                           QueryTriggers triggers = QueryTriggers::Collide) const;

  // Registration, by the components themselves.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Collider2D& c);
  void Remove(Collider2D& c);
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  void Add(Rigidbody2D& b);
  void Remove(Rigidbody2D& b);
  // A registered body was enabled on an active object (true) or stopped being so.
  void SetBodyEnabled(Rigidbody& b, bool enabled);
  void SetBodyEnabled(Rigidbody2D& b, bool enabled);
  // A collider's own values (size, radius, centre, offset) changed.
  void ShapeChanged(const Collider& c);
  void ShapeChanged(const Collider2D& c);
  // The transform of an object with colliders or bodies may have moved.
  void PoseDropped(uint32_t tag) override;

  // Pairs that touched at the end of the last step, as (lower, higher) collider ids.
  std::vector<std::pair<uint64_t, uint64_t>> TouchingPairs() const;
  std::vector<std::pair<uint64_t, uint64_t>> TouchingPairs2D() const;
  // Levels of the 3D world's taller bounds tree (0 when empty), for tests of its balance.
  int BroadPhaseHeight() const;

 private:
  struct State;
  void Step3D(float dt);
  void Step2D(float dt);

  World& world_;
  PhysicsLayers layers_;
  CollisionMatrix matrix3_;
  CollisionMatrix matrix2_;
  Vector3 gravity_{0, -9.81f, 0};
  Vector2 gravity2_{0, -9.81f};
  std::unique_ptr<State> state_;
};

}  // namespace eng

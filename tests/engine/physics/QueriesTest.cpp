/*
 * Builds small scenes with colliders at known places, runs ray, overlap and closest-point queries
 * on them, and compares the answers with values worked out by hand. Most scene tests share a
 * fixture that owns one world and reaches its physics system through it, while tests that loop
 * over destructive or separate cases build a world per case. The order of results matters
 * throughout: ray hits come sorted by distance with ties in creation order, and overlaps come in
 * creation order. The last tests leave scenes aside and call the shape functions directly,
 * checking the quicker forms against the full contact test, partly on random shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Shapes.h"
#include "engine/testing/TestWorld.h"
#include "tests/engine/physics/ContactProbe.h"

using testing::ElementsAre;

namespace eng {
namespace {

using testing_physics::kStep;

// These are layer indices, not masks. A query takes a bit mask, so index 8 has to become 1u << 8 =
// 256 before it is passed as one.
constexpr int kEnemy = 8;
constexpr int kWall = 9;
constexpr int kPlane = 10;

// Compares each component on its own, so a failure shows which axis is off. The tolerance is
// absolute, and a mismatch does not stop the calling test.
void ExpectNear(Vector3 got, Vector3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

class QueriesTest : public ::testing::Test {
 protected:
  // The world is a member and so is constructed before this body runs, which is why physics() can
  // already be called here. Each test gets a new fixture, so names and ignored layer pairs set by
  // one test do not reach the next.
  QueriesTest() {
    physics().layers().SetName(kEnemy, "Enemy");
    physics().layers().SetName(kWall, "WallForEnemy");
    physics().layers().SetName(kPlane, "Plane");
  }
  PhysicsSystem& physics() { return PhysicsSystem::Of(world_.world()); }
  // Spawns an object in the fixture's world, places it, sets its layer and then adds a collider of
  // type C built from the remaining arguments. Calls made one after another fix the creation order
  // that the order checks rely on. A position written with two numbers gets z = 0.
  template <class C, class... Args>
  SceneObject& Make(const std::string& name, Vector3 at, int layer, Args&&... args) {
    auto& o = world_.Spawn(name);
    o.transform().SetPosition(at);
    o.SetLayer(layer);
    o.AddComponent<C>(std::forward<Args>(args)...);
    return o;
  }
  // Keeps the order of the input, so the result can be compared with an ordered list of names. It
  // is a template so that it takes both 3D and 2D collider lists. Each pointer is dereferenced, so
  // a null entry must not get this far.
  template <class C>
  static std::vector<std::string> Names(const std::vector<C*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->gameObject().name());
    return out;
  }
  TestWorld world_;
};

TEST_F(QueriesTest, LayersByNameAndMasks) {
  const PhysicsLayers& layers = physics().layers();
  EXPECT_EQ(layers.NameToLayer("Enemy"), kEnemy);
  // Layer 0 already has a name, although the fixture sets names only for layers 8 to 10.
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Nothing"), -1);
  EXPECT_EQ(layers.NameToLayer(""), -1);
  EXPECT_EQ(layers.LayerToName(kWall), "WallForEnemy");
  EXPECT_EQ(layers.LayerToName(31), "");
  EXPECT_EQ(layers.LayerToName(32), "");
  EXPECT_EQ(layers.GetMask({"Enemy"}), 1u << kEnemy);
  // An unknown name adds no bit: the mask is 256 + 512 = 768. The -1 that a lookup gives for such
  // a name must not end up as a shift count.
  EXPECT_EQ(layers.GetMask({"Enemy", "WallForEnemy", "Nothing"}), (1u << kEnemy) | (1u << kWall));
  auto& o = Make<SphereCollider>("E", {}, kEnemy);
  // The collider reports the layer of the object it sits on.
  EXPECT_EQ(o.GetComponent<SphereCollider>()->layer(), kEnemy);

  CollisionMatrix& m = physics().matrix();
  EXPECT_TRUE(m.LayersTouch(kEnemy, kWall));
  // The pair is given in the opposite order from the check above, so a matrix that stored just one
  // half would fail the next line.
  m.IgnoreLayerCollision(kWall, kEnemy);
  EXPECT_FALSE(m.LayersTouch(kEnemy, kWall)) << "symmetric";
  EXPECT_TRUE(m.GetIgnoreLayerCollision(kEnemy, kWall));
  EXPECT_TRUE(physics().matrix2D().LayersTouch(kEnemy, kWall)) << "the 2D world has its own";
  // Passing false takes the ignore back, and the pair collides again.
  m.IgnoreLayerCollision(kEnemy, kWall, false);
  EXPECT_TRUE(m.LayersTouch(kWall, kEnemy));
}

// 2D: a ray straight up from a hit, on the "Enemy" layer only.
TEST_F(QueriesTest, Raycast2DUpwardFindsTheNearestEnemyOnly) {
  Make<CircleCollider2D>("FarEnemy", {0, 8}, kEnemy);
  Make<BoxCollider2D>("Wall", {0, 2}, kWall, Vector2{4, 0.5f});
  Make<CircleCollider2D>("NearEnemy", {0.3f, 4}, kEnemy);
  Make<CircleCollider2D>("EnemyBelow", {0, -3}, kEnemy);
  Make<CircleCollider2D>("EnemyAside", {3, 4}, kEnemy);
  // Its lower edge is at 2.5, nearer than any enemy above the origin, so finding it or the wall
  // would mean the mask was applied too late or not at all.
  Make<CircleCollider2D>("Unnamed", {0, 3}, 0);
  const LayerMask enemy = physics().layers().GetMask({"Enemy"});
  // The limits lie on both sides of the true hit distance of 3.6: 3.7 still reaches NearEnemy, 3.5
  // falls just short. EnemyBelow lies behind the ray and EnemyAside is 3 units to the side, so
  // neither can be hit at any length.
  const struct Case {
    float distance;
    const char* want;  // null: no hit
  } kCases[] = {{kMaxRayDistance, "NearEnemy"},
                {5, "NearEnemy"},
                {3.7f, "NearEnemy"},
                {3.5f, nullptr},
                {0.5f, nullptr}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.distance);
    const auto hit = physics().Raycast2D({0, 0}, {0, 1}, c.distance, enemy);
    if (!c.want) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    // A fatal check, because the lines below dereference the optional.
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), c.want);
    // Compares addresses, so the hit must refer to the collider's own transform and not to a copy
    // with equal values.
    EXPECT_EQ(&hit->transform(), &hit->collider->transform());
    // The ray passes 0.3 beside the centre of a circle of radius 0.5. Half the chord is sqrt(0.25
    // - 0.09) = 0.4, so the ray enters at 4 - 0.4 = 3.6.
    const float expect = 4 - std::sqrt(0.25f - 0.09f);  // 3.6
    EXPECT_NEAR(hit->distance, expect, 1e-4f);
    EXPECT_NEAR(hit->point.y, expect, 1e-4f);
  }
  // Every layer: the first thing above is the wall's bottom face.
  const auto any = physics().Raycast2D({0, 0}, {0, 1});
  ASSERT_TRUE(any.has_value());
  EXPECT_EQ(any->collider->gameObject().name(), "Wall");
  // The wall is centred at y = 2 and is 0.5 high, so its bottom face is at 2 - 0.25 = 1.75.
  EXPECT_NEAR(any->distance, 1.75f, 1e-5f);
  EXPECT_EQ(any->normal, Vector2(0, -1));
}

// The origin is 0.2 from the centre of a circle of radius 0.5, thus inside it. In 2D this counts
// as a hit at distance zero, unlike the 3D ray, which ignores a sphere it starts in.
TEST_F(QueriesTest, Raycast2DStartingInsideHitsAtZero) {
  Make<CircleCollider2D>("Enemy", {0, 0.2f}, kEnemy);
  const auto hit = physics().Raycast2D({0, 0}, {0, 1}, 5);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->distance, 0);
  EXPECT_EQ(hit->fraction, 0);
}

// A camera ray of at most 200 units against one layer.
TEST_F(QueriesTest, CameraRayOfLimitedLengthOnOneLayer) {
  // The ray starts at z = -10 and is 200 long, so it ends at z = 190. The plane object is a sphere
  // of radius 1, so what counts is its near side: at 189.5 that is z = 188.5 and in reach, at 192
  // it is z = 191 and one unit too far.
  const struct Case {
    const char* name;
    float plane_z;
    LayerMask mask;
    const char* want;
  } kCases[] = {
      {"plane in reach", 150, 1u << kPlane, "Plane"},
      {"plane just in reach", 189.5f, 1u << kPlane, "Plane"},
      {"plane out of reach", 192, 1u << kPlane, nullptr},
      {"every layer sees the blocker first", 150, kAllLayers, "Blocker"},
      {"other layer only", 150, 1u << kWall, nullptr},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case has its own world, so the blocker and plane of an earlier case cannot be hit. This
    // world has no layer names set, which is why the masks are built from the indices.
    TestWorld world;
    auto& physics = PhysicsSystem::Of(world.world());
    auto& blocker = world.Spawn("Blocker");
    blocker.transform().SetPosition({0, 0, 50});
    // Its near face is at z = 49.5, in front of every plane position in the table. It stays on the
    // layer it was spawned with, so the single-layer masks must look through it.
    blocker.AddComponent<BoxCollider>(Vector3{4, 4, 1});
    auto& plane = world.Spawn("Plane");
    plane.SetLayer(kPlane);
    plane.transform().SetPosition({0, 0, c.plane_z});
    plane.AddComponent<SphereCollider>(1.0f);
    const PhysicsRay ray{{0, 0, -10}, {0, 0, 2}};  // the length of the direction does not matter
    // This form returns the object itself, and null when nothing is in reach, so there is no
    // distance or normal to check.
    SceneObject* got = physics.RaycastNearest(ray, 200, c.mask);
    if (c.want) {
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got->name(), c.want);
    } else {
      EXPECT_EQ(got, nullptr);
    }
  }
}

// The objects are created in a different order from the one the ray meets them in, so a list in
// creation order would fail. Along +z the near sides are at 4 (box), 9 (sphere), 14 (trigger) and
// 19.5 (capsule).
TEST_F(QueriesTest, RaycastGivesPointNormalDistanceAndAllHitsInOrder) {
  Make<SphereCollider>("Sphere", {0, 0, 10}, 0, 1.0f);
  auto& box = Make<BoxCollider>("Box", {0, 0, 5}, 0, Vector3{2, 2, 2});
  Make<CapsuleCollider>("Capsule", {0, 0, 20}, 0, 0.5f, 3.0f);
  Make<SphereCollider>("Aside", {5, 0, 10}, 0, 1.0f);
  auto& trigger = Make<SphereCollider>("Trigger", {0, 0, 15}, 0, 1.0f);
  trigger.GetComponent<SphereCollider>()->SetIsTrigger(true);
  // The turn comes after the collider was added, so the query has to use the current transform and
  // not the one from creation.
  box.transform().SetEulerAngles({0, 0, 30});  // turned about the ray: the face stays at z = 4

  const auto hit = physics().Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->gameObject().name(), "Box");
  EXPECT_NEAR(hit->distance, 4, 1e-5f);
  ExpectNear(hit->point, {0, 0, 4});
  ExpectNear(hit->normal, {0, 0, -1});

  std::vector<std::string> all;
  std::vector<float> distances;
  for (const auto& h : physics().RaycastAll({0, 0, 0}, {0, 0, 1})) {
    all.push_back(h.collider->gameObject().name());
    distances.push_back(h.distance);
  }
  // Triggers are reported by default, and Aside, 5 units off the ray, is not. The capsule's
  // distance is its centre at 20 minus its radius of 0.5.
  EXPECT_THAT(all, ElementsAre("Box", "Sphere", "Trigger", "Capsule"));
  EXPECT_NEAR(distances[3], 19.5f, 1e-4f);
  std::vector<std::string> solid;
  for (const auto& h :
       physics().RaycastAll({0, 0, 0}, {0, 0, 1}, kMaxRayDistance, kAllLayers, QueryTriggers::Ignore))
    solid.push_back(h.collider->gameObject().name());
  EXPECT_THAT(solid, ElementsAre("Box", "Sphere", "Capsule"));

  // Across the capsule's side and from inside a collider.
  const auto side = physics().Raycast({-5, 0.5f, 20}, {1, 0, 0});
  ASSERT_TRUE(side.has_value());
  EXPECT_NEAR(side->distance, 4.5f, 1e-4f);
  ExpectNear(side->normal, {-1, 0, 0});
  // The limit of 3 ends the ray at z = 13, before the trigger's near side at 14, so the sphere
  // around the origin is the only collider that could be reported.
  const auto from_inside = physics().Raycast({0, 0, 10}, {0, 0, 1}, 3);
  EXPECT_FALSE(from_inside.has_value()) << "a ray starting inside the sphere ignores it";
}

// Both spheres are entered at exactly distance 4, so distance alone cannot order them. The
// single-hit query must settle the tie the same way as the full list.
TEST_F(QueriesTest, EqualDistancesGoByCreationOrder) {
  Make<SphereCollider>("First", {0, 0, 5}, 0, 1.0f);
  Make<SphereCollider>("Second", {0, 0, 5}, 0, 1.0f);
  std::vector<std::string> all;
  for (const auto& h : physics().RaycastAll({0, 0, 0}, {0, 0, 1}))
    all.push_back(h.collider->gameObject().name());
  EXPECT_THAT(all, ElementsAre("First", "Second"));
  EXPECT_EQ(physics().Raycast({0, 0, 0}, {0, 0, 1})->collider->gameObject().name(), "First");
}

TEST_F(QueriesTest, SphereOverlapReturnsTouchingCollidersInCreationOrder) {
  // The nearest side of Far is 9 units from the origin, against a query radius of 5. JustOutside
  // misses narrowly, at 6.01 - 1 = 5.01, while Centre lies wholly within the query sphere and
  // still counts as touching.
  Make<SphereCollider>("Far", {10, 0, 0}, kEnemy, 1.0f);
  Make<BoxCollider>("BoxEdge", {0, 0, 5.9f}, kEnemy, Vector3{2, 2, 2});  // near face at 4.9
  Make<SphereCollider>("Centre", {0, 0, 0}, kEnemy, 0.5f);
  Make<CapsuleCollider>("TallCapsule", {4.5f, 0, 0}, kEnemy, 0.6f, 10.0f);  // side at 3.9
  Make<SphereCollider>("JustOutside", {0, -6.01f, 0}, kEnemy, 1.0f);
  Make<SphereCollider>("OtherLayer", {1, 0, 0}, kWall, 1.0f);
  auto& trigger = Make<SphereCollider>("Trigger", {-2, 0, 0}, kEnemy, 1.0f);
  trigger.GetComponent<SphereCollider>()->SetIsTrigger(true);
  const LayerMask enemy = 1u << kEnemy;
  // BoxEdge comes before Centre although it is farther away: overlaps are not sorted by distance.
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 5, enemy)),
              ElementsAre("BoxEdge", "Centre", "TallCapsule", "Trigger"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 5, enemy, QueryTriggers::Ignore)),
              ElementsAre("BoxEdge", "Centre", "TallCapsule"));
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 5)),
              ElementsAre("BoxEdge", "Centre", "TallCapsule", "OtherLayer", "Trigger"));
}

// A hit zone in front of a fire point turned by yaw only: centre = fire point + forward x length / 2,
// half extents (width / 2, 0.5, length / 2).
TEST_F(QueriesTest, YawTurnedBoxOverlapInCreationOrder) {
  // After the turn the zone covers x from 0 to 10, y from -0.5 to 0.5 and z from -1 to 1. Most
  // spheres of radius 0.5 sit 0.1 to one side of a boundary: Beside reaches in to z = 1.1 and
  // misses, GrazingSide to 0.9 and touches, FarEnd to x = 9.9 and touches, Behind to x = -0.1 and
  // misses, Above to y = 0.6 and misses.
  Make<SphereCollider>("Ahead", {5, 0, 0}, kEnemy, 0.5f);
  Make<SphereCollider>("WouldBeAheadUnturned", {0, 0, 5}, kEnemy, 0.5f);
  Make<SphereCollider>("Beside", {5, 0, 1.6f}, kEnemy, 0.5f);
  Make<SphereCollider>("GrazingSide", {5, 0, 1.4f}, kEnemy, 0.5f);
  Make<SphereCollider>("FarEnd", {10.4f, 0, 0}, kEnemy, 0.5f);
  Make<SphereCollider>("Behind", {-0.6f, 0, 0}, kEnemy, 0.5f);
  Make<SphereCollider>("Above", {5, 1.1f, 0}, kEnemy, 0.5f);
  Make<CapsuleCollider>("StandingInside", {8, 0, -0.5f}, kEnemy, 0.3f, 6.0f);

  const Vector3 fire{0, 0, 0};
  const Quaternion yaw = Quaternion::Euler(0, 90, 0);  // facing +x
  const float length = 10, width = 2;
  const Vector3 forward = yaw * Vector3::Forward();
  const auto found =
      physics().OverlapBox(fire + forward * (length / 2), {width / 2, 0.5f, length / 2}, yaw, 1u << kEnemy);
  EXPECT_THAT(Names(found), ElementsAre("Ahead", "GrazingSide", "FarEnd", "StandingInside"));
}

// The long axis points along x = y. The point (3, 3) is about 4.24 along it, within the half
// length of 5, while (3, 0) is about 2.12 away from the axis, more than 0.5 + 0.2. A box treated
// as unturned would find the other sphere instead.
TEST_F(QueriesTest, FullyRotatedBoxOverlap) {
  Make<SphereCollider>("OnTheDiagonal", {3, 3, 0}, 0, 0.2f);
  Make<SphereCollider>("OffTheDiagonal", {3, 0, 0}, 0, 0.2f);
  const auto found = physics().OverlapBox({0, 0, 0}, {5, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45));
  EXPECT_THAT(Names(found), ElementsAre("OnTheDiagonal"));
}

TEST_F(QueriesTest, ClosestPointTable) {
  auto& sphere = Make<SphereCollider>("Sphere", {1, 2, 3}, 0, 1.0f);
  // The scaled radius is 1 x 2 = 2 in every direction, so the closest point to (10, 2, 3) is at x
  // = 1 + 2 = 3.
  sphere.transform().SetLocalScale({2, 1, 1});  // the largest axis scales the radius
  auto& box = Make<BoxCollider>("Box", {0, 0, 0}, 0, Vector3{2, 2, 2});
  box.transform().SetEulerAngles({0, 45, 0});
  // Height includes the caps: 4 high with radius 1 leaves a core from y = -1 to 1. From its top
  // end to (3, 5, 0) is (3, 4, 0), of length 5, so the closest point is (0.6, 1 + 0.8, 0) = (0.6,
  // 1.8, 0).
  auto& capsule = Make<CapsuleCollider>("Capsule", {0, 0, 0}, 0, 1.0f, 4.0f);
  auto& lying = Make<CapsuleCollider>("Lying", {0, 0, 0}, 0, 1.0f, 4.0f);
  lying.transform().SetEulerAngles({0, 0, 90});
  auto& offset = Make<BoxCollider>("Offset", {10, 0, 0}, 0, Vector3{1, 1, 1});
  // The box now spans y from 1.5 to 2.5 while its object stays at y = 0, so the object's own
  // position is outside the box and its closest point is on the bottom face.
  offset.GetComponent<BoxCollider>()->SetCenter({0, 2, 0});
  // Half the diagonal of a 2 x 2 square. Turned by 45 degrees the box has a vertical edge at x =
  // 1.414, and its face centre, one unit out, at (0.707, 0, 0.707).
  const float r2 = std::sqrt(2.0f);
  const struct Case {
    const char* name;
    Collider* collider;
    Vector3 point;
    Vector3 want;
  } kCases[] = {
      {"sphere, outside", sphere.GetComponent<Collider>(), {10, 2, 3}, {3, 2, 3}},
      {"sphere, inside", sphere.GetComponent<Collider>(), {2, 2, 3}, {2, 2, 3}},
      {"turned box, toward a corner", box.GetComponent<Collider>(), {5, 0, 0}, {r2, 0, 0}},
      {"turned box, above", box.GetComponent<Collider>(), {0, 5, 0}, {0, 1, 0}},
      {"turned box, toward a face", box.GetComponent<Collider>(), {3, 0, 3}, {r2 / 2, 0, r2 / 2}},
      {"turned box, inside", box.GetComponent<Collider>(), {0.5f, 0.2f, 0.5f}, {0.5f, 0.2f, 0.5f}},
      {"capsule, above its end", capsule.GetComponent<Collider>(), {0, 10, 0}, {0, 2, 0}},
      {"capsule, beside", capsule.GetComponent<Collider>(), {3, 0.5f, 0}, {1, 0.5f, 0}},
      {"capsule, toward a cap", capsule.GetComponent<Collider>(), {3, 5, 0}, {0.6f, 1.8f, 0}},
      {"capsule, inside", capsule.GetComponent<Collider>(), {0.2f, 1.5f, 0.1f}, {0.2f, 1.5f, 0.1f}},
      {"lying capsule, above", lying.GetComponent<Collider>(), {0, 5, 0}, {0, 1, 0}},
      {"lying capsule, past its end", lying.GetComponent<Collider>(), {10, 0, 0}, {2, 0, 0}},
      {"box with a centre offset", offset.GetComponent<Collider>(), {10, 0, 0}, {10, 1.5f, 0}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A point inside a shape comes back unchanged, as the inside rows expect. The member and the
    // static function must give the same answer.
    ExpectNear(c.collider->ClosestPoint(c.point), c.want);
    ExpectNear(PhysicsSystem::ClosestPoint(c.point, *c.collider), c.want);
  }
}

TEST_F(QueriesTest, RemovedCollidersAreNeverReturned) {
  const struct Case {
    const char* name;
    std::function<void(TestWorld&, SceneObject&)> remove;
  } kCases[] = {
      {"object destroyed", [](TestWorld& w, SceneObject& o) { w->Destroy(&o); }},
      {"collider destroyed", [](TestWorld& w, SceneObject& o) { w->Destroy(o.GetComponent<Collider>()); }},
      {"collider disabled",
       [](TestWorld&, SceneObject& o) { o.GetComponent<Collider>()->SetEnabled(false); }},
      {"object hidden", [](TestWorld&, SceneObject& o) { o.SetActive(false); }},
      {"parent hidden", [](TestWorld&, SceneObject& o) { o.parent()->SetActive(false); }},
  };
  // Each removal changes its scene, so each case starts from a new world. The object to be removed
  // has a parent because the last case hides it through that parent.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    auto& physics = PhysicsSystem::Of(world.world());
    auto& parent = world.Spawn("Parent");
    auto& gone = world.Spawn("Gone", &parent);
    gone.AddComponent<SphereCollider>(1.0f);
    auto& kept = world.Spawn("Kept");
    kept.transform().SetPosition({0, 0, 3});
    kept.AddComponent<SphereCollider>(1.0f);
    // Removal comes after both colliders exist and before the first query, so the first pass of
    // the loop checks it with no frame run in between.
    c.remove(world, gone);
    for (int frame = 0; frame < 2; ++frame) {  // right away, and after the end of the frame
      SCOPED_TRACE(frame);
      EXPECT_THAT(Names(physics.OverlapSphere({0, 0, 0}, 10)), ElementsAre("Kept"));
      // Gone sits at the origin, in front of Kept at z = 3 on this ray, so a collider that
      // lingered would be the nearest hit and not just an extra one.
      const auto hit = physics.Raycast({0, 0, -5}, {0, 0, 1});
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->collider->gameObject().name(), "Kept");
      EXPECT_EQ(physics.RaycastAll({0, 0, -5}, {0, 0, 1}).size(), 1u);
      EXPECT_THAT(Names(physics.OverlapBox({0, 0, 0}, {5, 5, 5})), ElementsAre("Kept"));
      world.RunFrames(1, kStep);
    }
  }
}

TEST_F(QueriesTest, Removed2DCollidersAreNeverReturned) {
  // The removed circle is the nearer of the two, so the first-hit query would return it if it were
  // still listed.
  auto& gone = Make<CircleCollider2D>("Gone", {0, 2}, kEnemy);
  Make<CircleCollider2D>("Kept", {0, 4}, kEnemy);
  world_->Destroy(&gone);
  ASSERT_TRUE(physics().Raycast2D({0, 0}, {0, 1}).has_value());
  EXPECT_EQ(physics().Raycast2D({0, 0}, {0, 1})->collider->gameObject().name(), "Kept");
  EXPECT_THAT(Names(physics().OverlapCircle2D({0, 0}, 10)), ElementsAre("Kept"));
  world_.RunFrames(1, kStep);
  EXPECT_THAT(Names(physics().OverlapCircle2D({0, 0}, 10)), ElementsAre("Kept"));
}

TEST_F(QueriesTest, CopiedCollidersJoinInTheirOwnCreationOrder) {
  auto& original = Make<SphereCollider>("Original", {0, 0, 0}, 0, 1.0f);
  // The copy is found without a frame being run, under its own name and after the original.
  world_->Instantiate(original, Vector3{1, 0, 0}, Quaternion::Identity());
  EXPECT_THAT(Names(physics().OverlapSphere({0, 0, 0}, 5)), ElementsAre("Original", "Original (Copy)"));
}

// The buffer forms give what the vector forms give, in the same order, whatever the buffer held.
TEST_F(QueriesTest, KeptBuffersGiveTheSameResultsAsNewOnes) {
  Make<SphereCollider>("Far", {0, 0, 9}, 0, 1.0f);
  Make<SphereCollider>("Near", {0, 0, 3}, 0, 1.0f);
  Make<BoxCollider>("Box", {0, 0, 6}, 0, Vector3{1, 1, 1});
  Make<SphereCollider>("Aside", {4, 0, 0}, 0, 1.0f);
  std::vector<Collider*> colliders;
  physics().OverlapSphereInto(colliders, {0, 0, 0}, 20);
  EXPECT_THAT(Names(colliders), ElementsAre("Far", "Near", "Box", "Aside"));
  // The buffer still holds four colliders from the call before. The query ends at z = 4.5 and the
  // box starts at 5.5, so exactly one may remain: the call replaces the contents and does not
  // append.
  physics().OverlapSphereInto(colliders, {0, 0, 3}, 1.5f);
  EXPECT_THAT(Names(colliders), ElementsAre("Near"));
  // Half extents of 4 about z = 6 cover z from 2 to 10, which takes in the three objects on the
  // axis but not Aside.
  physics().OverlapBoxInto(colliders, {0, 0, 6}, {0.5f, 0.5f, 4});
  EXPECT_THAT(Names(colliders), Names(physics().OverlapBox({0, 0, 6}, {0.5f, 0.5f, 4})));
  EXPECT_THAT(Names(colliders), ElementsAre("Far", "Near", "Box"));
  std::vector<RaycastHit> hits(3);  // stale entries must go
  physics().RaycastAllInto(hits, {0, 0, 0}, {0, 0, 1});
  std::vector<std::string> order;
  for (const auto& h : hits) order.push_back(h.collider->gameObject().name());
  EXPECT_THAT(order, ElementsAre("Near", "Box", "Far"));
  // A zero direction gives no hits, and the old ones must still be cleared.
  physics().RaycastAllInto(hits, {0, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(hits.empty());
}

TEST_F(QueriesTest, Kept2DBuffersAndTheFirstHitAgreeWithTheFullList) {
  Make<CircleCollider2D>("Upper", {0, 6, 0}, 0, 1.0f);
  Make<CircleCollider2D>("LowerA", {0, 3, 0}, 0, 1.0f);
  Make<CircleCollider2D>("LowerB", {0, 3, 0}, 0, 1.0f);  // the same distance: creation order
  // Starts with two stale entries while three hits are expected, so the call has to drop the old
  // ones and grow the buffer.
  std::vector<RaycastHit2D> hits(2);
  physics().RaycastAll2DInto(hits, {0, 0}, Vector2::Up());
  std::vector<std::string> order;
  for (const auto& h : hits) order.push_back(h.collider->gameObject().name());
  EXPECT_THAT(order, ElementsAre("LowerA", "LowerB", "Upper"));
  const auto first = physics().Raycast2D({0, 0}, Vector2::Up());
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->collider, hits.front().collider);
  EXPECT_FLOAT_EQ(first->distance, hits.front().distance);
  // The null entry must be gone after the call, since Names dereferences what it is given. Upper
  // starts at y = 5, beyond the query circle's top at 3.5.
  std::vector<Collider2D*> circles{nullptr};
  physics().OverlapCircle2DInto(circles, {0, 3}, 0.5f);
  EXPECT_THAT(Names(circles), ElementsAre("LowerA", "LowerB"));
}

// CollideInto appends exactly what Collide gives (normals turned only for its own contacts) and
// leaves the buffer as it was for shapes apart.
TEST(ShapeBuffersTest, CollideIntoAppendsWhatCollideGives) {
  // The second member holds half extents, so this box spans -1 to 1. The touching cases sink into
  // its top face from above, for example the sphere by 0.5, since its lowest point is at 1.5 - 1 =
  // 0.5.
  const shapes::Box unit{{0, 0, 0}, {1, 1, 1}, Quaternion::Identity()};
  struct Case {
    const char* name;
    shapes::Shape first, second;
  };
  const Case cases[] = {
      {"sphere-box", shapes::Sphere{{0, 1.5f, 0}, 1}, unit},
      {"box-sphere", unit, shapes::Sphere{{0, 1.5f, 0}, 1}},
      {"box-box", unit, shapes::Box{{0.5f, 1.5f, 0.5f}, {1, 1, 1}, Quaternion::Identity()}},
      {"capsule-box", shapes::Capsule{{0, 1.5f, -2}, {0, 1.5f, 2}, 0.6f}, unit},
      {"box-capsule", unit, shapes::Capsule{{0, 1.5f, -2}, {0, 1.5f, 2}, 0.6f}},
      {"apart", shapes::Sphere{{0, 5, 0}, 1}, unit},
  };
  // A contact placed in the buffer beforehand. It must still be first after each call, which shows
  // that nothing was cleared and that no normal but the new ones was turned.
  const shapes::Contact kept{{7, 7, 7}, {0, 1, 0}, 0.5f};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<shapes::Contact> out{kept};
    const auto want = shapes::Collide(c.first, c.second, 1e-4f);
    EXPECT_EQ(shapes::CollideInto(c.first, c.second, 1e-4f, out), want.has_value());
    EXPECT_EQ(shapes::Touches(c.first, c.second, 1e-4f), want.has_value());
    // Fatal, because the loop indexes out by the size of want. For shapes apart, just the kept
    // entry remains.
    ASSERT_EQ(out.size(), 1 + (want ? want->size() : 0));
    EXPECT_EQ(out[0].normal.y, 1.0f);
    for (size_t i = 0; want && i < want->size(); ++i) {
      EXPECT_EQ(out[i + 1].point, (*want)[i].point);
      EXPECT_EQ(out[i + 1].normal, (*want)[i].normal);
    }
  }
}

// The yes-or-no test of two boxes stops at the first axis that parts them; it agrees with the
// full test for boxes turned every way, near touching, also where only an edge axis parts them.
TEST(ShapeBuffersTest, TouchesAgreesWithCollideForTurnedBoxes) {
  // A fixed seed repeats the same pairs on each run with a given standard library. Braced lists
  // evaluate their elements from left to right, so reordering the fields changes which shapes are
  // drawn.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> angle(-180, 180), extent(0.1f, 2), offset(-3, 3);
  int touching = 0;
  for (int i = 0; i < 3000; ++i) {
    const shapes::Box a{{0, 0, 0},
                        {extent(random), extent(random), extent(random)},
                        Quaternion::Euler({angle(random), angle(random), angle(random)})};
    const shapes::Box b{{offset(random), offset(random), offset(random)},
                        {extent(random), extent(random), extent(random)},
                        Quaternion::Euler({angle(random), angle(random), angle(random)})};
    for (const float skin : {0.0f, 1e-4f}) {
      SCOPED_TRACE(testing::Message() << "pair " << i << " skin " << skin);
      const bool want = shapes::Collide(a, b, skin).has_value();
      // Counts once per skin, so a pair can add two, and the total can reach 6000.
      touching += want;
      EXPECT_EQ(shapes::Touches(a, b, skin), want);
    }
  }
  // Without this check a change in the ranges could leave nearly all pairs apart, and the
  // comparison would prove little.
  EXPECT_GT(touching, 1000) << "the pairs are drawn near enough to touch often";
}

// A ball's yes-or-no test reads only the distance to the other shape, and two boxes can be tested
// with axes kept beside them: both agree with the full test, either way round, for balls drawn
// around, on and inside turned boxes, capsules and balls, and for turned box pairs.
TEST(ShapeBuffersTest, BallsAndKeptBoxAxesAgreeWithCollide) {
  std::mt19937 random(23);
  std::uniform_real_distribution<float> angle(-180, 180), extent(0.1f, 2), offset(-3, 3), radius(0, 1.5f);
  const auto turn = [&] { return Quaternion::Euler({angle(random), angle(random), angle(random)}); };
  int touching = 0, apart = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vector3 centre{offset(random), offset(random), offset(random)};
    shapes::Shape other;
    // Cycles through the kinds, so 3000 draws give 1000 each of boxes, capsules and balls.
    switch (i % 3) {
      case 0:
        other = shapes::Box{{0, 0, 0}, {extent(random), extent(random), extent(random)}, turn()};
        break;
      case 1:
        other = shapes::Capsule{{0, -extent(random), 0}, turn() * Vector3{0, extent(random), 0}, extent(random)};
        break;
      default:
        other = shapes::Sphere{{0, 0, 0}, extent(random)};
        break;
    }
    const shapes::Shape ball = shapes::Sphere{centre, radius(random)};
    // Placed at the ball's centre and used just when the other shape is a box, to test a turned
    // box pair from the same draw.
    const shapes::Box box{centre, {extent(random), extent(random), extent(random)}, turn()};
    for (const float skin : {0.0f, 1e-4f}) {
      SCOPED_TRACE(testing::Message() << "draw " << i << " skin " << skin);
      const bool want = shapes::Collide(ball, other, skin).has_value();
      ++(want ? touching : apart);
      EXPECT_EQ(shapes::Touches(ball, other, skin), want);
      // The swapped call is compared with the full test in the same swapped order, so rounding
      // that depends on argument order cannot cause a false failure.
      EXPECT_EQ(shapes::Touches(other, ball, skin), shapes::Collide(other, ball, skin).has_value());
      if (const auto* b = std::get_if<shapes::Box>(&other)) {
        EXPECT_EQ(shapes::BoxesTouch(box, shapes::AxesOf(box), *b, shapes::AxesOf(*b), skin),
                  shapes::Collide(box, *b, skin).has_value());
      }
    }
  }
  // Both outcomes must be common, or a test that gave one constant answer could pass almost
  // unnoticed.
  EXPECT_GT(touching, 1000);
  EXPECT_GT(apart, 1000);
}

}  // namespace
}  // namespace eng

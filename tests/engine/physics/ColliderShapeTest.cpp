// A collider keeps its world shape between physics steps. After any change to what the shape is made
// of (its own values, its transform, an ancestor, its parent) it reads exactly the shape of the same
// collider built afresh in that place.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/physics/Collider.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// A sphere, a box and a capsule, each on its own child of one moving parent.
struct Rig {
  // Builds the hierarchy from fixed numbers, so two rigs in two worlds start out equal. The rig
  // holds plain pointers to what Spawn and AddComponent return, so it is usable only while that
  // world and its objects exist.
  explicit Rig(TestWorld& w) {
    SceneObject& p = w.Spawn("parent");
    other = &w.Spawn("other").transform();
    parent = &p.transform();
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(Quaternion::Euler(0, 30, 10));
    parent->SetLocalScale({2, 1, 1.5f});
    other->SetLocalPosition({-4, 0, 0});
    other->SetLocalScale({0.5f, 0.5f, 0.5f});
    sphere = &w.Spawn("sphere", &p).AddComponent<SphereCollider>(0.75f);
    box = &w.Spawn("box", &p).AddComponent<BoxCollider>(Vector3(1, 2, 3));
    capsule = &w.Spawn("capsule", &p).AddComponent<CapsuleCollider>(0.5f, 3.0f);
    sphere->SetCenter({0, 1, 0});
    box->transform().SetLocalPosition({3, 0, 0});
    capsule->transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
  }
  Transform* parent;
  Transform* other;
  SphereCollider* sphere;
  BoxCollider* box;
  CapsuleCollider* capsule;
};

// Compares with == and no tolerance. Both sides come from the same inputs, so even a last-bit
// difference is a failure, and a NaN component equals nothing.
bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// The kinds are compared first: with equal indices a match on a also settles the alternative in b,
// so std::get on b inside the two branches cannot throw.
bool SameShape(const shapes::Shape& a, const shapes::Shape& b) {
  if (a.index() != b.index()) return false;
  if (const auto* s = std::get_if<shapes::Sphere>(&a)) {
    const auto& t = std::get<shapes::Sphere>(b);
    return SameVector(s->center, t.center) && s->radius == t.radius;
  }
  if (const auto* s = std::get_if<shapes::Box>(&a)) {
    const auto& t = std::get<shapes::Box>(b);
    // Quaternions are compared component by component, so q and -q count as different although
    // they turn a box the same way.
    return SameVector(s->center, t.center) && SameVector(s->half, t.half) && s->rotation.x == t.rotation.x &&
           s->rotation.y == t.rotation.y && s->rotation.z == t.rotation.z && s->rotation.w == t.rotation.w;
  }
  // Whatever is neither Sphere nor Box is taken as a Capsule; a further alternative in
  // shapes::Shape needs its own branch above, or std::get throws here.
  const auto& s = std::get<shapes::Capsule>(a);
  const auto& t = std::get<shapes::Capsule>(b);
  return SameVector(s.a, t.a) && SameVector(s.b, t.b) && s.radius == t.radius;
}

TEST(ColliderShapeTest, KeptShapeFollowsEveryChange) {
  const struct {
    const char* name;
    std::function<void(Rig&)> apply;
  } kChanges[] = {
      {"nothing", [](Rig&) {}},
      {"parent moves",
       [](Rig& r) {
         r.parent->Translate({0, 0, 5});
       }},
      {"parent turns",
       [](Rig& r) {
         r.parent->Rotate({0, 45, 0});
       }},
      {"parent scales",
       [](Rig& r) {
         r.parent->SetLocalScale({1, 3, 1});
       }},
      {"each collider's object moves and turns",
       [](Rig& r) {
         r.sphere->transform().SetPosition({9, 9, 9});
         r.box->transform().SetRotation(Quaternion::Euler(10, 20, 30));
         r.capsule->transform().SetLocalScale({1, 2, 1});
       }},
      {"sphere centre and radius",
       [](Rig& r) {
         r.sphere->SetCenter({1, 0, 0});
         r.sphere->SetRadius(2);
       }},
      {"box centre and size",
       [](Rig& r) {
         r.box->SetCenter({0, 0, 1});
         r.box->SetSize({4, 4, 4});
       }},
      {"capsule radius and height",
       [](Rig& r) {
         r.capsule->SetRadius(1);
         r.capsule->SetHeight(5);
       }},
      {"colliders move to another parent, world kept",
       [](Rig& r) {
         r.sphere->transform().SetParent(r.other, true);
         r.box->transform().SetParent(r.other, true);
       }},
      {"colliders move to another parent, locals kept",
       [](Rig& r) {
         r.sphere->transform().SetParent(r.other, false);
         r.capsule->transform().SetParent(r.other, false);
       }},
      {"colliders leave their parent, locals kept",
       [](Rig& r) {
         r.box->transform().SetParent(nullptr, false);
         r.capsule->transform().SetParent(nullptr, false);
       }},
  };
  for (const auto& change : kChanges) {
    SCOPED_TRACE(change.name);
    // New worlds for each row keep the changes from adding up.
    TestWorld kept_world;
    Rig kept(kept_world);
    // The element type is spelled out because the three pointers differ in type and would not
    // deduce to one list. Without this read before the change, the first read of the kept rig
    // would come after it, and a stale shape could not show.
    for (const Collider* c : std::initializer_list<const Collider*>{kept.sphere, kept.box, kept.capsule})
      (void)c->WorldShape();  // the shapes are kept now
    change.apply(kept);

    TestWorld fresh_world;
    Rig fresh(fresh_world);
    // The same change, but made before the test first asks these colliders for a shape.
    change.apply(fresh);
    EXPECT_TRUE(SameShape(kept.sphere->WorldShape(), fresh.sphere->WorldShape()));
    EXPECT_TRUE(SameShape(kept.box->WorldShape(), fresh.box->WorldShape()));
    EXPECT_TRUE(SameShape(kept.capsule->WorldShape(), fresh.capsule->WorldShape()));
  }
}

TEST(ColliderShapeTest, ACopyMakesItsOwnShape) {
  TestWorld world;
  Rig rig(world);
  // Held by value and read before the copy is made, so the source already has a shape that a copy
  // could wrongly take over.
  const shapes::Shape original = rig.box->WorldShape();
  SceneObject& copy = world->Instantiate(rig.box->gameObject(), &rig.other->gameObject(), false);
  const auto* box = copy.GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(SameShape(box->WorldShape(), original));
  // The rig sets no centre on the box, so the copy's shape is expected at the copy's own position
  // under its new parent.
  EXPECT_TRUE(SameVector(std::get<shapes::Box>(box->WorldShape()).center, copy.transform().position()));
}

}  // namespace
}  // namespace eng

/*
 * Checks the vector, quaternion and color helpers, then the transforms built on them: conversion
 * between local and world values, reparenting, sibling order, paths and movement in own or world
 * space. Expected values are small enough to work out by hand. Where rounding may differ the tests
 * compare with a tolerance. The tests for kept world values compare exactly instead, because a
 * value kept after an earlier read must equal one computed afresh, whichever transform in the
 * chain was changed in between.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

// Compares each component on its own with an absolute tolerance. A failure is reported at these
// lines and not at the caller's, so look at the printed values or the trace to find the case.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, RotationConventions) {
  // A positive yaw turns +z toward +x (left-handed, y up).
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  // Fixes the signs of the other two axes: a positive pitch turns forward downward, and a positive
  // roll turns right upward.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // Euler applies z, then x, then y.
  const Quaternion e = Quaternion::Euler(30, 40, 50);
  // In a product the rightmost factor acts on a vector first, so the z turn stands last and the y
  // turn first.
  const Quaternion manual = Quaternion::AngleAxis(40, Vector3::Up()) *
                            Quaternion::AngleAxis(30, Vector3::Right()) *
                            Quaternion::AngleAxis(50, Vector3::Forward());
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
  // absolute value accepts both.
  EXPECT_NEAR(std::fabs(Quaternion::Dot(e, manual)), 1.0f, 1e-6f);
  // Reading the angles back gives the same three numbers only because the pitch of 30 is well away
  // from 90 degrees, where yaw and roll can no longer be told apart.
  ExpectNear(e.EulerAngles(), {30, 40, 50}, 1e-3f);
  // Looking along a direction puts forward on it and keeps up upward.
  const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::Up());
  // The direction is passed with length about 1.41, so LookRotation must cope with input that is
  // not normalized. It is also horizontal, which is why up can stay exactly up in the next check.
  ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
  ExpectNear(look * Vector3::Up(), Vector3::Up());
}

TEST(MathTest, NormalizeSlerpAndSmallVectors) {
  // A vector this short counts as having no direction and gives exactly zero, not a unit vector
  // made from rounding noise. Callers must expect a zero result.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  ExpectNear(Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f});
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(),
             Quaternion::Euler(0, 45, 0) * Vector3::Forward());
  ExpectNear(Quaternion::Slerp(a, b, 2.0f) * Vector3::Forward(), Vector3::Right());  // clamped
  // Without the clamp, t = 2 goes twice the way from 0 to 90 degrees. That is 180, so forward ends
  // up pointing back.
  ExpectNear(Quaternion::SlerpUnclamped(a, b, 2.0f) * Vector3::Forward(), Vector3::Back());
  EXPECT_NEAR(Quaternion::Dot(b, b), 1.0f, 1e-6f);
}

TEST(MathTest, ColorHtmlRoundTrip) {
  Color c;
  ASSERT_TRUE(Color::TryParseHtml("#CC4C4C", &c));
  EXPECT_EQ(c.ToHtmlRGB(), "CC4C4C");
  // The leading # is optional, and eight digits carry alpha in the last pair: hex 80 is 128, so
  // alpha is 128 / 255, about 0.502.
  ASSERT_TRUE(Color::TryParseHtml("FF000080", &c));
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
  // G is not a hex digit, so parsing must report failure.
  EXPECT_FALSE(Color::TryParseHtml("#GG0000", &c));
  EXPECT_EQ(ToString(Vector3(1, 2.5f, -3)), "(1.00, 2.50, -3.00)");
}

TEST(TransformTest, WorldValuesThroughScaledRotatedParents) {
  TestWorld world;
  auto& parent = world.Spawn("parent");
  auto& child = world.Spawn("child", &parent);
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent.transform().SetLocalScale({2, 2, 2});
  child.transform().SetLocalPosition({0, 0, 1});
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved by
  // the parent's position to (12, 0, 0). Any other order gives another result.
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), Vector3::Right());
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  child.transform().SetPosition({10, 4, 0});
  // The same steps backward: (10, 4, 0) minus the parent's position is (0, 4, 0), the yaw leaves
  // the y axis alone, and dividing by the scale of 2 gives (0, 2, 0).
  ExpectNear(child.transform().localPosition(), {0, 2, 0});
  const Vector3 p{3, -1, 7};
  ExpectNear(child.transform().InverseTransformPoint(child.transform().TransformPoint(p)), p);
}

TEST(TransformTest, SetParentKeepingOrResettingWorldPosition) {
  TestWorld world;
  auto& a = world.Spawn("a");
  auto& b = world.Spawn("b");
  a.transform().SetPosition({5, 0, 0});
  b.transform().SetPosition({1, 1, 1});
  // With true the world position is kept and the local one recomputed: 1 - 5 = -4 on x.
  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 1, 1});
  ExpectNear(b.transform().localPosition(), {-4, 1, 1});
  // With false the local values are kept as they are. Without a parent they are also the world
  // values, so b jumps to (-4, 1, 1), and going back under a restores (1, 1, 1).
  b.SetParent(nullptr, false);
  ExpectNear(b.transform().position(), {-4, 1, 1});
  b.transform().SetParent(&a.transform(), false);
  ExpectNear(b.transform().position(), {1, 1, 1});
}

TEST(TransformTest, ChildrenSiblingsAndFind) {
  TestWorld world;
  auto& root = world.Spawn("root");
  auto& x = world.Spawn("x", &root);
  auto& y = world.Spawn("y", &root);
  world.Spawn("deep", &y);
  EXPECT_EQ(root.transform().childCount(), 2);
  EXPECT_EQ(root.transform().GetChild(1), &y.transform());
  // An index past the last child gives null, so callers can probe without checking the count
  // first.
  EXPECT_EQ(root.transform().GetChild(5), nullptr);
  y.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0), &y.transform());
  EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
  // The path starts below the transform it is called on, so root is not part of it, while Path at
  // the end of this test includes the root's name.
  ASSERT_NE(root.transform().Find("y/deep"), nullptr);
  EXPECT_EQ(root.transform().Find("y/none"), nullptr);
  EXPECT_EQ(world->Find("deep")->Path(), "root/y/deep");
}

TEST(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
  TestWorld world;
  auto& o = world.Spawn("o");
  o.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  // Without a space argument the move follows the object's own axes. After a yaw of 90 its z axis
  // is world x, so the object goes to (1, 0, 0); the world move below adds 1 to z instead.
  o.transform().Translate({0, 0, 1});
  ExpectNear(o.transform().position(), {1, 0, 0});
  o.transform().Translate({0, 0, 1}, Space::World);
  ExpectNear(o.transform().position(), {1, 0, 1});
  o.transform().Rotate({0, 90, 0});
  // The second yaw adds to the first, making 180 degrees. LookAt then replaces the rotation: from
  // (1, 0, 1) the target (1, 0, 5) lies straight along +z.
  ExpectNear(o.transform().forward(), Vector3::Back());
  o.transform().LookAt(Vector3{1, 0, 5});
  ExpectNear(o.transform().forward(), Vector3::Forward());
}

// The world values are kept between reads. After each change below, made once the chain's values
// were read, every level reads exactly (to the bit) what a chain built afresh with the same local
// values reads, and the pose count of every level below the change has grown.
TEST(TransformTest, KeptWorldValuesFollowEveryChange) {
  struct Change {
    const char* name;
    // Gets the four transforms of whichever world it is applied to, so the same change can be made
    // to both chains. It must touch nothing else, or the two would no longer be comparable.
    std::function<void(Transform& root, Transform& mid, Transform& leaf, Transform& other)> apply;
  };
  const Change kChanges[] = {
      {"root local position",
       [](Transform& r, Transform&, Transform&, Transform&) {
         r.SetLocalPosition({4, 5, 6});
       }},
      {"root local rotation", [](Transform& r, Transform&, Transform&,
                                 Transform&) { r.SetLocalRotation(Quaternion::Euler(10, 20, 30)); }},
      {"root local scale",
       [](Transform& r, Transform&, Transform&, Transform&) {
         r.SetLocalScale({2, 3, 0.5f});
       }},
      {"root euler angles",
       [](Transform& r, Transform&, Transform&, Transform&) {
         r.SetLocalEulerAngles({0, 45, 0});
       }},
      {"mid world position",
       [](Transform&, Transform& m, Transform&, Transform&) {
         m.SetPosition({-1, 2, 9});
       }},
      {"mid world rotation",
       [](Transform&, Transform& m, Transform&, Transform&) { m.SetRotation(Quaternion::Euler(5, 0, 80)); }},
      {"mid translate",
       [](Transform&, Transform& m, Transform&, Transform&) {
         m.Translate({1, 1, 1});
       }},
      {"mid rotate self",
       [](Transform&, Transform& m, Transform&, Transform&) {
         m.Rotate({0, 30, 0});
       }},
      {"mid rotate world",
       [](Transform&, Transform& m, Transform&, Transform&) {
         m.Rotate({0, 30, 0}, Space::World);
       }},
      {"mid rotate about an axis",
       [](Transform&, Transform& m, Transform&, Transform&) { m.Rotate(Vector3::Right(), 25, Space::Self); }},
      {"mid look at", [](Transform&, Transform& m, Transform&, Transform&) { m.LookAt(Vector3(7, 1, -3)); }},
      {"mid to another parent, world kept",
       [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, true); }},
      {"mid to another parent, locals kept",
       [](Transform&, Transform& m, Transform&, Transform& o) { m.SetParent(&o, false); }},
      {"mid to no parent, locals kept",
       [](Transform&, Transform& m, Transform&, Transform&) { m.SetParent(nullptr, false); }},
      {"root detaches its children",
       [](Transform& r, Transform&, Transform&, Transform&) { r.DetachChildren(); }},
  };
  // Builds the same chain for both worlds. Rotations on root and mid, an uneven scale on mid and
  // an offset leaf make each level's values affect the leaf, so a stale value or a wrong order
  // shows in the numbers.
  auto build = [](TestWorld& w, Transform** root, Transform** mid, Transform** leaf, Transform** other) {
    SceneObject& r = w.Spawn("root");
    SceneObject& m = w.Spawn("mid", &r);
    SceneObject& l = w.Spawn("leaf", &m);
    SceneObject& o = w.Spawn("other");
    r.transform().SetLocalPosition({1, 2, 3});
    r.transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    r.transform().SetLocalScale({2, 2, 2});
    m.transform().SetLocalPosition({0, 1, 0});
    m.transform().SetLocalRotation(Quaternion::Euler(30, 0, 0));
    m.transform().SetLocalScale({1, 0.5f, 3});
    l.transform().SetLocalPosition({0.25f, 0, 1});
    o.transform().SetLocalPosition({-5, 0, 2});
    o.transform().SetLocalRotation(Quaternion::Euler(0, 0, 45));
    o.transform().SetLocalScale({3, 1, 1});
    *root = &r.transform();
    *mid = &m.transform();
    *leaf = &l.transform();
    *other = &o.transform();
  };
  auto expect_same = [](const Transform& kept, const Transform& fresh) {
    // Exact comparison is fair because both chains went through the same arithmetic. The
    // quaternion is compared field by field, so its negative would fail here although it is the
    // same rotation.
    EXPECT_EQ(kept.position(), fresh.position());
    const Quaternion a = kept.rotation(), b = fresh.rotation();
    EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w);
    EXPECT_EQ(kept.lossyScale(), fresh.lossyScale());
  };
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    TestWorld kept_world;
    Transform *root, *mid, *leaf, *other;
    build(kept_world, &root, &mid, &leaf, &other);
    for (Transform* t : {root, mid, leaf, other}) (void)t->position();  // the values are kept now
    // Taken after the reads, so the growth checked below comes from the change alone. The leaf
    // lies below the changed transform in each case of the table, including those where mid gets
    // another parent or none.
    const uint64_t leaf_changes = leaf->PoseChanges();
    change.apply(*root, *mid, *leaf, *other);
    EXPECT_GT(leaf->PoseChanges(), leaf_changes);

    // The same changes made to a chain whose world values were never read.
    TestWorld fresh_world;
    Transform *f_root, *f_mid, *f_leaf, *f_other;
    build(fresh_world, &f_root, &f_mid, &f_leaf, &f_other);
    // Without the reads made in the first world, the values here cannot be left over from before
    // the change, which makes this chain the reference.
    change.apply(*f_root, *f_mid, *f_leaf, *f_other);
    expect_same(*root, *f_root);
    expect_same(*mid, *f_mid);
    expect_same(*leaf, *f_leaf);
    // other is never changed itself, but becomes mid's parent in two cases; its own world values
    // must stay the same.
    expect_same(*other, *f_other);
  }
}

// A child taken out of its parent and put back reads its world values from where it is each time.
TEST(TransformTest, KeptWorldValuesFollowTheChildOutAndBack) {
  TestWorld world;
  SceneObject& parent = world.Spawn("parent");
  SceneObject& child = world.Spawn("child", &parent);
  parent.transform().SetLocalPosition({10, 0, 0});
  child.transform().SetLocalPosition({1, 0, 0});
  // This read makes the child keep 10 + 1 = 11. Each later step would show a stale number if the
  // kept value were not dropped: 1 without the parent, 11 again under it.
  EXPECT_EQ(child.transform().position(), Vector3(11, 0, 0));
  child.transform().SetParent(nullptr, false);
  EXPECT_EQ(child.transform().position(), Vector3(1, 0, 0));
  child.transform().SetParent(&parent.transform(), false);
  EXPECT_EQ(child.transform().position(), Vector3(11, 0, 0));
  // Only the parent changes here, yet the child must follow: 10 + 2 * 1 = 12, and its world scale
  // becomes 2.
  parent.transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(child.transform().position(), Vector3(12, 0, 0));
  EXPECT_EQ(child.transform().lossyScale(), Vector3(2, 2, 2));
}

TEST(MathTest, VectorTextMatchesToString) {
  // Covers the hard inputs for two decimals: negative zero, a tiny negative that rounds to zero,
  // 0.005 near a rounding step, and values near the float limit that need 39 digits before the
  // point.
  const Vector3 kCases[] = {{1, 2.5f, -3}, {0, -0.0f, 0.005f}, {-3.4e38f, 3.4e38f, -1e-9f}, {123456.789f, -0.125f, 7}};
  for (const Vector3& v : kCases) {
    SCOPED_TRACE(testing::Message() << v.x << " " << v.y << " " << v.z);
    // The view points into the temporary that ToText returns, which lives only to the end of the
    // full expression. Keep such a view out of a variable unless the text object is kept too.
    EXPECT_EQ(std::string(ToText(v).view()), ToString(v));
  }
  EXPECT_EQ(ToText(Vector3(1, 2.5f, -3)).view(), "(1.00, 2.50, -3.00)");
}

TEST(TransformTest, WritePathOverwritesWhatTheBufferHeld) {
  TestWorld world;
  auto& root = world.Spawn("root");
  auto& deep = world.Spawn("deeper", &world.Spawn("y", &root));
  std::string buffer = "a much longer text that was in the buffer before";
  deep.WritePath(buffer);
  EXPECT_EQ(buffer, "root/y/deeper");
  // The new path is shorter than the one in the buffer, so this also shows that no tail of
  // root/y/deeper is left behind.
  root.WritePath(buffer);
  EXPECT_EQ(buffer, "root");
  EXPECT_EQ(deep.Path(), "root/y/deeper");
}

}  // namespace
}  // namespace eng

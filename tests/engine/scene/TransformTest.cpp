#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, RotationConventions) {
  // A positive yaw turns +z toward +x (left-handed, y up).
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
  // Euler applies z, then x, then y.
  const Quaternion e = Quaternion::Euler(30, 40, 50);
  const Quaternion manual = Quaternion::AngleAxis(40, Vector3::Up()) * Quaternion::AngleAxis(30, Vector3::Right()) *
                            Quaternion::AngleAxis(50, Vector3::Forward());
  EXPECT_NEAR(std::fabs(Quaternion::Dot(e, manual)), 1.0f, 1e-6f);
  ExpectNear(e.EulerAngles(), {30, 40, 50}, 1e-3f);
  // Looking along a direction puts forward on it and keeps up upward.
  const Quaternion look = Quaternion::LookRotation({1, 0, 1}, Vector3::Up());
  ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
  ExpectNear(look * Vector3::Up(), Vector3::Up());
}

TEST(MathTest, NormalizeSlerpAndSmallVectors) {
  EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
  ExpectNear(Vector3(0, 3, 4).Normalized(), {0, 0.6f, 0.8f});
  const Quaternion a = Quaternion::Identity();
  const Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectNear(Quaternion::Slerp(a, b, 0.5f) * Vector3::Forward(), Quaternion::Euler(0, 45, 0) * Vector3::Forward());
  ExpectNear(Quaternion::Slerp(a, b, 2.0f) * Vector3::Forward(), Vector3::Right());  // clamped
  ExpectNear(Quaternion::SlerpUnclamped(a, b, 2.0f) * Vector3::Forward(), Vector3::Back());
  EXPECT_NEAR(Quaternion::Dot(b, b), 1.0f, 1e-6f);
}

TEST(MathTest, ColorHtmlRoundTrip) {
  Color c;
  ASSERT_TRUE(Color::TryParseHtml("#CC4C4C", &c));
  EXPECT_EQ(c.ToHtmlRGB(), "CC4C4C");
  ASSERT_TRUE(Color::TryParseHtml("FF000080", &c));
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6f);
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
  ExpectNear(child.transform().position(), {12, 0, 0});
  ExpectNear(child.transform().forward(), Vector3::Right());
  ExpectNear(child.transform().lossyScale(), {2, 2, 2});
  child.transform().SetPosition({10, 4, 0});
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
  b.SetParent(&a, true);
  ExpectNear(b.transform().position(), {1, 1, 1});
  ExpectNear(b.transform().localPosition(), {-4, 1, 1});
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
  EXPECT_EQ(root.transform().GetChild(5), nullptr);
  y.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0), &y.transform());
  EXPECT_EQ(x.transform().GetSiblingIndex(), 1);
  ASSERT_NE(root.transform().Find("y/deep"), nullptr);
  EXPECT_EQ(root.transform().Find("y/none"), nullptr);
  EXPECT_EQ(world->Find("deep")->Path(), "root/y/deep");
}

TEST(TransformTest, TranslateAndRotateInSelfAndWorldSpace) {
  TestWorld world;
  auto& o = world.Spawn("o");
  o.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  o.transform().Translate({0, 0, 1});
  ExpectNear(o.transform().position(), {1, 0, 0});
  o.transform().Translate({0, 0, 1}, Space::World);
  ExpectNear(o.transform().position(), {1, 0, 1});
  o.transform().Rotate({0, 90, 0});
  ExpectNear(o.transform().forward(), Vector3::Back());
  o.transform().LookAt(Vector3{1, 0, 5});
  ExpectNear(o.transform().forward(), Vector3::Forward());
}

}  // namespace
}  // namespace eng

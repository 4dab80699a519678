/*
 * Checks how a rect's anchors, pivot, anchored position, size delta and offsets turn into a size
 * and a place on the screen. The fixture gives a canvas that fills the screen and, on demand, a
 * 400 by 300 parent at its bottom-left corner, so parent coordinates equal screen coordinates and
 * expected values can be worked out by hand. Later tests read a rect, then change its parent, the
 * screen or the canvas scaler, and read again, so a value kept from the first read must not
 * survive the change. Several tables apply their steps cumulatively, in the order written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using uitest::ExpectNear;
using uitest::Layout;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeRect;

class RectTransformTest : public ::testing::Test {
 protected:
  RectTransformTest() : canvas_(MakeCanvas(world_, "Canvas")) {}

  // A 400 x 300 parent with its bottom-left corner at the screen origin.
  RectTransform& Parent() {
    // Created on first use, so tests that do not ask for it have no extra object, and later calls
    // return the same rect.
    if (!parent_) parent_ = &MakeBox(world_, "Parent", canvas_.gameObject(), {0, 0}, {400, 300});
    return *parent_;
  }

  // Must come before canvas_, whose initialiser uses it; members are initialised in declaration
  // order.
  TestWorld world_;
  Canvas& canvas_;
  RectTransform* parent_ = nullptr;
};

TEST_F(RectTransformTest, RootCanvasIsTheScreen) {
  // The corners run clockwise from the bottom-left: bottom-left, top-left, top-right,
  // bottom-right. The tests below index them by that order.
  const auto corners = canvas_.rectTransform().GetWorldCorners();
  ExpectNear(corners[0], {0, 0}, "bottom-left");
  ExpectNear(corners[1], {0, 1920}, "top-left");
  ExpectNear(corners[2], {1080, 1920}, "top-right");
  ExpectNear(corners[3], {1080, 0}, "bottom-right");
  EXPECT_FLOAT_EQ(canvas_.rectTransform().width(), 1080);
  EXPECT_FLOAT_EQ(canvas_.rectTransform().height(), 1920);
}

TEST_F(RectTransformTest, FieldsCornersAndOffsetsFollowTheLayout) {
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    // Written either as anchored position and size delta, or as offsets.
    std::optional<Vector2> anchored, sizeDelta, offsetMin, offsetMax;
    // Measured from the pivot, so its corner is minus the pivot times the size: a centred 100 by
    // 50 rect starts at (-50, -25).
    Rect rect;
    // All four follow from one another: the size delta is offsetMax minus offsetMin, and the
    // anchored position is offsetMin plus the pivot times the size delta. In the row stretched by
    // offsets, -30 - 10 gives -40 across, and 10 + 0.5 * -40 gives -10.
    Vector2 wantAnchored, wantSizeDelta, wantOffsetMin, wantOffsetMax;
    // Screen positions. In the centred row the anchor is at (200, 150) in the parent, the pivot
    // lands at (210, 170), and half the size less gives the bottom-left (160, 145).
    Vector2 bl, tl, tr, br;
  };
  // clang-format off
  const Case kCases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, Vector2{10, 20}, Vector2{100, 50}, {}, {},
       {-50, -25, 100, 50}, {10, 20}, {100, 50}, {-40, -5}, {60, 45},
       {160, 145}, {160, 195}, {260, 195}, {260, 145}},
      {"stretched both ways by offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}, Vector2{10, 20}, Vector2{-30, -40},
       {-180, -120, 360, 240}, {-10, -10}, {-40, -60}, {10, 20}, {-30, -40},
       {10, 20}, {10, 260}, {370, 260}, {370, 20}},
      {"stretched along the top", {0, 1}, {1, 1}, {0.5f, 1}, Vector2{0, -10}, Vector2{-20, 80}, {}, {},
       {-190, -80, 380, 80}, {0, -10}, {-20, 80}, {10, -90}, {-10, -10},
       {10, 210}, {10, 290}, {390, 290}, {390, 210}},
      {"bottom-right corner, pivot at its own corner", {1, 0}, {1, 0}, {0, 0}, Vector2{-70, 5}, Vector2{50, 60}, {}, {},
       {0, 0, 50, 60}, {-70, 5}, {50, 60}, {-70, 5}, {-20, 65},
       {330, 5}, {330, 65}, {380, 65}, {380, 5}},
      {"fixed anchors written by offsets", {0.25f, 0.5f}, {0.25f, 0.5f}, {1, 0}, {}, {}, Vector2{-10, 0},
       Vector2{30, 40}, {-40, 0, 40, 40}, {30, 0}, {40, 40}, {-10, 0}, {30, 40},
       {90, 150}, {90, 190}, {130, 190}, {130, 150}},
  };
  // clang-format on
  int i = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = MakeRect(world_, "R" + std::to_string(i++), Parent().gameObject(), {});
    // Anchors and pivot go first, because the values written next are measured from them.
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    if (c.anchored) {
      r.SetSizeDelta(*c.sizeDelta);
      r.SetAnchoredPosition(*c.anchored);
    } else {
      // Writing one offset leaves the other alone, so the rect has its final size only after both
      // calls.
      r.SetOffsetMin(*c.offsetMin);
      r.SetOffsetMax(*c.offsetMax);
    }
    const Rect got = r.rect();
    EXPECT_NEAR(got.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(got.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(got.width, c.rect.width, 1e-3f);
    EXPECT_NEAR(got.height, c.rect.height, 1e-3f);
    ExpectNear(r.anchoredPosition(), c.wantAnchored, "anchoredPosition");
    ExpectNear(r.sizeDelta(), c.wantSizeDelta, "sizeDelta");
    ExpectNear(r.offsetMin(), c.wantOffsetMin, "offsetMin");
    ExpectNear(r.offsetMax(), c.wantOffsetMax, "offsetMax");
    const auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], c.bl, "bottom-left");
    ExpectNear(corners[1], c.tl, "top-left");
    ExpectNear(corners[2], c.tr, "top-right");
    ExpectNear(corners[3], c.br, "bottom-right");
  }
}

TEST_F(RectTransformTest, WritingOneFieldKeepsTheOthersConsistent) {
  RectTransform& r =
      MakeRect(world_, "R", Parent().gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // Leaves a size delta of (-10, -10) and an anchored position of (5, 5), from which the following
  // steps start.
  r.SetOffsetMin({10, 10});
  EXPECT_EQ(r.offsetMax(), (Vector2{0, 0}));  // the other offset stays
  r.SetAnchoredPosition({5, -5});             // moves both offsets, keeps the size
  ExpectNear(r.offsetMin(), {10, 0}, "offsetMin");
  ExpectNear(r.offsetMax(), {0, -10}, "offsetMax");
  EXPECT_FLOAT_EQ(r.width(), 390);
  // The anchored position stays at (5, -5), so both offsets move by 5: offsetMin is 5 + 0.5 * 20 =
  // 15 across and offsetMax is 5 - 10 = -5.
  r.SetSizeDelta({-20, -20});  // grows around the pivot
  ExpectNear(r.offsetMin(), {15, 5}, "offsetMin after size");
  ExpectNear(r.offsetMax(), {-5, -15}, "offsetMax after size");
}

TEST_F(RectTransformTest, StretchedMeansAnchorsApart) {
  RectTransform& r = MakeRect(world_, "R", Parent().gameObject(), {});
  EXPECT_FALSE(r.IsStretched());
  // Near 0.5 neighbouring floats are about 6e-8 apart, so this gap is a real difference and the
  // check relies on a tolerance. The larger gap below exceeds it, and one axis apart is enough.
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f + 1e-6f});
  EXPECT_FALSE(r.IsStretched());
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f + 1e-4f});
  EXPECT_TRUE(r.IsStretched());
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParentsSize) {
  RectTransform& mid =
      MakeRect(world_, "Mid", Parent().gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  mid.SetOffsetMin({10, 20});
  // Mid now spans (10, 20) to (370, 260) in the parent, so a child pinned to its top-right corner
  // ends at (370, 260).
  mid.SetOffsetMax({-30, -40});
  RectTransform& corner =
      MakeRect(world_, "Corner", mid.gameObject(), {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}});
  auto corners = corner.GetWorldCorners();
  ExpectNear(corners[0], {350, 250}, "bottom-left");
  ExpectNear(corners[2], {370, 260}, "top-right");

  // Growing the outer parent moves the corner along; its own layout values stay.
  Parent().SetSizeDelta({500, 400});
  // The corner was read before the parent grew by 100 both ways, so this read must follow a change
  // two levels up: 500 - 30 = 470 and 400 - 40 = 360.
  corners = corner.GetWorldCorners();
  ExpectNear(corners[2], {470, 360}, "top-right after growing");
  ExpectNear(corner.anchoredPosition(), {0, 0}, "anchoredPosition");
  // The Transform itself was rewritten too, not only the rect reads.
  ExpectNear(corner.transform().position(), {470, 360}, "transform position (the pivot)");
}

TEST_F(RectTransformTest, RotatedRectTurnsItsCorners) {
  RectTransform& r = MakeRect(world_, "R", Parent().gameObject(),
                              {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
  // A quarter turn counter-clockwise about the centre (200, 150). The unturned bottom-left lies at
  // (-50, -25) from it and goes to (25, -50), hence (225, 100). Corners keep their names when
  // turned, so "bottom-left" is now at the lower right.
  r.transform().SetLocalRotation(Quaternion::AngleAxis(90, Vector3::Forward()));
  const auto corners = r.GetWorldCorners();
  ExpectNear(corners[0], {225, 100}, "bottom-left");
  ExpectNear(corners[1], {175, 100}, "top-left");
  ExpectNear(corners[2], {175, 200}, "top-right");
  ExpectNear(corners[3], {225, 200}, "bottom-right");
  EXPECT_TRUE(r.ContainsScreenPoint({210, 190}));   // inside the turned rect
  EXPECT_FALSE(r.ContainsScreenPoint({250, 160}));  // inside the unturned one only
}

TEST_F(RectTransformTest, ScreenSizeChangeRelaysTheCanvas) {
  RectTransform& full =
      MakeRect(world_, "Full", canvas_.gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  RectTransform& badge =
      MakeRect(world_, "Badge", full.gameObject(), {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}});
  // Kept as a plain Transform and left unread until the last check, so its position there can come
  // only from the layout done in the frame, not from a rect read that triggered it.
  Transform& corner =
      MakeRect(world_, "Corner", full.gameObject(), {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {10, 10}}).transform();
  // Lays everything out once for the first screen size, so there are old positions that the change
  // has to replace.
  world_.Step();
  world_->SetResolution(720, 1280, true);
  // Rect reads see the new screen at once.
  EXPECT_FLOAT_EQ(full.width(), 720);
  ExpectNear(badge.GetWorldCorners()[2], {710, 1270}, "top-right, read through the rect");
  world_.Step();
  // After the frame's input phase plain Transform reads agree as well, also of rects nobody read.
  ExpectNear(badge.transform().position(), {710, 1270}, "transform position (the pivot)");
  ExpectNear(corner.position(), {720, 0}, "unread corner's transform position");
}

TEST_F(RectTransformTest, DirectTransformMovesUpdateTheAnchoredPosition) {
  RectTransform& r =
      MakeRect(world_, "R", Parent().gameObject(), {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {20, 20}});
  // The parent's corner and the anchor are both at the origin, so the anchored position equals the
  // world position of the pivot. Half of the 20 by 20 size less gives offsetMin (110, 70).
  r.transform().SetPosition({120, 80, 0});  // what a tween of the world position does
  ExpectNear(r.anchoredPosition(), {120, 80}, "anchoredPosition");
  ExpectNear(r.offsetMin(), {110, 70}, "offsetMin");

  // Re-parenting keeps the world place; the anchored position is taken in the new parent.
  RectTransform& other = MakeBox(world_, "Other", canvas_.gameObject(), {100, 50}, {200, 200});
  // Passing true keeps the world position, so the anchored position has to change: (120, 80) less
  // the new parent's corner (100, 50) is (20, 30).
  r.gameObject().SetParent(&other.gameObject(), true);
  ExpectNear(r.anchoredPosition(), {20, 30}, "anchoredPosition in the new parent");
  ExpectNear(r.WorldCenter(), {120, 80}, "world centre");
}

TEST_F(RectTransformTest, CopiesKeepTheirLayoutUnderANewParent) {
  RectTransform& slot =
      MakeRect(world_, "Slot", Parent().gameObject(), {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 40}});
  RectTransform& list = MakeBox(world_, "List", canvas_.gameObject(), {500, 500}, {200, 600});
  // The copy keeps its layout values rather than its place on the screen. The list's top-left
  // corner is at (500, 1100), and the slot's (5, -5) from there gives (505, 1095).
  SceneObject& copy = world_->Instantiate(slot.gameObject(), &list.gameObject());
  RectTransform& r = *RectTransform::Find(copy);
  ExpectNear(r.anchoredPosition(), {5, -5}, "anchoredPosition");
  ExpectNear(r.GetWorldCorners()[1], {505, 1095}, "top-left");
}

TEST_F(RectTransformTest, SizesFollowHierarchyAndComponentChangesAfterAnyRead) {
  // A rect that fills its parent, read before each change so that what it looked up is kept.
  RectTransform& fill =
      MakeRect(world_, "Fill", Parent().gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  RectTransform& other = MakeBox(world_, "Other", canvas_.gameObject(), {0, 0}, {200, 100});
  // Starts without a rect. A stretched child has no parent size to fill here, so the steps below
  // expect width 0 until this object gets a rect and again once it is removed.
  SceneObject& plain = world_.Spawn("Plain", &canvas_.gameObject());
  // Each step starts from the state the one before it left, and the widths follow the parent of
  // that moment, because Fill has a size delta of zero.
  const struct {
    const char* change;
    std::function<void()> apply;
    float want_width;
  } kSteps[] = {
      {"under another rect", [&] { fill.gameObject().SetParent(&other.gameObject(), false); }, 200},
      {"that rect resized",
       [&] {
         other.SetSizeDelta({250, 100});
       },
       250},
      {"under an object without a rect", [&] { fill.gameObject().SetParent(&plain, false); }, 0},
      {"that object given a rect",
       [&] {
         plain.AddComponent<RectTransform>().SetSizeDelta({70, 10});
       },
       70},
      {"its rect removed", [&] { world_->DestroyImmediate(RectTransform::Find(plain)); }, 0},
      {"back under the first parent", [&] { fill.gameObject().SetParent(&Parent().gameObject(), false); },
       400},
  };
  // The first read, under the 400 wide parent, makes sure there is something kept before the first
  // change. The check after each step does the same for the next.
  EXPECT_FLOAT_EQ(fill.width(), 400);
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.change);
    step.apply();
    EXPECT_FLOAT_EQ(fill.width(), step.want_width);
  }
}

// A move is laid out against the parent's size at the time of the move: after the parent (or one
// above it) was resized, each way of moving lands where a rect laid out afresh there would.
TEST_F(RectTransformTest, AMoveAfterTheParentResizedUsesTheNewSize) {
  RectTransform& mid =
      MakeRect(world_, "Mid", Parent().gameObject(), {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}});
  // Anchored to the parent's top-right, so its place depends on the parent's size, and with an
  // uneven pivot, so mixing up the axes or assuming a centred pivot would show.
  const Layout corner{{1, 1}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {40, 20}};
  const struct {
    const char* move;
    std::function<void(RectTransform&)> apply;
    Vector2 anchored;
  } kMoves[] = {
      {"SetAnchoredPosition", [](RectTransform& r) { r.SetAnchoredPosition({-12, -7}); }, {-12, -7}},
      {"SetAnchoredPositionX", [](RectTransform& r) { r.SetAnchoredPositionX(-30); }, {-30, 0}},
      {"SetAnchoredPositionY", [](RectTransform& r) { r.SetAnchoredPositionY(-9); }, {0, -9}},
  };
  // One size is larger than 400 by 300 in both directions and the other smaller.
  const Vector2 kParentSizes[] = {{500, 360}, {260, 180}};
  int n = 0;
  for (const auto& move : kMoves) {
    for (const Vector2 parent_size : kParentSizes) {
      SCOPED_TRACE(testing::Message() << move.move << " under " << parent_size.x << " x " << parent_size.y);
      // The previous round left the parent at another size, and the first move must happen under
      // the old one.
      Parent().SetSizeDelta({400, 300});
      RectTransform& r = MakeRect(world_, "Moved" + std::to_string(n++), mid.gameObject(), corner);
      move.apply(r);  // placed once under the old size
      Parent().SetSizeDelta(parent_size);
      // Writes the value that is already there, so a changed local position can come only from the
      // parent's new size.
      move.apply(r);
      Layout fresh_layout = corner;
      fresh_layout.anchored = move.anchored;
      const RectTransform& fresh = MakeRect(world_, "Fresh" + std::to_string(n++), mid.gameObject(), fresh_layout);
      // Inner size (p - 100), top-right anchor at half of it; the pivot sits on the anchored point.
      const Vector2 want = Vector2{(parent_size.x - 100) / 2, (parent_size.y - 100) / 2} + move.anchored;
      ExpectNear(r.transform().localPosition(), want, "local position");
      ExpectNear(fresh.transform().localPosition(), want, "fresh layout");
      ExpectNear(r.anchoredPosition(), move.anchored, "anchoredPosition");
    }
  }
}

TEST_F(RectTransformTest, TheScalersFactorFollowsTheScreenAndItsSettings) {
  auto& scaler = canvas_.gameObject().AddComponent<CanvasScaler>();
  EXPECT_FLOAT_EQ(scaler.scaleFactor(), 1) << "constant pixel size";
  scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  // The steps accumulate. With the 720 by 640 reference on a 720 by 1280 screen, width gives 1 and
  // height gives 2; halfway blends them as a geometric mean, the square root of 2, not as 1.5.
  // Back at 1080 by 1920 the ratios are 1.5 and 3, which gives 1.5 times that root. A reference of
  // zero width falls back to a factor of 1.
  const struct {
    const char* change;
    std::function<void()> apply;
    float want;
  } kSteps[] = {
      {"half the screen's reference", [&] { scaler.SetReferenceResolution({540, 960}); }, 2},
      {"a smaller screen", [&] { world_->SetResolution(720, 1280, true); }, 4.0f / 3},
      {"a reference as wide as the screen, matching the width", [&] { scaler.SetReferenceResolution({720, 640}); },
       1},
      {"matching the height", [&] { scaler.SetMatchWidthOrHeight(1); }, 2},
      {"halfway", [&] { scaler.SetMatchWidthOrHeight(0.5f); }, std::sqrt(2.0f)},
      {"the screen back", [&] { world_->SetResolution(1080, 1920, true); }, 1.5f * std::sqrt(2.0f)},
      {"a reference of no width", [&] { scaler.SetReferenceResolution({0, 640}); }, 1},
      {"constant pixel size again", [&] {
         // The reference is set before scaling stops, and the next step relies on it being kept:
         // both ratios are then 2, so the halfway match no longer matters.
         scaler.SetReferenceResolution({540, 960});
         scaler.SetUiScaleMode(CanvasScaleMode::ConstantPixelSize);
       }, 1},
      {"scaling again", [&] { scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize); }, 2},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.change);
    step.apply();
    EXPECT_NEAR(scaler.scaleFactor(), step.want, 1e-5f);
    // The canvas is measured in scaled units, so its width is the screen's divided by the factor:
    // 1080 at a factor of 2 gives 540.
    EXPECT_NEAR(canvas_.rectTransform().width(), world_->Screen().width / step.want, 1e-2f);
  }
}

TEST_F(RectTransformTest, RootCanvasFollowsItsScalerBeingAddedAndRemoved) {
  EXPECT_FLOAT_EQ(canvas_.rectTransform().width(), 1080);
  auto& scaler = canvas_.gameObject().AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({540, 960});
  EXPECT_FLOAT_EQ(canvas_.rectTransform().width(), 540) << "twice the reference: laid out at half";
  // Ends the life of the object behind scaler; the canvas must then return to the plain screen
  // size without a frame in between.
  world_->DestroyImmediate(&scaler);
  EXPECT_FLOAT_EQ(canvas_.rectTransform().width(), 1080);
}

}  // namespace
}  // namespace eng

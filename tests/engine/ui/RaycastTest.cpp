/*
 * Checks which graphics a screen point hits and in what order they are reported. The fixture owns
 * a world with one main canvas; tests place named images on it or on further canvases, and HitsAt
 * turns the raycast results into names, front to back. The cases cover drawing order, canvas
 * sorting, canvas groups, hidden or non-target graphics, and changes made between two hit tests.
 * One test compares the hierarchy walk with a separate test of each rect over a grid of points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest() : main_(MakeCanvas(world_, "Main")) {}

  // Keeps the order of RaycastAll, topmost first, so callers can check stacking by comparing
  // lists. Names are all it returns, which is why the graphics in a test need different ones.
  std::vector<std::string> HitsAt(Vector2 p) {
    std::vector<std::string> names;
    for (const auto& h : world_->System<UiSystem>().RaycastAll(p)) names.push_back(h.object()->name());
    return names;
  }
  SceneObject& MainRoot() { return main_.gameObject(); }

  // Must stay declared before main_: members are initialised in declaration order, and the
  // initialiser of main_ already uses the world.
  TestWorld world_;
  Canvas& main_;
};

TEST_F(RaycastTest, OverlappingSiblingsLaterAbove) {
  Image& a = MakeImage(world_, "A", MainRoot(), {0, 0}, {200, 200});
  MakeImage(world_, "B", MainRoot(), {100, 100}, {200, 200});
  MakeImage(world_, "Child", a.gameObject(), {120, 120}, {50, 50});  // drawn after A, before B
  // The result is the drawing order reversed. A is drawn first, then its child, then the sibling
  // B, and the point lies in all three.
  EXPECT_THAT(HitsAt({150, 150}), ElementsAre("B", "Child", "A"));
  EXPECT_THAT(HitsAt({50, 50}), ElementsAre("A"));
  EXPECT_THAT(HitsAt({250, 250}), ElementsAre("B"));
  EXPECT_THAT(HitsAt({500, 500}), IsEmpty());
}

// Rect sizes are kept between hit tests; every change that moves an edge is seen by the next test.
TEST_F(RaycastTest, HitsFollowEachChangeOfAKeptSize) {
  const uitest::Layout stretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};
  // The right half of the canvas, drawn below the rest.
  MakeRect(world_, "Right", MainRoot(), {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})
      .gameObject()
      .AddComponent<Image>();
  // Panel and Other carry no graphic, so they do not show up in the hits themselves; they serve to
  // size and place Fill.
  RectTransform& panel = MakeBox(world_, "Panel", MainRoot(), {0, 0}, {200, 200});
  RectTransform& other = MakeBox(world_, "Other", MainRoot(), {500, 0}, {100, 100});
  RectTransform& fill = MakeRect(world_, "Fill", panel.gameObject(), stretched);
  fill.gameObject().AddComponent<Image>();
  // Assigned by the step that adds the scaler and used by the one that switches it off, so these
  // two steps cannot trade places.
  CanvasScaler* scaler = nullptr;
  using Probe = std::pair<Vector2, std::vector<std::string>>;
  // The steps build on one another and must run in this order. For example, Fill is halved to 50
  // by 50 under the 100 by 100 panel, and keeps its half anchors when it moves under Other, where
  // it covers x 500 to 550. Narrowing the screen from 1080 to 720 then moves the left edge of
  // Right from 540 to 360, so x 525 hits both.
  const struct {
    const char* change;
    std::function<void()> apply;
    std::vector<Probe> probes;
  } kSteps[] = {
      {"as built", [] {}, {{{150, 150}, {"Fill"}}, {{700, 100}, {"Right"}}, {{400, 100}, {}}}},
      {"parent resized", [&] { panel.SetSizeDelta({100, 100}); }, {{{150, 150}, {}}, {{50, 50}, {"Fill"}}}},
      {"anchors changed", [&] { fill.SetAnchors({0, 0}, {0.5f, 0.5f}); },
       {{{75, 75}, {}}, {{25, 25}, {"Fill"}}}},
      {"moved to another parent", [&] { fill.gameObject().SetParent(&other.gameObject(), false); },
       {{{25, 25}, {}}, {{525, 25}, {"Fill"}}, {{560, 25}, {"Right"}}}},
      {"screen resized", [&] { world_->SetResolution(720, 1280, true); },
       {{{525, 25}, {"Fill", "Right"}}, {{400, 100}, {"Right"}}, {{700, 100}, {"Right"}}}},
      {"scaler added",
       [&] {
         scaler = &MainRoot().AddComponent<CanvasScaler>();
         scaler->SetUiScaleMode(CanvasScaleMode::ScaleWithScreenSize);
         // The 720 by 1280 screen is twice this reference, so the factor is 2 and Fill's left edge
         // moves from x 500 to 1000, away from the probe at 525. Right still begins at 360, being
         // half of the canvas at any factor.
         scaler->SetReferenceResolution({360, 640});
       },
       {{{525, 25}, {"Right"}}, {{400, 100}, {"Right"}}}},
      {"scaler switched off", [&] { scaler->SetEnabled(false); }, {{{525, 25}, {"Fill", "Right"}}}},
      {"offsets written", [&] { other.SetOffsetMax(other.offsetMax() + Vector2{-60, 0}); },
       {{{510, 25}, {"Fill", "Right"}}, {{525, 25}, {"Right"}}}},
  };
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.change);
    step.apply();
    for (const auto& [point, want] : step.probes) {
      SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
      // Hit testing after every step also gives sizes a chance to be kept, which the next step
      // must then invalidate.
      EXPECT_EQ(HitsAt(point), want);
    }
  }
}

// The walk takes the point down the hierarchy itself; it must agree with each rect's own test through
// its Transform, under rotated, scaled and moved parents, on a canvas below a moved plain object.
TEST_F(RaycastTest, WalkAgreesWithEachRectsOwnTestUnderTurnedAndScaledParents) {
  SceneObject& holder = world_.Spawn("Holder");
  holder.transform().SetLocalPosition({30, -20, 5});
  Canvas& inner = MakeCanvas(world_, "Inner");
  inner.gameObject().SetParent(&holder, false);
  RectTransform& turned = MakeBox(world_, "Turned", MainRoot(), {200, 300}, {400, 300});
  turned.transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
  RectTransform& scaled = MakeBox(world_, "Scaled", turned.gameObject(), {50, 40}, {200, 100});
  // An uneven scale below a rotated parent. With B turned once more inside it, B's rect reaches
  // the screen as a skewed parallelogram, which a test of axis-aligned or merely rotated boxes
  // would get wrong.
  scaled.transform().SetLocalScale({1.5f, 0.75f, 1});
  std::vector<Image*> images = {&MakeImage(world_, "A", turned.gameObject(), {10, 10}, {150, 120}),
                                &MakeImage(world_, "B", scaled.gameObject(), {20, 5}, {90, 60}),
                                &MakeImage(world_, "C", MainRoot(), {250, 350}, {60, 60}),
                                &MakeImage(world_, "D", inner.gameObject(), {100, 400}, {300, 200})};
  images[1]->transform().SetLocalRotation(Quaternion::Euler(0, 0, -45));
  int hits = 0;
  // The step of 12.5 is exact in binary floating point, so the loops do not drift and include both
  // ends: 57 by 49 points.
  for (float x = 0; x <= 700; x += 12.5f) {
    for (float y = 200; y <= 800; y += 12.5f) {
      // The expected names come from asking each image directly, without the hierarchy walk, so
      // the two ways can disagree.
      std::vector<std::string> want;
      for (auto it = images.rbegin(); it != images.rend(); ++it)
        if (UiSystem::Covers(**it, {x, y})) want.push_back((*it)->gameObject().name());
      const auto got = HitsAt({x, y});
      hits += static_cast<int>(got.size());
      // The order is checked by the tests above; here the sets.
      std::vector<std::string> sorted_got = got, sorted_want = want;
      std::sort(sorted_got.begin(), sorted_got.end());
      std::sort(sorted_want.begin(), sorted_want.end());
      // Stops at the first point that differs, since one wrong transform could otherwise report
      // hundreds of points.
      ASSERT_EQ(sorted_got, sorted_want) << "at " << x << ", " << y;
    }
  }
  EXPECT_GT(hits, 100);  // the grid really crosses the rects
}

TEST_F(RaycastTest, CanvasesBySortOrderThenCreation) {
  Canvas& overlay = MakeCanvas(world_, "Overlay", 10);
  // Has the same order as the main canvas, so the tie is settled by creation: the later canvas
  // lies above.
  Canvas& late_same = MakeCanvas(world_, "LateSameOrder", 0);
  MakeImage(world_, "Back", MainRoot(), {0, 0}, {1080, 1920});
  MakeImage(world_, "Popup", overlay.gameObject(), {100, 100}, {300, 300});
  MakeImage(world_, "Tip", late_same.gameObject(), {100, 100}, {50, 50});
  EXPECT_THAT(HitsAt({120, 120}), ElementsAre("Popup", "Tip", "Back"));
  // Moves the overlay below both canvases of order 0, which shows that a change of order after
  // creation and after a hit test takes effect.
  overlay.SetSortingOrder(-1);
  EXPECT_THAT(HitsAt({120, 120}), ElementsAre("Tip", "Back", "Popup"));
}

TEST_F(RaycastTest, ParentGroupBlocksAllButAnIgnoreParentGroupsSubtree) {
  // Forced tutorial mode: the whole canvas takes no raycasts except the pointed element.
  MainRoot().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
  Image& menu = MakeImage(world_, "Menu", MainRoot(), {0, 0}, {600, 600});
  Image& pointed = MakeImage(world_, "Pointed", menu.gameObject(), {100, 100}, {100, 100});
  // Placed relative to Pointed, so it covers 110 to 160 on both axes and the probe at 130 lies in
  // Label, Pointed and Menu alike.
  MakeImage(world_, "Label", pointed.gameObject(), {10, 10}, {50, 50});
  MakeImage(world_, "Other", menu.gameObject(), {300, 100}, {100, 100});
  EXPECT_THAT(HitsAt({130, 130}), IsEmpty());

  CanvasGroup& g = pointed.gameObject().AddComponent<CanvasGroup>();
  // Cuts Pointed and its subtree off from the canvas group's block. Menu and Other are outside
  // that subtree and stay blocked.
  g.SetIgnoreParentGroups(true);
  EXPECT_THAT(HitsAt({130, 130}), ElementsAre("Label", "Pointed"));
  EXPECT_THAT(HitsAt({330, 130}), IsEmpty());

  // The group itself still counts, and a group below it is combined before the stop.
  g.SetBlocksRaycasts(false);
  EXPECT_THAT(HitsAt({130, 130}), IsEmpty());
  g.SetBlocksRaycasts(true);
  g.SetEnabled(false);  // a disabled group is no group: the canvas group applies again
  EXPECT_THAT(HitsAt({130, 130}), IsEmpty());
  g.SetEnabled(true);
  // The reference g dangles from here on and must not be used again.
  world_->DestroyImmediate(&g);  // removed at run time
  EXPECT_THAT(HitsAt({130, 130}), IsEmpty());
  MainRoot().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
  EXPECT_THAT(HitsAt({130, 130}), ElementsAre("Label", "Pointed", "Menu"));
}

TEST_F(RaycastTest, OnlyRaycastTargetsAreHit) {
  MakeImage(world_, "Button", MainRoot(), {0, 0}, {200, 200});
  Image& frame = MakeImage(world_, "Frame", MainRoot(), {0, 0}, {200, 200});
  // Frame lies above Button, so if it were still a target it would come first in the list.
  frame.SetRaycastTarget(false);
  Text& caption =
      MakeBox(world_, "Caption", MainRoot(), {0, 0}, {200, 200}).gameObject().AddComponent<Text>();
  caption.SetRaycastTarget(false);
  MakeBox(world_, "EmptyRect", MainRoot(), {0, 0}, {200, 200});  // no graphic at all
  EXPECT_THAT(HitsAt({100, 100}), ElementsAre("Button"));
}

TEST_F(RaycastTest, HiddenThingsAreNotHit) {
  Image& back = MakeImage(world_, "Back", MainRoot(), {0, 0}, {500, 500});
  Image& off = MakeImage(world_, "Off", MainRoot(), {0, 0}, {500, 500});
  Image& disabled = MakeImage(world_, "Disabled", MainRoot(), {0, 0}, {500, 500});
  off.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Back"));

  // An inner canvas switched off hides its subtree; the outer one hides everything.
  SceneObject& inner = MakeBox(world_, "Inner", MainRoot(), {0, 0}, {500, 500}).gameObject();
  // The inner canvas object has no graphic of its own, so only its child InInner joins the hits.
  Canvas& inner_canvas = inner.AddComponent<Canvas>();
  MakeImage(world_, "InInner", inner, {0, 0}, {100, 100});
  EXPECT_THAT(HitsAt({10, 10}), ElementsAre("InInner", "Back"));
  inner_canvas.SetEnabled(false);
  EXPECT_THAT(HitsAt({10, 10}), ElementsAre("Back"));
  main_.SetEnabled(false);
  EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
  main_.SetEnabled(true);
  // Hides the last graphic left at this point, so that a hit in the world-space check below could
  // come only from HpBar.
  back.gameObject().SetActive(false);
  EXPECT_THAT(HitsAt({10, 10}), IsEmpty());

  // World-space canvases never take screen raycasts.
  Canvas& bar = MakeCanvas(world_, "HpBar");
  bar.SetRenderMode(RenderMode::WorldSpace);
  MakeImage(world_, "Fill", bar.gameObject(), {0, 0}, {1000, 1000});
  EXPECT_THAT(HitsAt({10, 10}), IsEmpty());
}

TEST_F(RaycastTest, ResultsCarryGraphicCanvasAndOrder) {
  Canvas& overlay = MakeCanvas(world_, "Overlay", 5);
  Image& a = MakeImage(world_, "A", MainRoot(), {0, 0}, {100, 100});
  Image& b = MakeImage(world_, "B", overlay.gameObject(), {0, 0}, {100, 100});
  const auto hits = world_->System<UiSystem>().RaycastAll({50, 50});
  // An assertion that ends the test, because the lines below index both entries.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].graphic.Get(), &b);
  EXPECT_EQ(hits[0].canvas.Get(), &overlay);
  EXPECT_EQ(hits[0].sortingOrder, 5);
  EXPECT_EQ(hits[1].graphic.Get(), &a);
  EXPECT_EQ(hits[1].canvas.Get(), &main_);
}

TEST_F(RaycastTest, IdleFramesRunNoHitTests) {
  for (int i = 0; i < 200; ++i)
    MakeImage(world_, "W" + std::to_string(i), MainRoot(), {float(i), 0}, {10, 10});
  // The counter is compared with its value after the setup, not with zero, so the test depends
  // only on what the 30 frames add. No input is supplied during them.
  const int64_t before = world_->System<UiSystem>().RaycastCount();
  world_.RunFrames(30);
  EXPECT_EQ(world_->System<UiSystem>().RaycastCount(), before);
}

}  // namespace
}  // namespace eng

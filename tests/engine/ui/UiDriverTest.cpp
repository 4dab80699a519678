/*
 * Drives a small shop screen through UiDriver and checks what reaches its widgets, or why the
 * driver refuses. Presses, keys and text are queued on the driver's input and take effect when the
 * world steps, so a test acts, calls Step and only then reads counters or widget state. Fixture
 * tests get their screen from the ShopScreen base, while the two tables build a new screen for
 * each row so that one setup cannot leak into the next. Refusals show up as non-fatal test
 * failures raised inside the driver, and the tests catch them by message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using testing::ElementsAre;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;

// Canvas/ShopPanel/BuyButton (with a Label), in a world of its own.
struct ShopScreen {
  // Members are built in declaration order, and each step hangs on the one before: canvas, panel,
  // button, label. The panel spans x 0 to 1080 and y 0 to 1200, the button x 100 to 400 and y 100
  // to 220. The label fills the whole button, so it lies over the button's centre too.
  ShopScreen()
      : canvas_(MakeCanvas(world_, "Canvas")),
        panel_(MakeImage(world_, "ShopPanel", canvas_.gameObject(), {0, 0}, {1080, 1200}).gameObject()),
        buy_(MakeImage(world_, "BuyButton", panel_, {100, 100}, {300, 120})
                 .gameObject()
                 .AddComponent<Button>()),
        label_(MakeBox(world_, "Label", buy_.gameObject(), {0, 0}, {300, 120})
                   .gameObject()
                   .AddComponent<Text>()),
        ui_(world_) {
    // The listener captures this, so clicks are counted in the very screen that built the button.
    buy_.onClick.AddListener([this] { ++clicks_; });
    // The colour tag makes the raw string differ from what the player sees, which the text reading
    // test relies on.
    label_.SetText("<color=#FFD700>500</color> 구매");
  }

  // Must stay the first member: the references below point into it and the driver is built on it,
  // so it has to be built before them and destroyed after them.
  TestWorld world_;
  Canvas& canvas_;
  SceneObject& panel_;
  Button& buy_;
  Text& label_;
  UiDriver ui_;
  int clicks_ = 0;
};

// gtest builds a new fixture for each test, so click counts and added widgets do not carry over.
class UiDriverTest : public ::testing::Test, protected ShopScreen {};

TEST_F(UiDriverTest, ClickGoesThroughRoutingAtTheNextStep) {
  EXPECT_TRUE(ui_.Click("Canvas/ShopPanel/BuyButton"));
  // A true result from Click means the press was accepted, not that the listener has run.
  EXPECT_EQ(clicks_, 0);
  world_.Step();
  EXPECT_EQ(clicks_, 1);
  // Corner plus half the size: 100 + 300 / 2 = 250 and 100 + 120 / 2 = 160.
  EXPECT_EQ(ui_.CenterOf("Canvas/ShopPanel/BuyButton"), (Vector2{250, 160}));
}

TEST_F(UiDriverTest, ReadsVisibleAndRawTextAndVisibility) {
  EXPECT_EQ(ui_.Text("Canvas/ShopPanel/BuyButton/Label"), "500 구매");
  EXPECT_EQ(ui_.RawText("Canvas/ShopPanel/BuyButton/Label"), "<color=#FFD700>500</color> 구매");
  EXPECT_TRUE(ui_.IsShown("Canvas/ShopPanel/BuyButton"));
  // Disabling the canvas hides the button although no object in its path was made inactive.
  canvas_.SetEnabled(false);
  EXPECT_FALSE(ui_.IsShown("Canvas/ShopPanel/BuyButton"));
  canvas_.SetEnabled(true);
  panel_.SetActive(false);
  EXPECT_FALSE(ui_.IsShown("Canvas/ShopPanel/BuyButton"));
  // Existing and being shown are separate questions: a path still resolves through an inactive
  // panel.
  EXPECT_TRUE(ui_.Exists("Canvas/ShopPanel/BuyButton"));
  EXPECT_FALSE(ui_.Exists("Canvas/ShopPanel/SellButton"));
}

TEST_F(UiDriverTest, FirstMatchInChildOrderWins) {
  // Both boxes share a parent and a name, so the path alone cannot tell them apart and creation
  // order decides.
  Text& first = MakeBox(world_, "Same", panel_, {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  Text& second = MakeBox(world_, "Same", panel_, {0, 0}, {10, 10}).gameObject().AddComponent<Text>();
  first.SetText("first");
  second.SetText("second");
  EXPECT_EQ(ui_.Text("Canvas/ShopPanel/Same"), "first");
}

TEST(UiDriverFailureTest, FailuresNameThePathAndTheReason) {
  const struct {
    const char* name;
    // Null leaves the screen as built; the loop tests for it, since calling an empty std::function
    // throws.
    std::function<void(ShopScreen&)> setup;
    const char* path;
    // Matched as a substring of the failure, so a row may give just the telling part. The first
    // row spells out the prefix with the call and the path.
    const char* message;
  } kCases[] = {
      {"missing root", nullptr, "Kanvas/ShopPanel/BuyButton",
       "UiDriver Click(\"Kanvas/ShopPanel/BuyButton\"): no root object \"Kanvas\""},
      {"missing segment", nullptr, "Canvas/Shop/BuyButton", "no \"Shop\" under \"Canvas\""},
      {"missing leaf", nullptr, "Canvas/ShopPanel/SellButton",
       "no \"SellButton\" under \"Canvas/ShopPanel\""},
      {"inactive parent", [](ShopScreen& t) { t.panel_.SetActive(false); }, "Canvas/ShopPanel/BuyButton",
       "\"Canvas/ShopPanel\" is inactive"},
      {"inactive itself", [](ShopScreen& t) { t.buy_.gameObject().SetActive(false); },
       "Canvas/ShopPanel/BuyButton", "BuyButton\"): is inactive"},
      {"canvas disabled", [](ShopScreen& t) { t.canvas_.SetEnabled(false); }, "Canvas/ShopPanel/BuyButton",
       "canvas \"Canvas\" is disabled"},
      {"not interactable", [](ShopScreen& t) { t.buy_.SetInteractable(false); }, "Canvas/ShopPanel/BuyButton",
       "is not interactable"},
      {"group not interactable",
       [](ShopScreen& t) { t.panel_.AddComponent<CanvasGroup>().SetInteractable(false); },
       "Canvas/ShopPanel/BuyButton", "is not interactable: canvas group on \"Canvas/ShopPanel\""},
      {"blocked by a group",
       [](ShopScreen& t) { t.canvas_.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
       "Canvas/ShopPanel/BuyButton", "blocked: canvas group on \"Canvas\" does not let raycasts through"},
      {"covered",
       [](ShopScreen& t) {
         // Order 5 puts the popup above the shop canvas, which has the default order 0.
         Canvas& top = MakeCanvas(t.world_, "Popup", 5);
         MakeImage(t.world_, "Dim", top.gameObject(), {0, 0}, {1080, 1920});
       },
       "Canvas/ShopPanel/BuyButton", "covered by \"Popup/Dim\""},
      {"no raycast target",
       [](ShopScreen& t) {
         // Both have to be switched off. The label fills the button, and a hit on it counts as a
         // hit on the button. With neither taking hits, the panel's image is what the raycast
         // finds at the centre.
         t.buy_.GetComponent<Image>()->SetRaycastTarget(false);
         t.label_.SetRaycastTarget(false);
       },
       "Canvas/ShopPanel/BuyButton",
       "no raycast target of it at (250.0, 160.0); covered by \"Canvas/ShopPanel\""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ShopScreen fresh;  // each case on a tree of its own
    if (c.setup) c.setup(fresh);
    // The macro wants exactly one non-fatal failure, so a refusal that reported twice would fail
    // here as well.
    EXPECT_NONFATAL_FAILURE(fresh.ui_.Click(c.path), c.message);
    // A refused click must leave nothing behind, not even half a gesture that would run at the
    // next step.
    EXPECT_EQ(fresh.ui_.input().QueuedCount(), 0u);
    // Where the path finds the element, the element's own forms refuse it for the same reason.
    if (SceneObject* element = fresh.ui_.Find(c.path)) {
      // In the rows with a wrong path Find gives null and this block is skipped.
      EXPECT_EQ(fresh.ui_.WhyNotPressable(*element), fresh.ui_.WhyNotPressable(c.path));
      EXPECT_FALSE(fresh.ui_.IsPressable(*element));
      EXPECT_NONFATAL_FAILURE(fresh.ui_.Click(*element), c.message);
      // A drag starts with a press on the element, so it is refused for the same reasons as a
      // click, wherever it would end.
      EXPECT_NONFATAL_FAILURE(fresh.ui_.Drag(*element, {900, 1000}), c.message);
      EXPECT_EQ(fresh.ui_.input().QueuedCount(), 0u);
    }
    // Stepping shows that the refusal holds in the following frame too.
    fresh.world_.Step();
    EXPECT_EQ(fresh.clicks_, 0);
  }
}

// The quick yes/no looks only at the top-most hit; it must agree with the full raycast wherever the
// cover comes from: later siblings, nested children, canvas order, hidden or see-through covers.
TEST(UiDriverCoverTest, PressableAgreesWithTheFullRaycast) {
  // A full-screen image on a canvas of its own, of the given sorting order.
  const auto screen_cover = [](int order) {
    // The order is captured by value because the returned setup runs long after this call has
    // ended.
    return [order](ShopScreen& t) {
      MakeImage(t.world_, "Dim", MakeCanvas(t.world_, "Popup", order).gameObject(), {0, 0}, {1080, 1920});
    };
  };
  const struct {
    const char* name;
    std::function<void(ShopScreen&)> setup;
    // What both the raycast and the driver are expected to answer for the button.
    bool pressable;
  } kCases[] = {
      {"nothing over it", nullptr, true},
      {"a later sibling over it",
       [](ShopScreen& t) {
         MakeImage(t.world_, "Over", t.panel_, {0, 0}, {1080, 1200});
       },
       false},
      {"a canvas of the same order made later", screen_cover(0), false},
      {"a child of a later sibling over it",
       [](ShopScreen& t) {
         // The box has no image and cannot take a hit itself; only its child can cover the button.
         SceneObject& box = MakeBox(t.world_, "Box", t.panel_, {0, 0}, {1080, 1200}).gameObject();
         // Covers x 200 to 300 and y 120 to 220, so the button's centre (250, 160) lies inside
         // although most of the button stays free.
         MakeImage(t.world_, "Inner", box, {200, 120}, {100, 100});
       },
       false},
      {"a later sibling beside it",
       [](ShopScreen& t) {
         // Starts at (600, 600), well clear of the button: being later in the order matters only
         // where the rects overlap.
         MakeImage(t.world_, "Beside", t.panel_, {600, 600}, {100, 100});
       },
       true},
      {"a canvas drawn above", screen_cover(5), false},
      {"a canvas drawn below", screen_cover(-5), true},
      {"a disabled canvas above",
       [](ShopScreen& t) {
         Canvas& top = MakeCanvas(t.world_, "Popup", 5);
         MakeImage(t.world_, "Dim", top.gameObject(), {0, 0}, {1080, 1920});
         top.SetEnabled(false);
       },
       true},
      {"a cover that takes no raycasts",
       [](ShopScreen& t) {
         MakeImage(t.world_, "Glass", t.panel_, {0, 0}, {1080, 1200}).SetRaycastTarget(false);
       },
       true},
      {"a cover under a group letting raycasts through",
       [](ShopScreen& t) {
         SceneObject& over = MakeImage(t.world_, "Over", t.panel_, {0, 0}, {1080, 1200}).gameObject();
         over.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
       },
       true},
      {"an inactive cover",
       [](ShopScreen& t) {
         MakeImage(t.world_, "Over", t.panel_, {0, 0}, {1080, 1200}).gameObject().SetActive(false);
       },
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ShopScreen fresh;
    if (c.setup) c.setup(fresh);
    SceneObject& buy = fresh.buy_.gameObject();
    // Aims at the centre of the button, the point where the driver's presses land.
    const auto hits = fresh.ui_.input().RaycastAll(fresh.ui_.CenterOf(buy));
    // The front hit is the top-most one. A descendant counts as the button, since its label lies
    // over it and takes the hit.
    const bool top_is_it =
        !hits.empty() && (hits.front().object() == &buy || hits.front().object()->IsDescendantOf(buy));
    // Checks the row against the raycast first, so a wrong table entry is told apart from a driver
    // that disagrees.
    EXPECT_EQ(top_is_it, c.pressable);
    EXPECT_EQ(fresh.ui_.IsPressable(buy), c.pressable);
    EXPECT_EQ(fresh.ui_.WhyNotPressable(buy).empty(), c.pressable);
    EXPECT_EQ(fresh.ui_.WhyNotPressable("Canvas/ShopPanel/BuyButton").empty(), c.pressable);
  }
}

TEST_F(UiDriverTest, ElementMarkedForDestructionIsNotPressable) {
  SceneObject& buy = buy_.gameObject();
  EXPECT_TRUE(ui_.IsPressable(buy));
  world_->Destroy(&panel_);  // deferred: the objects stay until the end of the frame
  EXPECT_EQ(ui_.WhyNotPressable(buy), "is destroyed");  // marked with the whole subtree
  EXPECT_FALSE(ui_.IsPressable(buy));
  EXPECT_NONFATAL_FAILURE(ui_.Click(buy), "is destroyed");
  EXPECT_EQ(ui_.input().QueuedCount(), 0u);
  // The path lookup already passes over marked objects, unlike inactive ones, though the reference
  // above can still be used until the world steps.
  EXPECT_FALSE(ui_.Exists("Canvas/ShopPanel/BuyButton"));
}

TEST_F(UiDriverTest, FindBelowAnElement) {
  EXPECT_EQ(ui_.Find(panel_, "BuyButton/Label"), &label_.gameObject());
  EXPECT_EQ(ui_.Find(panel_, "BuyButton"), &buy_.gameObject());
  EXPECT_EQ(ui_.Find(panel_, "Label"), nullptr);  // only below, never a root or a grandchild by name
  // The search starts at the children, so the element's own name is not part of the path.
  EXPECT_EQ(ui_.Find(panel_, "ShopPanel"), nullptr);
}

TEST_F(UiDriverTest, ElementFormsPressLikeThePathForms) {
  SceneObject& buy = buy_.gameObject();
  EXPECT_TRUE(ui_.IsShown(buy));
  EXPECT_EQ(ui_.CenterOf(buy), ui_.CenterOf("Canvas/ShopPanel/BuyButton"));
  EXPECT_TRUE(ui_.Click(buy));
  world_.Step();
  EXPECT_EQ(clicks_, 1);
  // The end point lies outside the button's x 100 to 400 and y 100 to 220.
  EXPECT_TRUE(ui_.Drag(buy, {900, 1000}));  // off the button: no click
  world_.Step();
  EXPECT_EQ(clicks_, 1);
  canvas_.SetEnabled(false);
  EXPECT_FALSE(ui_.IsShown(buy));
}

TEST_F(UiDriverTest, ReadFailuresNameTheMissingSegment) {
  EXPECT_NONFATAL_FAILURE(ui_.Text("Canvas/ShopPanel/Price"),
                          "Text(\"Canvas/ShopPanel/Price\"): no \"Price\"");
  // Asking whether a missing element is shown counts as a mistake in the path, whereas Exists
  // answers false without a failure.
  EXPECT_NONFATAL_FAILURE(ui_.IsShown("Canvas/Nope"),
                          "IsShown(\"Canvas/Nope\"): no \"Nope\" under \"Canvas\"");
  // The panel itself carries no text; the label two levels below it is not used in its place.
  EXPECT_NONFATAL_FAILURE(ui_.Text("Canvas/ShopPanel"), "has no text");
  EXPECT_NONFATAL_FAILURE(ui_.SetToggle("Canvas/ShopPanel/BuyButton", true), "has no toggle");
}

TEST_F(UiDriverTest, WidgetSettersActLikeAPlayer) {
  // The three widgets lie clear of each other and of the buy button, so no press is refused as
  // covered.
  Toggle& toggle =
      MakeImage(world_, "Toggle", panel_, {500, 100}, {100, 100}).gameObject().AddComponent<Toggle>();
  Slider& slider =
      MakeImage(world_, "Slider", panel_, {100, 400}, {800, 50}).gameObject().AddComponent<Slider>();
  InputField& coupon =
      MakeImage(world_, "Coupon", panel_, {100, 600}, {800, 100}).gameObject().AddComponent<InputField>();
  coupon.SetCharacterLimit(10);
  std::vector<std::string> seen;
  toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on ? "on" : "off"); });
  coupon.onEndEdit.AddListener([&](const std::string& t) { seen.push_back("end " + t); });

  // Had this pressed the toggle, the list checked below would hold an extra entry.
  EXPECT_TRUE(ui_.SetToggle("Canvas/ShopPanel/Toggle", true));  // already on: nothing to press
  EXPECT_TRUE(ui_.SetToggle("Canvas/ShopPanel/Toggle", false));
  EXPECT_TRUE(ui_.SetSlider("Canvas/ShopPanel/Slider", 0.95f));
  EXPECT_TRUE(ui_.SetInput("Canvas/ShopPanel/Coupon", "ABCDE12345XYZ"));
  // One step plays all the queued gestures, in the order they were made.
  world_.Step();
  EXPECT_FALSE(toggle.isOn());
  EXPECT_NEAR(slider.value(), 0.95f, 1e-4);
  // The field's limit applies to typed text as well: 13 characters come in, the first 10 stay.
  EXPECT_EQ(coupon.text(), "ABCDE12345");
  EXPECT_EQ(ui_.Text("Canvas/ShopPanel/Coupon"), "ABCDE12345");
  EXPECT_THAT(seen, ElementsAre("off", "end ABCDE12345"));

  coupon.SetInteractable(false);
  EXPECT_NONFATAL_FAILURE(ui_.SetInput("Canvas/ShopPanel/Coupon", "X"), "is not interactable");
}

TEST_F(UiDriverTest, PressReleaseAndDragSpanFrames) {
  EXPECT_TRUE(ui_.Press("Canvas/ShopPanel/BuyButton"));
  // The press is held across two steps, and the click comes only with the release in the third.
  world_.Step();
  EXPECT_TRUE(buy_.IsPressed());
  world_.Step();
  ui_.Release();
  world_.Step();
  EXPECT_FALSE(buy_.IsPressed());
  EXPECT_EQ(clicks_, 1);

  // Dragging off the button and releasing elsewhere is no click.
  EXPECT_TRUE(ui_.Drag("Canvas/ShopPanel/BuyButton", {900, 1000}));
  world_.Step();
  EXPECT_EQ(clicks_, 1);

  // Spans y 300 to 900, so its middle is (540, 600) and it does not overlap the button, whose top
  // is at 220.
  SceneObject& list = MakeImage(world_, "List", panel_, {0, 300}, {1080, 600}).gameObject();
  ScrollView& view = list.AddComponent<ScrollView>();
  view.SetContent(&MakeBox(world_, "Content", list, {0, 0}, {1080, 1800}));
  view.SetVerticalNormalizedPosition(1);
  // The content is 1800 high in a view of 600, which leaves 1200 to scroll. Starting from the top
  // at 1, a drag of 300 up gives 1 - 300 / 1200 = 0.75.
  EXPECT_TRUE(ui_.Drag("Canvas/ShopPanel/List", {540, 900}));  // 300 px up from its middle
  world_.Step();
  EXPECT_NEAR(view.verticalNormalizedPosition(), 1 - 300.0f / 1200.0f, 1e-4);
}

TEST_F(UiDriverTest, KeysAndStick) {
  InputSystem& input = ui_.input();
  ui_.PressKey(KeyCode::Escape);
  world_.Step();
  // Press and release fall in the same step, and both edges can be read in that frame.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  ui_.KeyDown(KeyCode::A);
  ui_.SetStick({1, 0});
  world_.Step();
  // The A key pulls the axis to -1 while the stick points the other way; the stick is read through
  // its own getter.
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1);
  EXPECT_EQ(input.stick(), (Vector2{1, 0}));
  ui_.KeyUp(KeyCode::A);
  world_.Step();
  EXPECT_FALSE(input.GetKey(KeyCode::A));
}

TEST_F(UiDriverTest, TapAnywhereReachesTheWorldHandler) {
  int world_taps = 0;
  // Adds 1 for a Down and 0 for other actions, so a tap is counted once although it also has a
  // release.
  ui_.input().SetWorldTapHandler(
      [&](const PointerEventData&, PointerAction a) { world_taps += a == PointerAction::Down; });
  ui_.Tap({540, 1700});  // above the shop panel: nothing of the UI there
  ui_.Tap({250, 160});   // the buy button
  world_.Step();
  // Each tap reaches just one side: the first the world handler, the second the button.
  EXPECT_EQ(world_taps, 1);
  EXPECT_EQ(clicks_, 1);
}

}  // namespace
}  // namespace eng

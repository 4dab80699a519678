/*
 * Checks which UI objects receive a press, release, click or drag, and in what order. Tests build
 * boxes on a canvas, attach probes or real widgets, and queue pointer input; stepping the world
 * routes it, and the probes write what they get into the world's journal, which the test compares
 * as a list. Down, Move, Up and Tap include the step, while raw Queue calls need one of their own.
 * Probes can also run a hook in the middle of a delivery, to hide, destroy or throw while other
 * receivers are still waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/EventTrigger.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestKit.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::MakeImage;
using T = PointerEventType;

// Takes the pointer events it is told to and writes them into a log as "label:Kind".
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
  ENG_COMPONENT(PointerProbe)

 public:
  // The log is borrowed, not owned, and has to outlive the probe.
  PointerProbe(std::vector<std::string>* log, std::string label, std::set<PointerEventType> kinds)
      : log_(log), label_(std::move(label)), kinds_(std::move(kinds)) {}

  // Optional hook, run inside the delivery after the event is logged; tests use it to change the
  // scene or throw before the next receiver is called.
  std::function<void(PointerEventType, const PointerEventData&)> onEvent;
  // A copy of the latest event's data, so a test can still read it after the step has returned.
  PointerEventData last;

  // The class implements all the handler interfaces, so this filter decides what a probe really
  // takes. A kind it refuses is offered to the object's ancestors: a probe without Click on an
  // item lets the click go to the panel around it.
  bool WantsPointerEvent(PointerEventType t) const override { return kinds_.count(t) > 0; }
  void OnPointerDown(const PointerEventData& d) override { Record(T::Down, d); }
  void OnPointerUp(const PointerEventData& d) override { Record(T::Up, d); }
  void OnPointerClick(const PointerEventData& d) override { Record(T::Click, d); }
  void OnBeginDrag(const PointerEventData& d) override { Record(T::BeginDrag, d); }
  void OnDrag(const PointerEventData& d) override { Record(T::Drag, d); }
  void OnEndDrag(const PointerEventData& d) override { Record(T::EndDrag, d); }

 private:
  // Logs and stores the event before running the hook, so an event whose hook throws or destroys
  // something still appears in the log.
  void Record(PointerEventType t, const PointerEventData& d) {
    // Indexed by the enum's value, so the names must keep the order of PointerEventType.
    static const char* const kNames[] = {"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag"};
    log_->push_back(label_ + ":" + kNames[static_cast<int>(t)]);
    last = d;
    if (onEvent) onEvent(t, d);
  }
  std::vector<std::string>* log_;
  std::string label_;
  std::set<PointerEventType> kinds_;
};

// Leaves the drag kinds out, so a probe with this set does not take a drag from a parent that
// handles one.
const std::set<PointerEventType> kPress = {T::Down, T::Up, T::Click};
const std::set<PointerEventType> kAll = {T::Down, T::Up, T::Click, T::BeginDrag, T::Drag, T::EndDrag};

class PointerRoutingTest : public ::testing::Test {
 protected:
  PointerRoutingTest() : canvas_(MakeCanvas(world_, "Canvas")), input_(world_->System<InputSystem>()) {}

  std::vector<std::string>& log() { return world_.journal(); }
  // The position is relative to the parent, or to the canvas when none is given. In these tests y
  // grows upwards.
  SceneObject& Box(const std::string& name, Vector2 at, Vector2 size, SceneObject* parent = nullptr) {
    return MakeImage(world_, name, parent ? *parent : canvas_.gameObject(), at, size).gameObject();
  }
  // Without a label the probe logs under its object's name; several probes on one object need
  // labels to be told apart.
  PointerProbe& Probe(SceneObject& o, const std::set<PointerEventType>& kinds, std::string label = {}) {
    return o.AddComponent<PointerProbe>(&log(), label.empty() ? o.name() : label, kinds);
  }
  void Down(Vector2 p) {
    input_.QueuePointerDown(p);
    world_.Step();
  }
  void Move(Vector2 p) {
    input_.QueuePointerMove(p);
    world_.Step();
  }
  void Up(Vector2 p) {
    input_.QueuePointerUp(p);
    world_.Step();
  }
  // Press and release are applied in the same step, unlike a Down followed by an Up, which takes
  // two.
  void Tap(Vector2 p) {
    input_.QueuePointerDown(p);
    input_.QueuePointerUp(p);
    world_.Step();
  }

  // Declaration order matters: the canvas is built in world_ and input_ is taken from it, so
  // world_ has to be initialized first.
  TestWorld world_;
  Canvas& canvas_;
  InputSystem& input_;
};

TEST_F(PointerRoutingTest, PressDragReleaseOnOneHandler) {
  SceneObject& card = Box("Card", {100, 100}, {200, 200});
  PointerProbe& p = Probe(card, kAll);
  Down({150, 150});
  Move({155, 150});  // under the drag threshold
  EXPECT_THAT(log(), ElementsAre("Card:Down"));
  // Now 30 px from the press, which passes the threshold; this one step yields both BeginDrag and
  // the first Drag.
  Move({180, 150});
  Move({190, 160});
  // The delta runs from the previous position, (180,150) to (190,160), while pressPosition keeps
  // the point where the press began.
  EXPECT_EQ(p.last.delta, (Vector2{10, 10}));
  EXPECT_EQ(p.last.pressPosition, (Vector2{150, 150}));
  EXPECT_TRUE(p.last.dragging);
  Up({190, 160});
  // The card handles both press and drag, so dragging does not cancel its click; EndDrag comes
  // after Up and Click.
  EXPECT_THAT(log(), ElementsAre("Card:Down", "Card:BeginDrag", "Card:Drag", "Card:Drag", "Card:Up",
                                 "Card:Click", "Card:EndDrag"));
}

TEST_F(PointerRoutingTest, InputWaitsForTheNextInputPhase) {
  Probe(Box("A", {0, 0}, {100, 100}), kPress);
  input_.QueuePointerDown({50, 50});
  EXPECT_THAT(log(), IsEmpty());
  // The event is held in the queue until the step, which is why the log is still empty.
  EXPECT_EQ(input_.QueuedCount(), 1u);
  world_.Step();
  EXPECT_THAT(log(), ElementsAre("A:Down"));
}

TEST_F(PointerRoutingTest, ReleaseGoesToThePressReceiverClickOnlyOverIt) {
  SceneObject& a = Box("A", {0, 0}, {100, 100});
  SceneObject& b = Box("B", {200, 0}, {100, 100});
  Probe(a, kPress);
  Probe(b, kPress);
  Down({50, 50});
  Move({250, 50});  // the finger leaves A
  Up({250, 50});
  // B lies under the release but did not get the press, so it hears nothing; A gets its Up without
  // a Click.
  EXPECT_THAT(log(), ElementsAre("A:Down", "A:Up"));

  log().clear();
  Down({50, 50});
  Move({250, 50});
  Move({60, 40});  // and comes back
  Up({60, 40});
  EXPECT_THAT(log(), ElementsAre("A:Down", "A:Up", "A:Click"));

  log().clear();
  Down({500, 500});  // on nothing, released on B: nothing at all
  Up({250, 50});
  EXPECT_THAT(log(), IsEmpty());
}

TEST_F(PointerRoutingTest, PressGoesToTheNearestHandlerAndAllItsComponents) {
  SceneObject& panel = Box("Panel", {0, 0}, {400, 400});
  SceneObject& item = Box("Item", {100, 100}, {100, 100}, &panel);
  SceneObject& icon = Box("Icon", {10, 10}, {50, 50}, &item);  // no handler: the press bubbles up
  (void)icon;
  Probe(panel, kPress);
  PointerProbe& first = Probe(item, kPress, "Item1");
  Probe(item, {T::Down, T::Up}, "Item2");
  // The icon covers 110 to 160 on both axes (100 of the item plus its own 10, 50 wide), so the tap
  // lands on it and the item is its nearest ancestor with a handler.
  Tap({120, 120});
  // One event goes to all takers on the object before the next event starts. Item2 does not ask
  // for Click, so the click ends with Item1.
  EXPECT_THAT(log(), ElementsAre("Item1:Down", "Item2:Down", "Item1:Up", "Item2:Up", "Item1:Click"));

  // A disabled component receives nothing; with none left the next handler up takes it.
  log().clear();
  first.SetEnabled(false);
  Tap({120, 120});
  // The click looks for its own receiver: Item2 still takes Down and Up, but with Item1 off
  // nothing on the item wants Click, and the panel gets it.
  EXPECT_THAT(log(), ElementsAre("Item2:Down", "Item2:Up", "Panel:Click"));
  log().clear();
  // The disabled Item1 is still listed at index 0, so index 1 is Item2.
  item.GetComponents<PointerProbe>()[1]->SetEnabled(false);
  Tap({120, 120});
  EXPECT_THAT(log(), ElementsAre("Panel:Down", "Panel:Up", "Panel:Click"));
}

TEST_F(PointerRoutingTest, TheReceiversOfOneEventAreChosenBeforeTheFirstCall) {
  // A button that hides itself on its click, and a catcher added after it on the same object.
  SceneObject& button = Box("Button", {0, 0}, {100, 100});
  PointerProbe& first = Probe(button, {T::Click}, "Hide");
  PointerProbe& off = Probe(button, {T::Click}, "Off");
  Probe(button, {T::Click}, "Catcher");
  // Runs while Off and Catcher are still waiting. Both were chosen before this call, so hiding the
  // object or disabling a component no longer takes the click from them.
  first.onEvent = [&](PointerEventType, const PointerEventData&) {
    button.SetActive(false);
    off.SetEnabled(false);
  };
  Tap({50, 50});
  EXPECT_THAT(log(), ElementsAre("Hide:Click", "Off:Click", "Catcher:Click"));

  // A receiver destroyed by an earlier one is skipped.
  log().clear();
  // Undoes what the first hook did; otherwise the hidden button could not be tapped again.
  button.SetActive(true);
  off.SetEnabled(true);
  // Being chosen does not protect a receiver from destruction: Off is gone before its turn, so it
  // has to be checked again just before its call.
  first.onEvent = [&](PointerEventType, const PointerEventData&) { world_->DestroyImmediate(&off); };
  Tap({50, 50});
  EXPECT_THAT(log(), ElementsAre("Hide:Click", "Catcher:Click"));
}

TEST_F(PointerRoutingTest, HiddenOrDestroyedReceiverGetsNoUpOrClick) {
  SceneObject& a = Box("A", {0, 0}, {100, 100});
  Probe(a, kPress);
  Down({50, 50});
  // Hidden between press and release: the remembered receiver gets no late Up.
  a.SetActive(false);
  Up({50, 50});
  EXPECT_THAT(log(), ElementsAre("A:Down"));

  log().clear();
  a.SetActive(true);
  SceneObject& b = Box("B", {200, 0}, {100, 100});
  PointerProbe& pb = Probe(b, kPress);
  pb.onEvent = [&](PointerEventType t, const PointerEventData&) {
    // Destroys the object from inside its own Down handler; the release that follows must not
    // reach it.
    if (t == T::Down) world_->Destroy(&b);
  };
  Down({250, 50});
  Up({250, 50});
  EXPECT_THAT(log(), ElementsAre("B:Down"));
}

TEST_F(PointerRoutingTest, ButtonInsideAScrollViewLosesThePressToADrag) {
  SceneObject& view_object = Box("Scroll", {0, 0}, {400, 400});
  ScrollView& view = view_object.AddComponent<ScrollView>();
  SceneObject& content = MakeBox(world_, "Content", view_object, {0, 0}, {400, 1200}).gameObject();
  view.SetContent(RectTransform::Find(content));
  view.SetHorizontal(false);
  // The content is 1200 high in a view of 400, and 1 shows its top: content 800 to 1200. The
  // button at 1000 to 1100 therefore appears at 200 to 300, where the taps at y 250 hit it.
  view.SetVerticalNormalizedPosition(1);
  SceneObject& button_object = Box("Button", {100, 1000}, {200, 100}, &content);  // visible near the top
  Button& button = button_object.AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // Takes just Up, to show when the button's press ends without taking part in the click or drag.
  Probe(button_object, {T::Up}, "Seen");

  Tap({200, 250});
  EXPECT_EQ(clicks, 1);

  log().clear();
  Down({200, 250});
  EXPECT_TRUE(button.IsPressed());
  Move({230, 330});  // drags 80 px up and 30 px sideways
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(log(), ElementsAre("Seen:Up"));  // the press ended when the drag began
  // The scroll range is 1200 - 400 = 800 px, so 80 px moves the position from 1 to 0.9.
  EXPECT_NEAR(view.verticalNormalizedPosition(), 1 - 80.0f / 800.0f, 1e-4);
  EXPECT_FLOAT_EQ(view.horizontalNormalizedPosition(), 0);  // horizontal scrolling is off
  Up({230, 330});
  // Still the one click from the tap: the drag had already taken the press from the button.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(view.IsDragging());
}

TEST_F(PointerRoutingTest, ScrollViewDisabledWhileAPressIsHeldDoesNotFollow) {
  SceneObject& view_object = Box("Scroll", {0, 0}, {400, 400});
  ScrollView& view = view_object.AddComponent<ScrollView>();
  SceneObject& content = MakeBox(world_, "Content", view_object, {0, 0}, {400, 1200}).gameObject();
  view.SetContent(RectTransform::Find(content));
  // Halfway, content 400 to 800 is visible, so the slot at 500 to 600 appears at 100 to 200 and a
  // press at y 150 lands on it.
  view.SetVerticalNormalizedPosition(0.5f);
  // A lock on an element: off while pressed, on again at the release.
  SceneObject& slot = Box("Slot", {0, 500}, {400, 100}, &content);
  PointerProbe& lock = Probe(slot, {T::Down, T::Up}, "Lock");
  // Down passes false and Up passes true, so the view is off for exactly the time of the press.
  lock.onEvent = [&](PointerEventType t, const PointerEventData&) { view.SetEnabled(t == T::Up); };
  const float before = view.verticalNormalizedPosition();
  Down({200, 150});
  Move({200, 250});
  Up({200, 250});
  // The move was 100 px, far enough to scroll, but the view was disabled then, and turning it on
  // at the release does not make it catch up.
  EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), before);
  EXPECT_TRUE(view.enabled());
  Down({200, 50});  // beside the slot the list follows again
  Move({200, 150});
  Up({200, 150});
  EXPECT_LT(view.verticalNormalizedPosition(), before);
}

TEST_F(PointerRoutingTest, SliderDragSetsTheValueFromThePointer) {
  SceneObject& o = Box("Slider", {100, 100}, {500, 40});
  Slider& s = o.AddComponent<Slider>();
  std::vector<float> seen;
  s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
  // The slider spans x 100 to 600, so x 200 gives (200 - 100) / 500 = 0.2.
  Down({200, 120});  // 20 % along
  EXPECT_NEAR(s.value(), 0.2f, 1e-5);
  Move({475, 300});  // 75 % along, far above the slider
  EXPECT_NEAR(s.value(), 0.75f, 1e-5);
  Move({700, 120});  // past the end
  Up({700, 120});
  EXPECT_FLOAT_EQ(s.value(), 1);
  // Three changes, three calls: the release at the same x leaves the value at 1 and reports
  // nothing more.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen.back(), 1);
}

TEST_F(PointerRoutingTest, PlayerClicksNeedInteractableButtonAndGroups) {
  SceneObject& panel = Box("Panel", {0, 0}, {500, 500});
  SceneObject& o = Box("Button", {0, 0}, {100, 100}, &panel);
  Button& b = o.AddComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  b.SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  b.SetInteractable(true);
  // The group sits on the parent and blocks the click although the button itself is interactable
  // again; both have to allow it.
  CanvasGroup& g = panel.AddComponent<CanvasGroup>();
  g.SetInteractable(false);
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  g.SetInteractable(true);
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ACoverDrawnAboveAButtonTakesThePress) {
  Button& b = Box("Button", {0, 0}, {100, 100}).AddComponent<Button>();
  int clicks = 0;
  b.onClick.AddListener([&] { ++clicks; });
  // Added after the button, with the same area, so it is drawn on top. A press bubbles from the
  // object it hits to that object's parents, not to a sibling underneath.
  SceneObject& lock = Box("Lock", {0, 0}, {100, 100});  // no handlers, but a raycast target
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  lock.GetComponent<Image>()->SetRaycastTarget(false);  // a plain decoration lets it through
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRoutingTest, ToggleFlipsOnAPlayerClick) {
  Toggle& t = Box("Toggle", {0, 0}, {100, 100}).AddComponent<Toggle>();
  std::vector<bool> seen;
  t.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Tap({50, 50});
  Tap({50, 50});
  // The toggle starts on, so the first tap reports false and the second true.
  EXPECT_THAT(seen, ElementsAre(false, true));
}

TEST_F(PointerRoutingTest, EventTriggerTakesOnlyTheKindsItListensFor) {
  SceneObject& view_object = Box("Scroll", {0, 0}, {400, 400});
  ScrollView& view = view_object.AddComponent<ScrollView>();
  SceneObject& content = MakeBox(world_, "Content", view_object, {0, 0}, {400, 1200}).gameObject();
  view.SetContent(RectTransform::Find(content));
  view.SetVerticalNormalizedPosition(1);
  // Fills the whole view at position 1 (content 800 to 1200), so the press hits the item and not
  // the scroll view behind it.
  SceneObject& item = Box("Item", {0, 800}, {400, 400}, &content);
  EventTrigger& trigger = item.AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  trigger.AddListener(T::Down, [&](const PointerEventData&) { seen.push_back("down"); });
  trigger.AddListener(
      T::Up, [&](const PointerEventData& d) { seen.push_back("up " + std::to_string(int(d.position.y))); });
  Down({200, 200});
  Move({200, 300});
  Up({200, 300});
  // A single "up": move and release are both at y 300, so the text shows that it came once, not in
  // which of the two steps.
  EXPECT_THAT(seen, ElementsAre("down", "up 300"));
  EXPECT_LT(view.verticalNormalizedPosition(), 1);  // the drag went to the scroll view
  trigger.RemoveAllListeners();
  // With its listeners removed the trigger adds nothing; the two entries are those from before.
  Tap({200, 200});
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(PointerRoutingTest, TouchesArePointersOfTheirOwn) {
  Probe(Box("A", {0, 0}, {100, 100}), kPress);
  Probe(Box("B", {200, 0}, {100, 100}), kPress);
  input_.QueueTouchBegin(0, {50, 50});
  input_.QueueTouchBegin(1, {250, 50});
  world_.Step();
  input_.QueueTouchEnd(1, {250, 50});
  world_.Step();
  input_.QueueTouchEnd(0, {50, 50});
  world_.Step();
  // The fingers lift in reverse order, yet each release and click goes to the box its own finger
  // pressed.
  EXPECT_THAT(log(), ElementsAre("A:Down", "B:Down", "B:Up", "B:Click", "A:Up", "A:Click"));
}

TEST_F(PointerRoutingTest, PressesOnNothingGoToTheWorldTapHandler) {
  Probe(Box("A", {0, 0}, {100, 100}), kPress);
  std::vector<std::string> taps;
  input_.SetWorldTapHandler([&](const PointerEventData& d, PointerAction a) {
    taps.push_back(std::string(a == PointerAction::Down ? "down " : "up ") +
                   std::to_string(int(d.position.x)));
  });
  Down({500, 500});
  EXPECT_FALSE(input_.IsPointerOverUi());
  // Where the press began decides who gets the release: the handler sees "up 50", and A, though
  // under the pointer, gets no Up.
  Up({50, 50});  // released over the UI, still the world's press
  // This press begins on A, so the world handler hears nothing of it.
  Tap({50, 50});
  EXPECT_TRUE(input_.IsPointerOverUi());
  EXPECT_THAT(taps, ElementsAre("down 500", "up 50"));
  EXPECT_THAT(log(), ElementsAre("A:Down", "A:Up", "A:Click"));
}

TEST_F(PointerRoutingTest, ThrowingHandlerIsContained) {
  SceneObject& a = Box("A", {0, 0}, {100, 100});
  PointerProbe& p = Probe(a, kPress, "Thrower");
  Probe(a, kPress, "Next");
  p.onEvent = [](PointerEventType t, const PointerEventData&) {
    if (t == T::Down) throw std::runtime_error("boom");
  };
  // Announces the one exception to come; the hook throws for Down and lets Up and Click through.
  world_.ExpectContainedExceptions(1);
  Tap({50, 50});
  // The exception stops neither the next receiver of the same event nor later events to the
  // thrower itself.
  EXPECT_THAT(log(), ElementsAre("Thrower:Down", "Next:Down", "Thrower:Up", "Next:Up", "Thrower:Click",
                                 "Next:Click"));
  // The logged error names the handler method that threw.
  EXPECT_TRUE(world_.log().Contains("OnPointerDown"));
}

}  // namespace
}  // namespace eng

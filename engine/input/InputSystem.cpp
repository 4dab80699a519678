/*
 * Collects keyboard, mouse, touch, stick and text input in a queue and applies it in order once
 * per OnInput, after clearing what lasted only for the previous frame. Applying an event updates
 * the state that the queries read, and mouse and touch events then go on to RouteDown, RouteMove
 * and RouteUp. These keep one PointerState per pointer id, which remembers from press to release
 * who receives the press, click and drag. Handlers run in the middle of routing and may change
 * objects or pointers, so state is looked up again after calls and targets are held as Refs.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"

namespace eng {

const char* PointerEventTypeName(PointerEventType type) {
  switch (type) {
    case PointerEventType::Down:
      return "OnPointerDown";
    case PointerEventType::Up:
      return "OnPointerUp";
    case PointerEventType::Click:
      return "OnPointerClick";
    case PointerEventType::BeginDrag:
      return "OnBeginDrag";
    case PointerEventType::Drag:
      return "OnDrag";
    case PointerEventType::EndDrag:
      return "OnEndDrag";
  }
  return "?";
}

namespace {
int MouseIndex(PointerButton b) { return static_cast<int>(b); }
// Index 0 gives -1 and index 2 gives -3, so mouse ids are negative and cannot meet finger ids of
// zero or above in pointers_.
int MousePointerId(PointerButton b) { return -1 - MouseIndex(b); }
// An object being destroyed still exists until the end of the frame, so a non-null pointer alone
// is not enough to send it events.
bool IsLive(const SceneObject* o) { return o && o->activeInHierarchy() && !o->IsDestroying(); }
}  // namespace

// ---------------------------------------------------------------- queue

void InputSystem::QueueKeyDown(KeyCode key) { queue_.emplace_back(QueuedEvent::Kind::KeyDown, key); }
void InputSystem::QueueKeyUp(KeyCode key) { queue_.emplace_back(QueuedEvent::Kind::KeyUp, key); }

void InputSystem::QueuePointerDown(Vector2 position, PointerButton button) {
  queue_.emplace_back(QueuedEvent::Kind::PointerDown, KeyCode::None, position, button);
}

void InputSystem::QueuePointerMove(Vector2 position) {
  queue_.emplace_back(QueuedEvent::Kind::PointerMove, KeyCode::None, position);
}

void InputSystem::QueuePointerUp(Vector2 position, PointerButton button) {
  queue_.emplace_back(QueuedEvent::Kind::PointerUp, KeyCode::None, position, button);
}

void InputSystem::QueueTouchBegin(int finger_id, Vector2 position) {
  queue_.emplace_back(QueuedEvent::Kind::TouchBegin, KeyCode::None, position, PointerButton::Left, finger_id);
}

void InputSystem::QueueTouchMove(int finger_id, Vector2 position) {
  queue_.emplace_back(QueuedEvent::Kind::TouchMove, KeyCode::None, position, PointerButton::Left, finger_id);
}

void InputSystem::QueueTouchEnd(int finger_id, Vector2 position) {
  queue_.emplace_back(QueuedEvent::Kind::TouchEnd, KeyCode::None, position, PointerButton::Left, finger_id);
}

// A cancel has no position of its own; ApplyTouch uses the last one known for the finger.
void InputSystem::QueueTouchCancel(int finger_id) {
  queue_.emplace_back(QueuedEvent::Kind::TouchCancel, KeyCode::None, Vector2{}, PointerButton::Left,
                      finger_id);
}

void InputSystem::QueueStick(Vector2 direction) {
  queue_.emplace_back(QueuedEvent::Kind::Stick, KeyCode::None, direction);
}

void InputSystem::QueueText(std::string text) {
  QueuedEvent e(QueuedEvent::Kind::Text);
  e.text = std::move(text);
  queue_.push_back(std::move(e));
}

// ---------------------------------------------------------------- frame

void InputSystem::OnInput() {
  BeginFrame();
  std::vector<QueuedEvent> events;
  events.swap(queue_);  // input queued by handlers waits for the next frame
  for (const auto& e : events) Apply(e);
}

// Clears the down and up marks, which last one frame, and leaves the held state alone. It must run
// before the new events are applied, or their marks would be lost.
void InputSystem::BeginFrame() {
  down_keys_.clear();
  up_keys_.clear();
  for (int i = 0; i < 3; ++i) mouse_down_[i] = mouse_up_[i] = false;
  touch_down_ = touch_up_ = false;
  // An ended touch stays listed for the rest of the frame in which it ended, so its final phase
  // can be read, and goes here at the start of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    // The default for a finger that gets no event this frame; a TouchMove turns it into Moved.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (auto& [id, p] : pointers_) p.data.delta = {};
}

void InputSystem::Apply(const QueuedEvent& e) {
  using K = QueuedEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      ApplyKey(e);
      break;
    case K::PointerDown:
    case K::PointerMove:
    case K::PointerUp:
      ApplyMouse(e);
      break;
    case K::TouchBegin:
    case K::TouchMove:
    case K::TouchEnd:
    case K::TouchCancel:
      ApplyTouch(e);
      break;
    case K::Stick:
      stick_ = e.position;
      break;
    case K::Text:
      SendText(e.text);
      break;
  }
}

// A mouse button's key code presses or releases that button at the mouse's position.
void InputSystem::ApplyKey(const QueuedEvent& e) {
  using K = QueuedEvent::Kind;
  const bool down = e.kind == K::KeyDown;
  const int mb = MouseButtonOf(e.key);
  if (mb >= 0 && mb < 3) {
    ApplyMouse(QueuedEvent(down ? K::PointerDown : K::PointerUp, KeyCode::None, mouse_position_,
                           static_cast<PointerButton>(mb)));
  } else if (down) {
    KeyDown(e.key);
  } else {
    KeyUp(e.key);
  }
}

void InputSystem::ApplyMouse(const QueuedEvent& e) {
  using K = QueuedEvent::Kind;
  mouse_position_ = e.position;
  if (e.kind == K::PointerMove) {
    // Each held button is a pointer of its own and gets the move separately. With no button held,
    // a move only updates the mouse position.
    for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle})
      if (mouse_held_[MouseIndex(b)]) RouteMove(MousePointerId(b), e.position);
    return;
  }
  const int i = MouseIndex(e.button);
  if (e.kind == K::PointerDown) {
    // A second down without an up between is no new press for the queries, but it is still routed,
    // and RouteDown first ends the earlier press.
    if (!mouse_held_[i]) mouse_down_[i] = true;
    mouse_held_[i] = true;
    RouteDown(MousePointerId(e.button), e.button, e.position);
  } else {
    if (mouse_held_[i]) mouse_up_[i] = true;
    mouse_held_[i] = false;
    RouteUp(MousePointerId(e.button), e.position, true);
  }
}

void InputSystem::ApplyTouch(const QueuedEvent& e) {
  using K = QueuedEvent::Kind;
  Touch* t = FindTouch(e.id);
  const bool live = t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
  switch (e.kind) {
    case K::TouchBegin: {
      if (live) {  // a second begin of a finger still down moves it
        ApplyTouch(QueuedEvent(K::TouchMove, KeyCode::None, e.position, PointerButton::Left, e.id));
        return;
      }
      // A finger that ended and begins again within one frame still has its ended entry; removing
      // it keeps one entry per finger, which FindTouch relies on.
      std::erase_if(touches_, [&](const Touch& old) { return old.fingerId == e.id; });
      // Counted before the new touch is added. Only the first finger presses the emulated left
      // button; further fingers leave it as it is.
      const bool first = ActiveTouches() == 0;
      touches_.push_back({e.id, e.position, {}, TouchPhase::Began});
      if (first) {
        touch_down_ = true;
        touch_held_ = true;
      }
      RouteDown(e.id, PointerButton::Left, e.position);
      return;
    }
    case K::TouchMove:
      if (!live) return;
      // Added up, since a frame can hold several moves: from x = 0 to 3 and then to 5 gives 3 + 2
      // = 5.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that began this frame keeps Began even if it also moved, so the start is not
      // hidden from code that reads phases.
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      RouteMove(e.id, e.position);
      return;
    case K::TouchEnd:
    case K::TouchCancel: {
      if (!live) return;
      const bool cancel = e.kind == K::TouchCancel;
      if (!cancel) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
      }
      // Set before ActiveTouches is asked, so this finger no longer counts and the emulated button
      // is released with the last finger.
      t->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      const Vector2 at = t->position;
      if (ActiveTouches() == 0) {
        touch_up_ = true;
        touch_held_ = false;
      }
      // A cancelled touch still releases its receivers, but never clicks.
      RouteUp(e.id, at, !cancel);
      return;
    }
    default:
      return;
  }
}

void InputSystem::KeyDown(KeyCode key) {
  const int32_t k = static_cast<int32_t>(key);
  // The insertion fails for a key already held, so repeated downs from a key kept pressed mark it
  // as down only once.
  if (held_keys_.insert(k).second) down_keys_.insert(k);
}

void InputSystem::KeyUp(KeyCode key) {
  const int32_t k = static_cast<int32_t>(key);
  // An up for a key that was not held is ignored.
  if (held_keys_.erase(k) > 0) up_keys_.insert(k);
}

Touch* InputSystem::FindTouch(int finger_id) {
  for (Touch& t : touches_)
    if (t.fingerId == finger_id) return &t;
  return nullptr;
}

int InputSystem::ActiveTouches() const {
  int n = 0;
  for (const Touch& t : touches_)
    n += (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) ? 1 : 0;
  return n;
}

// ---------------------------------------------------------------- queries

bool InputSystem::GetKey(KeyCode key) const {
  const int mb = MouseButtonOf(key);
  // Mouse key codes are never entered in held_keys_ for buttons 0 to 2, so they are answered from
  // the button state, where touch counts as button 0.
  if (mb >= 0) return GetMouseButton(mb);
  return held_keys_.count(static_cast<int32_t>(key)) > 0;
}

bool InputSystem::GetKeyDown(KeyCode key) const {
  const int mb = MouseButtonOf(key);
  if (mb >= 0) return GetMouseButtonDown(mb);
  return down_keys_.count(static_cast<int32_t>(key)) > 0;
}

bool InputSystem::GetKeyUp(KeyCode key) const {
  const int mb = MouseButtonOf(key);
  if (mb >= 0) return GetMouseButtonUp(mb);
  return up_keys_.count(static_cast<int32_t>(key)) > 0;
}

bool InputSystem::anyKey() const {
  return !held_keys_.empty() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2);
}

bool InputSystem::anyKeyDown() const {
  return !down_keys_.empty() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
}

bool InputSystem::GetMouseButton(int button) const {
  if (button < 0 || button > 2) return false;
  return mouse_held_[button] || (button == 0 && touch_held_);
}

bool InputSystem::GetMouseButtonDown(int button) const {
  if (button < 0 || button > 2) return false;
  return mouse_down_[button] || (button == 0 && touch_down_);
}

bool InputSystem::GetMouseButtonUp(int button) const {
  if (button < 0 || button > 2) return false;
  return mouse_up_[button] || (button == 0 && touch_up_);
}

Vector3 InputSystem::mousePosition() const {
  // While any touch is listed, the one that began earliest stands in for the mouse, including one
  // that ended this frame, so the release position can still be read.
  const Vector2 p = touches_.empty() ? mouse_position_ : touches_.front().position;
  return {p.x, p.y, 0};
}

float InputSystem::GetAxisRaw(std::string_view axis) const {
  // Two keys serve each direction, and opposite directions cancel out: D with A gives 1 - 1 = 0,
  // while D with RightArrow still gives 1.
  auto pressed = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (axis == "Horizontal")
    return (pressed(KeyCode::D, KeyCode::RightArrow) ? 1.0f : 0.0f) -
           (pressed(KeyCode::A, KeyCode::LeftArrow) ? 1.0f : 0.0f);
  if (axis == "Vertical")
    return (pressed(KeyCode::W, KeyCode::UpArrow) ? 1.0f : 0.0f) -
           (pressed(KeyCode::S, KeyCode::DownArrow) ? 1.0f : 0.0f);
  // The set remembers names already reported, so an unknown axis polled every frame is logged
  // once.
  if (unknown_axes_.insert(std::string(axis)).second) Log::Error("unknown input axis: " + std::string(axis));
  return 0;
}

// ---------------------------------------------------------------- routing

std::vector<RaycastResult> InputSystem::RaycastAll(Vector2 screen_point) {
  return world_.System<UiSystem>().RaycastAll(screen_point);
}

// Tells what the last press or release of this pointer hit. Moves do not update it, and a pointer
// that has never pressed reads false.
bool InputSystem::IsPointerOverUi(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  return it != pointers_.end() && it->second.over_ui;
}

bool InputSystem::IsPointerDown(int pointer_id) const {
  auto it = pointers_.find(pointer_id);
  return it != pointers_.end() && it->second.down;
}

namespace {
// Returns the component as a Handler when it is enabled, implements that interface and, if it is
// also a filter, wants this event kind. A component without a filter takes every kind it
// implements.
template <class Handler>
Handler* Accepting(Component* c, PointerEventType type) {
  if (!c->isActiveAndEnabled()) return nullptr;
  auto* h = dynamic_cast<Handler*>(c);
  if (!h) return nullptr;
  if (auto* f = dynamic_cast<IPointerEventFilter*>(c); f && !f->WantsPointerEvent(type)) return nullptr;
  return h;
}
}  // namespace

// Walks from the object up through its parents to the first one with an accepting component. An
// object on the way that is inactive or being destroyed ends the search with null, as does a null
// start.
template <class Handler>
SceneObject* InputSystem::NearestHandler(SceneObject* from, PointerEventType type) const {
  for (SceneObject* o = from; o; o = o->parent()) {
    if (!IsLive(o)) return nullptr;
    for (const auto& c : o->components())
      if (Accepting<Handler>(c.get(), type)) return o;
  }
  return nullptr;
}

template <class Handler, class Call>
void InputSystem::Send(SceneObject* target, PointerEventType type, const Call& call) {
  if (!IsLive(target)) return;
  // The receivers are chosen before the first call, as the platform does: a handler that hides the
  // object or switches a later component off does not keep the event from the others chosen. Only a
  // receiver destroyed meanwhile is skipped.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->components())
    if (Accepting<Handler>(c.get(), type)) receivers.emplace_back(c.get());
  for (const Ref<Component>& receiver : receivers) {
    Component* c = receiver.Get();
    if (!c) continue;
    auto* h = dynamic_cast<Handler*>(c);
    if (!h) continue;
    // Each handler runs as a step of its own, labelled with the event name.
    world_.RunStep(*c, PointerEventTypeName(type), [&] { call(*h); });
  }
}

void InputSystem::OfferWorldTap(const PointerEventData& data, PointerAction action) {
  if (!world_tap_) return;
  world_.RunContained("world tap handler", [&] { world_tap_(data, action); });
}

void InputSystem::RouteDown(int pointer_id, PointerButton button, Vector2 position) {
  // A pointer that is still down gets its old press ended at its last position, without a click,
  // so that its receivers see a release before the new press replaces them.
  if (pointers_[pointer_id].down) RouteUp(pointer_id, pointers_[pointer_id].data.position, false);
  PointerState& p = pointers_[pointer_id];
  // Starts from a blank state, so no receiver, drag or world press of the previous press carries
  // over.
  p = PointerState{};
  p.down = true;
  p.data.pointerId = pointer_id;
  p.data.button = button;
  p.data.position = position;
  p.data.pressPosition = position;
  p.data.eligibleForClick = true;

  const auto hits = RaycastAll(position);
  SceneObject* hit = hits.empty() ? nullptr : hits.front().object();
  p.data.pointerCurrentRaycast = hit;
  p.over_ui = hit != nullptr;
  if (!hit) {
    // A press that hits no UI belongs to the world: it clears the text target and is remembered,
    // so that RouteUp offers the matching release.
    p.world_press = true;
    selected_ = nullptr;
    OfferWorldTap(p.data, PointerAction::Down);
    return;
  }
  // A Ref, because the hit object is needed again after the press handlers have run, and they may
  // have destroyed it.
  const Ref<SceneObject> hit_ref(hit);
  SceneObject* press = NearestHandler<IPointerDownHandler>(hit, PointerEventType::Down);
  SceneObject* click = NearestHandler<IPointerClickHandler>(hit, PointerEventType::Click);
  p.press_receiver = press;
  p.click_receiver = click;
  // With no press handler the click receiver takes this place, so it is also the one that gets
  // OnPointerUp on release.
  p.data.pointerPress = press ? press : click;
  // Typed text goes to what was pressed last, when it takes text.
  selected_ = nullptr;
  // The nearest object up the chain with an enabled text handler is selected, so pressing a child
  // of a text field selects the field. If there is none, the selection stays empty.
  for (SceneObject* o = hit; o; o = o->parent()) {
    bool takes_text = false;
    for (const auto& c : o->components())
      if (c->isActiveAndEnabled() && dynamic_cast<ITextInputHandler*>(c.get())) takes_text = true;
    if (takes_text) {
      selected_ = o;
      break;
    }
  }
  // A copy, so that the handlers all see the same data even if one of them changes this pointer's
  // state.
  const PointerEventData data = p.data;
  if (press)
    Send<IPointerDownHandler>(press, PointerEventType::Down,
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
  // The drag receiver is looked for after the press ran (a press may switch a scroll view off).
  PointerState& after = pointers_[pointer_id];
  SceneObject* drag = NearestHandler<IDragHandler>(hit_ref.Get(), PointerEventType::Drag);
  after.drag_receiver = drag;
  after.data.pointerDrag = drag;
}

void InputSystem::RouteMove(int pointer_id, Vector2 position) {
  auto it = pointers_.find(pointer_id);
  if (it == pointers_.end() || !it->second.down) return;
  {
    PointerState& p = it->second;
    // Sums the moves of one frame; BeginFrame sets it back to zero.
    p.data.delta += position - p.data.position;
    p.data.position = position;
  }
  PointerState& p = pointers_[pointer_id];
  SceneObject* drag = p.drag_receiver.Get();
  if (!p.data.dragging && drag) {
    // Squared lengths are compared, which saves a root: a move of (3, 4) gives 9 + 16 = 25 and
    // would just reach a threshold of 5. The distance is measured from the press, not from the
    // last move, so slow movement also starts a drag.
    const float moved = (position - p.data.pressPosition).SqrMagnitude();
    // The receiver was found at press time and may have been switched off or lost its drag
    // listeners since, so it must still accept drags itself; a parent does not take over.
    if (moved >= kDragThreshold * kDragThreshold &&
        NearestHandler<IDragHandler>(drag, PointerEventType::Drag) == drag) {
      p.data.dragging = true;
      const PointerEventData begin = p.data;
      Send<IBeginDragHandler>(drag, PointerEventType::BeginDrag,
                              [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
      // Looked up again, since the begin handlers may have changed this pointer.
      PointerState& q = pointers_[pointer_id];
      SceneObject* press = q.data.pointerPress.Get();
      // When the pressed object is also the one dragged, it keeps its press, and a release over it
      // can still click.
      if (press && press != drag) {
        // The drag belongs to someone else: the press ends here, without a click.
        q.press_receiver = nullptr;
        // The receivers are cleared before OnPointerUp is sent, so RouteUp later finds nobody to
        // release a second time or to click.
        q.click_receiver = nullptr;
        q.data.pointerPress = nullptr;
        q.data.eligibleForClick = false;
        const PointerEventData up = q.data;
        Send<IPointerUpHandler>(press, PointerEventType::Up,
                                [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
      }
    }
  }
  PointerState& q = pointers_[pointer_id];
  // Reached in the same call that began the drag, so OnBeginDrag is followed at once by a first
  // OnDrag with the same position.
  if (q.data.dragging) {
    const PointerEventData data = q.data;
    if (SceneObject* d = q.drag_receiver.Get())
      Send<IDragHandler>(d, PointerEventType::Drag, [&](IDragHandler& h) { h.OnDrag(data); });
  }
}

void InputSystem::RouteUp(int pointer_id, Vector2 position, bool allow_click) {
  auto it = pointers_.find(pointer_id);
  if (it == pointers_.end() || !it->second.down) return;
  // Delivers the last stretch as a move first, so a drag reaches the release position, or even
  // begins there, before it ends.
  if (!(it->second.data.position == position)) RouteMove(pointer_id, position);
  PointerState p = pointers_[pointer_id];  // a copy: handlers may press again
  // Cleared before any handler runs; clearing it afterwards would undo a press made by one of
  // them.
  pointers_[pointer_id].down = false;

  const auto hits = RaycastAll(position);
  SceneObject* top = hits.empty() ? nullptr : hits.front().object();
  p.data.pointerCurrentRaycast = top;
  pointers_[pointer_id].over_ui = top != nullptr;
  pointers_[pointer_id].data.pointerCurrentRaycast = top;
  // A click needs the release to lead to the same click receiver as the press. Pressing a button's
  // label and releasing on its background counts, as both find the button; releasing on another
  // object, or on none, does not.
  SceneObject* click = p.click_receiver.Get();
  // Decided before the release runs: a release handler may hide what lies under the pointer.
  const bool clicked = allow_click && p.data.eligibleForClick && click && top &&
                       NearestHandler<IPointerClickHandler>(top, PointerEventType::Click) == click;
  const PointerEventData data = p.data;
  // The order is fixed: release, then click, then end of drag. Each target is read from its Ref or
  // checked again by Send, so one that has gone is skipped.
  if (SceneObject* up = p.data.pointerPress.Get())
    Send<IPointerUpHandler>(up, PointerEventType::Up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  if (clicked && click)
    Send<IPointerClickHandler>(click, PointerEventType::Click,
                               [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (p.data.dragging)
    if (SceneObject* d = p.drag_receiver.Get())
      Send<IEndDragHandler>(d, PointerEventType::EndDrag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Depends on where the press began, not where it ends: a press on the world reports its release
  // even over UI, and a press on UI never reports one.
  if (p.world_press) OfferWorldTap(data, PointerAction::Up);
}

void InputSystem::SendText(const std::string& text) {
  SceneObject* o = selected_.Get();
  if (!IsLive(o)) return;
  // The list is copied first, because a handler that adds or removes a component would change the
  // one being walked.
  std::vector<Component*> comps;
  for (const auto& c : o->components()) comps.push_back(c.get());
  for (Component* c : comps) {
    // Checked right before each call, unlike in Send: a component switched off by an earlier text
    // handler gets no text.
    if (!c->isActiveAndEnabled()) continue;
    auto* h = dynamic_cast<ITextInputHandler*>(c);
    if (!h) continue;
    world_.RunStep(*c, "OnTextInput", [&] { h->OnTextInput(text); });
  }
}

}  // namespace eng

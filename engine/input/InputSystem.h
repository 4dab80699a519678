#pragma once
// InputSystem: keys, mouse buttons, pointer position, touches, axes and the stick, and the routing
// of pointer events to UI handlers (rules in engine/ui/README.md).
//
// Timing: input from the driver or the app is queued and applied, in queue order, in the next
// frame's input phase. Down and up flags last exactly that frame (until the next input phase).
// A touch also acts as the first mouse button and moves the pointer position, as on a phone: the
// button is held while any finger is down. The phone's back key arrives as Escape.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSystem.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Up };

class InputSystem : public WorldSystem {
 public:
  // Pointer ids of the mouse buttons; touches use their finger id.
  static constexpr int kMouseLeft = -1;
  static constexpr int kMouseRight = -2;
  static constexpr int kMouseMiddle = -3;
  // A press becomes a drag once the pointer is this far from where it went down.
  static constexpr float kDragThreshold = 10.0f;

  explicit InputSystem(World& world) : world_(world) {}
  int Order() const override { return -100; }
  void OnInput() override;

  // ---- queued input ----
  void QueueKeyDown(KeyCode key);
  void QueueKeyUp(KeyCode key);
  void QueuePointerDown(Vector2 position, PointerButton button = PointerButton::Left);
  void QueuePointerMove(Vector2 position);
  void QueuePointerUp(Vector2 position, PointerButton button = PointerButton::Left);
  void QueueTouchBegin(int finger_id, Vector2 position);
  void QueueTouchMove(int finger_id, Vector2 position);
  void QueueTouchEnd(int finger_id, Vector2 position);
  // A cancelled touch is released without a click.
  void QueueTouchCancel(int finger_id);
  // The stick's direction; zero when released.
  void QueueStick(Vector2 direction);
  // Text typed into the selected element: it replaces the element's text and ends the edit.
  void QueueText(std::string text);
  size_t QueuedCount() const { return queue_.size(); }

  // ---- this frame ----
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKey() const;
  bool anyKeyDown() const;
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // The first touch's position while there is one, else the mouse's; z is 0.
  Vector3 mousePosition() const;
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }
  // "Horizontal": D or right arrow +1, A or left arrow -1; "Vertical": W or up +1, S or down -1.
  // Raw values in {-1, 0, 1}; an unknown axis logs an error and reads 0.
  float GetAxisRaw(std::string_view axis) const;
  float GetAxis(std::string_view axis) const { return GetAxisRaw(axis); }
  Vector2 stick() const { return stick_; }

  // ---- UI ----
  std::vector<RaycastResult> RaycastAll(Vector2 screen_point);
  // Whether the pointer's last press or release landed on a UI element.
  bool IsPointerOverUi(int pointer_id = kMouseLeft) const;
  bool IsPointerDown(int pointer_id) const;
  // The element that takes typed text: the last pressed one that has a text handler.
  SceneObject* selectedObject() const { return selected_.Get(); }
  void SetSelectedObject(SceneObject* object) { selected_ = object; }

  // Presses that hit no UI element go to this handler (for taps on the world: the physics layer
  // casts its own ray from it), with Down; the release of such a press goes there too, with Up,
  // wherever it happens. Releases of presses that hit the UI are never offered.
  using WorldTapHandler = std::function<void(const PointerEventData&, PointerAction)>;
  void SetWorldTapHandler(WorldTapHandler handler) { world_tap_ = std::move(handler); }

 private:
  struct QueuedEvent {
    enum class Kind {
      KeyDown,
      KeyUp,
      PointerDown,
      PointerMove,
      PointerUp,
      TouchBegin,
      TouchMove,
      TouchEnd,
      TouchCancel,
      Stick,
      Text
    };
    QueuedEvent(Kind k, KeyCode key_ = KeyCode::None, Vector2 position_ = {},
                PointerButton button_ = PointerButton::Left, int id_ = 0)
        : kind(k), key(key_), position(position_), button(button_), id(id_) {}
    Kind kind;
    KeyCode key = KeyCode::None;
    Vector2 position;
    PointerButton button = PointerButton::Left;
    int id = 0;
    std::string text;
  };
  struct PointerState {
    PointerEventData data;
    bool down = false;
    bool world_press = false;
    bool over_ui = false;
    Ref<SceneObject> press_receiver;
    Ref<SceneObject> click_receiver;
    Ref<SceneObject> drag_receiver;
  };

  void BeginFrame();
  // One queued event, by family: keys (mouse-button keys act as the mouse), the mouse, touches.
  void Apply(const QueuedEvent& e);
  void ApplyKey(const QueuedEvent& e);
  void ApplyMouse(const QueuedEvent& e);
  void ApplyTouch(const QueuedEvent& e);
  void KeyDown(KeyCode key);
  void KeyUp(KeyCode key);
  Touch* FindTouch(int finger_id);
  int ActiveTouches() const;

  // Routing.
  void RouteDown(int pointer_id, PointerButton button, Vector2 position);
  void RouteMove(int pointer_id, Vector2 position);
  void RouteUp(int pointer_id, Vector2 position, bool allow_click);
  template <class Handler>
  SceneObject* NearestHandler(SceneObject* from, PointerEventType type) const;
  template <class Handler, class Call>
  void Send(SceneObject* target, PointerEventType type, const Call& call);
  void SendText(const std::string& text);
  void OfferWorldTap(const PointerEventData& data, PointerAction action);

  World& world_;
  std::vector<QueuedEvent> queue_;

  std::set<int32_t> held_keys_, down_keys_, up_keys_;
  bool mouse_held_[3] = {false, false, false};
  bool mouse_down_[3] = {false, false, false};
  bool mouse_up_[3] = {false, false, false};
  bool touch_held_ = false, touch_down_ = false, touch_up_ = false;
  Vector2 mouse_position_;
  std::vector<Touch> touches_;
  Vector2 stick_;

  std::map<int, PointerState> pointers_;
  Ref<SceneObject> selected_;
  WorldTapHandler world_tap_;
  mutable std::set<std::string, std::less<>> unknown_axes_;
};

}  // namespace eng

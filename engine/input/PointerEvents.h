#pragma once
// Pointer events as components receive them. A component takes an event by deriving from the
// handler interface of that event; the input system finds handlers with dynamic_cast, so any
// component can implement any mix of them. See engine/ui/README.md for the routing rules.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace eng {

enum class PointerButton { Left, Right, Middle };

enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };
const char* PointerEventTypeName(PointerEventType type);

struct PointerEventData {
  // -1, -2, -3 for the mouse's left, right and middle buttons; a touch's finger id otherwise.
  int pointerId = -1;
  PointerButton button = PointerButton::Left;
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the previous event of this pointer.
  Vector2 delta;
  bool dragging = false;
  // Still a click if released over the same click receiver.
  bool eligibleForClick = false;
  // Top-most UI object under the pointer at this event (empty over nothing).
  Ref<SceneObject> pointerCurrentRaycast;
  // The object that took the press, and the one that takes the drag.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> pointerDrag;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// A component that implements many handlers but wants only some events at a given time (the event
// trigger takes only the kinds it has listeners for); without it every implemented kind counts.
class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool WantsPointerEvent(PointerEventType type) const = 0;
};

// Text typed by the player into the selected element (the element last pressed that has one).
// The text replaces the element's text and ends the edit.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  virtual void OnTextInput(const std::string& text) = 0;
};

}  // namespace eng

#pragma once
// EventTrigger: pointer callbacks added at run time to any object. It takes an event kind only
// while it holds a listener for it, so a trigger with press listeners alone does not take drags
// from a scroll view around it.
#include <array>
#include <cstddef>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
  ENG_COMPONENT(EventTrigger)

 public:
  using Listener = Callback<const PointerEventData&>;

  bool AddListener(PointerEventType type, Listener listener) {
    return Entry(type).AddListener(std::move(listener));
  }
  bool RemoveListener(PointerEventType type, const Listener& listener) {
    return Entry(type).RemoveListener(listener);
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e.RemoveAllListeners();
  }
  size_t ListenerCount(PointerEventType type) const { return entries_[Index(type)].ListenerCount(); }

  bool WantsPointerEvent(PointerEventType type) const override { return ListenerCount(type) > 0; }
  void OnPointerDown(const PointerEventData& d) override { Entry(PointerEventType::Down).Invoke(d); }
  void OnPointerUp(const PointerEventData& d) override { Entry(PointerEventType::Up).Invoke(d); }
  void OnPointerClick(const PointerEventData& d) override { Entry(PointerEventType::Click).Invoke(d); }
  void OnBeginDrag(const PointerEventData& d) override { Entry(PointerEventType::BeginDrag).Invoke(d); }
  void OnDrag(const PointerEventData& d) override { Entry(PointerEventType::Drag).Invoke(d); }
  void OnEndDrag(const PointerEventData& d) override { Entry(PointerEventType::EndDrag).Invoke(d); }

 private:
  static size_t Index(PointerEventType type) { return static_cast<size_t>(type); }
  UiEvent<const PointerEventData&>& Entry(PointerEventType type) { return entries_[Index(type)]; }

  std::array<UiEvent<const PointerEventData&>, 6> entries_;
};

}  // namespace eng

#pragma once
// UiEvent<Args...>: the listener list of a widget (a button's click, a toggle's value change).
// Listeners carry the identity of eng::Callback: adding a binding that is already there keeps one,
// removing takes that binding out, and a listener whose owner was destroyed is skipped and dropped.
// Listeners run in the order they were added; one added during a call runs from the next call on,
// one removed during a call is not called after its removal.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/event/Callback.h"

namespace eng {

template <class... Args>
class UiEvent {
 public:
  using Listener = Callback<Args...>;

  UiEvent() = default;
  // A copied widget keeps the listeners, not a call in progress.
  UiEvent(const UiEvent& other) : slots_(other.slots_) {}
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) slots_ = other.slots_;
    return *this;
  }

  // False when the callback is empty or the same binding is already listening.
  bool AddListener(Listener listener) {
    if (listener.IsEmpty()) return false;
    if (Contains(listener)) return false;
    slots_.push_back({std::move(listener), true});
    return true;
  }

  // Removes the listener with the same identity; false when there was none.
  bool RemoveListener(const Listener& listener) {
    for (auto& s : slots_) {
      if (s.live && s.fn.SameAs(listener)) {
        s.live = false;
        Compact();
        return true;
      }
    }
    return false;
  }

  void RemoveAllListeners() {
    for (auto& s : slots_) s.live = false;
    Compact();
  }

  bool Contains(const Listener& listener) const {
    for (const auto& s : slots_)
      if (s.live && s.fn.SameAs(listener)) return true;
    return false;
  }

  // Listeners that would run now (owner alive, not removed).
  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& s : slots_) n += (s.live && !s.fn.IsEmpty()) ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    DepthGuard guard(this);
    const size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) {
      if (!slots_[i].live) continue;
      if (slots_[i].fn.IsEmpty()) {  // its owner is gone
        slots_[i].live = false;
        continue;
      }
      Listener fn = slots_[i].fn;  // the slot vector may grow while it runs
      fn(args...);
    }
  }

 private:
  struct Slot {
    Listener fn;
    bool live;
  };
  struct DepthGuard {
    explicit DepthGuard(UiEvent* e) : event(e) { ++event->depth_; }
    ~DepthGuard() {
      if (--event->depth_ == 0) event->Compact();
    }
    UiEvent* event;
  };
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(slots_, [](const Slot& s) { return !s.live || s.fn.IsEmpty(); });
  }

  std::vector<Slot> slots_;
  int depth_ = 0;
};

}  // namespace eng

#pragma once
// The game's events. ActionList has no argument, ListenerEvent<T> one. Both walk their live list
// by position, reading the count again before each step: a callback added during a pass is called
// in that pass, and one that removes itself makes the next entry skip this pass. Empty callbacks
// (also those whose owner was destroyed) are dropped when reached. A failing callback is logged and
// the walk goes on.
#include <string>
#include <vector>

#include "engine/core/Contained.h"
#include "engine/event/Callback.h"

namespace game {

namespace detail {
// A listener's failure is logged and the walk goes on.
template <class Fn>
void CallContained(const Fn& fn) {
  eng::Contained("event listener failed", fn);
}
// Hands an action to the task manager's after-frame queue.
void QueueAfterFrame(eng::Action action);
}  // namespace detail

class ActionList : public eng::Lifetime {
 public:
  using Callback = eng::Action;

  bool Add(Callback callback);
  bool Remove(const Callback& callback);
  void Invoke();
  // One Invoke after the frame; several requests before it merge into one.
  void InvokeAfterFrame();
  void Clear() { callbacks_.clear(); }
  size_t Count() const { return callbacks_.size(); }
  std::string ToString() const { return "ListenerCount " + std::to_string(callbacks_.size()); }

 private:
  std::vector<Callback> callbacks_;
};

template <class T>
class ListenerEvent : public eng::Lifetime {
 public:
  using Callback = eng::Callback<T>;

  void AddListener(Callback callback) {
    if (callback.HasIdentity())
      for (const auto& c : listeners_)
        if (c.SameAs(callback)) return;
    listeners_.push_back(std::move(callback));
  }
  bool RemoveListener(const Callback& callback) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->SameAs(callback)) {
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }
  void Invoke(T value) {
    for (size_t i = 0; i < listeners_.size();) {
      if (listeners_[i].IsEmpty()) {
        listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const Callback current = listeners_[i];  // the list may change under the call
      detail::CallContained([&] { current(value); });
      ++i;
    }
  }
  // Each request makes its own action: two requests in a frame give two invocations.
  void InvokeAfterFrame(T value) {
    eng::CallbackOwner owner = eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this));
    eng::Action action(eng::CallbackKey{}, [this, value] { Invoke(value); }, owner);
    detail::QueueAfterFrame(std::move(action));
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  std::string ToString() const { return "ListenerCount " + std::to_string(listeners_.size()); }

 private:
  std::vector<Callback> listeners_;
};

}  // namespace game

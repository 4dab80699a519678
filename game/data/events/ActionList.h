#pragma once
// The game's events. ActionList has no argument, ListenerEvent<T> one. Both walk their live list
// by position, reading the count again before each step: a callback added during a pass is called
// in that pass, and one that removes itself makes the next entry skip this pass. Empty callbacks
// (also those whose owner was destroyed) are dropped when reached; until then they refuse nothing, so
// a listener made where a dead one stood is added. A failing callback is logged and the walk goes on.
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

// Whether a live entry has the callback's identity. Dead entries (owner destroyed) wait to be dropped
// at the next walk and never count: a new object at a dead one's address is a new listener.
template <class C>
bool HoldsLive(const std::vector<C>& entries, const C& callback) {
  if (!callback.HasIdentity()) return false;
  for (const auto& c : entries)
    if (!c.IsEmpty() && c.SameAs(callback)) return true;
  return false;
}

// Erases the entry with the callback's identity, a live one before a dead one of the same key.
template <class C>
bool RemoveOne(std::vector<C>& entries, const C& callback) {
  auto match = entries.end();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (!it->SameAs(callback)) continue;
    if (!it->IsEmpty()) {
      match = it;
      break;
    }
    if (match == entries.end()) match = it;
  }
  if (match == entries.end()) return false;
  entries.erase(match);
  return true;
}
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
    if (detail::HoldsLive(listeners_, callback)) return;
    listeners_.push_back(std::move(callback));
  }
  bool RemoveListener(const Callback& callback) { return detail::RemoveOne(listeners_, callback); }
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

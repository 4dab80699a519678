#pragma once
// The game's events. ActionList has no argument, ListenerEvent<T> one. Both walk their live list
// by position, reading the count again before each step: a callback added during a pass is called
// in that pass, and one that removes itself makes the next entry skip this pass. Empty callbacks
// (also those whose owner was destroyed) are dropped when reached; until then they refuse nothing, so
// a listener made where a dead one stood is added. A failing callback is logged and the walk goes on.
//
// Subscribe adds like Add and returns a connection that removes that entry by its key when destroyed
// (as Remove would, at that moment); one refused as already present gives an empty connection. An
// event destroyed first leaves its connections harmless.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Contained.h"
#include "engine/event/Callback.h"
#include "engine/event/Connection.h"

namespace game {

namespace detail {
// A listener's failure is logged and the walk goes on.
template <class Fn>
void CallContained(const Fn& fn) {
  eng::Contained("event listener failed", fn);
}
// Hands an action to the task manager's after-frame queue.
void QueueAfterFrame(eng::Action action);

// Whether a live entry has this key. Dead entries (owner destroyed) wait to be dropped at the next
// walk and never count: a new object at a dead one's address is a new listener.
template <class C>
bool HoldsLive(const std::vector<C>& entries, const eng::CallbackKey& key) {
  if (!key.IsSet()) return false;
  for (const auto& c : entries)
    if (!c.IsEmpty() && c.Key() == key) return true;
  return false;
}
template <class C>
bool HoldsLive(const std::vector<C>& entries, const C& callback) {
  return callback.HasIdentity() && HoldsLive(entries, callback.Key());
}

// Erases the entry with this key, a live one before a dead one of the same key.
template <class C>
bool RemoveOne(std::vector<C>& entries, const eng::CallbackKey& key) {
  if (!key.IsSet()) return false;
  auto match = entries.end();
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if (!(it->Key() == key)) continue;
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
template <class C>
bool RemoveOne(std::vector<C>& entries, const C& callback) {
  return callback.HasIdentity() && RemoveOne(entries, callback.Key());
}

// Subscriptions remove their listener by key: one without identity gets a key of its own here.
inline constexpr char kSubscriptionTag = 0;
template <class C>
C WithOwnKey(C callback, const void* event, uintptr_t& serial) {
  if (callback.HasIdentity()) return callback;
  return callback.WithKey(eng::CallbackKey{event, &kSubscriptionTag, ++serial});
}
}  // namespace detail

class ActionList : public eng::Lifetime {
 public:
  using Callback = eng::Action;

  bool Add(Callback callback);
  bool Remove(const Callback& callback);
  [[nodiscard]] eng::Connection Subscribe(Callback callback);
  // Whether a live entry has this identity.
  bool Holds(const eng::CallbackKey& key) const { return detail::HoldsLive(callbacks_, key); }
  void Invoke();
  // One Invoke after the frame; several requests before it merge into one.
  void InvokeAfterFrame();
  void Clear() { callbacks_.clear(); }
  size_t Count() const { return callbacks_.size(); }
  std::string ToString() const { return "ListenerCount " + std::to_string(callbacks_.size()); }

 private:
  std::vector<Callback> callbacks_;
  uintptr_t subscriptions_ = 0;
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
  [[nodiscard]] eng::Connection Subscribe(Callback callback) {
    callback = detail::WithOwnKey(std::move(callback), this, subscriptions_);
    if (detail::HoldsLive(listeners_, callback)) return {};
    const eng::CallbackKey key = callback.Key();
    listeners_.push_back(std::move(callback));
    return eng::Connection(
        LifetimeToken(), [this, key] { detail::RemoveOne(listeners_, key); },
        [this, key] { return detail::HoldsLive(listeners_, key); });
  }
  bool Holds(const eng::CallbackKey& key) const { return detail::HoldsLive(listeners_, key); }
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
  uintptr_t subscriptions_ = 0;
};

}  // namespace game

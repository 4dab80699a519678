#pragma once
// An event whose listeners hear one key (an item code, a unit code, a text) or every key.
// Invoke(key, value) walks the key's list by position, reading its length again before each step:
// empty entries (also those whose owner was destroyed) are removed there and the walk stays on that
// position; then it walks the all-key list the same way, where empty entries are only skipped.
// A listener already in a list is not added again (a dead entry, its owner destroyed, does not
// count). A failing listener is logged and the walk goes on.
// Subscribe adds like AddListener and returns a connection that removes that entry (from the key's
// list or the all-key list) when destroyed; a refused one gives an empty connection.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/event/Connection.h"
#include "game/core/ActionList.h"

namespace game {

template <class K, class T>
class KeyedEvent : public eng::Lifetime {
 public:
  using Listener = eng::Callback<T>;
  // Called with the key and the listener just added under it when the add asks to be told at once.
  using AddHook = std::function<void(const K&, const Listener&)>;

  KeyedEvent() = default;
  explicit KeyedEvent(AddHook on_add_listener) : onAddListener(std::move(on_add_listener)) {}

  void AddListener(const K& key, Listener listener, bool notifyNow) {
    std::vector<Listener>& list = listenersByKey[key];
    if (Contains(list, listener)) return;
    list.push_back(listener);
    if (notifyNow && onAddListener) {
      const Listener current = listener;
      detail::CallContained([&] { onAddListener(key, current); });
    }
  }
  void AddListener(Listener listener) {
    if (Contains(allKeyListeners, listener)) return;
    allKeyListeners.push_back(std::move(listener));
  }
  void RemoveListener(const K& key, const Listener& listener) {
    auto it = listenersByKey.find(key);
    if (it == listenersByKey.end()) return;
    Erase(it->second, listener);
  }
  void RemoveListener(const Listener& listener) { Erase(allKeyListeners, listener); }

  [[nodiscard]] eng::Connection Subscribe(const K& key, Listener listener, bool notifyNow) {
    listener = detail::WithOwnKey(std::move(listener), this, subscriptions_);
    if (Contains(listenersByKey[key], listener)) return {};
    const eng::CallbackKey id = listener.Key();
    AddListener(key, std::move(listener), notifyNow);
    return eng::Connection(
        LifetimeToken(),
        [this, key, id] {
          auto it = listenersByKey.find(key);
          if (it != listenersByKey.end()) detail::RemoveOne(it->second, id);
        },
        [this, key, id] {
          auto it = listenersByKey.find(key);
          return it != listenersByKey.end() && detail::HoldsLive(it->second, id);
        });
  }
  [[nodiscard]] eng::Connection Subscribe(Listener listener) {
    listener = detail::WithOwnKey(std::move(listener), this, subscriptions_);
    if (Contains(allKeyListeners, listener)) return {};
    const eng::CallbackKey id = listener.Key();
    allKeyListeners.push_back(std::move(listener));
    return eng::Connection(
        LifetimeToken(), [this, id] { detail::RemoveOne(allKeyListeners, id); },
        [this, id] { return detail::HoldsLive(allKeyListeners, id); });
  }

  void Invoke(const K& key, T value) {
    auto it = listenersByKey.find(key);
    if (it != listenersByKey.end()) {
      // The map node stays put while listeners add keys, so the list reference is safe.
      std::vector<Listener>& list = it->second;
      for (size_t i = 0; i < list.size();) {
        if (list[i].IsEmpty()) {
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          continue;
        }
        const Listener current = list[i];
        detail::CallContained([&] { current(value); });
        ++i;
      }
    }
    for (size_t i = 0; i < allKeyListeners.size(); ++i) {
      if (allKeyListeners[i].IsEmpty()) continue;
      const Listener current = allKeyListeners[i];
      detail::CallContained([&] { current(value); });
    }
  }

  std::string ToString() const { return "ListenerCount " + std::to_string(allKeyListeners.size()); }

  size_t CountFor(const K& key) const {
    auto it = listenersByKey.find(key);
    return it == listenersByKey.end() ? 0 : it->second.size();
  }

  std::map<K, std::vector<Listener>> listenersByKey;
  std::vector<Listener> allKeyListeners;
  AddHook onAddListener;

 private:
  uintptr_t subscriptions_ = 0;

  // Dead entries count for nothing here, as in the other events.
  static bool Contains(const std::vector<Listener>& list, const Listener& listener) {
    return detail::HoldsLive(list, listener);
  }
  static void Erase(std::vector<Listener>& list, const Listener& listener) {
    detail::RemoveOne(list, listener);
  }
};

}  // namespace game

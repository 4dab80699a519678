#pragma once
// Signal<Args...>: an engine event with RAII connections. Listeners run in connection order;
// listeners connected during a call run from the next call on; a listener disconnected during a
// call is not called after that.
//
// A listener may connect or disconnect listeners (itself included) and may destroy the signal's
// owner while it runs: each slot is shared, so the running function stays alive until it returns,
// and a call holds the listener list itself, so the walk never touches freed memory. Once the
// signal is destroyed its listeners count as disconnected, and a call in progress calls no more.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Connection.h"

namespace eng {

template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() {
    for (const auto& slot : state_->slots) slot->alive = false;
  }

  [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(fn);
    state_->slots.push_back(slot);
    return Connection(std::shared_ptr<bool>(slot, &slot->alive));
  }

  void Invoke(Args... args) {
    const std::shared_ptr<State> state = state_;  // outlives the signal if a listener destroys it
    const size_t n = state->slots.size();         // listeners connected during the call run next time
    ++state->depth;
    for (size_t i = 0; i < n; ++i) {
      // Slots are only appended while a call runs, so index i still names the same slot; the copy
      // keeps its function alive while it runs, whatever the listener connects or disconnects.
      const std::shared_ptr<Slot> slot = state->slots[i];
      if (slot->alive) slot->fn(args...);
    }
    if (--state->depth == 0)
      std::erase_if(state->slots, [](const std::shared_ptr<Slot>& s) { return !s->alive; });
  }

  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& s : state_->slots) n += s->alive ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    bool alive = true;
    std::function<void(Args...)> fn;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int depth = 0;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace eng

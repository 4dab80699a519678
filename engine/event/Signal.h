#pragma once
// Signal<Args...>: an engine event with RAII connections. Listeners run in connection order;
// listeners connected during a call run from the next call on; a listener disconnected during a
// call is not called after that.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> alive) : alive_(std::move(alive)) {}
  Connection(Connection&& o) noexcept : alive_(std::move(o.alive_)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      alive_ = std::move(o.alive_);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto a = alive_.lock()) *a = false;
    alive_.reset();
  }
  bool Connected() const {
    auto a = alive_.lock();
    return a && *a;
  }
  // Keeps the listener connected for the signal's whole life.
  void Release() { alive_.reset(); }

 private:
  std::weak_ptr<bool> alive_;
};

template <class... Args>
class Signal {
 public:
  [[nodiscard]] Connection Connect(std::function<void(Args...)> fn) {
    auto alive = std::make_shared<bool>(true);
    slots_.push_back({alive, std::move(fn)});
    return Connection(alive);
  }

  void Invoke(Args... args) {
    const size_t n = slots_.size();
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
      auto alive = slots_[i].alive;  // keep the slot's flag while it runs
      if (*alive) slots_[i].fn(args...);
    }
    if (--depth_ == 0) std::erase_if(slots_, [](const Slot& s) { return !*s.alive; });
  }

  size_t ListenerCount() const {
    size_t n = 0;
    for (const auto& s : slots_) n += *s.alive ? 1 : 0;
    return n;
  }

 private:
  struct Slot {
    std::shared_ptr<bool> alive;
    std::function<void(Args...)> fn;
  };
  std::vector<Slot> slots_;
  int depth_ = 0;
};

}  // namespace eng

#pragma once
// Connection: a move-only handle on one listener of an event. Destroying it (or Disconnect) lets the
// listener go; once the event itself is gone the handle is harmless and reads as disconnected.
// Release keeps the listener for the event's whole life.
//
// An event makes a connection from its lifetime (a weak token that expires with it), a function that
// removes the listener and, optionally, one that tells whether the listener is still there. Both run
// only while the token still lives, so they may hold a plain pointer to the event.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<void> source, std::function<void()> remove, std::function<bool()> held = {})
      : source_(std::move(source)), remove_(std::move(remove)), held_(std::move(held)) {}
  // A slot whose flag the event reads before each call: disconnecting clears it.
  explicit Connection(const std::weak_ptr<bool>& alive) : source_(alive) {
    if (const std::shared_ptr<bool> flag = alive.lock()) {
      bool* p = flag.get();
      remove_ = [p] { *p = false; };
      held_ = [p] { return *p; };
    }
  }
  Connection(Connection&& o) noexcept
      : source_(std::move(o.source_)), remove_(std::move(o.remove_)), held_(std::move(o.held_)) {
    o.Release();
  }
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Disconnect();
      source_ = std::move(o.source_);
      remove_ = std::move(o.remove_);
      held_ = std::move(o.held_);
      o.Release();
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Disconnect(); }

  // Removes the listener, once; nothing when the event is gone.
  void Disconnect() {
    // Taken out first: a removal that ends up here again finds nothing to do.
    std::function<void()> remove = std::move(remove_);
    const std::shared_ptr<void> source = source_.lock();
    Release();
    if (source && remove) remove();
  }
  // The event lives and still holds the listener.
  bool Connected() const {
    if (!remove_) return false;
    const std::shared_ptr<void> source = source_.lock();
    return source && (!held_ || held_());
  }
  // Keeps the listener connected for the event's whole life.
  void Release() {
    source_.reset();
    remove_ = nullptr;
    held_ = nullptr;
  }

 private:
  std::weak_ptr<void> source_;
  std::function<void()> remove_;
  std::function<bool()> held_;
};

// The connections of one owner that end together (a screen's listeners from OnEnable to OnDisable).
// It can be a member of something copied, a component of a template or a Lifetime: a copy starts with
// no connections of its own, as its listeners are bound to the original.
class Subscriptions {
 public:
  Subscriptions() = default;
  Subscriptions(const Subscriptions&) {}
  Subscriptions& operator=(const Subscriptions&) { return *this; }
  ~Subscriptions() { Clear(); }

  // A refused subscription (an empty connection) is not kept.
  Subscriptions& operator+=(Connection connection) {
    if (connection.Connected()) connections_.push_back(std::move(connection));
    return *this;
  }
  // Lets every listener go, in the order they were added.
  void Clear() {
    std::vector<Connection> ending = std::move(connections_);
    connections_.clear();
    for (Connection& c : ending) c.Disconnect();
  }
  // Some listener still held by a living event.
  bool Connected() const {
    for (const Connection& c : connections_)
      if (c.Connected()) return true;
    return false;
  }
  bool Empty() const { return connections_.empty(); }
  size_t Size() const { return connections_.size(); }

 private:
  std::vector<Connection> connections_;
};

}  // namespace eng

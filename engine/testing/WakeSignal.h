#pragma once
// WakeSignal: lets a test wait for another thread without sleeping. The other thread calls
// Notify() after each change; the test re-checks its condition after each notification, with a
// bounded wait. Notifications between two checks are never lost: the count is read before the
// check and the wait is for a change of it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace eng {

class WakeSignal {
 public:
  void Notify() {
    {
      std::lock_guard lock(mutex_);
      ++count_;
    }
    changed_.notify_all();
  }

  // A callable for hooks that run on another thread (e.g. TcpClientOptions::onActivity).
  std::function<void()> Notifier() {
    return [this] { Notify(); };
  }

  // Runs each_round (e.g. a world step that drains completions), then checks ready; until it holds
  // or the timeout passes. One last round after the timeout, so a late change is still seen.
  bool WaitUntil(const std::function<bool()>& ready, std::chrono::milliseconds timeout,
                 const std::function<void()>& each_round = {}) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      uint64_t seen;
      {
        std::lock_guard lock(mutex_);
        seen = count_;
      }
      if (each_round) each_round();
      if (ready()) return true;
      std::unique_lock lock(mutex_);
      if (!changed_.wait_until(lock, deadline, [&] { return count_ != seen; })) {
        lock.unlock();
        if (each_round) each_round();
        return ready();
      }
    }
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  uint64_t count_ = 0;
};

}  // namespace eng

#pragma once
// What a task can wait for. Wait objects are immutable and may be shared: each task that awaits
// one waits its full duration from the moment it awaits.
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/task/Task.h"

namespace eng {

class TaskRunner;
class TaskHandle;

enum class WaitKind { kNextFrame, kScaledSeconds, kRealSeconds, kUntil, kWhile, kEndOfFrame, kTask };

struct WaitRequest {
  WaitKind kind = WaitKind::kNextFrame;
  double seconds = 0;
  std::function<bool()> predicate;
  std::weak_ptr<TaskRunner> target;
};

namespace detail {
void SetWait(TaskRunner* runner, const WaitRequest& request);

struct WaitAwaiter {
  const WaitRequest& request;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    SetWait(h.promise().runner, request);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

class Wait {
 public:
  explicit Wait(WaitRequest request) : request_(std::move(request)) {}
  detail::WaitAwaiter operator co_await() const noexcept { return {request_}; }
  const WaitRequest& Request() const { return request_; }

 private:
  WaitRequest request_;
};

inline WaitRequest MakeWait(WaitKind kind, double seconds = 0, std::function<bool()> predicate = nullptr) {
  WaitRequest r;
  r.kind = kind;
  r.seconds = seconds;
  r.predicate = std::move(predicate);
  return r;
}
inline Wait NextFrame() { return Wait(MakeWait(WaitKind::kNextFrame)); }
inline Wait WaitSeconds(double seconds) { return Wait(MakeWait(WaitKind::kScaledSeconds, seconds)); }
inline Wait WaitRealSeconds(double seconds) { return Wait(MakeWait(WaitKind::kRealSeconds, seconds)); }
inline Wait WaitUntil(std::function<bool()> predicate) { return Wait(MakeWait(WaitKind::kUntil, 0, std::move(predicate))); }
inline Wait WaitWhile(std::function<bool()> predicate) { return Wait(MakeWait(WaitKind::kWhile, 0, std::move(predicate))); }
inline Wait WaitEndOfFrame() { return Wait(MakeWait(WaitKind::kEndOfFrame)); }
// Waits until a task started elsewhere has finished or was stopped (at once if it is not running).
Wait WaitFor(const TaskHandle& handle);

}  // namespace eng

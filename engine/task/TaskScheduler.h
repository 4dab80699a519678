#pragma once
// Runs the world's tasks. Each started task gets a runner that drives its chain of nested tasks
// (innermost first) and holds its current wait. Tasks started on a host component stop when the
// host's object becomes inactive in the hierarchy, when it is destroyed and at shutdown; disabling
// only the component does not stop them. A task that stops its own host (or itself) is reaped once
// it suspends.
#include <array>
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"

namespace eng {

class Component;
class World;

// Key of a keyed start: starting under a key first stops the host's running task of that key.
using TaskKey = std::variant<std::monostate, std::string, int32_t>;

class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskRunner> runner) : runner_(std::move(runner)) {}
  bool IsEmpty() const { return runner_.expired(); }
  bool IsRunning() const;
  const std::weak_ptr<TaskRunner>& Runner() const { return runner_; }
  friend bool operator==(const TaskHandle& a, const TaskHandle& b) {
    return !a.runner_.owner_before(b.runner_) && !b.runner_.owner_before(a.runner_);
  }

 private:
  std::weak_ptr<TaskRunner> runner_;
};

class TaskScheduler;

class TaskRunner {
 public:
  enum class State { kRunning, kFinished, kStopped };
  TaskRunner(World* world, TaskScheduler* scheduler, uint64_t order, Ref<Component> host, TaskKey key,
             std::string label);
  ~TaskRunner();
  TaskRunner(const TaskRunner&) = delete;
  TaskRunner& operator=(const TaskRunner&) = delete;

  State state() const { return state_; }
  bool IsRunning() const { return state_ == State::kRunning; }
  const TaskKey& key() const { return key_; }
  const Ref<Component>& host() const { return host_; }
  bool HasHost() const { return has_host_; }

 private:
  friend class TaskScheduler;
  friend void detail::PushChild(TaskRunner*, std::coroutine_handle<>, detail::PromiseBase*);
  friend void detail::SetWait(TaskRunner*, const WaitRequest&);
  struct Frame {
    std::coroutine_handle<> handle;
    detail::PromiseBase* promise;
  };
  // The chain of nested tasks, innermost last: a few levels inline, deeper ones on the heap.
  class FrameStack {
   public:
    void push_back(const Frame& frame) {
      if (size_ < inline_.size()) {
        inline_[size_] = frame;
      } else {
        more_.push_back(frame);
      }
      ++size_;
    }
    void pop_back() {
      if (size_ > inline_.size()) more_.pop_back();
      --size_;
    }
    const Frame& back() const { return size_ > inline_.size() ? more_.back() : inline_[size_ - 1]; }
    bool empty() const { return size_ == 0; }
    void clear() {
      size_ = 0;
      more_.clear();
    }

   private:
    std::array<Frame, 4> inline_{};
    std::vector<Frame> more_;
    size_t size_ = 0;
  };

  void Start(std::coroutine_handle<> root, detail::PromiseBase* promise);
  void Drive();
  void Reap();
  bool WaitSatisfied(bool end_of_frame_phase) const;
  void RequestStop();
  void SetState(State state);

  World* world_;
  TaskScheduler* scheduler_;
  uint64_t order_;  // start order: the order in which a phase visits its runners
  Ref<Component> host_;
  bool has_host_;
  TaskKey key_;
  std::string label_;
  State state_ = State::kRunning;
  std::coroutine_handle<> root_;
  FrameStack stack_;
  bool child_pushed_ = false;
  bool executing_ = false;
  bool stop_requested_ = false;
  // Current wait.
  WaitRequest wait_;
  uint64_t wait_serial_ = 0;  // counts the waits set: tells the wait filed with the scheduler from older ones
  int64_t wait_frame_ = 0;
  int64_t wait_end_ticks_ = 0;
  bool wait_in_end_of_frame_ = false;
};

class TaskScheduler {
 public:
  explicit TaskScheduler(World* world);
  ~TaskScheduler();

  // Starts on a host: returns an empty handle when the host is not active in the hierarchy.
  template <class T>
  TaskHandle Start(Component* host, Task<T> task, TaskKey key = {}, std::string label = {}) {
    auto h = task.Release();
    if (!h) return {};
    return StartFrame(host, true, h, &h.promise(), std::move(key), std::move(label));
  }
  // Starts on the world: stops only at shutdown or by handle.
  template <class T>
  TaskHandle StartDetached(Task<T> task, std::string label = {}) {
    auto h = task.Release();
    if (!h) return {};
    return StartFrame(nullptr, false, h, &h.promise(), {}, std::move(label));
  }

  // Stopping a finished or empty handle does nothing.
  void Stop(const TaskHandle& handle);
  void StopAll(const Component* host);
  // Drops the host's list when none of its tasks runs any more (the host is being freed).
  void ForgetHost(const Component* host);
  void StopKey(const Component* host, const TaskKey& key);
  TaskHandle Find(const Component* host, const TaskKey& key) const;
  size_t RunningCount() const;
  size_t RunningCount(const Component* host) const;

  // Frame phases.
  void ResumePhase();
  void EndOfFramePhase();
  void Shutdown();

  // An object may have left the hierarchy without its hosts' tasks being stopped (a build changes
  // the flags and applies them at its end): the next task phase checks every task's host, as it
  // otherwise does only for the tasks it resumes.
  void HostsMayHaveStopped() { check_all_hosts_ = true; }

 private:
  friend class TaskRunner;
  friend void detail::SetWait(TaskRunner*, const WaitRequest&);
  // A wait filed for a phase: the runner by start order, and which of its waits it is.
  struct Filed {
    uint64_t order;
    uint64_t serial;
  };
  struct Timer {
    int64_t end_ticks;
    uint64_t order;
    uint64_t serial;
  };
  // Timed waits sleep in a heap by end time (then start order); the other waits are tested each frame.
  void File(const TaskRunner& r);
  static void PushTimer(std::vector<Timer>& heap, const Timer& timer);
  void DropStaleTimers(std::vector<Timer>& heap);
  TaskRunner* ByOrder(uint64_t order) const;
  bool IsCurrent(const TaskRunner* r, uint64_t serial) const {
    return r && r->IsRunning() && r->wait_serial_ == serial;
  }
  void VisitForResume(TaskRunner& r);
  void CheckEveryRunner(uint64_t after_order, uint64_t before_order);
  TaskHandle StartFrame(Component* host, bool has_host, std::coroutine_handle<> h, detail::PromiseBase* p,
                        TaskKey key, std::string label);
  void Compact();
  bool HostCanRun(const TaskRunner& r) const;
  // The runners started on a host, in start order (finished ones are dropped by Compact).
  const std::vector<std::weak_ptr<TaskRunner>>* OfHost(const Component* host) const;

  // A runner in start order; its slot reads empty from the compaction that drops it, and empty slots
  // are squeezed out once they are half the list.
  struct Slot {
    uint64_t order;
    std::shared_ptr<TaskRunner> runner;
  };
  const std::shared_ptr<TaskRunner>& SharedByOrder(uint64_t order) const;

  World* world_;
  std::vector<Slot> runners_;
  size_t empty_slots_ = 0;
  std::vector<std::shared_ptr<TaskRunner>> phase_runners_;  // the runners a phase walks, taken at its start
  // Keyed by the host's slot and generation: stopping a host's tasks looks at that host's only, so
  // destroying many objects costs time in proportion to their number, not to every task running.
  // A host's entry stays while the host lives, so starting its next task reuses the list.
  std::unordered_map<uint64_t, std::vector<std::weak_ptr<TaskRunner>>> by_host_;
  std::vector<uint64_t> compact_hosts_;  // the hosts whose runners one compaction drops
  uint64_t next_order_ = 0;
  std::vector<Timer> scaled_timers_;
  std::vector<Timer> real_timers_;
  std::vector<Filed> polled_;        // next frame, conditions, other tasks
  std::vector<Filed> end_of_frame_;  // the end-of-frame waits
  std::vector<Timer> woken_;         // the timers one phase took off their heaps
  std::vector<uint64_t> ended_;      // runners ended since the last compaction, by start order
  std::vector<uint64_t> dropping_;   // the ones one compaction drops
  int phase_depth_ = 0;
  bool check_all_hosts_ = false;
  bool shut_down_ = false;
};

}  // namespace eng

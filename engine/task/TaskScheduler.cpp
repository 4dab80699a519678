#include "engine/task/TaskScheduler.h"

#include <algorithm>
#include <array>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
uint64_t HostKey(const ObjectId& id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPoolTaskMemory = false;
#else
constexpr bool kPoolTaskMemory = true;
#endif

// Free blocks of task memory, one list per 64-byte size class up to 4 KiB; larger ones use the heap.
// An empty list is refilled with a run of blocks cut from one allocation (about 4 KiB), so a game
// whose number of live tasks still grows now and then rarely reaches the heap for them.
//
// The pool is plain data, so it stays usable while its thread exits: a world that outlives the
// thread's exit handlers (one held by a static) still frees its tasks into it. The runs go back to the
// heap at the thread's exit when no block is out, or else when the last block comes back.
class TaskMemoryPool {
 public:
  static constexpr std::size_t kGrain = 64;
  static constexpr std::size_t kClasses = 64;
  static constexpr std::size_t kRunBytes = 4096;

  void* Allocate(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) return ::operator new(size);
    if (!free_[c]) Refill(c);
    FreeBlock* block = free_[c];
    free_[c] = block->next;
    ++blocks_out_;
    return block;
  }
  void Free(void* p, std::size_t size) noexcept {
    const std::size_t c = ClassOf(size);
    if (c >= kClasses) {
      ::operator delete(p);
      return;
    }
    auto* block = static_cast<FreeBlock*>(p);
    block->next = free_[c];
    free_[c] = block;
    if (--blocks_out_ == 0 && thread_exited_) Release();
  }
  // The thread's exit handlers have run.
  void ThreadExited() noexcept {
    thread_exited_ = true;
    if (blocks_out_ == 0) Release();
  }
  std::size_t BlocksOut() const { return blocks_out_; }
  std::size_t RunsHeld() const {
    std::size_t n = 0;
    for (const FreeBlock* r = runs_; r; r = r->next) ++n;
    return n;
  }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }
  void Refill(std::size_t c);
  void Release() noexcept {
    while (runs_) ::operator delete(std::exchange(runs_, runs_->next));
    free_.fill(nullptr);
  }
  std::array<FreeBlock*, kClasses> free_;
  FreeBlock* runs_;
  std::size_t blocks_out_;
  bool thread_exited_;
};
static_assert(std::is_trivially_destructible_v<TaskMemoryPool>);

// Zero-initialised and never destroyed.
thread_local TaskMemoryPool pool;

// Tells the pool when its thread's exit handlers run; made with the pool's first run.
struct TaskMemoryPoolExit {
  ~TaskMemoryPoolExit() { pool.ThreadExited(); }
};

void TaskMemoryPool::Refill(std::size_t c) {
  thread_local TaskMemoryPoolExit exit_hook;
  (void)exit_hook;
  const std::size_t block_bytes = (c + 1) * kGrain;
  const std::size_t count = std::max<std::size_t>(1, (kRunBytes - kGrain) / block_bytes);
  // The run's first grain links the runs for their release; blocks follow it.
  char* run = static_cast<char*>(::operator new(kGrain + count * block_bytes));
  auto* link = reinterpret_cast<FreeBlock*>(run);
  link->next = runs_;
  runs_ = link;
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(run + kGrain + i * block_bytes);
    block->next = free_[c];
    free_[c] = block;
  }
}

TaskMemoryPool& Pool() { return pool; }

}  // namespace

namespace detail {
void* AllocateTaskMemory(std::size_t size) {
  if constexpr (!kPoolTaskMemory) return ::operator new(size);
  return Pool().Allocate(size);
}

void FreeTaskMemory(void* block, std::size_t size) noexcept {
  if constexpr (!kPoolTaskMemory) {
    ::operator delete(block);
    return;
  }
  Pool().Free(block, size);
}

void PushChild(TaskRunner* runner, std::coroutine_handle<> child, PromiseBase* promise) {
  if (!runner) {
    Log::Error("a task awaited a child outside the task scheduler");
    return;
  }
  promise->runner = runner;
  runner->stack_.push_back({child, promise});
  runner->child_pushed_ = true;
}

void SetWait(TaskRunner* runner, const WaitRequest& request) {
  if (!runner) {
    Log::Error("a task waited outside the task scheduler");
    return;
  }
  const FrameClock& clock = runner->world_->Clock();
  // A condition or a target is kept only by the waits that test it; the last one held is let go here.
  WaitRequest& wait = runner->wait_;
  wait.kind = request.kind;
  wait.seconds = request.seconds;
  const bool tests_condition = request.kind == WaitKind::kUntil || request.kind == WaitKind::kWhile;
  if (tests_condition || request.predicate) {
    wait.predicate = request.predicate;
  } else if (wait.predicate) {
    wait.predicate = nullptr;
  }
  const std::weak_ptr<TaskRunner> none;
  const auto holds = [&none](const std::weak_ptr<TaskRunner>& w) { return w.owner_before(none) || none.owner_before(w); };
  if (holds(request.target) || holds(wait.target)) wait.target = request.target;
  ++runner->wait_serial_;
  runner->wait_frame_ = clock.frameCount();
  runner->wait_in_end_of_frame_ = runner->world_->Phase() == FramePhase::kEndOfFrame;
  switch (request.kind) {
    case WaitKind::kScaledSeconds:
      runner->wait_end_ticks_ = clock.ScaledTicks() + SecondsToTicks(request.seconds);
      break;
    case WaitKind::kRealSeconds:
      runner->wait_end_ticks_ = clock.UnscaledTicks() + SecondsToTicks(request.seconds);
      break;
    default:
      runner->wait_end_ticks_ = 0;
  }
  runner->scheduler_->File(*runner);
}
}  // namespace detail

Wait WaitFor(const TaskHandle& handle) {
  WaitRequest r = MakeWait(WaitKind::kTask);
  r.target = handle.Runner();
  return Wait(std::move(r));
}

bool TaskHandle::IsRunning() const {
  auto r = runner_.lock();
  return r && r->IsRunning();
}

TaskRunner::TaskRunner(World* world, TaskScheduler* scheduler, uint64_t order, Ref<Component> host,
                       TaskKey key, std::string label)
    : world_(world),
      scheduler_(scheduler),
      order_(order),
      host_(host),
      has_host_(!host.Id().IsNone()),
      key_(std::move(key)),
      label_(std::move(label)) {}

TaskRunner::~TaskRunner() { Reap(); }

void TaskRunner::Start(std::coroutine_handle<> root, detail::PromiseBase* promise) {
  root_ = root;
  promise->runner = this;
  stack_.push_back({root, promise});
  Drive();
}

void TaskRunner::Drive() {
  executing_ = true;
  while (state_ == State::kRunning && !stack_.empty()) {
    const Frame frame = stack_.back();
    child_pushed_ = false;
    frame.handle.resume();
    if (stop_requested_) break;
    if (child_pushed_) continue;  // the child runs at once, up to its first wait
    if (frame.handle.done()) {
      stack_.pop_back();
      if (stack_.empty()) {
        SetState(State::kFinished);
        if (frame.promise->error) {
          // The task's own failure, kept by its promise, is reported as a contained one.
          world_->RunContained(
              [&] {
                std::string owner = label_;
                if (Component* h = host_.Get()) owner = h->name() + (label_.empty() ? "" : " " + label_);
                return "task of '" + owner + "'";
              },
              [&] { std::rethrow_exception(frame.promise->error); });
        }
      }
      continue;  // the parent continues in this same resumption
    }
    break;  // waiting
  }
  executing_ = false;
  if (stop_requested_ && state_ == State::kRunning) SetState(State::kStopped);
  if (state_ != State::kRunning) Reap();
}

void TaskRunner::SetState(State state) {
  if (state_ == State::kRunning && state != State::kRunning) scheduler_->ended_.push_back(order_);
  state_ = state;
}

void TaskRunner::RequestStop() {
  if (state_ != State::kRunning) return;
  stop_requested_ = true;
  if (executing_) return;  // reaped once it suspends
  SetState(State::kStopped);
  Reap();
}

void TaskRunner::Reap() {
  if (executing_) return;
  stack_.clear();
  if (root_) {
    auto root = root_;
    root_ = {};
    root.destroy();
  }
  wait_.predicate = nullptr;
}

bool TaskRunner::WaitSatisfied(bool end_of_frame_phase) const {
  const FrameClock& clock = world_->Clock();
  const int64_t frame = clock.frameCount();
  if (wait_.kind == WaitKind::kEndOfFrame)
    return end_of_frame_phase && (wait_frame_ < frame || !wait_in_end_of_frame_);
  if (end_of_frame_phase || frame <= wait_frame_) return false;
  switch (wait_.kind) {
    case WaitKind::kNextFrame:
      return true;
    case WaitKind::kScaledSeconds:
      return clock.ScaledTicks() >= wait_end_ticks_;
    case WaitKind::kRealSeconds:
      return clock.UnscaledTicks() >= wait_end_ticks_;
    case WaitKind::kUntil:
      return !wait_.predicate || wait_.predicate();
    case WaitKind::kWhile:
      return !wait_.predicate || !wait_.predicate();
    case WaitKind::kTask: {
      auto target = wait_.target.lock();
      return !target || !target->IsRunning();
    }
    case WaitKind::kEndOfFrame:
      break;
  }
  return false;
}

TaskScheduler::TaskScheduler(World* world) : world_(world) {}
TaskScheduler::~TaskScheduler() { Shutdown(); }

TaskHandle TaskScheduler::StartFrame(Component* host, bool has_host, std::coroutine_handle<> h,
                                     detail::PromiseBase* p, TaskKey key, std::string label) {
  if (shut_down_) {
    h.destroy();
    return {};
  }
  if (has_host) {
    if (!host || host->IsDestroying() || !host->gameObject().activeInHierarchy()) {
      Log::Warning("task could not start: the object '" + (host ? host->name() : std::string("null")) +
                   "' is not active");
      h.destroy();
      return {};
    }
    if (!std::holds_alternative<std::monostate>(key)) StopKey(host, key);
  }
  auto runner = std::allocate_shared<TaskRunner>(detail::TaskMemoryAllocator<TaskRunner>{}, world_, this,
                                                 next_order_++,
                                                 has_host ? Ref<Component>(host) : Ref<Component>(),
                                                 std::move(key), std::move(label));
  runners_.push_back({runner->order_, runner});
  if (has_host) by_host_[HostKey(host->Id())].push_back(runner);
  TaskHandle handle(runner);
  runner->Start(h, p);
  return handle;
}

void TaskScheduler::Stop(const TaskHandle& handle) {
  if (auto r = handle.Runner().lock()) r->RequestStop();
}

const std::vector<std::weak_ptr<TaskRunner>>* TaskScheduler::OfHost(const Component* host) const {
  if (!host) return nullptr;
  auto it = by_host_.find(HostKey(host->Id()));
  return it == by_host_.end() ? nullptr : &it->second;
}

void TaskScheduler::StopAll(const Component* host) {
  const auto* of_host = OfHost(host);
  if (!of_host) return;
  // Only the runners there now: stopping a task may start others (on this host too), which then keep
  // running. The list only grows at its end until the next compaction, so its first entries stay put.
  const size_t count = of_host->size();
  for (size_t i = 0; i < count; ++i)
    if (auto r = (*of_host)[i].lock(); r && r->IsRunning()) r->RequestStop();
}

void TaskScheduler::ForgetHost(const Component* host) {
  if (!host) return;
  auto it = by_host_.find(HostKey(host->Id()));
  if (it == by_host_.end()) return;
  for (const auto& weak : it->second)
    if (auto r = weak.lock(); r && r->IsRunning()) return;
  by_host_.erase(it);
}

void TaskScheduler::StopKey(const Component* host, const TaskKey& key) {
  if (auto h = Find(host, key); !h.IsEmpty()) Stop(h);
}

TaskHandle TaskScheduler::Find(const Component* host, const TaskKey& key) const {
  if (const auto* runners = OfHost(host))
    for (const auto& weak : *runners)
      if (auto r = weak.lock(); r && r->IsRunning() && !r->stop_requested_ && r->key_ == key)
        return TaskHandle(r);
  return {};
}

size_t TaskScheduler::RunningCount() const {
  size_t n = 0;
  for (const Slot& s : runners_) n += s.runner && s.runner->IsRunning() ? 1 : 0;
  return n;
}

size_t TaskScheduler::RunningCount(const Component* host) const {
  size_t n = 0;
  if (const auto* runners = OfHost(host))
    for (const auto& weak : *runners)
      if (auto r = weak.lock(); r && r->IsRunning()) ++n;
  return n;
}

bool TaskScheduler::HostCanRun(const TaskRunner& r) const {
  if (!r.has_host_) return true;
  Component* h = r.host_.Get();
  return h && !h->IsDestroying() && h->gameObject().activeInHierarchy();
}

namespace {
// Walks a snapshot: tasks started meanwhile wait for the next phase. The snapshot's buffer is kept
// from phase to phase; a phase run from inside another takes a buffer of its own.
template <class Fill, class Fn>
void RunPhase(std::vector<std::shared_ptr<TaskRunner>>& buffer, Fill&& fill, Fn&& visit) {
  std::vector<std::shared_ptr<TaskRunner>> own;
  std::vector<std::shared_ptr<TaskRunner>>& snapshot = buffer.empty() ? buffer : own;
  fill(snapshot);
  for (size_t i = 0; i < snapshot.size(); ++i)
    if (!visit(*snapshot[i])) break;
  snapshot.clear();
}

// Grown by doubling: assign alone would allocate anew each time the count passes its best.
void ReserveFor(std::vector<std::shared_ptr<TaskRunner>>& snapshot, size_t n) {
  if (snapshot.capacity() < n) snapshot.reserve(std::max(n, 2 * snapshot.capacity()));
}

bool Later(const auto& a, const auto& b) {
  return a.end_ticks != b.end_ticks ? a.end_ticks > b.end_ticks : a.order > b.order;
}
}  // namespace

void TaskScheduler::PushTimer(std::vector<Timer>& heap, const Timer& timer) {
  heap.push_back(timer);
  std::push_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
}

void TaskScheduler::File(const TaskRunner& r) {
  switch (r.wait_.kind) {
    case WaitKind::kScaledSeconds:
    case WaitKind::kRealSeconds: {
      auto& heap = r.wait_.kind == WaitKind::kScaledSeconds ? scaled_timers_ : real_timers_;
      PushTimer(heap, {r.wait_end_ticks_, r.order_, r.wait_serial_});
      // Timers of stopped tasks stay until their time: drop them when they outnumber the live ones.
      if (heap.size() > 64 && heap.size() > 2 * runners_.size()) DropStaleTimers(heap);
      break;
    }
    case WaitKind::kEndOfFrame:
      end_of_frame_.push_back({r.order_, r.wait_serial_});
      break;
    default:
      polled_.push_back({r.order_, r.wait_serial_});
  }
}

void TaskScheduler::DropStaleTimers(std::vector<Timer>& heap) {
  std::erase_if(heap, [this](const Timer& t) { return !IsCurrent(ByOrder(t.order), t.serial); });
  std::make_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
}

const std::shared_ptr<TaskRunner>& TaskScheduler::SharedByOrder(uint64_t order) const {
  // Started in order and compacted in place, the slots stay sorted by start order.
  static const std::shared_ptr<TaskRunner> kNone;
  auto it = std::lower_bound(runners_.begin(), runners_.end(), order,
                             [](const Slot& s, uint64_t o) { return s.order < o; });
  return it != runners_.end() && it->order == order ? it->runner : kNone;
}

TaskRunner* TaskScheduler::ByOrder(uint64_t order) const { return SharedByOrder(order).get(); }

void TaskScheduler::VisitForResume(TaskRunner& r) {
  if (!r.IsRunning()) return;
  if (!HostCanRun(r)) {
    r.RequestStop();
    return;
  }
  bool ready = false;
  if (r.wait_.kind == WaitKind::kUntil || r.wait_.kind == WaitKind::kWhile) {
    const auto where = [&r] { return "wait condition of task '" + r.label_ + "'"; };
    if (!world_->RunContained(where, [&] { ready = r.WaitSatisfied(false); })) {
      r.RequestStop();
      return;
    }
  } else {
    ready = r.WaitSatisfied(false);
  }
  if (ready) r.Drive();
}

void TaskScheduler::CheckEveryRunner(uint64_t from_order, uint64_t to_order) {
  const auto fill = [&](std::vector<std::shared_ptr<TaskRunner>>& snapshot) {
    ReserveFor(snapshot, runners_.size());
    for (const Slot& s : runners_)
      if (s.runner && s.order >= from_order && s.order < to_order) snapshot.push_back(s.runner);
  };
  RunPhase(phase_runners_, fill, [this](TaskRunner& r) {
    VisitForResume(r);
    return true;
  });
}

void TaskScheduler::ResumePhase() {
  // Every task's host is checked when a host may have left the hierarchy unnoticed, and in a phase
  // run from inside another one (whose woken timers are not on the heaps).
  const bool check_all = check_all_hosts_ || phase_depth_ > 0;
  check_all_hosts_ = false;
  ++phase_depth_;
  const uint64_t phase_end = next_order_;
  if (check_all) {
    CheckEveryRunner(0, phase_end);
  } else {
    // The tasks whose wait may be over: every tested wait, and the timers whose time has come.
    const FrameClock& clock = world_->Clock();
    const auto take_due = [this](std::vector<Timer>& heap, int64_t now) {
      while (!heap.empty() && heap.front().end_ticks <= now) {
        std::pop_heap(heap.begin(), heap.end(), [](const Timer& a, const Timer& b) { return Later(a, b); });
        if (IsCurrent(ByOrder(heap.back().order), heap.back().serial)) woken_.push_back(heap.back());
        heap.pop_back();
      }
    };
    take_due(scaled_timers_, clock.ScaledTicks());
    take_due(real_timers_, clock.UnscaledTicks());
    const auto fill = [&](std::vector<std::shared_ptr<TaskRunner>>& snapshot) {
      ReserveFor(snapshot, woken_.size() + polled_.size());
      for (const Timer& t : woken_) snapshot.push_back(SharedByOrder(t.order));
      size_t kept = 0;
      for (const Filed& f : polled_) {
        TaskRunner* r = ByOrder(f.order);
        if (!IsCurrent(r, f.serial)) continue;
        polled_[kept++] = f;
        snapshot.push_back(SharedByOrder(f.order));
      }
      polled_.resize(kept);
      std::sort(snapshot.begin(), snapshot.end(),
                [](const auto& a, const auto& b) { return a->order_ < b->order_; });
    };
    RunPhase(phase_runners_, fill, [&](TaskRunner& r) {
      VisitForResume(r);
      if (!check_all_hosts_) return true;
      // A host may have left the hierarchy just now: the rest of the phase checks every task.
      CheckEveryRunner(r.order_ + 1, phase_end);
      return false;
    });
    // A woken timer whose task did not go on (its frame rule held it back) sleeps on.
    for (const Timer& t : woken_)
      if (TaskRunner* r = ByOrder(t.order); IsCurrent(r, t.serial))
        PushTimer(r->wait_.kind == WaitKind::kScaledSeconds ? scaled_timers_ : real_timers_, t);
    woken_.clear();
  }
  --phase_depth_;
  Compact();
}

void TaskScheduler::EndOfFramePhase() {
  // Only the tasks waiting for the end of the frame; most frames there is none.
  size_t kept = 0;
  for (const Filed& f : end_of_frame_)
    if (IsCurrent(ByOrder(f.order), f.serial)) end_of_frame_[kept++] = f;
  end_of_frame_.resize(kept);
  if (kept > 0) {
    ++phase_depth_;
    const auto fill = [&](std::vector<std::shared_ptr<TaskRunner>>& snapshot) {
      ReserveFor(snapshot, end_of_frame_.size());
      for (const Filed& f : end_of_frame_) snapshot.push_back(SharedByOrder(f.order));
      std::sort(snapshot.begin(), snapshot.end(),
                [](const auto& a, const auto& b) { return a->order_ < b->order_; });
    };
    RunPhase(phase_runners_, fill, [this](TaskRunner& r) {
      if (!r.IsRunning() || r.wait_.kind != WaitKind::kEndOfFrame) return true;
      if (!HostCanRun(r)) {
        r.RequestStop();
        return true;
      }
      if (r.WaitSatisfied(true)) r.Drive();
      return true;
    });
    --phase_depth_;
  }
  Compact();
}

void TaskScheduler::Compact() {
  if (ended_.empty()) return;  // no runner stopped or finished since the last compaction
  // The ended runners are let go in start order, as one pass over the list would.
  std::sort(ended_.begin(), ended_.end());
  compact_hosts_.clear();
  dropping_.swap(ended_);
  for (const uint64_t order : dropping_) {
    auto it = std::lower_bound(runners_.begin(), runners_.end(), order,
                               [](const Slot& s, uint64_t o) { return s.order < o; });
    if (it == runners_.end() || it->order != order || !it->runner || it->runner->IsRunning()) continue;
    // Only the hosts of the runners dropped now can list runners that no longer run.
    if (it->runner->has_host_) compact_hosts_.push_back(HostKey(it->runner->host_.Id()));
    it->runner.reset();
    ++empty_slots_;
  }
  dropping_.clear();
  if (empty_slots_ > 32 && 2 * empty_slots_ > runners_.size()) {
    std::erase_if(runners_, [](const Slot& s) { return !s.runner; });
    empty_slots_ = 0;
  }
  for (const uint64_t key : compact_hosts_) {
    auto it = by_host_.find(key);
    if (it == by_host_.end()) continue;
    std::erase_if(it->second, [](const std::weak_ptr<TaskRunner>& w) {
      auto r = w.lock();
      return !r || !r->IsRunning();
    });
    const ObjectId host{world_->Serial(), static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
    if (it->second.empty() && !world_->ResolveId(host)) by_host_.erase(it);
  }
}

void TaskScheduler::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  std::vector<std::shared_ptr<TaskRunner>> snapshot;
  for (const Slot& s : runners_)
    if (s.runner) snapshot.push_back(s.runner);
  for (const auto& r : snapshot) r->RequestStop();
  runners_.clear();
  empty_slots_ = 0;
  ended_.clear();
  by_host_.clear();
  scaled_timers_.clear();
  real_timers_.clear();
  polled_.clear();
  end_of_frame_.clear();
}

}  // namespace eng

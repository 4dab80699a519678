#pragma once
// Task<T>: a frame-spanning step written as a C++20 coroutine. A task runs on the world's task
// scheduler, started on a host component (it stops with its host) or on the world.
//
// Timing:
//  * a started task, and a child task it awaits, run at once up to their first wait;
//  * a wait yielded in frame N is first tested in frame N+1 (a 0 s wait resumes next frame), except
//    WaitEndOfFrame, which resumes at the end of the same frame (of the next one when yielded there);
//  * a timed wait ends at the first frame whose clock reached its end; scaled waits stand still at
//    time scale 0, real waits ignore the scale;
//  * the parent continues in the same resumption in which its child ends. The scheduler resumes the
//    innermost task itself, so nesting never grows the stack with the number of children run.
//
// Rules: make a coroutine a member function of its owner or a free function taking parameters by
// value; never a capturing lambda coroutine; bind predicates to a named local before co_await.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace eng {

class TaskRunner;

namespace detail {

// Memory of coroutine frames, task runners and tween cores: freed blocks are kept in lists per size
// class and handed out again, so the tasks a game starts every frame cost no heap once their sizes
// were seen. Main-thread (per-thread) lists; sanitizer builds use the plain heap, so that misuse is
// still found.
void* AllocateTaskMemory(std::size_t size);
void FreeTaskMemory(void* block, std::size_t size) noexcept;

// An allocator over that memory, for the shared blocks of runners and tweens.
template <class T>
struct TaskMemoryAllocator {
  using value_type = T;
  TaskMemoryAllocator() = default;
  template <class U>
  TaskMemoryAllocator(const TaskMemoryAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateTaskMemory(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeTaskMemory(p, n * sizeof(T)); }
  template <class U>
  friend bool operator==(const TaskMemoryAllocator&, const TaskMemoryAllocator<U>&) {
    return true;
  }
};

struct PromiseBase {
  TaskRunner* runner = nullptr;
  std::exception_ptr error;

  static void* operator new(std::size_t size) { return AllocateTaskMemory(size); }
  static void operator delete(void* block, std::size_t size) noexcept { FreeTaskMemory(block, size); }

  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }
};

// Hands a child coroutine to the runner of the awaiting task.
void PushChild(TaskRunner* runner, std::coroutine_handle<> child, PromiseBase* promise);

template <class T>
struct Promise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() noexcept {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  explicit Task(Handle h) : handle_(h) {}
  Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return handle_ && handle_.done(); }

  // Awaiting a task from another task makes it a child of the awaiting one.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) {
      detail::PushChild(parent.promise().runner, child, &child.promise());
    }
    T await_resume() {
      if (!child) {
        if constexpr (std::is_void_v<T>)
          return;
        else
          return T{};
      }
      auto& p = child.promise();
      if (p.error) std::rethrow_exception(p.error);
      if constexpr (!std::is_void_v<T>) return std::move(*p.value);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{handle_}; }

  // Gives the coroutine frame away (the scheduler takes it over).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace eng

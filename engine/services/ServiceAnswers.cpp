#include "engine/services/ServiceAnswers.h"

#include <utility>

#include "engine/scene/World.h"

namespace eng {
namespace {

// Re-posts itself once per drain until it is due. A drain runs only what was posted before it
// began, so each re-post waits for the next Step.
struct DelayedAnswer {
  std::weak_ptr<CompletionQueue> queue;
  std::weak_ptr<int> waiting;
  int remaining;
  std::function<void()> fn;

  void operator()() {
    const std::shared_ptr<int> count = waiting.lock();
    if (!count) return;  // the service is gone
    if (--remaining > 0) {
      const std::shared_ptr<CompletionQueue> q = queue.lock();
      if (q && q->Post(std::move(*this))) return;  // *this is moved-from: touch nothing after
      --*count;
      return;
    }
    --*count;
    std::function<void()> run = std::move(fn);
    run();
  }
};

}  // namespace

ServiceAnswers::ServiceAnswers(World& world) : ServiceAnswers(world.Completions()) {}

ServiceAnswers::ServiceAnswers(std::shared_ptr<CompletionQueue> queue) : queue_(std::move(queue)) {}

bool ServiceAnswers::Post(std::function<void()> fn, int frames) {
  const std::shared_ptr<CompletionQueue> q = queue_.lock();
  if (!q) return false;
  DelayedAnswer answer{queue_, waiting_, frames < 1 ? 1 : frames, std::move(fn)};
  if (!q->Post(std::move(answer))) return false;
  ++*waiting_;
  return true;
}

void HoldableAnswers::Answer(std::function<void()> deliver) {
  if (hold_) {
    held_.push_back(std::move(deliver));
    return;
  }
  answers_.Post(std::move(deliver));
}

void HoldableAnswers::ReleaseAll() {
  while (ReleaseNext()) {
  }
}

bool HoldableAnswers::ReleaseNext() {
  if (held_.empty()) return false;
  std::function<void()> next = std::move(held_.front());
  held_.pop_front();
  answers_.Post(std::move(next));
  return true;
}

}  // namespace eng

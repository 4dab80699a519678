/*
 * Guards the waiting callbacks with one mutex and leaves running them to the caller, outside the
 * lock, so a running callback may post again.
 */
#include "engine/core/CompletionQueue.h"

namespace eng {

bool CompletionQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(mutex_);
  if (closed_) return false;
  waiting_.push_back(std::move(fn));
  return true;
}

std::vector<std::function<void()>> CompletionQueue::TakeAll() {
  std::lock_guard lock(mutex_);
  std::vector<std::function<void()>> out;
  // Empties the queue in one step; posts made while the batch runs wait for the next TakeAll.
  out.swap(waiting_);
  return out;
}

void CompletionQueue::Close() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(waiting_);
  }
  // Dropped outside the lock: their captures may post again.
}

bool CompletionQueue::IsClosed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

size_t CompletionQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return waiting_.size();
}

}  // namespace eng

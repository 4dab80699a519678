#pragma once
// Work handed to the main thread: any thread may post; the world runs what was posted before the
// drain began, in posting order, each entry exactly once, in its completion phase. Once closed
// (the world shut down) posts are dropped and nothing more runs.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace eng {

class CompletionQueue {
 public:
  // Returns false when the queue is closed.
  bool Post(std::function<void()> fn);
  // Takes everything waiting; the caller runs it.
  std::vector<std::function<void()>> TakeAll();
  void Close();
  bool IsClosed() const;
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
  bool closed_ = false;
};

}  // namespace eng

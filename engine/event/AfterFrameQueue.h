#pragma once
// Actions to run once after the frame. An action equal to one already waiting is not queued again.
// A pass takes the waiting list out, runs that snapshot in order (dead owners skipped, a throwing
// entry logged and not run again), and keeps whatever was queued during the pass for the next one.
// Both lists keep their storage from pass to pass, so a steady frame queues without the heap.
#include <cstddef>
#include <vector>

#include "engine/event/Callback.h"

namespace eng {

class AfterFrameQueue {
 public:
  struct PassCounts {
    size_t before = 0;  // entries taken into the pass
    size_t after = 0;   // entries + those queued while it ran
  };

  // Returns false when an equal action was already waiting.
  bool Add(Action action);
  size_t Size() const { return waiting_.size(); }
  bool Contains(const Action& action) const;
  PassCounts RunPass();
  void Clear() { waiting_.clear(); }

 private:
  std::vector<Action> waiting_;
  std::vector<Action> running_;  // the pass being run; empty between passes
  bool in_pass_ = false;
};

}  // namespace eng

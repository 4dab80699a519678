/*
 * Holds actions without queuing an equal one twice, and runs them in passes that swap the waiting
 * list out first, so an action may queue more while it runs.
 */
#include "engine/event/AfterFrameQueue.h"

#include "engine/core/Contained.h"

namespace eng {

bool AfterFrameQueue::Add(Action action) {
  if (!action) return false;
  if (Contains(action)) return false;
  waiting_.push_back(std::move(action));
  return true;
}

// An action without a key matches nothing, so the same plain lambda can wait more than once.
bool AfterFrameQueue::Contains(const Action& action) const {
  for (const auto& a : waiting_)
    if (a.SameAs(action)) return true;
  return false;
}

AfterFrameQueue::PassCounts AfterFrameQueue::RunPass() {
  // A pass started from inside a pass runs its own snapshot.
  std::vector<Action> nested;
  std::vector<Action>& pass = in_pass_ ? nested : running_;
  pass.swap(waiting_);
  // Read before the flag is set, so that a nested pass leaves in_pass_ true for the outer one.
  const bool outer = !in_pass_;
  in_pass_ = true;
  PassCounts counts{pass.size(), pass.size()};
  struct Finish {
    std::vector<Action>& pass;
    bool& in_pass;
    bool outer;
    ~Finish() {
      pass.clear();
      if (outer) in_pass = false;
    }
  } finish{pass, in_pass_, outer};
  for (auto& action : pass) {
    if (action.IsEmpty()) continue;
    Contained("after-frame action failed", action);
  }
  counts.after = counts.before + waiting_.size();
  return counts;
}

}  // namespace eng

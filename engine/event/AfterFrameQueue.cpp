#include "engine/event/AfterFrameQueue.h"

#include "engine/core/Contained.h"

namespace eng {

bool AfterFrameQueue::Add(Action action) {
  if (!action) return false;
  if (Contains(action)) return false;
  waiting_.push_back(std::move(action));
  return true;
}

bool AfterFrameQueue::Contains(const Action& action) const {
  for (const auto& a : waiting_)
    if (a.SameAs(action)) return true;
  return false;
}

AfterFrameQueue::PassCounts AfterFrameQueue::RunPass() {
  std::vector<Action> pass;
  pass.swap(waiting_);
  PassCounts counts{pass.size(), pass.size()};
  for (auto& action : pass) {
    if (action.IsEmpty()) continue;
    Contained("after-frame action failed", action);
  }
  counts.after = counts.before + waiting_.size();
  return counts;
}

}  // namespace eng

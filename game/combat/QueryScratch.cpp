/*
 * Hands out collider buffers as a stack per thread; a new buffer is made only when a depth is
 * reached for the first time.
 */
#include "game/combat/QueryScratch.h"

namespace game {

namespace {

struct ScratchStack {
  // Held by pointer, so growing this vector never moves a list that an outer scratch still uses.
  std::vector<std::unique_ptr<std::vector<eng::Collider*>>> buffers;
  size_t depth = 0;
};

ScratchStack& Stack() {
  thread_local ScratchStack stack;
  return stack;
}

}  // namespace

ColliderScratch::ColliderScratch() {
  ScratchStack& stack = Stack();
  if (stack.depth == stack.buffers.size()) {
    stack.buffers.push_back(std::make_unique<std::vector<eng::Collider*>>());
  }
  list_ = stack.buffers[stack.depth++].get();
  list_->clear();
}

ColliderScratch::~ColliderScratch() {
  list_->clear();
  --Stack().depth;
}

size_t ColliderScratch::KeptBuffers() { return Stack().buffers.size(); }

}  // namespace game

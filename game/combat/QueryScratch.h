#pragma once
// Kept storage for the area hits' physics queries, so that a steady shot allocates nothing. Each
// scratch takes the buffer of its nesting depth: a hit whose damage leads to another query while the
// first one's results are still walked gets a buffer of its own. Hold one only inside a plain call,
// never across a co_await (the depths must unwind in order).
#include <cstddef>
#include <memory>
#include <vector>

namespace eng {
class Collider;
}

namespace game {

class ColliderScratch {
 public:
  ColliderScratch();
  ~ColliderScratch();
  ColliderScratch(const ColliderScratch&) = delete;
  ColliderScratch& operator=(const ColliderScratch&) = delete;

  // Empty when taken.
  std::vector<eng::Collider*>& list() { return *list_; }
  // The buffers kept so far (the deepest nesting seen), for the tests.
  static size_t KeptBuffers();

 private:
  std::vector<eng::Collider*>* list_;
};

}  // namespace game

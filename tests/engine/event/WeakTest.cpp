#include <gtest/gtest.h>

#include <memory>

#include "engine/event/Weak.h"

namespace eng {
namespace {

struct Counter : Lifetime {
  int value = 0;
};

struct Holder : Lifetime {
  struct Part {
    int value = 3;
  } part;
};

// Out of line, so that the compiler does not take the reads after it for reads of freed memory (a
// Weak whose token has expired returns null without reading its address).
template <class T>
[[gnu::noinline]] void Free(std::unique_ptr<T>& p) {
  p.reset();
}

TEST(WeakTest, ReadsNullOnceTheObjectOrItsWitnessIsGone) {
  auto counter = std::make_unique<Counter>();
  auto holder = std::make_unique<Holder>();
  Weak<Counter> a(counter.get());
  Weak<Holder::Part> b(&holder->part, *holder);
  Weak<Counter> empty;
  EXPECT_EQ(a.Get(), counter.get());
  EXPECT_EQ(b->value, 3);
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_TRUE(a == counter.get());

  const Counter* old = counter.get();
  Free(counter);
  Free(holder);
  EXPECT_EQ(a.Get(), nullptr);
  EXPECT_FALSE(b);
  EXPECT_FALSE(a == old) << "a dead object matches nothing, even at its old address";
  EXPECT_TRUE(a == nullptr);

  // A copy of a Lifetime is a new life: a pointer to the original does not follow the copy.
  Counter original;
  Weak<Counter> to_original(&original);
  auto copy = std::make_unique<Counter>(original);
  Weak<Counter> to_copy(copy.get());
  Free(copy);
  EXPECT_EQ(to_original.Get(), &original);
  EXPECT_EQ(to_copy.Get(), nullptr);
  to_original.Reset();
  EXPECT_EQ(to_original.Get(), nullptr);
}

}  // namespace
}  // namespace eng

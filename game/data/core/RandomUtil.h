#pragma once
// The game's random decisions, all drawn from the world's shared generator: a roll against a
// percentage, an index drawn by weights, one element of a collection, and several different elements.
// Float draws include both ends; integer draws exclude the top.
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game {

class RandomUtil {
 public:
  // A whole number from `min` up to but not including `max` (`min` when max <= min); one draw.
  static int32_t Range(int32_t min, int32_t max);

  // False for 0 or less and true for 100 or more, both without drawing; otherwise p > a draw in [0, 100].
  static bool RollPercent(float percent);

  // The first index whose running sum (in float, from index 0) exceeds a draw r in [0, total]; 0 when
  // none does (r equal to the total, or all weights 0). A zero weight is never picked unless all are.
  static int32_t PickWeightedIndex(std::span<const float> weights);
  static int32_t PickWeightedIndex(std::initializer_list<float> weights) {
    return PickWeightedIndex(std::span<const float>(weights.begin(), weights.size()));
  }

  // An element at a uniformly drawn position; T's default value for an empty collection (no draw).
  template <class Collection>
  static auto PickOne(const Collection& items) -> std::decay_t<decltype(*std::begin(items))> {
    using T = std::decay_t<decltype(*std::begin(items))>;
    const auto count = static_cast<int>(std::size(items));
    if (count == 0) return T{};
    auto it = std::begin(items);
    std::advance(it, Generator().Range(0, count));
    return *it;
  }

  // k different elements in the order they were first drawn. Fewer than k elements: logged, and all
  // of them in their own order. Equal elements are logged; when fewer than k different ones exist,
  // the draw stops once it has found every one of them.
  template <class Collection>
  static auto PickDistinct(const Collection& items, int k)
      -> std::vector<std::decay_t<decltype(*std::begin(items))>> {
    using T = std::decay_t<decltype(*std::begin(items))>;
    const std::vector<T> all(std::begin(items), std::end(items));
    std::vector<T> picked, distinct;
    PickDistinctInto(all, k, picked, distinct);
    return picked;
  }
  // The same draw into kept vectors (picked gets the result, distinct is scratch), so that a pick
  // made every frame reuses their storage.
  template <class T>
  static void PickDistinctInto(const std::vector<T>& all, int k, std::vector<T>& picked, std::vector<T>& distinct) {
    picked.clear();
    if (static_cast<int64_t>(all.size()) < k) {
      eng::Log::Error("뽑으려는 수가 컬렉션의 크기보다 큽니다.");
      picked.assign(all.begin(), all.end());
      return;
    }
    distinct.clear();
    for (const T& item : all)
      if (!Contains(distinct, item)) distinct.push_back(item);
    if (distinct.size() != all.size())
      eng::Log::Error("ICollection 안에 중복된 요소가 있습니다\n원하는 결과 값이 안나올 수 있습니다");
    const size_t want = k < 0 ? 0 : static_cast<size_t>(k);
    const size_t reachable = want < distinct.size() ? want : distinct.size();
    eng::Random& random = Generator();
    while (picked.size() < reachable) {
      const T& item = all[static_cast<size_t>(random.Range(0, static_cast<int>(all.size())))];
      if (!Contains(picked, item)) picked.push_back(item);
    }
  }

 private:
  static eng::Random& Generator();
  template <class T>
  static bool Contains(const std::vector<T>& items, const T& item) {
    for (const T& x : items)
      if (x == item) return true;
    return false;
  }
};

}  // namespace game

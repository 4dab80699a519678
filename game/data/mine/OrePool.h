#pragma once
// A weighted bag of ore codes for one band of depth: a code added with weight w stands in the bag w
// times, so it is drawn w times as often as a code of weight 1. A map tile draws one ore per cube.
#include <cstdint>
#include <vector>

namespace game {

class OreKind;

class OrePool {
 public:
  // Appends the code weight times; a weight of 0 or less adds nothing. Codes are not checked.
  void Add(int32_t code, int32_t weight);
  // The ore table's kind of a uniformly drawn entry; an empty bag draws code 0.
  const OreKind& PickOre() const;
  // The drawn code alone.
  int32_t PickCode() const;

  bool IsEmpty() const { return bag.empty(); }
  // How often the code stands in the bag.
  int32_t WeightOf(int32_t code) const;

  std::vector<int32_t> bag;
};

}  // namespace game

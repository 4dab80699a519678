/*
 * Draws ore codes by weight: Add repeats a code in the bag and picks are uniform over its entries,
 * so weights 3 and 1 give 3 in 4.
 */
#include "game/data/mine/OrePool.h"

#include <algorithm>

#include "game/data/core/OreTable.h"
#include "game/data/core/RandomUtil.h"

namespace game {

void OrePool::Add(int32_t code, int32_t weight) {
  for (int32_t i = 0; i < weight; ++i) bag.push_back(code);
}

int32_t OrePool::PickCode() const { return RandomUtil::PickOne(bag); }

const OreKind& OrePool::PickOre() const { return OreTable::Instance().GetOre(PickCode()); }

int32_t OrePool::WeightOf(int32_t code) const {
  return static_cast<int32_t>(std::count(bag.begin(), bag.end(), code));
}

}  // namespace game

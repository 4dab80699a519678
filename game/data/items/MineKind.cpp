/*
 * Builds the whole sequence of mixes once, in the constructor, so that a depth query is only a
 * division, a wrap and an index.
 */
#include "game/data/items/MineKind.h"

#include <algorithm>

#include "engine/text/Format.h"
#include "game/data/core/OreTable.h"

namespace game {

MineKind::MineKind(const std::vector<int32_t>& oreCodes, int32_t fillerWeight, int32_t pairWeight,
                   int32_t metresPerMix)
    : metres_per_mix_(metresPerMix) {
  if (oreCodes.size() < 3) return;
  const int32_t filler = oreCodes[0];
  const size_t last_pair = oreCodes.size() - 1;
  int32_t a = pairWeight;
  int32_t b = 1;
  // Each neighbouring pair yields pairWeight mixes, a falling to 1 while b rises, before p moves
  // on: five codes with pair weight 9 give 3 x 9 = 27 mixes.
  for (size_t p = 1; p < last_pair;) {
    OrePool mix;
    mix.Add(filler, fillerWeight);
    mix.Add(oreCodes[p], a);
    mix.Add(oreCodes[p + 1], b);
    oreMixes.push_back(std::move(mix));
    if (a == 1) {
      ++p;
      a = pairWeight;
      b = 1;
    } else {
      --a;
      ++b;
    }
  }
}

const OrePool& MineKind::GetOreMix(int32_t metres) const {
  if (oreMixes.empty()) return empty_mix_;
  const int64_t count = static_cast<int64_t>(oreMixes.size());
  // With 27 mixes of 30 metres, 840 m gives 28 % 27 = 1, the second mix.
  const int64_t k = std::max<int64_t>(metres, 0) / metres_per_mix_ % count;
  return oreMixes[static_cast<size_t>(k)];
}

std::string MineKind::ToString() const { return eng::Format("{0} {1}M", GetName(), GetLevel()); }

NormalMine::NormalMine() : NormalMine(OreTable::Instance().Codes()) {}

InfiniteMine::InfiniteMine() : InfiniteMine(OreTable::Instance().Codes()) {}

}  // namespace game

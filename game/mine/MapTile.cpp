/*
 * Fills a tile's cubes, counts their deaths and picks the next cube to shoot. Init hooks the
 * counter to the cubes; the hooks stay through refills, and either GenOre starts the count again
 * at 0. The break that brings the count to the list's length hands the tile to the owner's
 * callback.
 */
#include "game/mine/MapTile.h"

#include <limits>

#include "game/data/balance/Balance.h"
#include "game/data/core/OreTable.h"
#include "game/data/mine/OrePool.h"
#include "game/data/play/PlayerLinks.h"
#include "game/mine/OreCube.h"

namespace game {

// Each order holds the indices 0 to 28 once. This one starts at 14 and steps outward to both
// sides; the left one starts at 4 and the right one at 20, and once a side runs out the rest
// follow in a line.
const std::array<int32_t, MapTile::kOrderedCount> MapTile::kCentreOrder{
    14, 13, 15, 12, 16, 11, 17, 10, 18, 9, 19, 8, 20, 7, 21, 6, 22, 5, 23, 4, 24, 3, 25, 2, 26, 1, 27, 0, 28};
const std::array<int32_t, MapTile::kOrderedCount> MapTile::kLeftOrder{
    4, 3, 5, 2, 6, 1, 7, 0, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
const std::array<int32_t, MapTile::kOrderedCount> MapTile::kRightOrder{
    20, 19, 21, 18, 22, 17, 23, 16, 24, 15, 25, 14, 26, 13, 27, 12, 28, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};

void MapTile::Init(eng::Callback<MapTile*> onClearedCallback) {
  onCleared = std::move(onClearedCallback);
  for (auto& cube : oreCubeList)
    if (OreCube* c = cube.Get()) c->HP().onDied.Add(eng::Bind<&MapTile::CountBroken>(this));
}

void MapTile::CountBroken() {
  ++brokenCount;
  if (brokenCount == static_cast<int32_t>(oreCubeList.size()) && !onCleared.IsEmpty()) onCleared(this);
}

void MapTile::GenOre(const OrePool& pool, int32_t floor, int32_t metre) {
  const double health = Balance::GetOreHealth(floor, metre);
  const double reduction = PlayerLinks::GetAbilityValue(kAbilityEnemyHealthDown, 0);
  const double reward = Balance::GetOreReward(floor, metre);
  // Each cube draws its own ore, but all share one health: 100 with a reduction of 0.2 gives 80.
  for (auto& cube : oreCubeList)
    if (OreCube* c = cube.Get()) c->SetOre(pool.PickOre(), health * (1 - reduction), 0, reward);
  brokenCount = 0;
}

void MapTile::GenOre(int32_t oreCode, double health, int32_t armor) {
  const OreKind& kind = OreTable::Instance().GetOre(oreCode);
  for (auto& cube : oreCubeList)
    if (OreCube* c = cube.Get()) c->SetOre(kind, health, armor, 0);
  brokenCount = 0;
}

OreCube* MapTile::GetClosestUnit(eng::Vector3 position) {
  if (oreCubeList.size() == kOrderedCount) {
    // An x of exactly -1 or 1 still takes the centre order; 1.5 starts at cube 20.
    const auto& order = position.x < -1 ? kLeftOrder : position.x > 1 ? kRightOrder : kCentreOrder;
    OreCube* last = nullptr;
    for (int32_t index : order) {
      last = oreCubeList[static_cast<size_t>(index)].Get();
      if (last && !last->HP().isDead()) return last;
    }
    // With every cube broken this is the order's final entry, a dead cube or null; the distance
    // search below gives null instead.
    return last;
  }
  OreCube* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (auto& cube : oreCubeList) {
    OreCube* c = cube.Get();
    if (!c || c->HP().isDead()) continue;
    const float distance = eng::Vector3::Distance(c->transform().position(), position);
    if (distance < best) {
      best = distance;
      closest = c;
    }
  }
  return closest;
}

}  // namespace game

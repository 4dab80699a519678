/*
 * Fills the boss tile, tops up its guards during the fight and picks the squad's target. A guard
 * counts as standing while its collider is enabled, and both the top-up and the targeting rely on
 * that test, whereas the boss is judged by its health.
 */
#include "game/mine/modes/MapTile_Boss.h"

#include <algorithm>
#include <limits>

#include "game/data/core/OreTable.h"
#include "game/data/core/RandomUtil.h"
#include "game/mine/OreCube.h"

namespace game {

namespace {
bool Standing(const OreCube& cube) {
  const eng::Collider* collider = cube.col.Get();
  return collider && collider->enabled();
}
}  // namespace

// Empty references are skipped, so the result can be shorter than oreCubeList.
void MapTile_Boss::CollectPositions(std::vector<OreCube*>& out) const {
  out.clear();
  for (const auto& ref : oreCubeList)
    if (OreCube* cube = ref.Get()) out.push_back(cube);
}

std::vector<OreCube*> MapTile_Boss::Positions() const {
  std::vector<OreCube*> positions;
  CollectPositions(positions);
  return positions;
}

void MapTile_Boss::GenOre(double health, int32_t armor, int32_t count) {
  const OreKind& kind = OreTable::Instance().GetOre(kOreCode);
  const std::vector<OreCube*> positions = Positions();
  const std::vector<OreCube*> picked = RandomUtil::PickDistinct(positions, count);
  for (OreCube* cube : positions) {
    if (std::find(picked.begin(), picked.end(), cube) != picked.end())
      cube->SetOre(kind, health, armor, 0);
    else
      cube->SetOreNull();
  }
  brokenCount = 0;
  // With a health of 100, each picked guard gets 100 and the boss 3000, at the same armor.
  if (OreCube* b = boss.Get()) b->SetOre(kind, kBossHealthFactor * health, armor, 0);
}

void MapTile_Boss::ReGenOre(double health, int32_t armor, int32_t count) {
  const OreKind& kind = OreTable::Instance().GetOre(kOreCode);
  CollectPositions(positions_);
  // The draw includes positions where a guard still stands, so a count of 2 may refill two, one or
  // no guards.
  RandomUtil::PickDistinctInto(positions_, count, picked_, distinct_);
  for (OreCube* cube : picked_)
    if (!Standing(*cube)) cube->SetOre(kind, health, armor, 0);
}

OreCube* MapTile_Boss::GetClosestUnit(eng::Vector3 position) {
  OreCube* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : oreCubeList) {
    OreCube* cube = ref.Get();
    if (!cube || !Standing(*cube)) continue;
    const float distance = eng::Vector3::Distance(cube->transform().position(), position);
    if (distance < best) {
      best = distance;
      closest = cube;
    }
  }
  // Distance to the boss is not compared: one standing guard anywhere on the tile shields it from
  // being chosen.
  if (closest) return closest;
  OreCube* b = boss.Get();
  return b && !b->HP().isDead() ? b : nullptr;
}

}  // namespace game

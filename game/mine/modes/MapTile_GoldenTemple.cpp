/*
 * Tracks which cubes have broken and brings part of them back. Awake hooks each cube's death, each
 * death appends the cube to brokenCubes, and ReGenOre draws from that list and removes what it
 * refills.
 */
#include "game/mine/modes/MapTile_GoldenTemple.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/data/core/RandomUtil.h"
#include "game/data/mine/OrePool.h"
#include "game/mine/OreCube.h"

namespace game {

void MapTile_GoldenTemple::Awake() {
  for (auto& ref : oreCubeList) {
    OreCube* cube = ref.Get();
    if (!cube) continue;
    // The callback captures its own Refs to the cube and the tile and looks both up when the cube
    // dies.
    eng::Ref<OreCube> held = cube;
    eng::Ref<MapTile_GoldenTemple> self = this;
    cube->HP().onDied.Add(eng::Action(
        eng::CallbackKey{},
        [self, held] {
          if (MapTile_GoldenTemple* tile = self.Get()) tile->OnCubeBroken(held.Get());
        },
        eng::CallbackOwner::Of(this)));
  }
}

void MapTile_GoldenTemple::OnCubeBroken(OreCube* cube) {
  if (cube) brokenCubes.push_back(cube);
}

void MapTile_GoldenTemple::ReGenOre(const OrePool& pool) {
  listed_.clear();
  for (auto& ref : brokenCubes)
    if (OreCube* cube = ref.Get()) listed_.push_back(cube);
  // Integer division: five broken cubes give two refills, and a single one gives none and waits on
  // the list.
  const int count = static_cast<int>(listed_.size()) / 2;
  RandomUtil::PickDistinctInto(listed_, count, picked_, distinct_);
  for (OreCube* cube : picked_) {
    eng::Log::Error("황금광산 보상 코인 & armor 지정필요");
    cube->SetOre(pool.PickOre(), kRegenHealth, kRegenArmor, kRegenReward);
    // Each picked cube came from brokenCubes through listed_, so the search finds an entry to
    // erase. Leaving it there would let a standing cube be drawn again.
    brokenCubes.erase(std::find(brokenCubes.begin(), brokenCubes.end(), eng::Ref<OreCube>(cube)));
  }
}

OreCube* MapTile_GoldenTemple::GetClosestUnit(eng::Vector3 position) {
  OreCube* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (auto& ref : oreCubeList) {
    OreCube* cube = ref.Get();
    if (!cube || cube->HP().isDead()) continue;
    const float distance = eng::Vector3::Distance(cube->transform().position(), position);
    if (distance < best) {
      best = distance;
      closest = cube;
    }
  }
  if (!closest) eng::Log::Error({"못찾음 요청 ", eng::ToText(position)});
  return closest;
}

}  // namespace game

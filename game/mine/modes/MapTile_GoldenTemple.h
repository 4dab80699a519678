#pragma once
// The golden temple's one tile. It is never bound with Init (it raises no cleared notice): it lists
// its cubes in the order they break, and each regeneration refills half of the listed ones (rounded
// down), drawn at random. The squad shoots the nearest standing cube.
#include <vector>

#include "game/mine/MapTile.h"

namespace game {

class MapTile_GoldenTemple : public MapTile {
  ENG_COMPONENT(MapTile_GoldenTemple)

 public:
  // What a regenerated cube gets.
  static constexpr double kRegenHealth = 0;
  static constexpr int32_t kRegenArmor = 100;
  static constexpr double kRegenReward = 0;

  MapTile_GoldenTemple() = default;
  static void Fields(eng::FieldList<Self> f) { MapTile::Fields(f); }

  // Refills ⌊broken ÷ 2⌋ distinct listed cubes with ores of the pool and takes them off the list.
  void ReGenOre(const OrePool& pool);
  // The nearest cube still alive (the earlier one on ties); none is logged.
  OreCube* GetClosestUnit(eng::Vector3 position) override;

  void Awake() override;

  std::vector<eng::Ref<OreCube>> brokenCubes;

 private:
  void OnCubeBroken(OreCube* cube);
  // Kept between regenerations so that one costs no heap: the listed cubes, the draw and its scratch.
  std::vector<OreCube*> listed_, picked_, distinct_;
};

}  // namespace game

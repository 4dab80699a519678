#pragma once
// The boss mode's tile: guard positions (the tile's cube list) and one big boss cube outside the
// list. Guards and boss are copper; the boss has thirty times a guard's health. The squad shoots the
// nearest standing guard and reaches the boss only when no guard stands.
#include <cstdint>

#include "game/mine/MapTile.h"

namespace game {

class MapTile_Boss : public MapTile {
  ENG_COMPONENT(MapTile_Boss)

 public:
  // Copper ("구리").
  static constexpr int32_t kOreCode = 6;
  static constexpr double kBossHealthFactor = 30;

  MapTile_Boss() = default;
  static void Fields(eng::FieldList<Self> f) {
    MapTile::Fields(f);
    f(&Self::boss);
  }

  // count distinct positions filled (health, armor, no reward), every other one emptied; then the
  // boss filled with 30 × health.
  void GenOre(double health, int32_t armor, int32_t count);
  // count distinct positions drawn; those whose collider is off are filled as in GenOre, standing
  // guards are left as they are.
  void ReGenOre(double health, int32_t armor, int32_t count);
  // The nearest guard whose collider is on (the earlier one on ties); with none, the boss while it
  // lives; otherwise none.
  OreCube* GetClosestUnit(eng::Vector3 position) override;

  eng::Ref<OreCube> boss;

 private:
  std::vector<OreCube*> Positions() const;
  void CollectPositions(std::vector<OreCube*>& out) const;
  // Kept between regenerations so that one costs no heap: the positions, the draw and its scratch.
  std::vector<OreCube*> positions_, picked_, distinct_;
};

}  // namespace game

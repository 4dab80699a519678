#pragma once
// One slice of the mine, one metre deep: a fixed set of ore cubes the squad must break before it can
// pass. The tile fills its cubes for a metre (or all with one ore kind), counts the cubes broken since
// the last fill and calls its owner once all of them are, and answers which cube to shoot from a
// position. Tiles are pooled and refilled in place; nothing is made or destroyed while digging.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace game {

class OreCube;
class OrePool;

class MapTile : public eng::Component {
  ENG_COMPONENT(MapTile)

 public:
  // The player's ability that lowers the health of every cube, a fraction.
  static constexpr int32_t kAbilityEnemyHealthDown = 80;  // "적 체력 감소"
  // The search orders of a tile of exactly this many cubes.
  static constexpr size_t kOrderedCount = 29;
  static const std::array<int32_t, kOrderedCount> kCentreOrder;
  static const std::array<int32_t, kOrderedCount> kLeftOrder;
  static const std::array<int32_t, kOrderedCount> kRightOrder;

  MapTile() = default;
  static void Fields(eng::FieldList<Self> f) { f(&Self::trOreList, &Self::oreCubeList); }

  // Keeps the callback and counts the death of every cube. Once per tile object.
  void Init(eng::Callback<MapTile*> onClearedCallback);
  // Every cube drawn from the pool, with the health and reward of the floor and metre.
  void GenOre(const OrePool& pool, int32_t floor, int32_t metre);
  // Every cube the same ore kind, health and armor, no reward (the block mode).
  void GenOre(int32_t oreCode, double health, int32_t armor);
  // The cube to shoot from the position, or null.
  virtual OreCube* GetClosestUnit(eng::Vector3 position);

  // The object the cubes sit under (the tile's first child).
  eng::Ref<eng::SceneObject> trOreList;
  // The cubes in the child order of trOreList; the length never changes at run time.
  std::vector<eng::Ref<OreCube>> oreCubeList;
  int32_t brokenCount = 0;
  eng::Callback<MapTile*> onCleared;

 private:
  void CountBroken();
};

}  // namespace game

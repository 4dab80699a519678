#pragma once
// The row of map tiles the squad digs through. The controller takes a fixed pool of 50 tiles once;
// in the normal and infinite mines it lays 40 of them one behind the other along z (row r at
// r × 1.83, the first at row 10) and keeps 10 hidden in a queue. A cleared tile is hidden and queued
// and the next queued tile placed at the far end, filled for its metre; past metre 10000 a placed
// tile stays hidden. The current tile is the nearest one shown: the squad stops before it and its
// units ask it for the cube to shoot.
//
// One per game, made and held by GameManager; every user reaches it, and its two events, there.
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/event/Callback.h"
#include "game/core/ActionList.h"
#include "game/data/mine/IMineController.h"
#include "game/mine/OreCube.h"

namespace game {

class MapTile;
class MineKind;

class MineController : public IMineController, public eng::Lifetime {
 public:
  static constexpr int32_t kPoolSize = 50;
  static constexpr int32_t kSpareTiles = 10;
  static constexpr float kRowSpacing = 1.83f;
  static constexpr int32_t kFirstRow = 10;
  static constexpr int32_t kBottom = 10000;
  static constexpr float kTargetRange = 23;
  static constexpr const char* kPoolKey = "MapTile";

  // Takes the 50 tiles from the object pool and hands each this controller's clear handler.
  void Setup() override;
  // Lays out the first 40 tiles for the metres depthOffset() + 0 .. + 39, queues the rest, picks the
  // current tile and raises onMineStarted.
  void StartMine(eng::Action onTileClearedAction, std::function<int32_t()> depthOffsetFunction);
  // Every tile hidden, the queue empty, no current tile (silently), the next row 10.
  void Reset();
  // The nearest shown tile (the first of equals in list order), or none.
  void SetCurrentTile();
  void SetCurrentTile(MapTile* tile);
  // The cube to shoot from the position: none without a current tile or when the current tile lies
  // more than 23 ahead of the squad.
  OreCube* FindTarget(const eng::Vector3& position) override;
  // How far the current tile lies ahead of z; 0 without one.
  float GetDistanceAhead(float z) const override;

  void PlaceTile(MapTile& tile, int32_t slot);
  void FillTile(MapTile& tile, int32_t slot);
  void ParkTile(MapTile& tile);
  // A shown tile is queued and replaced at the far end; then the mine's own action runs.
  void HandleTileCleared(MapTile* tile);

  int32_t nextRow = kFirstRow;
  int32_t activeCount = 0;
  std::vector<eng::Ref<MapTile>> tiles;
  std::deque<eng::Ref<MapTile>> idleTiles;
  eng::Ref<MapTile> currentTile;
  // Supplies the ore mix of a metre; set by the mine scene before StartMine.
  const MineKind* mineDefinition = nullptr;
  // The metre tile slot 0 stands for.
  std::function<int32_t()> depthOffset;
  eng::Action onTileCleared;
  // Raised at the end of StartMine (onCurrentTileChanged, each time SetCurrentTile sets the tile).
  ActionList onMineStarted;

 private:
  int32_t DepthOffset() const;
  // The forward coordinate of the squad.
  static float SquadZ();
};

}  // namespace game

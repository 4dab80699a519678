/*
 * Keeps a fixed set of tiles circulating between the row ahead of the squad and a first-in,
 * first-out queue of hidden ones. Setup collects the tiles once and StartMine lays them out; after
 * that each cleared tile drives the cycle through HandleTileCleared. StartMine neither empties the
 * queue nor rewinds nextRow, so Reset has to come before another start.
 */
#include "game/mine/MineController.h"

#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/PlayerController.h"
#include "game/core/JObjectManager.h"
#include "game/data/items/MineKind.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/managers/GameManager.h"
#include "game/mine/MapTile.h"

namespace game {

void MineController::Setup() {
  JObjectManager* pool = JObjectManager::Instance();
  for (int32_t i = 0; i < kPoolSize && pool; ++i) {
    eng::SceneObject* object = pool->GetObject(kPoolKey);
    MapTile* tile = object ? object->GetComponent<MapTile>() : nullptr;
    // A pool without tiles (logged there) leaves the mine with the tiles it got.
    if (!tile) break;
    tile->Init(eng::Callback<MapTile*>::Bind<&MineController::HandleTileCleared>(this));
    tiles.push_back(tile);
  }
  // 50 tiles give 40 active. With fewer than 10 this goes negative: 7 tiles give -3, and StartMine
  // then places none and queues all 7.
  activeCount = static_cast<int32_t>(tiles.size()) - kSpareTiles;
}

void MineController::StartMine(eng::Action onTileClearedAction,
                               std::function<int32_t()> depthOffsetFunction) {
  // Both callbacks are stored before any tile is placed, because FillTile reads the depth.
  onTileCleared = std::move(onTileClearedAction);
  depthOffset = std::move(depthOffsetFunction);
  for (int32_t slot = 0; slot < activeCount; ++slot)
    if (MapTile* tile = tiles[static_cast<size_t>(slot)].Get()) PlaceTile(*tile, slot);
  for (size_t i = activeCount < 0 ? 0 : static_cast<size_t>(activeCount); i < tiles.size(); ++i)
    if (MapTile* tile = tiles[i].Get()) ParkTile(*tile);
  SetCurrentTile();
  onMineStarted.Invoke();
}

void MineController::PlaceTile(MapTile& tile, int32_t slot) {
  tile.gameObject().SetActive(true);
  tile.transform().SetPosition({0, 0, static_cast<float>(nextRow) * kRowSpacing});
  // Filling comes after the activation because FillTile may hide the tile again. The row number
  // advances even then.
  FillTile(tile, slot);
  ++nextRow;
}

int32_t MineController::DepthOffset() const {
  // Outside a run the depth may read below 0; a tile never stands for a negative metre.
  const int32_t offset = depthOffset ? depthOffset() : 0;
  return offset < 0 ? 0 : offset;
}

void MineController::FillTile(MapTile& tile, int32_t slot) {
  const int32_t metre = slot + DepthOffset();
  if (metre > kBottom) {
    // The tile is hidden but not queued, so it stays out of the cycle until a later StartMine.
    tile.gameObject().SetActive(false);
    return;
  }
  if (!mineDefinition) return;
  const MoveAmountController* depth = PlayerLinks::Depth();
  tile.GenOre(mineDefinition->GetOreMix(metre), depth ? depth->GetFloor() : 1, metre);
}

void MineController::ParkTile(MapTile& tile) {
  idleTiles.push_back(&tile);
  tile.gameObject().SetActive(false);
}

void MineController::HandleTileCleared(MapTile* tile) {
  if (!tile || !tile->gameObject().activeSelf()) return;
  // Parking first hides the tile, so the search for a new current tile skips it, and puts it
  // behind the tiles that have waited longer.
  ParkTile(*tile);
  while (!idleTiles.empty() && !idleTiles.front()) idleTiles.pop_front();
  if (!idleTiles.empty()) {
    MapTile* next = idleTiles.front().Get();
    idleTiles.pop_front();
    // The new tile is filled before onTileCleared runs. At depth 0 it gets metre 40, right after
    // the 39 of the last tile laid; if the action had already raised the depth to 1, metre 40
    // would be skipped.
    PlaceTile(*next, activeCount);
  }
  if (tile == currentTile.Get()) SetCurrentTile();
  if (!onTileCleared.IsEmpty()) onTileCleared();
}

void MineController::SetCurrentTile() {
  MapTile* nearest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  // Goes by z because reused tiles move to the far end, so list order stops matching the row.
  for (auto& ref : tiles) {
    MapTile* tile = ref.Get();
    if (!tile || !tile->gameObject().activeSelf()) continue;
    const float z = tile->transform().position().z;
    if (!nearest || z < best) {
      nearest = tile;
      best = z;
    }
  }
  SetCurrentTile(nearest);
}

void MineController::SetCurrentTile(MapTile* tile) {
  currentTile = tile;
  onCurrentTileChanged.Invoke();
}

void MineController::Reset() {
  for (auto& ref : tiles)
    if (MapTile* tile = ref.Get()) tile->gameObject().SetActive(false);
  idleTiles.clear();
  currentTile = nullptr;
  nextRow = kFirstRow;
}

float MineController::GetDistanceAhead(float z) const {
  const MapTile* tile = currentTile.Get();
  return tile ? tile->transform().position().z - z : 0;
}

float MineController::SquadZ() {
  GameManager* manager = GameManager::Find();
  PlayerController* player = manager ? manager->Player.Get() : nullptr;
  return player ? player->transform().position().z : 0;
}

OreCube* MineController::FindTarget(const eng::Vector3& position) {
  MapTile* tile = currentTile.Get();
  if (!tile) return nullptr;
  // Range is measured from the squad, not from the given position, which only picks the cube. The
  // first tile, at z 18.3, is in range of a squad at 0.
  if (GetDistanceAhead(SquadZ()) > kTargetRange) return nullptr;
  return tile->GetClosestUnit(position);
}

}  // namespace game
